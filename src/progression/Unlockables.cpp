/*
 * Builds the shop's tables at start-up from one list of rows that is included again and again with
 * a different macro defined, so the enumerations, the tables and the named references all come
 * from the same lines in the same order. Weapon and costume rows point into the character table,
 * and the named fields are references into all six tables. Rows may therefore be changed in place,
 * but resizing a table could leave those pointers and references dangling. Lookups go by id
 * strings; applyPerks stands apart and works on a player without reading a row.
 */
#include "progression/Unlockables.h"

#include <array>

#include "combat/Player.h"
#include "core/Options.h"
#include "text/Strings.h"

namespace {

// Row numbers by id, one enumeration per table, in the order of the rows.
namespace cheatRow {
// Counts from 0, so each id becomes the index of its own row in the table. The namespace keeps
// these ids apart from the class fields of the same name.
enum : std::size_t {
#define CHEAT(id, ...) id,
#include "progression/UnlockableRows.def"
};
}
namespace handicapRow {
enum : std::size_t {
#define HANDICAP(id, ...) id,
#include "progression/UnlockableRows.def"
};
}
namespace characterRow {
enum : std::size_t {
#define CHARACTER(id, ...) id,
#include "progression/UnlockableRows.def"
};
}
namespace weaponRow {
enum : std::size_t {
#define WEAPON(id, ...) id,
#include "progression/UnlockableRows.def"
};
}
namespace costumeRow {
enum : std::size_t {
#define COSTUME(id, ...) id,
#include "progression/UnlockableRows.def"
};
}
namespace controlRow {
enum : std::size_t {
#define CONTROL(id, ...) id,
#include "progression/UnlockableRows.def"
};
}

// Marks the score as present even when it is 0, which is how get tells a score of 0 from a row of
// a kind that has none.
UnlockRow scored(const char* id, int icon, int cost, int score) {
    UnlockRow r;
    r.id = id;
    r.icon = icon;
    r.cost = cost;
    r.score = score;
    r.hasScore = true;
    return r;
}

// The # turns the id into the row's string, so the name used in code and the one find compares
// cannot drift apart.
std::vector<UnlockRow> cheats() {
    return {
#define CHEAT(id, icon, cost, score) scored(#id, icon, cost, score),
#include "progression/UnlockableRows.def"
    };
}

std::vector<UnlockRow> handicaps() {
    return {
#define HANDICAP(id, icon, cost, score) scored(#id, icon, cost, score),
#include "progression/UnlockableRows.def"
    };
}

// The portrait numbers go by position: normal, heal, alt, alt2, hurt, last, dead, win, the order
// of the CHARACTER macro's arguments. `graphic` must not be null, as it is assigned to a
// std::string.
UnlockRow character(const char* id, std::size_t pno, int cost, std::array<int, 8> icons, const char* graphic) {
    UnlockRow r;
    r.id = id;
    // The character number is the row's index, so moving a row in the list renumbers the
    // characters.
    r.pno = int(pno);
    r.cost = cost;
    r.icon = icons[0];
    r.iconheal = icons[1];
    r.iconalt = icons[2];
    r.iconalt2 = icons[3];
    r.iconhurt = icons[4];
    r.iconlast = icons[5];
    r.icondead = icons[6];
    r.iconwin = icons[7];
    r.graphic = graphic;
    return r;
}

std::vector<UnlockRow> players() {
    return {
#define CHARACTER(id, cost, icon, heal, alt, alt2, hurt, last, dead, win, graphic)                              \
    character(#id, characterRow::id, cost, {icon, heal, alt, alt2, hurt, last, dead, win}, graphic),
#include "progression/UnlockableRows.def"
    };
}

UnlockRow weapon(const char* id, std::size_t character, int icon, int cost, int idno) {
    UnlockRow r;
    r.id = id;
    // Takes an address inside PLAYERS, which must already be filled. The index comes from
    // characterRow, so a row that names an unknown character does not compile.
    r.player = &Unlockables::PLAYERS[character];
    r.icon = icon;
    r.cost = cost;
    r.idno = idno;
    return r;
}

std::vector<UnlockRow> weapons() {
    return {
#define WEAPON(id, character, icon, cost, idno) weapon(#id, characterRow::character, icon, cost, idno),
#include "progression/UnlockableRows.def"
    };
}

UnlockRow costume(const char* id, std::size_t character, int icon, int cost, const char* special, double value) {
    UnlockRow r;
    r.id = id;
    // A link rather than a copy, so the costume sees the character's current owned flag.
    r.player = &Unlockables::PLAYERS[character];
    r.icon = icon;
    r.cost = cost;
    r.special = special;
    r.value = value;
    return r;
}

std::vector<UnlockRow> costumes() {
    return {
#define COSTUME(id, character, icon, cost, special, value)                                                     \
    costume(#id, characterRow::character, icon, cost, special, value),
#include "progression/UnlockableRows.def"
    };
}

UnlockRow control(const char* id, int icon, const char* controls) {
    UnlockRow r;
    r.id = id;
    r.icon = icon;
    r.controls = controls;
    return r;
}

std::vector<UnlockRow> controls() {
    return {
#define CONTROL(id, icon, controls) control(#id, icon, controls),
#include "progression/UnlockableRows.def"
    };
}

// Rows that cost nothing are owned from the start; control schemes are never sold.
std::vector<UnlockRow> owned(std::vector<UnlockRow> table) {
    for (auto& r : table) r.unlocked = r.cost == 0;
    return table;
}

// Rows are found by the names the character's id builds, as screens find them.
std::vector<UnlockRow*> ofCharacter(const UnlockRow& character, const char* infix, int count, bool onlyOwned) {
    // For a character with id "abc" and infix "wep" this looks up "abcwep1", "abcwep2" and
    // "abcwep3".
    std::vector<UnlockRow*> out;
    for (int k = 1; k <= count; ++k) {
        UnlockRow* r = Unlockables::find(character.id + infix + std::to_string(k));
        // A missing or filtered number is skipped and does not end the search: with 1 and 3
        // present, the result holds those two in that order.
        if (!r || (onlyOwned && !r->unlocked)) continue;
        out.push_back(r);
    }
    return out;
}

} // namespace

// The character table first: weapon and costume rows point into it.
std::vector<UnlockRow> Unlockables::PLAYERS = owned(players());
// Tables in one source file are initialised from top to bottom, but a static initialiser in
// another file cannot count on them being filled.
std::vector<UnlockRow> Unlockables::CHEATS = owned(cheats());
std::vector<UnlockRow> Unlockables::HANDICAPS = owned(handicaps());
std::vector<UnlockRow> Unlockables::WEAPONS = owned(weapons());
std::vector<UnlockRow> Unlockables::COSTUMES = owned(costumes());
std::vector<UnlockRow> Unlockables::CONTROLS = controls();

// Each reference is bound once to its element, so these lines must stay below the tables.
#define CHEAT(id, ...) UnlockRow& Unlockables::id = CHEATS[cheatRow::id];
#define HANDICAP(id, ...) UnlockRow& Unlockables::id = HANDICAPS[handicapRow::id];
#define CHARACTER(id, ...) UnlockRow& Unlockables::id = PLAYERS[characterRow::id];
#define WEAPON(id, ...) UnlockRow& Unlockables::id = WEAPONS[weaponRow::id];
#define COSTUME(id, ...) UnlockRow& Unlockables::id = COSTUMES[costumeRow::id];
#define CONTROL(id, ...) UnlockRow& Unlockables::id = CONTROLS[controlRow::id];
#include "progression/UnlockableRows.def"

// Walks the tables in the order listed and returns the first match, so an id used in two tables
// would hide the later row.
UnlockRow* Unlockables::find(const std::string& id) {
    for (auto* table : {&CHEATS, &HANDICAPS, &PLAYERS, &WEAPONS, &COSTUMES, &CONTROLS})
        for (auto& r : *table)
            if (r.id == id) return &r;
    return nullptr;
}

UnlockDisplay Unlockables::get(const UnlockRow& row) {
    UnlockDisplay d;
    d.name = Strings::at(Strings::rowOrEmpty(row.id));
    d.desc = Strings::at(Strings::rowOrEmpty(Strings::descKey(row.id)));
    d.icon = row.icon;
    d.cost = row.cost;
    if (row.hasScore) d.score = row.score;
    d.id = row.id;
    // The option changes only what is displayed; the row's own flag stays as it is.
    d.unlocked = Options::allUnlockables || row.unlocked;
    return d;
}

std::vector<UnlockRow*> Unlockables::getWeapons(const UnlockRow& character, bool onlyOwned) {
    return ofCharacter(character, "wep", 3, onlyOwned);
}

std::vector<UnlockRow*> Unlockables::getCostumes(const UnlockRow& character, bool onlyOwned) {
    return ofCharacter(character, "costume", 4, onlyOwned);
}

// Slots count from 1 and the option arrays from 0. A slot out of range or not enabled gives false.
// The test works both ways: if slots 1 and 3 match, it is true for either of them.
bool Unlockables::costumeIsTaken(int slot) {
    if (slot < 1 || slot > 4) return false;
    const auto s = std::size_t(slot - 1);
    if (!Options::playerEnabled[s]) return false;
    for (std::size_t o = 0; o < 4; ++o)
        if (o != s && Options::playerEnabled[o] && Options::player[o] == Options::player[s] &&
            Options::playerSkin[o] == Options::playerSkin[s])
            return true;
    return false;
}

// Needs the perk and its value set beforehand, and must run once per player, because the charge
// factors multiply what is there. With faster charge the speeds end at 0.98 * 1.04 = 1.0192 times
// their start value.
void Unlockables::applyPerks(Player& player) {
    player.mainChargeSpeed *= BASE_CHARGE_FACTOR;
    player.subChargeSpeed *= BASE_CHARGE_FACTOR;
    if (player.perk == FASTER_CHARGE) {
        player.mainChargeSpeed *= CHARGE_INCREASE;
        player.subChargeSpeed *= CHARGE_INCREASE;
    }
    // Speed and graze radius are replaced, not scaled, so whatever the player had before is lost.
    if (player.perk == FASTER_MOVEMENT) player.maxSpeed = player.perkVal;
    if (player.perk == GRAZE_RADIUS) player.radius3 = EXTRA_GRAZE_RADIUS;
}

void Unlockables::reset() {
    // In place, so the rows named by id and the weapon and costume rows' character stay where they are.
    for (auto* table : {&CHEATS, &HANDICAPS, &PLAYERS, &WEAPONS, &COSTUMES})
        for (auto& r : *table) {
            // The same rule as in owned, so purchases are forgotten and free rows stay owned.
            r.unlocked = r.cost == 0;
            r.unused = false;
            r.canTrade = false;
        }
}
