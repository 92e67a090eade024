/*
 * Turns the game's progress and settings into one JSON tree and back, for the local store and for
 * Base64 export files. Reading has two stages: readTree checks a tree into a Snapshot, then apply
 * copies the Snapshot into the live fields, so an import that fails leaves the game's values as
 * they were. One reader serves both sources; the mode in Refusals decides whether a bad field is
 * skipped or ends the read. Level records live in levelProgress, which is filled on first use and
 * must have its full size before a whole save is read or built.
 */
#include "core/SaveData.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <variant>

#include "core/Options.h"
#include "platform/crypto/Crypto.h"
#include "platform/storage/FileDialog.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonText.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Notices.h"
#include "progression/Achievements.h"
#include "progression/Unlockables.h"

using nlohmann::json;

// The saved rows of the settings table, in its order.
const std::array<const char*, 27> SaveData::optionsToSave = [] {
    // The fixed length must match the number of saved rows. With more rows the surplus would not
    // be saved; with fewer the tail would hold null pointers, which the loops over these names use
    // as text. data() works as a C string because the row names are string literals.
    std::array<const char*, 27> names{};
    std::size_t k = 0;
    for (const Options::Setting& s : Options::settings())
        if (s.saved && k < names.size()) names[k++] = s.name.data();
    return names;
}();

