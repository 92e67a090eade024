#pragma once
// The game's text table: one row of six language columns per text key (TextRow.h), built on first use
// from data/text/strings.json with column 0 taken from ChineseText. Rows are reachable by name
// (Strings::HUDscore()) and by a key put together at run time (Strings::find("world" + n)).
#include <array>
#include <string>
#include <string_view>

#include "text/TextKey.h"
#include "text/TextRow.h"

class Strings {
public:
    Strings() = delete;

    // One accessor per key, aliases included; each builds the table on first use.
#define TEXT_KEY(k) static const TextRow& k();
#define TEXT_ALIAS(k, target) static const TextRow& k();
#include "text/TextKeys.def"
#undef TEXT_KEY
#undef TEXT_ALIAS

    static const TextRow& row(TextKey key);

    // The row of a key built at run time: a key of the table, one of its aliases, or the other id of a
    // character whose shop ids and roster id differ. Null for any other key.
    static const TextRow* find(std::string_view key);
    // Like find, but an unknown key reads as a row of empty entries.
    static const TextRow& rowOrEmpty(std::string_view key);

    // The entry at the language index if it is non-empty, else column 0 (which may itself be empty).
    static const std::string& get(const TextRow& row);
    static const std::string& get(std::string_view key);
    // What a screen that indexes a row directly shows: the entry at the language index, no fallback.
    // An index outside the six columns reads as an empty entry.
    static const std::string& at(const TextRow& row);

    // First character in upper case, the rest in lower case, by Unicode rules rather than the device's
    // locale (Latin, Greek and Cyrillic letters; anything else is kept).
    static std::string upperCase(std::string_view text);
    // Every letter in upper case by Unicode rules (accented letters too; German "ß" becomes "SS"), as
    // labels among upper-case labels show it.
    static std::string fullUpperCase(std::string_view text);

    // Appends to every costume description its perk's text, column by column. Start-up calls it once; a
    // second call changes nothing, so no description ever carries its perk twice.
    static void initCostumesDescs();
    static bool costumesDescsDone();

    // The language index (`language` of `Options`), 0 to 5; every read of a column goes through here.
    static int language();

    // Character ids in roster order, as the text table's roster names them.
    static constexpr std::array<std::string_view, 8> CHARACTER_IDS = {
        "brodin", "zelvia", "kestor", "imri", "tumbix", "drytumbix", "slimebunny", "selvine"};
    // The perk id of costume n (1 to 4) of character number p (0 to 7), as the shop's costume table holds it.
    static std::string_view costumePerk(int character, int costume);

    // Keys that code builds at run time.
    static std::string worldKey(int world);
    static std::string levelKey(int world, int slot);
    static std::string playersKey(int count);
    static std::string weaponKey(std::string_view characterId, int weapon);
    static std::string costumeKey(std::string_view characterId, int costume);
    static std::string descKey(std::string_view id);

    // Empty when the table was read; otherwise what went wrong (the rows are then empty).
    static const std::string& loadError();

    // Tests only: forget the table (and the costume perk texts) so that the next use builds it again.
    static void reset();
};
