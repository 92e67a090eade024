/*
 * Checks parsed text data against the compiled key list and against the keys that code puts
 * together at run time, and returns each finding as a sentence; an empty list means nothing was
 * found. problems first takes over the reader's own errors, then goes through rows, aliases,
 * alternate ids, composed keys, entries and labels, carrying on after a finding so that one run
 * shows them together. It sees the entries as stored, before Strings appends speed or perk texts,
 * and uses Strings only for key spellings, the roster and perk ids. layoutProblems stands apart
 * and looks at text already broken into lines.
 */
#include "text/TextCheck.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "platform/display/LineBreakRules.h"
#include "text/Strings.h"
#include "text/TextKey.h"

namespace {

// composedKeys asks for each of these ids and for the same id with "Desc" added. The second key
// may be an alias instead of a row.
const std::vector<std::string> CHEAT_IDS = {
    "heartDrops", "bombDrops", "starDrops", "swordDrops", "shieldDrops", "moreDrops", "moreMagnet",
    "increaseAttack5", "increaseAttack10", "increaseAttack15", "decreaseSpeed5", "decreaseSpeed10",
    "decreaseSpeed15", "allBonus", "extraHeart1", "extraHeart2", "extraBomb1", "extraBomb2", "autoBombs",
    "invincibility"};
const std::vector<std::string> HANDICAP_IDS = {
    "increaseSpeed5", "increaseSpeed10", "increaseSpeed15", "decreaseAttack5", "decreaseAttack10",
    "decreaseAttack15", "oneHP", "pacifistMode", "disableDeathBombs", "noClearScreen"};
const std::vector<std::string> CONTROL_IDS = {"mouseControls", "keyboardControls", "controllerControls"};
// Looked up by the bare id only, with no "Desc" key, as are the scope names below.
const std::vector<std::string> PERK_IDS = {
    "fasterCharge", "fasterShots", "fasterMovement", "slowerFoes", "strongerBombs", "longerInvincibility",
    "longerPowerUps", "longerBombTime", "grazeRadius", "itemRadius"};
const std::vector<std::string> SCOPE_NAMES = {"getTop", "getUser", "getTopFriends", "getUserFriends"};

// Rows appended to a description: one leading blank in columns 1 to 5, none in column 0.
const std::set<std::string> SUFFIX_ROWS = {
    "slowSpeed", "averageSpeed", "fastSpeed", "fasterCharge", "fasterShots", "fasterMovement", "slowerFoes",
    "strongerBombs", "longerInvincibility", "longerPowerUps", "longerBombTime", "grazeRadius", "itemRadius"};
// These labels and the tally labels below go through the same rule in columns 1 to 5 and differ
// only in which colon the Chinese entry may hold.
const std::vector<std::string> HUD_LABELS = {"HUDhiscore", "HUDscore",    "HUDtime", "HUDkills",  "HUDgrazed",
                                             "HUDdiamonds", "HUDwave",    "HUDrank", "HUDhealth", "HUDbombs"};
const std::vector<std::string> TALLY_LABELS = {"rankfoes",    "rankcoins",   "ranktime",
                                               "rankgrazed", "rankcleared", "rankdiamonds"};
// The same pairs as SPEED_SUFFIXES in Strings.cpp. A character given another speed there must be
// changed here too, or the check compares against the wrong text.
const std::pair<std::string_view, std::string_view> CHARACTER_SPEEDS[] = {
    {"brodinDesc", "averageSpeed"}, {"zelviaDesc", "slowSpeed"},     {"kestorDesc", "slowSpeed"},
    {"imriDesc", "averageSpeed"},   {"tumbixDesc", "fastSpeed"},     {"drytumbixDesc", "fastSpeed"},
    {"zeriverazaDesc", "slowSpeed"}, {"selvineDesc", "averageSpeed"}};

// Three bytes in UTF-8, all above 0x7F, so a search for the plain ':' never matches inside it.
constexpr std::string_view FULL_COLON = "：";
constexpr std::string_view IDEOGRAPHIC_SPACE = "\u3000";

bool endsWith(std::string_view s, std::string_view tail) {
    // The size test comes first because the subtraction would wrap for a shorter s. An empty tail
    // matches any string, which callers have to allow for.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}
// substr cuts its length to what s holds, so a short s needs no test of its own.
bool startsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// The ideographic space takes three bytes, so it has to be compared as a string and not through
// isBlank.
bool hasOuterBlank(std::string_view s) {
    return !s.empty() && (isBlank(s.front()) || isBlank(s.back()) || startsWith(s, IDEOGRAPHIC_SPACE) ||
                          endsWith(s, IDEOGRAPHIC_SPACE));
}

// A character of the CJK ideograph blocks (U+3400 to U+9FFF), found by its UTF-8 lead byte range.
bool hasChinese(std::string_view s) {
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        auto b0 = static_cast<unsigned char>(s[i]), b1 = static_cast<unsigned char>(s[i + 1]);
        // U+3400 is E3 90 80 and U+9FFF is E9 BF BF. The second byte matters only after E3, where
        // lower values are kana and CJK punctuation, so an entry made of those alone does not
        // count. Stepping byte by byte is fine because continuation bytes never reach E3.
        if ((b0 == 0xE3 && b1 >= 0x90) || (b0 >= 0xE4 && b0 <= 0xE9)) return true;
    }
    return false;
}

// Matched anywhere in an entry and with exact case. The tab is listed because the blank checks
// look only at the ends of an entry.
const char* const PLACEHOLDER_MARKS[] = {"TODO", "FIXME", "TBD", "XXX", "???", "<", ">", "{", "}", "\t", "lorem"};

std::string quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

} // namespace

