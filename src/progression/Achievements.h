#pragma once
// The medal table and the lifetime counters as far as the save store needs them: medal ids and earned
// flags in save order, the eleven saved counters and the high-score total. Prizes, conditions and sweeps
// come with the medal screens.
#include <array>
#include <string>
#include <string_view>
#include <vector>

struct Medal {
    std::string id;
    bool unlocked = false;
    int value = 0;            // threshold the offered value must reach
    int prize = 0;            // money added when earned
    bool allowsCheats = false;
    std::string difficulty;   // lowest difficulty that earns it; empty: any
};

class Achievements {
public:
    Achievements() = delete;
    static std::vector<Medal> MEDALS;

    static inline int pacifistCount = 0;
    static inline int friendCount = 0;
    static inline int totalKills = 0;
    static inline int totalCoins = 0;
    // Bullets reflected by shields since the last shield pickup (not saved).
    static inline int bounceCount = 0;
    static inline int brodinCoins = 0;
    static inline int zelviaGraze = 0;
    static inline int kestorKills = 0;
    static inline int imriDiamonds = 0;
    static inline int tumbixStars = 0;
    static inline int zeriverazaLevels = 0;
    static inline int selvineBosses = 0;

    static const std::array<const char*, 11> varsToSave;
    // The saved counter of that name, or null.
    static int* counter(std::string_view name);
    // Sum of the best score of every level record; without allLevels only slots 1 to 5.
    static double countTotalHiScore(bool allLevels = true);

    // The record of a medal id (in MEDALS); throws std::out_of_range for an unknown id.
    static Medal& medal(std::string_view id);
    static Medal& noScore() { return medal("noScore"); }
    // The perfect-thirteenth-wave medal of a world and slot, or null where there is none.
    static Medal* waveMedal(int world, int slot);
    // Does nothing when the medal is earned already, the value is below its threshold, the difficulty
    // below its own, or a cheat is on that it does not allow; else marks it earned, pays its prize, saves.
    static void unlock(Medal& medal, int value = 0);
    // Any cheat switched on.
    static bool cheatOn();
    static void submitZarnholdStats() {}

    static void reset();
};
