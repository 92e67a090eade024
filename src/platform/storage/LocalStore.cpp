/*
 * Keeps named JSON objects in memory and mirrors each to a file of its own in one base folder.
 * Opening a store through get locks the folder, reads the file and settles whether the store may
 * write; flush then writes the whole object back. Everything turns on persistent_: once it is
 * false the store still works in memory, but its file is neither moved nor written. All stores
 * share one map, one base folder and one folder lock.
 */
#include "platform/storage/LocalStore.h"

#include <SDL.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <utility>

#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/JsonText.h"
#include "platform/system/Clock.h"
#include "platform/system/Notices.h"

namespace pf {

namespace {

std::map<std::string, std::unique_ptr<LocalStore>>& stores() {
    static std::map<std::string, std::unique_ptr<LocalStore>> all;
    return all;
}

std::filesystem::path& chosenBaseDir() {
    static std::filesystem::path dir;
    return dir;
}

// The lock on the folder the stores live in, taken when the first store is opened.
struct FolderOwner {
    std::filesystem::path dir;
    std::unique_ptr<FolderLock> lock;
    bool toldBusy = false;
};

FolderOwner& owner() {
    static FolderOwner o;
    return o;
}

FolderLock::State lockFolder(const std::filesystem::path& dir) {
    auto& o = owner();
    if (!o.lock || o.dir != dir) {
        // The old lock goes first: flock treats a second descriptor on the same folder as a rival
        // even within one process, so another spelling of the same path would come out Busy.
        o.lock.reset();
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        o.dir = dir;
        o.lock = std::make_unique<FolderLock>(dir);
    }
    return o.lock->state();
}

// The name becomes part of a file name, so a separator must not get through: "a/b" stops at the
// slash and that store stays in memory.
bool safeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::string dateStamp() {
    std::time_t t = static_cast<std::time_t>(Clock::epochSeconds());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// A dated name beside path that no file has yet.
std::filesystem::path brokenName(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path aside = path;
    aside += ".broken-" + dateStamp();
    // The first candidate has no number; if prefs.json.broken-19700101-000000 is taken, the next
    // one tried ends in -1, then -2.
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = path;
        aside += ".broken-" + dateStamp() + "-" + std::to_string(n);
    }
    return aside;
}

static_assert(LocalStore::maxDepth == JsonText::maxDepth, "the stores read what every other reader reads");

std::string listOf(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "\"" : ", \"") + n + "\"";
    return out;
}

} // namespace

LocalStore& LocalStore::get(const std::string& name) {
    auto& all = stores();
    auto it = all.find(name);
    if (it == all.end()) it = all.emplace(name, std::make_unique<LocalStore>(name)).first;
    return *it->second;
}

LocalStore::LocalStore(std::string name) : name_(std::move(name)) {
    persistent_ = safeName(name_) && !baseDir().empty();
    if (!persistent_) {
        if (safeName(name_)) Notices::post("There is no folder for saved data; this session will not be saved.");
        return;
    }
    switch (lockFolder(baseDir())) {
    case FolderLock::State::Held:
        // Only the owner may clear what a write of an earlier run left behind.
        removeStaleTemporaries(file());
        break;
    case FolderLock::State::Busy:
        // Cleared before read() below, so a file found unusable there is not moved, copied or
        // rewritten while its owner is using it.
        persistent_ = false;
        busyNotice_ = "Another Torvasse 2 window is using the saved data in " + baseDir().string() +
                      "; progress and settings changed in this window will not be saved.";
        if (!std::exchange(owner().toldBusy, true)) Notices::post(busyNotice_);
        break;
    case FolderLock::State::Unavailable: break; // a folder that cannot be made: the first flush tells
    }
    read();
    // The content just read is the baseline for flush, so flushing without a change stays silent.
    if (!busyNotice_.empty()) refused_ = data_;
}

std::filesystem::path LocalStore::file() const { return baseDir() / (name_ + ".json"); }

void LocalStore::read() {
    std::filesystem::path path = file();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    // The default limit applies: a file above 16 MiB (16 << 20 = 16777216 bytes) counts as
    // unreadable and is set aside.
    auto text = readWholeFile(path);
    if (!text) {
        setAside("could not be read");
        return;
    }
    auto parsed = JsonText::readLeavingOutDeepMembers(*text, dropped_);
    if (!parsed || !parsed->is_object()) {
        // The parser may have named members before it met the error; nothing of this text is used,
        // so none count as left out.
        dropped_.clear();
        setAside("could not be read");
        return;
    }
    data_ = std::move(*parsed);
    if (dropped_.empty()) return;
    // The copy must come before the flush, which writes over the original; if no copy can be made,
    // keepAside clears persistent_ and the flush writes nothing.
    keepAside("had values nested too deeply to use (" + listOf(dropped_) + "); they were left out");
    flush(); // the next start reads a sound file
}