// Ids that need both a name row and a "Desc" row. composedKeys derives the character medals a
// second time from the character ids, so those eight are covered twice.
const std::vector<std::string>& TextCheck::medalIds() {
    static const std::vector<std::string> ids = {
        "brodinM",     "zelviaM",    "kestorM",   "imriM",      "tumbixM",       "drytumbixM",    "zeriverazaM",
        "selvineM",    "noDamage1",  "noDamage2", "noScore",    "shield",        "star",          "bombRed",
        "diamonds",    "world1M",    "world2M",   "world3M",    "world4M",       "world5M",       "world6M",
        "world7M",     "world8M",    "world9M",   "world10M",   "eyes",          "bosses1",       "bosses2",
        "bosses3",     "bosses4",    "wave1",     "wave2",      "wave3",         "wave4",         "wave5",
        "wave6",       "wave7",      "wave8",     "wave9",      "wave10",        "graze100",      "graze1000",
        "coins1m",     "characters", "cheats",    "slimes",     "bomb",          "spikeball",     "die999",
        "survivalKills", "survivalScore", "handicaps1", "handicaps2", "kill10k", "time1",         "time2",
        "time3",       "time4",      "time5",     "time6",      "pacifist1",     "pacifist2",     "pacifist3",
        "score1",      "score2",     "score3",    "score4",     "friends2",      "friends1",      "ranks1",
        "ranks2",      "ranks3",     "ranks4",    "ranks5",     "ranks6"};
    return ids;
}

// Differs from Strings::CHARACTER_IDS in the seventh place: zeriveraza here, slimebunny there.
// composedKeys uses both lists, so both spellings must lead to rows.
const std::vector<std::string>& TextCheck::shopCharacterIds() {
    static const std::vector<std::string> ids = {"brodin", "zelvia",    "kestor",     "imri",
                                                 "tumbix", "drytumbix", "zeriveraza", "selvine"};
    return ids;
}

// Builds its keys with the Strings helpers, so a changed key format is checked as the game would
// spell it. The list keeps duplicates, and a missing key that occurs twice is reported twice.
std::vector<std::string> TextCheck::composedKeys() {
    std::vector<std::string> keys;
    for (int w = 1; w <= 10; ++w) {
        keys.push_back(Strings::worldKey(w));
        for (int s = 1; s <= 7; ++s) keys.push_back(Strings::levelKey(w, s));
    }
    for (int n = 1; n <= 4; ++n) keys.push_back(Strings::playersKey(n));
    // A copy, because the roster ids are added to it and the shared static list must stay as it
    // is.
    std::vector<std::string> characters = shopCharacterIds();
    for (std::string_view id : Strings::CHARACTER_IDS) characters.emplace_back(id);
    auto withDesc = [&keys](const std::string& id) {
        keys.push_back(id);
        keys.push_back(Strings::descKey(id));
    };
    // Each id gives 18 keys: itself and its medal (4 with descriptions), three weapons (6) and
    // four costumes (8). For brodin they run from "brodin" and "brodinDesc" to
    // "brodincostume4Desc".
    for (const std::string& id : characters) {
        withDesc(id);
        withDesc(id + "M");
        for (int n = 1; n <= 3; ++n) withDesc(Strings::weaponKey(id, n));
        for (int n = 1; n <= 4; ++n) withDesc(Strings::costumeKey(id, n));
    }
    for (const auto* list : {&medalIds(), &CHEAT_IDS, &HANDICAP_IDS, &CONTROL_IDS})
        for (const std::string& id : *list) withDesc(id);
    for (const auto* list : {&PERK_IDS, &SCOPE_NAMES}) keys.insert(keys.end(), list->begin(), list->end());
    // Takes the perks from the costume table itself, so a costume with a perk absent from PERK_IDS
    // is still checked. The 8 is the size of the roster.
    for (int p = 0; p < 8; ++p)
        for (int n = 1; n <= 4; ++n) keys.emplace_back(Strings::costumePerk(p, n));
    return keys;
}

