#pragma once
// Shop tables. Only the cheat and handicap rows and the perk constants the core reads are here yet.
#include <string>
#include <vector>

class Unlockables {
public:
    struct Row {
        std::string id; // for cheats and handicaps: the Options flag it switches
        int icon = 0;
        int cost = 0;
        int score = 0;  // percent added to the score multiplier
        bool unlocked = false;
    };

    static const std::vector<Row> CHEATS;
    static const std::vector<Row> HANDICAPS;

    static inline const std::string LONGER_INVINCIBILITY = "longerInvincibility";
    static constexpr int EXTRA_INVINCIBILITY = 3;
};
