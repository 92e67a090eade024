/*
 * Moves save records between the game, its local stores and a cloud file store. A download pass
 * walks the slots one at a time: downloadFile fetches or clears a slot, takeDownload hands the
 * record to the game and stores it, and advance moves on until startUpdate returns control to the
 * panels. The account's slot mask decides between fetching and clearing. Uploads, backups and
 * deletes are single requests outside the pass. Callbacks that use the object first check that it
 * still exists.
 */
#include "mobile/VerifyGov.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "mobile/JavaContext.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifySaveFileManager.h"
#include "platform/crypto/Crypto.h"
#include "platform/storage/JsonText.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Random.h"

using nlohmann::json;

namespace {

// A name a caller passes must stay one object of this account: a slash or a backslash would let the
// address's path reach another object once it is normalised, and control characters have no place in it.
bool isPlainName(const std::string& name) {
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || b < 0x20 || b == 0x7F;
    });
}

// A value taken from a save for a backup's name, with whatever could split the name made harmless.
std::string plainPart(std::string text) {
    // Replaces exactly the characters that isPlainName refuses, so a suffix built from these parts
    // passes that test in upload.
    for (char& c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || b < 0x20 || b == 0x7F) c = '_';
    }
    return text;
}

// A number written the way the saves' own scripts write one: whole numbers without a fraction.
std::string numberText(double d) {
    // Must come first: converting NaN or an infinity to an integer is undefined.
    if (!std::isfinite(d)) return std::isnan(d) ? "NaN" : (d > 0 ? "Infinity" : "-Infinity");
    // to_chars alone would turn 100000 into "1e+05". Below 1e15 the conversion to an integer is
    // exact, so whole numbers are written in plain digits.
    if (d == std::trunc(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// A null pointer, a JSON null, a list or an object gives an empty text, so the results of element
// and field can be passed in untested.
std::string valueText(const json* v) {
    if (!v) return {};
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number()) return numberText(v->get<double>());
    if (v->is_boolean()) return v->get<bool>() ? "true" : "false";
    return {};
}

// Like field below, this points into the caller's JSON, which must outlive the result; a wrong
// type or a missing entry gives null instead of throwing.
const json* element(const json& list, std::size_t i) {
    return list.is_array() && i < list.size() ? &list[i] : nullptr;
}

const json* field(const json& record, const char* key) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

void clearStore(const std::string& name) {
    pf::LocalStore& store = pf::LocalStore::get(name);
    store.data() = json::object();
    store.flush();
}

} // namespace

VerifyGov::VerifyGov(VerifyTool& hub, VerifyPanels& panels, JavaContext* native, CloudSaveHost* host)
    : hub_(hub), panels_(panels), native_(native) {
    // A host made here is owned by this object; one passed in is only pointed to and must outlive
    // it.
    if (!host) {
        ownHost_ = std::make_unique<GameCloudSaveHost>();
        host = ownHost_.get();
    }
    host_ = host;
    Instance = this;
}

VerifyGov::~VerifyGov() {
    // Only the object that Instance still points to may clear it.
    if (Instance == this) Instance = nullptr;
}

// This is plain Base64: no key takes part, and decryptData undoes it.
std::string VerifyGov::encryptData(const std::string& text) { return pf::base64Encode(text); }

std::string VerifyGov::decryptData(const std::string& text) {
    std::optional<std::string> bytes = pf::base64Decode(text);
    // Text that does not decode is passed on as it is, so a record kept as bare JSON can still be
    // read.
    return bytes ? *bytes : text;
}

// The same index is the bit number in slotMask and selects the target in handOver, so the three
// must keep the same numbering. An index outside 0 to 9 gives an empty name.
std::string VerifyGov::slotName(int index) {
    if (index == 0) return Drevka5autosave;
    if (index >= 1 && index <= 7) return Drevka5file + std::to_string(index);
    if (index == 8) return Drevka5misc;
    if (index == 9) return Drevka5options;
    return {};
}

std::string VerifyGov::timeFormat(double seconds) {
    // -1 stands for an unknown time, as startBackup passes it.
    if (seconds == -1 || std::isnan(seconds)) return "0-0";
    // The clamp keeps the conversion to an integer in range, infinities included. 3725 seconds
    // make 62 whole minutes, so 1 hour and 2 minutes, written "01-02".
    seconds = std::clamp(seconds, -1e15, 1e15);
    const auto minutesInAll = static_cast<long long>(seconds / 60);
    const long long hours = minutesInAll / 60;
    const long long minutes = minutesInAll % 60;
    auto twoDigits = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return twoDigits(hours) + "-" + twoDigits(minutes);
}

// The user id keeps accounts apart: with prefix P, user 7 and name x the object is "P_7_x.txt".
std::string VerifyGov::objectName(const std::string& name) const {
    return NAME_PREFIX + "_" + std::to_string(panels_.getUserId()) + "_" + name + ".txt";
}

// A manager of its own comes first, otherwise the panels are asked each time. It throws when there
// is none, so callers call it inside their try blocks.
VerifySaveFileManager& VerifyGov::files() const {
    if (files_) return *files_;
    VerifySaveFileManager* manager = panels_.cloudFileManager();
    if (!manager) throw std::runtime_error("the panels have no storage client");
    return *manager;
}

// Keeps the ten low bits, one for each slot index from 0 to 9.
int VerifyGov::slotMask() const { return panels_.getUserSavetxt() & 0x3FF; }

// ---- the download pass ----

void VerifyGov::startDownloadFiles() {
    // A new number makes late replies of an earlier pass fail their test, so two passes cannot
    // both move fileIndex.
    ++pass_;
    downloadError = false;
    // With no slot held there is nothing to fetch: the panels go on at once and the local slots
    // are cleared without any request.
    if (slotMask() == 0) {
        startUpdate();
        for (int i = 0; i < FileCount; ++i) deleteLocalFile(i);
        return;
    }
    fileIndex = 0;
    downloadFile(0);
}

void VerifyGov::downloadFile(int index) {
    if (index < 0 || index > LAST_SLOT) return;
    fileIndex = index;
    if (index == 0) panels_.openLoadingFilePanel();
    currentFileName = slotName(index);
    // The figure comes from the slot number and not from bytes received: slot 3 shows 30 plus a
    // random part below ten.
    panels_.setProcessText(PROGRESS_TEXT + std::to_string(index * 10 + pf::Random::below(10)) + "%");

    // With a mask of binary 101, slots 0 and 2 are fetched and slot 1 is cleared.
    if ((slotMask() & (1 << index)) == 0) {
        // The account holds no such slot: the local copy goes too.
        deleteLocalFile(index);
        advance();
        return;
    }
    std::weak_ptr<int> alive = alive_;
    const int pass = pass_;
    // The order matters: pass_ belongs to this object and may be read only once alive shows that
    // the object still exists.
    auto current = [alive, pass, this] { return !alive.expired() && pass == pass_; };
    try {
        // Every outcome of a current request ends in advance, so one bad slot does not stop the
        // pass; a reply from an old pass changes nothing.
        files().downloadData(
            objectName(currentFileName),
            [current, this, index](const pf::net::HttpResult& reply) {
                if (!current()) return;
                if (!takeDownload(index, reply.body)) onDownloadFailed(index, "its record could not be used");
                advance();
            },
            [current, this, index](const pf::net::HttpResult& reply) {
                if (!current()) return;
                onDownloadFailed(index, reply.complete ? "the store answered " + std::to_string(reply.status)
                                                       : "the transfer failed");
                advance();
            },
            [current, this, index](const std::string&) {
                if (!current()) return;
                onDownloadFailed(index, "the request could not be sent");
                advance();
            });
    } catch (const std::exception&) {
        // A missing storage client lands here too, since files() throws inside the try block.
        onDownloadFailed(index, "the request could not be sent");
        advance();
    }
}

void VerifyGov::onDownloadFailed(int index, const std::string& why) {
    // The local slot stays as it was: a download that failed says nothing about what the account holds.
    downloadError = true;
    VerifyPanels::appDebug("cloud save " + slotName(index) + " was not downloaded: " + why);
}

bool VerifyGov::takeDownload(int index, const std::string& body) {
    try {
        // A body that is not JSON becomes a discarded value, which keeps it apart from a valid
        // JSON null.
        json record = pf::JsonText::read(decryptData(body)).value_or(json::value_t::discarded);
        if (record.is_discarded()) return false;
        // The game must accept the record before it is stored, so a refused one does not overwrite
        // the local copy. A failed flush also counts as a failed download.
        if (!handOver(index, record)) return false;
        pf::LocalStore& store = pf::LocalStore::get(slotName(index));
        store.data()[SAVE_PROPERTY] = record;
        return store.flush();
    } catch (const std::exception&) {
        return false;
    }
}

// Slot 0 goes to the host's last position, not to a position 0. The final line takes whatever is
// left, so callers must have checked the range.
bool VerifyGov::handOver(int index, const json& record) {
    if (index == 0) return host_->setSaveRecord(CloudSaveHost::LAST_POSITION, record);
    if (index >= 1 && index <= 7) return host_->setSaveRecord(index, record);
    if (index == 8) return host_->loadMisc(record);
    return host_->loadOptions(record);
}

// Called once for each slot that is done. Cleared slots return here directly, so a run of them
// nests, but no deeper than the number of slots.
void VerifyGov::advance() {
    ++fileIndex;
    if (fileIndex > LAST_SLOT)
        startUpdate();
    else
        downloadFile(fileIndex);
}

void VerifyGov::startUpdate() {
    // One toast at the end covers the whole pass, however many slots failed; the flag is reset
    // when the next pass starts.
    if (downloadError) showToast(DOWNLOAD_ERROR_TOAST);
    panels_.openBlankPanel();
    panels_.startUpdate();
}

void VerifyGov::showToast(const std::string& text) {
    if (!native_) return;
    // A toast that cannot be shown must not keep the pass from ending.
    try {
        native_->showToastMessage(text);
    } catch (const std::exception& e) {
        VerifyPanels::appDebug(std::string("no toast: ") + e.what());
    }
}

// Fetches one slot outside the pass: no progress text, no change to fileIndex or downloadError,
// and no word to the player on failure. The pass number does not matter here, so only the object's
// life is tested.
void VerifyGov::downloadFileId(int index) {
    if (index < 0 || index > LAST_SLOT) return;
    std::weak_ptr<int> alive = alive_;
    try {
        files().downloadData(
            objectName(slotName(index)),
            [alive, this, index](const pf::net::HttpResult& reply) {
                if (!alive.expired()) takeDownload(index, reply.body);
            },
            [](const pf::net::HttpResult&) {}, [](const std::string&) {});
    } catch (const std::exception&) {
        // Nothing changes when the request cannot be sent.
    }
}

// ---- clearing a slot here ----

void VerifyGov::deleteLocalFile(int index) {
    // The last slot is turned away along with bad indexes, so asking for it changes nothing.
    if (index < 0 || index >= LAST_SLOT) return;
    try {
        // Slots above 7 have no save record in the host; their medals are reset one by one
        // instead.
        if (index == 0)
            host_->clearSaveRecord(CloudSaveHost::LAST_POSITION);
        else if (index <= 7)
            host_->clearSaveRecord(index);
        else
            for (CloudSaveHost::MedalRecord& medal : host_->medals()) medal.unlocked = medal.aced = false;
        // The store is emptied after the host, so if the host throws, the stored copy stays as it
        // was.
        clearStore(slotName(index));
    } catch (const std::exception& e) {
        VerifyPanels::appDebug("cloud save " + slotName(index) + " was not cleared here: " + e.what());
    }
}

// ---- uploads and deletes ----

void VerifyGov::saveDataToService(const std::string& suffix, const json& record) { upload(suffix, record); }

void VerifyGov::upload(const std::string& suffix, const json& record) {
    std::weak_ptr<int> alive = alive_;
    try {
        // Thrown inside the try block so that a bad name ends like a request that cannot be sent:
        // it is logged and the panels come to the top.
        if (!isPlainName(suffix)) throw std::invalid_argument("the name holds a path separator");
        const std::string content = encryptData(record.dump());
        // objectName adds the prefix once more in front: prefix P, user 7 and suffix s give
        // "P_7_Ps.txt".
        files().uploadData(
            objectName(NAME_PREFIX + suffix), content, [](const pf::net::HttpResult&) {},
            [alive, this](const pf::net::HttpResult&) {
                if (!alive.expired()) panels_.moveToTop();
            },
            [](const std::string&) {});
    } catch (const std::exception& e) {
        VerifyPanels::appDebug(std::string("cloud save not uploaded: ") + e.what());
        panels_.moveToTop();
    }
}

void VerifyGov::startBackup() {
    showToast(BACKUP_TOAST);
    // The range includes the last position, the one that download slot 0 fills. Positions without
    // a record or without a party are skipped.
    for (int position = CloudSaveHost::FIRST_POSITION; position <= CloudSaveHost::LAST_POSITION; ++position) {
        const std::optional<json> record = host_->saveRecord(position);
        if (!record) continue;
        const json* party = field(*record, "party");
        if (!party || party->is_null()) continue;

        // Stays -1 when the record holds no numeric play time; the name then reads
        // "gameseconds=-1,gametime=0-0".
        double seconds = -1;
        if (const json* stats = field(*record, "gameStats"))
            if (const json* played = element(*stats, 6); played && played->is_number()) seconds = played->get<double>();
        // Each lookup gives null when the shape does not fit, so an unusual record is still backed
        // up, with an empty level in its name.
        const json* level = nullptr;
        if (const json* players = field(*record, "playerData"))
            if (const json* first = element(*players, 0)) level = element(*first, 0);
        // With 3725 seconds, level 12 and area "a/b" the suffix is
        // "(gameseconds=3725,gametime=01-02,level=12,map=a_b)". Records that agree in all these
        // values share one name.
        const std::string suffix = "(gameseconds=" + numberText(seconds) + ",gametime=" + timeFormat(seconds) +
                                   ",level=" + plainPart(valueText(level)) +
                                   ",map=" + plainPart(valueText(field(*record, "area"))) + ")";
        upload(suffix, *record);
    }
}

// The name is the part between the user id and ".txt". For an object sent by upload that means the
// prefix followed by its suffix, since objectName adds only the outer parts.
void VerifyGov::deleteServiceData(const std::string& name) {
    deletingFileName = name;
    std::weak_ptr<int> alive = alive_;
    // Shared by both failure callbacks; it holds the weak pointer so that a late answer does not
    // touch panels_ through a dead object.
    auto raise = [alive, this] {
        if (!alive.expired()) panels_.moveToTop();
    };
    try {
        if (!isPlainName(name)) throw std::invalid_argument("the name holds a path separator");
        files().deleteData(
            objectName(name), [](const pf::net::HttpResult&) {}, [raise](const pf::net::HttpResult&) { raise(); },
            [raise](const std::string&) { raise(); });
    } catch (const std::exception& e) {
        VerifyPanels::appDebug(std::string("cloud save not deleted: ") + e.what());
        panels_.moveToTop();
    }
}