std::vector<std::string> TextCheck::problems(const TextData& data) {
    std::vector<std::string> out = data.errors;
    // Going on without data would report every row as missing and bury the real cause.
    if (!data.readable) return out;

    std::set<std::string> compiled;
    for (std::string_view k : TEXT_KEY_NAMES) compiled.emplace(k);
    std::set<std::string> aliasKeys;
    for (const TextAlias& a : TEXT_ALIASES) aliasKeys.emplace(a.key);

    // Rows: every key of the table, nothing else, six non-empty entries each.
    if (data.rows.size() != static_cast<size_t>(TEXT_ROW_COUNT))
        out.push_back("the table has " + std::to_string(data.rows.size()) + " rows, not " +
                      std::to_string(TEXT_ROW_COUNT));
    // A key that occurs twice in data.rows passes this loop and the next one; the row count above
    // is what gives it away.
    for (const TextData::Row& row : data.rows)
        if (!compiled.count(row.key)) out.push_back("row " + quote(row.key) + " is no key of the table");
    for (std::string_view key : TEXT_KEY_NAMES) {
        const TextData::Row* row = data.find(std::string(key));
        if (!row) {
            out.push_back("row " + quote(key) + " is missing");
            continue;
        }
        if (row->entries.size() != static_cast<size_t>(TEXT_COLUMNS)) {
            out.push_back("row " + quote(key) + " has " + std::to_string(row->entries.size()) +
                          " entries, not 6");
            // The column loop below indexes six entries, so a row of another length must not reach
            // it.
            continue;
        }
        for (int c = 0; c < TEXT_COLUMNS; ++c)
            if (row->entries[c].empty())
                out.push_back("row " + quote(key) + " has an empty entry in column " + std::to_string(c));
    }

    // Aliases: exactly the table's, each naming an existing row and having none of its own.
    std::set<std::pair<std::string, std::string>> want, have(data.aliases.begin(), data.aliases.end());
    // The enum value serves as an index into TEXT_KEY_NAMES, so both must keep the same order.
    // Comparing sets makes the order of the aliases in the file irrelevant.
    for (const TextAlias& a : TEXT_ALIASES) want.emplace(std::string(a.key), std::string(TEXT_KEY_NAMES[static_cast<int>(a.target)]));
    // The message spells out the pairs while the comparison uses TEXT_ALIASES, so a change to that
    // table calls for new wording here.
    if (want != have) out.push_back("the aliases are not extraHeart2Desc = extraHeart1Desc, extraBomb2Desc = extraBomb1Desc");
    for (const auto& [alias, target] : data.aliases) {
        if (data.find(alias)) out.push_back("alias " + quote(alias) + " has a row of its own");
        if (!data.find(target)) out.push_back("alias " + quote(alias) + " names the missing row " + quote(target));
    }

    // Alternate ids: each leads to a row, none shadows one.
    auto resolves = [&](const std::string& key) {
        // Tries rows, then aliases, then alternate ids, the precedence Strings gives them. It
        // follows one step only: the target must be a row itself, so an alternate id that names an
        // alias does not resolve.
        if (data.find(key)) return true;
        for (const auto& [alias, target] : data.aliases)
            if (alias == key) return data.find(target) != nullptr;
        for (const auto& [other, target] : data.alternateIds)
            if (other == key) return data.find(target) != nullptr;
        return false;
    };
    for (const auto& [other, target] : data.alternateIds) {
        // Strings keeps the first entry indexed under a name, so such an alternate id would have
        // no effect in the game.
        if (data.find(other) || aliasKeys.count(other))
            out.push_back("alternate id " + quote(other) + " is itself a key of the table");
        if (!data.find(target)) out.push_back("alternate id " + quote(other) + " names the missing row " + quote(target));
    }
    for (const std::string& key : composedKeys())
        if (!resolves(key)) out.push_back("the game looks up " + quote(key) + ", which names no row");

    // Entries.
    for (const TextData::Row& row : data.rows) {
        // The checks below index all six columns.
        if (row.entries.size() != static_cast<size_t>(TEXT_COLUMNS)) continue;
        const std::string& zh = row.entries[0];
        const std::string where = "row " + quote(row.key);
        // An empty entry has been reported above and is not reported again here.
        if (!zh.empty() && !hasChinese(zh)) out.push_back(where + ": the Chinese entry holds no Chinese");
        if (zh.find('\n') != std::string::npos || zh.find('\r') != std::string::npos)
            out.push_back(where + ": the Chinese entry holds a line break");
        if (hasOuterBlank(zh)) out.push_back(where + ": the Chinese entry begins or ends with a blank");
        const bool suffix = SUFFIX_ROWS.count(row.key) > 0;
        for (int c = 1; c < TEXT_COLUMNS; ++c) {
            std::string_view e = row.entries[c];
            if (e.empty()) continue;
            const std::string col = where + " column " + std::to_string(c);
            std::string_view body = e;
            if (row.key == "waveBubble" && c == 1) {
                // The two closing characters are required here and then cut off, so that the
                // general checks below do not object to them: "Go \n" goes on as "Go". Without
                // that ending the whole entry goes on.
                if (!endsWith(e, " \n")) out.push_back(col + ": the English start-wave label must end with a blank and a line break");
                else body = e.substr(0, e.size() - 2);
            }
            if (suffix) {
                // Strings joins these texts with a plain append, so the blank is what separates
                // them from the description: "Brave." and " Fast." give "Brave. Fast.". An entry
                // with two leading blanks keeps them in body and is reported again by the blank
                // check below.
                if (!startsWith(e, " ") || startsWith(e, "  ")) out.push_back(col + ": a suffix row begins with one blank");
                else body = e.substr(1);
            }
            if (body.find('\n') != std::string::npos || body.find('\r') != std::string::npos)
                out.push_back(col + ": unexpected line break");
            if (hasOuterBlank(body)) out.push_back(col + ": begins or ends with a blank");
        }
        for (int c = 0; c < TEXT_COLUMNS; ++c)
            for (const char* mark : PLACEHOLDER_MARKS)
                if (row.entries[c].find(mark) != std::string::npos)
                    out.push_back(where + " column " + std::to_string(c) + " holds the placeholder mark " + quote(mark));
    }

    // Labels: a plain colon in the HUD, a full-width one in the Chinese tally.
    auto labelRule = [&](const std::vector<std::string>& keys, bool tally) {
        // Missing rows and rows of the wrong length are passed over, having been reported already.
        for (const std::string& key : keys) {
            const TextData::Row* row = data.find(key);
            if (!row || row->entries.size() != static_cast<size_t>(TEXT_COLUMNS)) continue;
            const std::string& zh = row->entries[0];
            if (tally) {
                // The full-width colon must come last, and a plain one is refused anywhere in the
                // entry, even if the ending is right.
                if (!endsWith(zh, FULL_COLON) || zh.find(':') != std::string::npos)
                    out.push_back("row " + quote(key) + ": the Chinese tally label ends with \"：\"");
            } else if (zh.find(FULL_COLON) != std::string::npos) {
                // Only the wrong colon is reported for a Chinese HUD label; one with no colon at
                // all passes.
                out.push_back("row " + quote(key) + ": the Chinese HUD label takes \":\", not \"：\"");
            }
            for (int c = 1; c < TEXT_COLUMNS; ++c)
                if (!endsWith(row->entries[c], ":"))
                    out.push_back("row " + quote(key) + " column " + std::to_string(c) + ": the label ends with \":\"");
        }
    };
    labelRule(HUD_LABELS, false);
    labelRule(TALLY_LABELS, true);

    // The game appends the speed text to the character descriptions itself.
    for (const auto& [descKey, speedKey] : CHARACTER_SPEEDS) {
        const TextData::Row* desc = data.find(std::string(descKey));
        const TextData::Row* speed = data.find(std::string(speedKey));
        // Equal lengths make the index c valid for both rows.
        if (!desc || !speed || desc->entries.size() != speed->entries.size()) continue;
        for (size_t c = 0; c < desc->entries.size(); ++c)
            if (!speed->entries[c].empty() && endsWith(desc->entries[c], speed->entries[c]))
                out.push_back("row " + quote(descKey) + " column " + std::to_string(c) +
                              " already ends with its speed text");
    }
    return out;
}

// Takes lines that are already broken and only inspects them; where goes in front of each message
// to name the text.
std::vector<std::string> TextCheck::layoutProblems(const std::string& where, const std::vector<std::u32string>& lines) {
    std::vector<std::string> out;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::u32string& line = lines[i];
        const size_t first = line.find_first_not_of(U' ');
        // Leading spaces are skipped so that an indent does not hide the punctuation after it. An
        // empty or all-space line has no such character, and line[first] must not be read for it.
        if (first == std::u32string::npos || !pf::LineBreakRules::closing(line[first])) continue;
        out.push_back(where + ": line " + std::to_string(i + 1) + " begins with closing punctuation");
    }
    return out;
}