namespace {

// ---- reading values: every stored or imported value is checked before it touches the game ----

std::optional<bool> readBool(const json& v) {
    if (!v.is_boolean()) return std::nullopt;
    return v.get<bool>();
}

std::optional<double> readNumber(const json& v, double lo, double hi) {
    if (!v.is_number()) return std::nullopt;
    double d = v.get<double>();
    // Both bounds are included. NaN compares false with everything, so without the isfinite test
    // it would slip past the range check.
    if (!std::isfinite(d) || d < lo || d > hi) return std::nullopt;
    return d;
}

// An int field takes a number with its fraction cut, as the stored form always did.
std::optional<int> readInt(const json& v, int lo, int hi) {
    if (v.is_number_integer()) {
        // Compared in 64 bits before it is narrowed, so 3000000000 is refused and not wrapped into
        // a negative int.
        auto i = v.get<long long>();
        if (i < lo || i > hi) return std::nullopt;
        return static_cast<int>(i);
    }
    if (v.is_number_unsigned()) {
        auto u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(hi) || (lo > 0 && u < static_cast<unsigned long long>(lo)))
            return std::nullopt;
        return static_cast<int>(u);
    }
    if (v.is_number_float()) {
        // The fraction goes before the range test: with a limit of 7, 7.9 is read as 7 and
        // accepted, while 8.0 is refused. NaN and infinity survive trunc and fail the next test.
        double d = std::trunc(v.get<double>());
        if (!std::isfinite(d) || d < lo || d > hi) return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

constexpr int INT_MAX32 = 2147483647;

using Value = std::variant<bool, int, double, std::string>;

// The range each saved setting must lie in: its row of the settings table (Options::settings).
std::optional<Value> readSetting(const std::string& name, const Options::SettingRef& ref, const json& v) {
    // The field's pointer type picks the check and also the alternative of Value that comes back.
    // apply reads the value by that same type, so a double setting has to come out as a double
    // even when the JSON holds a whole number.
    const Options::Setting* row = Options::settingRow(name);
    if (!row) return std::nullopt;
    if (std::holds_alternative<bool*>(ref)) {
        if (auto b = readBool(v)) return Value(*b);
        return std::nullopt;
    }
    if (std::holds_alternative<double*>(ref)) {
        if (auto d = readNumber(v, row->lo, row->hi)) return Value(*d);
        return std::nullopt;
    }
    if (std::holds_alternative<std::string*>(ref)) {
        if (!v.is_string()) return std::nullopt;
        const auto& s = v.get_ref<const std::string&>();
        // A row without texts takes any string; the difficulty row takes only its three.
        if (!row->texts.empty() &&
            std::none_of(row->texts.begin(), row->texts.end(), [&](const std::string* t) { return *t == s; }))
            return std::nullopt;
        return Value(s);
    }
    // The row's bounds are doubles holding exact int values, so these casts lose nothing. The
    // range is tested first, then the list where there is one: a frame rate of 45 lies within 30
    // to 60 and is still refused.
    auto i = readInt(v, int(row->lo), int(row->hi));
    if (!i || (!row->only.empty() && std::find(row->only.begin(), row->only.end(), *i) == row->only.end()))
        return std::nullopt;
    return Value(*i);
}

// A list shorter than maxLength is accepted and returned at its own length. With allowNull, [true,
// null, false] gives true, false, false; without it the null refuses the whole list.
std::optional<std::vector<bool>> readFlags(const json& v, size_t maxLength, bool allowNull) {
    if (!v.is_array() || v.size() > maxLength) return std::nullopt;
    std::vector<bool> flags;
    for (const auto& e : v) {
        if (e.is_boolean())
            flags.push_back(e.get<bool>());
        else if (allowNull && e.is_null())
            flags.push_back(false);
        else
            return std::nullopt;
    }
    return flags;
}

// What a read does with a field it cannot use. An import is all or nothing: the first such field refuses the
// file and says why. The store is read field by field: such a field is left out (keeping its default) and
// named, and every other field is read, so one bad value never costs the rest of the progress.
struct Refusals {
    bool fieldByField = false;
    std::vector<std::string> dropped;
    std::string error;

    // True when the read goes on without the field.
    bool refuse(const std::string& name, const std::string& why) {
        // This mode keeps only the field's name, for the notice about the store; the reason is not
        // recorded.
        if (fieldByField) {
            dropped.push_back(name);
            return true;
        }
        error = why;
        return false;
    }
    bool refuse(const std::string& key) {
        return refuse(key, "\"" + key + "\" has a value of the wrong type or out of range");
    }
};

// The record under key read over current; nullopt when nothing of it can be used or an import must stop.
std::optional<LevelData> readLevel(const json& v, const LevelData& current, const std::string& key,
                                   Refusals& refusals) {
    // Both modes give up on a value that is not a record. The store read notes the key, and its
    // caller goes on with the next level.
    if (!v.is_object()) {
        refusals.refuse(key, "\"" + key + "\" is not a record");
        return std::nullopt;
    }
    // Starting from the current record means that a field missing from the JSON keeps what the
    // game holds now.
    LevelData record = current;
    // A record without "highplayers" reads as nobody.
    record.highplayers = {0, 0, 0};
    // A missing field counts as success. A failed read goes to refuse, whose answer keeps the
    // chain below going for the store and breaks it for an import.
    auto field = [&](const char* name, auto read) -> bool {
        auto it = v.find(name);
        if (it == v.end() || read(*it)) return true;
        return refusals.refuse(key + "." + name, "\"" + key + "\" has a bad \"" + name + "\"");
    };
    // Builds a reader bound to one rank field, so the three difficulties share one range check.
    // The field is written only when the value is good.
    auto rank = [](int& out) {
        return [&out](const json& e) {
            auto r = readInt(e, LevelData::F_RANK, LevelData::NO_RANK);
            if (r) out = *r;
            return r.has_value();
        };
    };
    // The && chain ends at the first false, which happens only in an import. For the store each
    // field gets its turn, and a bad one leaves its value in record as it was.
    bool ok = field("complete", [&](const json& e) {
                  auto b = readBool(e);
                  if (b) record.complete = *b;
                  return b.has_value();
              }) &&
              field("rankNormal", rank(record.rankNormal)) && field("rankHard", rank(record.rankHard)) &&
              field("rankHell", rank(record.rankHell)) &&
              // Survival raises the wave reached every wave, without bound.
              field("waveReached", [&](const json& e) {
                  auto w = readInt(e, 0, INT_MAX32);
                  if (w) record.waveReached = *w;
                  return w.has_value();
              }) &&
              field("highscores", [&](const json& e) {
                  if (!e.is_array() || e.size() != 3) return false;
                  // Collected apart first, so that a bad third score does not leave two new ones
                  // mixed with the old.
                  std::vector<double> scores;
                  for (const auto& s : e) {
                      auto d = readNumber(s, 0, 1e15);
                      if (!d) return false;
                      scores.push_back(*d);
                  }
                  record.highscores = scores;
                  return true;
              }) &&
              field("highplayers", [&](const json& e) {
                  if (!e.is_array() || e.size() != 3) return false;
                  std::vector<int> who;
                  for (const auto& p : e) {
                      // A player number of 1 refuses the list although it lies inside the range.
                      // In a store read the {0, 0, 0} set above then stands.
                      auto i = readInt(p, 0, 12);
                      if (!i || *i == 1) return false;
                      who.push_back(*i);
                  }
                  record.highplayers = who;
                  return true;
              });
    if (!ok) return std::nullopt;
    return record;
}

// The four entries of the "player1" list in their stored order.
struct Player1 {
    int player;
    int skin;
    int sub;
    std::string control;
};

// The values index lockKeys and select the table in lockTableSize and apply. A new table goes
// before LOCK_TABLES, with its key at the same position and a case in both switches, because their
// default stands for the medals.
enum LockTable { CHEATS, HANDICAPS, PLAYERS, COSTUMES, WEAPONS, MEDALS, LOCK_TABLES };
const char* const lockKeys[LOCK_TABLES] = {"cheats", "handicaps", "players", "costumes", "weapons", "medals"};

size_t lockTableSize(int table) {
    switch (table) {
    case CHEATS: return Unlockables::CHEATS.size();
    case HANDICAPS: return Unlockables::HANDICAPS.size();
    case PLAYERS: return Unlockables::PLAYERS.size();
    case COSTUMES: return Unlockables::COSTUMES.size();
    case WEAPONS: return Unlockables::WEAPONS.size();
    default: return Achievements::MEDALS.size();
    }
}

// Everything a save tree sets, read into a copy; nothing is applied until the whole tree has been read.
struct Snapshot {
    // Each value is paired with the address of its live field. The addresses are only collected
    // here; writing through them is left to apply.
    std::vector<std::pair<Options::SettingRef, Value>> settings;
    std::vector<std::pair<int*, int>> counters;
    std::vector<std::pair<int, LevelData>> levels;
    std::vector<std::pair<int, std::vector<bool>>> locks;
    // An empty optional means that the key was absent or, in the store, unusable; either way the
    // live value stays.
    std::optional<int> money;
    std::optional<double> time;
    std::optional<Player1> player1;
    std::optional<bool> forceWidescreenFormat, widescreen, standardDef, inFullscreen;
    std::optional<int> border, windowSize;
    std::optional<std::vector<bool>> cheatsOn, handicapsOn;
};

// nullopt when the tree is refused (an import with an unusable field, or not an object at all).
std::optional<Snapshot> readTree(const json& tree, Refusals& refusals) {
    // Refused in both modes, since without an object there are no fields to go through.
    if (!tree.is_object()) {
        refusals.error = "the save is not an object";
        return std::nullopt;
    }
    Snapshot snap;
    // Goes by the names the game knows and not by those in the tree, so unknown keys are passed
    // over and a save that lacks some key still loads.
    for (const char* name : SaveData::optionsToSave) {
        auto it = tree.find(name);
        if (it == tree.end()) continue;
        auto ref = Options::setting(name);
        auto value = ref ? readSetting(name, *ref, *it) : std::nullopt;
        if (value)
            snap.settings.emplace_back(*ref, *value);
        else if (!refusals.refuse(name))
            return std::nullopt;
    }
    for (const char* name : Achievements::varsToSave) {
        auto it = tree.find(name);
        if (it == tree.end()) continue;
        auto count = readInt(*it, 0, INT_MAX32);
        if (count)
            snap.counters.emplace_back(Achievements::counter(name), *count);
        else if (!refusals.refuse(name))
            return std::nullopt;
    }
    // Each record is read over the current one, so the caller must have filled levelProgress.
    // loadSettings need not, because its tree carries no level keys.
    for (int i = 0; i < SaveData::numberOfLevels; ++i) {
        std::string key = "level" + std::to_string(i);
        auto it = tree.find(key);
        if (it == tree.end()) continue;
        // readLevel has already reported a failure to refusals, so only the mode is asked below;
        // calling refuse again would name the level twice.
        auto record = readLevel(*it, SaveData::levelProgress[static_cast<size_t>(i)], key, refusals);
        if (record)
            snap.levels.emplace_back(i, *record);
        else if (!refusals.fieldByField)
            return std::nullopt;
    }
    for (int t = 0; t < LOCK_TABLES; ++t) {
        auto it = tree.find(lockKeys[t]);
        if (it == tree.end()) continue;
        // More entries than the table has rows make the list unusable, unlike cheatsOn and
        // handicapsOn below, which may be longer.
        auto flags = readFlags(*it, lockTableSize(t), true);
        if (flags)
            snap.locks.emplace_back(t, *flags);
        else if (!refusals.refuse(lockKeys[t]))
            return std::nullopt;
    }
    // Each optional field is read on its own; false when an import must stop.
    auto optional = [&](const char* key, auto read, auto& out) -> bool {
        auto it = tree.find(key);
        if (it == tree.end()) return true;
        auto v = read(*it);
        if (v) {
            out = *v;
            return true;
        }
        return refusals.refuse(key);
    };
    auto boolean = [](const json& v) { return readBool(v); };
    auto player1 = [](const json& p) -> std::optional<Player1> {
        // One bad entry refuses the whole list, so a stored character is not combined with the
        // current skin. [0, 1, 0, "mouse"] is accepted; [8, 1, 0, "mouse"] fails on the character.
        if (!p.is_array() || p.size() != 4) return std::nullopt;
        auto character = readInt(p[0], 0, 7);
        auto skin = readInt(p[1], 1, 4);
        auto sub = readInt(p[2], 0, 2);
        if (!character || !skin || !sub || !p[3].is_string() ||
            !Options::isControlKind(p[3].get_ref<const std::string&>()))
            return std::nullopt;
        return Player1{*character, *skin, *sub, p[3].get<std::string>()};
    };
    // A newer table may be longer: its list aligns from the end like a shorter one.
    auto flagsOn = [](const json& v) { return readFlags(v, v.is_array() ? v.size() : 0, false); };
    // Chained like the level fields: an import stops at the first unusable key, while the store
    // read tries every one.
    bool ok = optional("money", [](const json& v) { return readInt(v, 0, INT_MAX32); }, snap.money) &&
              optional("time", [](const json& v) { return readNumber(v, 0, 1e12); }, snap.time) &&
              optional("forceWidescreenFormat", boolean, snap.forceWidescreenFormat) &&
              optional("widescreen", boolean, snap.widescreen) &&
              optional("standardDef", boolean, snap.standardDef) &&
              optional("inFullscreen", boolean, snap.inFullscreen) &&
              optional("border", [](const json& v) { return readInt(v, 1, 14); }, snap.border) &&
              optional("windowSize", [](const json& v) {
                  // An index into windowSizes, so 0 to 4 for its five entries.
                  return readInt(v, 0, static_cast<int>(Options::windowSizes.size()) - 1);
              }, snap.windowSize) &&
              optional("player1", player1, snap.player1) && optional("cheatsOn", flagsOn, snap.cheatsOn) &&
              optional("handicapsOn", flagsOn, snap.handicapsOn);
    if (!ok) return std::nullopt;
    return snap;
}

// The last row takes the last entry, and so on back: with fewer entries than rows the rows left over at the
// front go off, with more the entries left over at the front are not used.
template <size_t N>
void applyFlagsFromEnd(const std::array<Options::FlagRef, N>& rows, const std::vector<bool>& flags) {
    // With ten rows and eight entries, rows 0 and 1 go off and row 2 takes entry 0; with twelve
    // entries, row 0 takes entry 2. Each row is written, so an empty list turns all of them off.
    for (size_t j = 0; j < N; ++j) {
        size_t fromEnd = N - j;
        *rows[j].flag = fromEnd <= flags.size() && flags[flags.size() - fromEnd];
    }
}

// Does no checks of its own and relies on readTree for types, ranges and list lengths.
// updateControls is not called, so the first player's control comes from player1 and not from
// useJoystick.
void apply(const Snapshot& snap) {
    for (const auto& setting : snap.settings) {
        const Value& value = setting.second;
        // std::get throws when the value's type differs from the field's. readSetting chose the
        // type by this same pointer, so the two agree.
        std::visit(
            [&value](auto* field) {
                using T = std::remove_pointer_t<decltype(field)>;
                *field = std::get<T>(value);
            },
            setting.first);
    }
    for (auto [field, count] : snap.counters) *field = count;
    for (const auto& [i, record] : snap.levels) SaveData::levelProgress[static_cast<size_t>(i)] = record;
    for (const auto& [t, flags] : snap.locks) {
        switch (t) {
        case CHEATS: SaveData::loadLocks(Unlockables::CHEATS, flags); break;
        case HANDICAPS: SaveData::loadLocks(Unlockables::HANDICAPS, flags); break;
        case PLAYERS: SaveData::loadLocks(Unlockables::PLAYERS, flags); break;
        case COSTUMES: SaveData::loadLocks(Unlockables::COSTUMES, flags); break;
        case WEAPONS: SaveData::loadLocks(Unlockables::WEAPONS, flags); break;
        default: SaveData::loadLocks(Achievements::MEDALS, flags); break;
        }
    }
    // Every stored value counts, 0 and false included.
    if (snap.money) SaveData::money = *snap.money;
    if (snap.time) SaveData::totalTime = *snap.time;
    // Only the first of the four player slots is stored; the others keep their current choice.
    if (snap.player1) {
        Options::player[0] = snap.player1->player;
        Options::playerSkin[0] = snap.player1->skin;
        Options::playerSub[0] = snap.player1->sub;
        Options::controls[0] = snap.player1->control;
    }
    if (snap.forceWidescreenFormat) Options::forceWidescreenFormat = *snap.forceWidescreenFormat;
    if (snap.widescreen) Options::widescreenMode = *snap.widescreen;
    // The key differs from the field's name here, as with "widescreen" and "border". buildSaveTree
    // writes the same pairs, and both sides must change together.
    if (snap.standardDef) Options::constrainedGPUmode = *snap.standardDef;
    if (snap.border) Options::selectedBorder = *snap.border;
    if (snap.windowSize) Options::windowSize = *snap.windowSize;
    if (snap.inFullscreen) Options::inFullscreen = *snap.inFullscreen;
    if (snap.cheatsOn) applyFlagsFromEnd(Options::cheatFlags(), *snap.cheatsOn);
    if (snap.handicapsOn) applyFlagsFromEnd(Options::handicapFlags(), *snap.handicapsOn);
}

// An unknown name gives JSON null, which readSetting would refuse on the next load.
json settingValue(const char* name) {
    auto ref = Options::setting(name);
    if (!ref) return nullptr;
    return std::visit([](auto* field) { return json(*field); }, *ref);
}

// Writes bare values in row order, the form that applyFlagsFromEnd reads.
json flagsOf(const auto& rows) {
    json out = json::array();
    for (const auto& r : rows) out.push_back(*r.flag);
    return out;
}

} // namespace

void SaveData::init() {
    levelProgress.assign(numberOfLevels, LevelData{});
    if (Options::allLevelsUnlocked)
        for (auto& record : levelProgress) record.complete = true;
}

// Ten worlds of seven slots lie in one flat list: world 2, slot 3 gives 1 * 7 + 2 = 9, stored as
// "level9". Numbers out of range move to the nearest end, so world 0 reads as world 1. The
// reference points into levelProgress and must not be kept past init or reset.
LevelData& SaveData::getLevelData(int world, int slot) {
    if (levelProgress.size() != static_cast<size_t>(numberOfLevels)) init();
    int index = (std::clamp(world, 1, 10) - 1) * 7 + (std::clamp(slot, 1, 7) - 1);
    return levelProgress[static_cast<size_t>(index)];
}

// at() throws on an index outside the list. That includes any index while the list is still empty,
// since this method does not call init itself.
json SaveData::saveLevel(int i) {
    const LevelData& r = levelProgress.at(static_cast<size_t>(i));
    return json{{"complete", r.complete},       {"rankNormal", r.rankNormal}, {"rankHard", r.rankHard},
                {"rankHell", r.rankHell},       {"waveReached", r.waveReached}, {"highscores", r.highscores},
                {"highplayers", r.highplayers}};
}

// Reads one record in the all-or-nothing mode: a bad field leaves the level as it was. The caller
// learns only that it failed, not why.
bool SaveData::loadLevel(int i, const json& object) {
    if (levelProgress.size() != static_cast<size_t>(numberOfLevels)) init();
    if (i < 0 || i >= numberOfLevels) return false;
    Refusals refusals;
    auto record = readLevel(object, levelProgress[static_cast<size_t>(i)], "level" + std::to_string(i), refusals);
    if (!record) return false;
    levelProgress[static_cast<size_t>(i)] = *record;
    return true;
}

// Writes the keys that readTree looks for, so a stored field added on one side needs its partner
// on the other.
json SaveData::buildSaveTree(bool forExport) {
    if (levelProgress.size() != static_cast<size_t>(numberOfLevels)) init();
    json tree = json::object();
    for (const char* name : optionsToSave) tree[name] = settingValue(name);
    for (const char* name : Achievements::varsToSave) tree[name] = *Achievements::counter(name);
    for (int i = 0; i < numberOfLevels; ++i) tree["level" + std::to_string(i)] = saveLevel(i);
    tree["cheats"] = saveLocks(Unlockables::CHEATS);
    tree["handicaps"] = saveLocks(Unlockables::HANDICAPS);
    tree["players"] = saveLocks(Unlockables::PLAYERS);
    tree["costumes"] = saveLocks(Unlockables::COSTUMES);
    tree["weapons"] = saveLocks(Unlockables::WEAPONS);
    tree["medals"] = saveLocks(Achievements::MEDALS);
    tree["money"] = money;
    tree["time"] = totalTime;
    // The order character, skin, sub, control is the one the player1 reader in readTree expects.
    tree["player1"] = json::array({Options::player[0], Options::playerSkin[0], Options::playerSub[0], Options::controls[0]});
    tree["forceWidescreenFormat"] = Options::forceWidescreenFormat;
    tree["widescreen"] = Options::widescreenMode;
    tree["standardDef"] = Options::constrainedGPUmode;
    tree["border"] = Options::selectedBorder;
    tree["windowSize"] = Options::windowSize;
    tree["inFullscreen"] = Options::inFullscreen;
    tree["cheatsOn"] = flagsOf(Options::cheatFlags());
    tree["handicapsOn"] = flagsOf(Options::handicapFlags());
    // Goes into exports only. readTree does not look for it, so an import passes it over.
    if (forExport) tree["totalHiScore"] = Achievements::countTotalHiScore();
    return tree;
}

// Writes the save tree into the store; keys the game does not know stay as they were.
static bool writeStore(pf::LocalStore& store) {
    // The play time grows every frame: a save that changes nothing else is no news to a window that
    // cannot save.
    store.setQuietKeys({"time"});
    // The entries are then set one at a time; assigning the whole tree would lose the keys the
    // game does not know.
    json tree = SaveData::buildSaveTree(false);
    for (auto& [key, value] : tree.items()) store.data()[key] = value;
    return store.flush();
}

// The store is written first and its result is not passed on to the caller. The export forms come
// from a second tree, which adds the total high score.
void SaveData::saveData(bool toFile, bool toCloud) {
    // A failed write tells the player once that progress is not being saved (the store does); the last save
    // stays on disk and the next save tries again with the data still in memory.
    writeStore(pf::LocalStore::get(STORE_NAME));
    json exported = buildSaveTree(true);
    if (Options::brixelVersion) convertDataToJSON(exported, false, true);
    if (toFile) convertDataToJSON(exported, true, false);
    if (toCloud) saveToFelwick();
}

void SaveData::loadData() {
    // readLevel reads over the existing records, so the list has to be there before the tree is
    // read.
    if (levelProgress.size() != static_cast<size_t>(numberOfLevels)) init();
    auto& store = pf::LocalStore::get(STORE_NAME);
    // buildSaveTree always writes "cheats", so its absence marks a store that holds no save yet.
    if (!store.data().contains("cheats")) {
        // First start: defaults stay. A file that holds values all the same (an older or hand-edited one) is
        // copied aside before the first save writes over it.
        if (!store.data().empty())
            store.keepAside("holds no \"cheats\" entry, so the game starts as on a first start and does not use "
                            "its values");
        return;
    }
    Refusals refusals;
    refusals.fieldByField = true;
    // In this mode readTree fails only when the data is not an object; then nothing is applied and
    // the defaults stay.
    if (auto snap = readTree(store.data(), refusals)) apply(*snap);
    if (!refusals.dropped.empty()) {
        std::string names;
        for (const auto& n : refusals.dropped) names += (names.empty() ? "\"" : ", \"") + n + "\"";
        // The copy has to be made before writeStore puts the repaired values over the bad ones.
        store.keepAside("had values the game cannot use (" + names + "); they were reset to their defaults");
        writeStore(store); // so the next start reads a sound file and keeps no second copy
    }
    openFromBrixel();
}

void SaveData::convertDataToJSON(const json& object, bool toFile, bool toStore) {
    std::string text;
    try {
        // dump throws when a string holds invalid UTF-8. encryptedData then keeps its former text.
        text = object.dump();
    } catch (const json::exception&) {
        return; // nothing is offered
    }
    encryptData(text, toFile, toStore);
}

// Encodes the text as Base64, which decryptData undoes; no key takes part. The result also stays
// in encryptedData after the call.
void SaveData::encryptData(const std::string& text, bool toFile, bool toStore) {
    encryptedData = pf::base64Encode(text);
    if (toFile) saveToFile(encryptedData);
    if (toStore && Options::brixelVersion) saveToBrixel(encryptedData);
}

namespace {

// The export written where the player (or, with no dialog, the documents folder) said.
void writeExport(const std::string& text, pf::FileDialog::Result choice) {
    if (!choice.path) return; // cancelled
    std::filesystem::path path = *choice.path;
    bool written = false;
    if (choice.mayReplace) {
        written = pf::writeFileAtomically(path, text);
    } else {
        // Nobody was asked: never replace a file, not even one that appeared since the name was chosen.
        for (int tries = 0; !written && tries < 100; ++tries) {
            // The first try uses the name as given; each later one asks for a free name in the
            // same folder.
            if (tries > 0) path = pf::FileDialog::freeName(path.parent_path() / SaveData::DEFAULT_FILE_NAME);
            written = pf::writeNewFileAtomically(path, text);
            // EEXIST means that another file has taken the name, which is worth a try with a new
            // one; any other error ends the loop. errno has to be read straight after the write,
            // before another call can change it.
            if (!written && errno != EEXIST) break;
        }
        // Names the path really used, which can differ from the chosen one after a retry.
        if (written) choice.message = "Saved as " + path.string();
    }
    if (!written) {
        pf::Notices::post("The save could not be written to " + path.string() + ".");
        return;
    }
    if (!choice.message.empty()) pf::Notices::post(choice.message);
}

void readImport(const pf::FileDialog::Result& choice) {
    // Which file is read, or where to put one when there is none.
    if (!choice.message.empty()) pf::Notices::post(choice.message);
    if (!choice.path) return;
    auto text = pf::readWholeFile(*choice.path);
    if (!text) {
        pf::Notices::post("The file " + choice.path->string() + " could not be read.");
        return;
    }
    // The text is stored before the callback runs, so the callback can call loadDataFromClipboard
    // at once. Nothing is imported here.
    SaveData::loadedFile = std::move(*text);
    if (SaveData::onFileLoaded) SaveData::onFileLoaded();
}

} // namespace

// The dialog answers on a later frame; the window goes on meanwhile.
void SaveData::saveToFile(const std::string& text) {
    // text is captured by value: the answer comes after this function has returned, when the
    // caller's string may be gone.
    pf::FileDialog::chooseSaveFile(DEFAULT_FILE_NAME, FILE_FILTER_NAME, FILE_FILTER_PATTERN,
                                   [text](pf::FileDialog::Result choice) { writeExport(text, std::move(choice)); });
}

void SaveData::loadFromFile() {
    pf::FileDialog::chooseOpenFile(DEFAULT_FILE_NAME, FILE_FILTER_NAME, FILE_FILTER_PATTERN,
                                   [](pf::FileDialog::Result choice) { readImport(choice); });
}

// Takes the text that readImport left in loadedFile. It stays there, so a second call imports the
// same file again.
void SaveData::loadDataFromClipboard() {
    if (!loadedFile) {
        importError = "no file has been chosen";
        return;
    }
    decryptData(*loadedFile);
}

// Undoes only the Base64; the checks on the content follow in loadDataFromJSON.
void SaveData::decryptData(const std::string& base64) {
    auto decoded = pf::base64Decode(base64);
    if (!decoded) {
        importError = "the file is not a Torvasse 2 save";
        return;
    }
    loadDataFromJSON(*decoded);
}

// Parses, recognises the save, checks it and applies it, in that order. A failure at any step sets
// importError and leaves settings and progress alone. The store is not written here; that takes a
// call of saveData.
void SaveData::loadDataFromJSON(const std::string& text) {
    if (levelProgress.size() != static_cast<size_t>(numberOfLevels)) init();
    // A failed parse becomes a discarded value, so the one test below covers it.
    json tree = pf::JsonText::read(text).value_or(json::value_t::discarded);
    if (tree.is_discarded() || !tree.is_object()) {
        importError = "the file is not a Torvasse 2 save";
        return;
    }
    // Each key is optional to readTree, so without this mark any JSON object, even {}, would pass
    // as a save that changes nothing.
    if (!tree.contains("handicapsOn")) {
        importError = "the file is not a Torvasse 2 save";
        return;
    }
    Refusals refusals;
    auto snap = readTree(tree, refusals);
    if (!snap) {
        importError = "the save is damaged: " + refusals.error;
        return;
    }
    apply(*snap);
    importError.clear();
    dataLoadSuccess = true;
}

// Takes over settings without progress. An empty record is accepted and changes nothing.
bool SaveData::loadSettings(const json& record, std::string& why) {
    if (!record.is_object()) {
        why = "the settings are not an object";
        return false;
    }
    static const char* const layoutKeys[] = {"player1", "forceWidescreenFormat", "widescreen", "standardDef",
                                             "border", "windowSize", "inFullscreen", "cheatsOn", "handicapsOn"};
    // Only listed keys are copied, so levels, money or locks in the record do not reach the game,
    // and damage in them does not refuse the settings.
    json settingsOnly = json::object();
    auto take = [&](const char* key) {
        if (auto it = record.find(key); it != record.end()) settingsOnly[key] = *it;
    };
    for (const char* name : optionsToSave) take(name);
    for (const char* key : layoutKeys) take(key);
    Refusals refusals;
    auto snap = readTree(settingsOnly, refusals);
    if (!snap) {
        why = refusals.error;
        return false;
    }
    apply(*snap);
    return true;
}

// Clears the level records and the starting world and level; money, unlocks and medals stay.
// Saving at once carries the change into the store, which would otherwise bring the old levels
// back on the next start.
void SaveData::deleteProgress() {
    init();
    Options::startLevel = 1;
    Options::startWorld = 1;
    saveData();
}

void SaveData::deleteItems() {
    money = Options::startingMoney;
    // The medals are left out of this list, and a row with cost 0 keeps its state.
    for (auto* table : {&Unlockables::CHEATS, &Unlockables::HANDICAPS, &Unlockables::PLAYERS, &Unlockables::COSTUMES,
                        &Unlockables::WEAPONS})
        for (auto& row : *table)
            if (row.cost != 0) row.unlocked = false;
    // A cheat may be on while its row has just been locked, so all of them are switched off. The
    // same goes for the handicaps and for the players' choices below.
    for (const auto& f : Options::cheatFlags()) *f.flag = false;
    for (const auto& f : Options::handicapFlags()) *f.flag = false;
    Options::player = {0, 0, 0, 0};
    Options::playerSkin = {1, 1, 1, 1};
    Options::playerSub = {0, 0, 0, 0};
    saveData();
}

// Levels, money and shop unlocks stay; play time, medals and the saved counters go.
void SaveData::deleteMedals() {
    totalTime = 0;
    for (auto& medal : Achievements::MEDALS) medal.unlocked = false;
    for (const char* name : Achievements::varsToSave) *Achievements::counter(name) = 0;
    saveData();
}

// Works in memory only; the store is not touched. The emptied levelProgress makes the size checks
// in the other methods call init on the next use.
void SaveData::reset() {
    levelProgress.clear();
    money = Options::startingMoney;
    totalTime = 0;
    dataLoadSuccess = false;
    encryptedData.clear();
    loadedFile.reset();
    importError.clear();
    onFileLoaded = nullptr;
}