void LocalStore::setAside(const std::string& why) {
    data_ = nlohmann::json::object();
    if (!persistent_) return;
    std::filesystem::path path = file();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    // Keep the file for the player or a maintainer to look at.
    std::filesystem::path aside = brokenName(path);
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        // It cannot even be moved: leave it alone and never write over it.
        persistent_ = false;
        Notices::post("The saved data in " + path.string() + " " + why +
                      " and is left as it is; the game starts with default settings and will not save this "
                      "session.");
        return;
    }
    Notices::post("The saved data in " + path.string() + " " + why + "; it was kept as " + aside.string() +
                  " and the game starts with default settings.");
}

void LocalStore::keepAside(const std::string& why) {
    std::filesystem::path path = file();
    std::error_code ec;
    if (!persistent_ || !std::filesystem::exists(path, ec)) {
        Notices::post("The saved data in " + path.string() + " " + why + ".");
        return;
    }
    // A later call must not copy again: by then a flush may have replaced the file with the
    // reduced data, and the first copy holds the original.
    if (keptAs_.empty()) {
        std::filesystem::path aside = brokenName(path);
        auto text = readWholeFile(path);
        if (!text || !writeNewFileAtomically(aside, *text)) {
            persistent_ = false;
            Notices::post("The saved data in " + path.string() + " " + why +
                          "; it could not be copied aside, so it is left as it is and this session will not be "
                          "saved.");
            return;
        }
        keptAs_ = aside;
    }
    Notices::post("The saved data in " + path.string() + " " + why + "; the original was kept as " +
                  keptAs_.string() + ".");
}

bool LocalStore::flush() {
    if (!persistent_) {
        // In a window that does not own the folder, a change that would have been saved is refused in
        // words, each time it differs from what was already refused.
        if (!busyNotice_.empty()) {
            // Takes its argument by value, so erasing the quiet keys leaves the store whole. With
            // "ticks" quiet, {"ticks": 1} and {"ticks": 2} compare equal and nothing is posted.
            auto quiet = [this](nlohmann::json d) {
                for (const std::string& key : quietKeys_) d.erase(key);
                return d;
            };
            if (quiet(data_) != quiet(refused_)) {
                refused_ = data_;
                Notices::post(busyNotice_);
            }
        }
        return false;
    }
    auto failed = [this](const std::string& reason) {
        if (!std::exchange(failing_, true))
            Notices::post("Progress is not being saved: " + file().string() + " could not be written (" + reason +
                          "). The last save is kept.");
        return false;
    };
    std::error_code ec;
    std::filesystem::create_directories(baseDir(), ec);
    if (ec) return failed("the folder " + baseDir().string() + " cannot be made: " + ec.message());
    std::string text;
    try {
        text = data_.dump();
    } catch (const nlohmann::json::exception&) {
        return failed("a text in it is not UTF-8");
    }
    // writeFileAtomically returns false both for a stop by the hook and for a real error; this
    // flag tells them apart.
    bool stopped = false;
    auto hook = [&stopped]() {
        if (!beforeRename || beforeRename()) return true;
        stopped = true;
        return false;
    };
    if (!writeFileAtomically(file(), text, hook)) {
        if (stopped) return false; // stands in for a program that died there: nobody is left to tell
        return failed(std::strerror(errno));
    }
    failing_ = false;
    return true;
}

// Open stores work out file() from this folder on each call, but the lock is taken only while a
// store is constructed, so call this before the first get or after closeAll.
void LocalStore::setBaseDir(std::filesystem::path dir) { chosenBaseDir() = std::move(dir); }

std::filesystem::path LocalStore::baseDir() {
    auto& dir = chosenBaseDir();
    if (dir.empty()) {
        // On failure SDL returns null and dir stays empty, so the next call asks again; a store
        // opened meanwhile lives in memory only.
        if (char* pref = SDL_GetPrefPath("Torvasse2", "Torvasse2")) {
            dir = pref;
            SDL_free(pref);
        }
    }
    return dir;
}

void LocalStore::closeAll() {
    // Nothing is written here, so unflushed changes are lost, and references handed out by get are
    // left dangling.
    stores().clear();
    owner() = FolderOwner{};
}

} // namespace pf
