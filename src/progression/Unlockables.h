#pragma once
// The shop's tables: cheats, handicaps, characters, sub-weapons, costumes and control schemes. The rows
// are in UnlockableRows.def; their order is the order the save store keeps the owned flags in. Every row
// is also a class-level field named by its id, and costumes carry the perks that players apply.
#include <optional>
#include <string>
#include <vector>

class Player;

// One shop row; each kind fills the fields it has (see UnlockableRows.def) and leaves the rest at 0.
struct UnlockRow {
    std::string id;
    int cost = 0;
    bool unlocked = false;
    int icon = 0;
    // Cheats and handicaps: the percent the row adds to the score multiplier (negative for cheats).
    int score = 0;
    bool hasScore = false;
    // Characters: character number and the portrait numbers (frame = number + 1 of the portrait clip).
    int pno = 0;
    int iconheal = 0, iconalt = 0, iconalt2 = 0, iconhurt = 0, iconlast = 0, icondead = 0, iconwin = 0;
    std::string graphic;
    // Weapons and costumes: the character row they belong to.
    const UnlockRow* player = nullptr;
    // Weapons: the sub-weapon number kept in the settings.
    int idno = 0;
    // Costumes: the perk key and, for faster movement, the top speed it gives.
    std::string special;
    double value = 0;
    // Control schemes: the control kind they choose.
    std::string controls;
    // Marks the screens set at run time; never saved.
    bool unused = false;
    bool canTrade = false;
};

// What a screen shows of a row: texts in the current language and the row's numbers.
struct UnlockDisplay {
    std::string name;
    std::string desc;
    int icon = 0;
    int cost = 0;
    std::optional<int> score;
    std::string id;
    bool unlocked = false;
};

class Unlockables {
public:
    Unlockables() = delete;
    static std::vector<UnlockRow> CHEATS;
    static std::vector<UnlockRow> HANDICAPS;
    static std::vector<UnlockRow> PLAYERS;
    static std::vector<UnlockRow> WEAPONS;
    static std::vector<UnlockRow> COSTUMES;
    static std::vector<UnlockRow> CONTROLS;

#define CHEAT(id, ...) static UnlockRow& id;
#define HANDICAP(id, ...) static UnlockRow& id;
#define CHARACTER(id, ...) static UnlockRow& id;
#define WEAPON(id, ...) static UnlockRow& id;
#define COSTUME(id, ...) static UnlockRow& id;
#define CONTROL(id, ...) static UnlockRow& id;
#include "progression/UnlockableRows.def"

    // Perk keys.
    static inline const std::string FASTER_CHARGE = "fasterCharge";
    static inline const std::string FASTER_SHOTS = "fasterShots";
    static inline const std::string FASTER_MOVEMENT = "fasterMovement";
    static inline const std::string SLOWER_FOES = "slowerFoes";
    static inline const std::string STRONGER_BOMBS = "strongerBombs";
    static inline const std::string LONGER_INVINCIBILITY = "longerInvincibility";
    static inline const std::string LONGER_POWER_UPS = "longerPowerUps";
    static inline const std::string LONGER_BOMB_TIME = "longerBombTime";
    static inline const std::string GRAZE_RADIUS = "grazeRadius";
    static inline const std::string ITEM_RADIUS = "itemRadius";
    // Perk constants.
    static constexpr double CHARGE_INCREASE = 1.04;
    static constexpr double EXTRA_ITEM_RADIUS = 100;
    static constexpr double EXTRA_GRAZE_RADIUS = 20;
    static constexpr double FOE_SLOWDOWN = 0.025;
    static constexpr double EXTRA_INVINCIBILITY = 3;
    static constexpr double EXTRA_POWER_UPS = 2;
    static constexpr double EXTRA_BOMB_TIME = 2;
    // Every player charges a little slower than the base rate; faster charge more than makes up for it.
    static constexpr double BASE_CHARGE_FACTOR = 0.98;

    // The row's display record; texts at the current language index, an empty entry stays empty.
    static UnlockDisplay get(const UnlockRow& row);
    // The character's weapon rows 1 to 3 (or costume rows 1 to 4); with onlyOwned the locked ones left out.
    static std::vector<UnlockRow*> getWeapons(const UnlockRow& character, bool onlyOwned = false);
    static std::vector<UnlockRow*> getCostumes(const UnlockRow& character, bool onlyOwned = false);
    // Whether an enabled slot other than `slot` (1 to 4) wears the same character and costume.
    static bool costumeIsTaken(int slot);
    // The charge, speed and graze perks of a freshly built player whose perk is set.
    static void applyPerks(Player& player);

    // A row of any table by id, or null.
    static UnlockRow* find(const std::string& id);
    // Fresh owned flags and marks: rows that cost nothing owned, the rest locked (tests).
    static void reset();
};
