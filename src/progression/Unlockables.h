#pragma once
// The shop's tables as far as the save store needs them: row ids, prices and owned flags, in the row order
// that the save format keeps. The other row fields and the perk operations come with the shop screens.
#include <string>
#include <vector>

struct UnlockRow {
    std::string id;
    int cost = 0;
    bool unlocked = false;
    // Character rows: the portrait numbers of the faces (frame = number + 1 of the portrait clip).
    int icon = 0, iconwin = 0, iconheal = 0, iconhurt = 0, iconlast = 0, icondead = 0;
    // Cheats and handicaps: the percent the row adds to the score multiplier (negative for cheats).
    int score = 0;
};

class Unlockables {
public:
    Unlockables() = delete;
    static std::vector<UnlockRow> CHEATS;
    static std::vector<UnlockRow> HANDICAPS;
    static std::vector<UnlockRow> PLAYERS;
    static std::vector<UnlockRow> WEAPONS;
    static std::vector<UnlockRow> COSTUMES;
    static inline const std::string LONGER_INVINCIBILITY = "longerInvincibility";
    static constexpr int EXTRA_INVINCIBILITY = 3;
    // Fresh tables: rows that cost nothing owned, the rest locked (tests).
    static void reset();
};
