#pragma once
// Medals. Only the records and the unlock rule the core uses are here yet.
#include <string>

class Achievements {
public:
    struct Medal {
        std::string id;
        int value = 0;             // threshold the offered value must reach
        int prize = 0;             // money added when earned
        bool allowsCheats = false;
        std::string difficulty;    // lowest difficulty that earns it; empty: any
        bool unlocked = false;
    };

    static inline Medal noScore{"noScore", 0, 0, true, "", false};
    static inline Medal wave1{"wave1", 0, 0, false, "Heavenly", false};
    static inline Medal wave2{"wave2", 0, 0, false, "Heavenly", false};
    static inline Medal wave3{"wave3", 0, 0, false, "Heavenly", false};
    static inline Medal wave4{"wave4", 0, 0, false, "Heavenly", false};
    static inline Medal wave5{"wave5", 0, 0, false, "Heavenly", false};
    static inline Medal wave6{"wave6", 0, 0, false, "Heavenly", false};
    static inline Medal wave7{"wave7", 0, 0, false, "Heavenly", false};
    static inline Medal wave8{"wave8", 0, 0, false, "Heavenly", false};
    static inline Medal wave9{"wave9", 0, 0, false, "Heavenly", false};
    static inline Medal wave10{"wave10", 0, 0, false, "Heavenly", false};

    static inline int money = 0;

    static void unlock(Medal& medal, int value = 0);
    // The perfect-thirteenth-wave medal of a world and slot, or null where there is none.
    static Medal* waveMedal(int world, int slot);
    static void submitZarnholdStats() {}
    // Any cheat switched on.
    static bool cheatOn();
};
