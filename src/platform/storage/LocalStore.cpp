#include "platform/storage/LocalStore.h"

#include <SDL.h>

#include <ctime>
#include <map>
#include <memory>

#include "platform/storage/Files.h"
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

} // namespace

LocalStore& LocalStore::get(const std::string& name) {
    auto& all = stores();
    auto it = all.find(name);
    if (it == all.end()) it = all.emplace(name, std::make_unique<LocalStore>(name)).first;
    return *it->second;
}

LocalStore::LocalStore(std::string name) : name_(std::move(name)) {
    persistent_ = safeName(name_) && !baseDir().empty();
    if (persistent_)
        read();
    else if (safeName(name_))
        Notices::post("There is no folder for saved data; this session will not be saved.");
}

std::filesystem::path LocalStore::file() const { return baseDir() / (name_ + ".json"); }

void LocalStore::read() {
    std::filesystem::path path = file();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    auto text = readWholeFile(path);
    if (text) {
        auto parsed = nlohmann::json::parse(*text, nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            data_ = std::move(parsed);
            return;
        }
    }
    setAside("could not be read");
}

void LocalStore::setAside(const std::string& why) {
    data_ = nlohmann::json::object();
    if (!persistent_) return;
    std::filesystem::path path = file();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    // Keep the file for the player or a maintainer to look at.
    std::filesystem::path aside = path;
    aside += ".broken-" + dateStamp();
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = path;
        aside += ".broken-" + dateStamp() + "-" + std::to_string(n);
    }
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

bool LocalStore::flush() {
    if (!persistent_) return false;
    std::error_code ec;
    std::filesystem::create_directories(baseDir(), ec);
    std::string text;
    try {
        text = data_.dump(1);
    } catch (const nlohmann::json::exception&) {
        return false; // a string that is not UTF-8
    }
    return writeFileAtomically(file(), text, beforeRename);
}

void LocalStore::setBaseDir(std::filesystem::path dir) { chosenBaseDir() = std::move(dir); }

std::filesystem::path LocalStore::baseDir() {
    auto& dir = chosenBaseDir();
    if (dir.empty()) {
        if (char* pref = SDL_GetPrefPath("Torvasse2", "Torvasse2")) {
            dir = pref;
            SDL_free(pref);
        }
    }
    return dir;
}

void LocalStore::closeAll() { stores().clear(); }

} // namespace pf
