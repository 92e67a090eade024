#pragma once
// The 75 medals (rows in MedalRows.def, in the order the save store keeps them), the lifetime counters the
// medals measure, the one unlock rule every medal goes through, the sweeps that grant medals from the level
// records and the shop, and the stack of medals waiting for the toast clip.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class LevelData;

struct Medal {
    std::string id;
    int icon = 0;               // frame of the medal icon once earned; 999 marks the message toast
    int prize = 0;              // money added when earned
    std::int32_t value = 0;     // threshold the offered count must reach; 0: none
    std::string difficulty;     // lowest difficulty that earns it; empty: any
    bool cheats = false;        // may be earned while a cheat is on
    bool unlocked = false;
};

class Achievements {
public:
    Achievements() = delete;
    static std::vector<Medal> MEDALS;

#define MEDAL(id, ...) static Medal& id;
#include "progression/MedalRows.def"

    // The record that plays the message toast instead of a medal.
    static Medal message;
    // The medals the second portal follows as quests.
    static const std::array<const char*, 8> FelwickQuests;

    // Lifetime counters; only those in varsToSave are kept in the save.
    static inline std::int32_t bounceCount = 0; // shield reflections since the last shield pickup
    static inline std::int32_t eyeCount = 0;    // small eyes destroyed in the current eyeball boss fight
    static inline std::int32_t totalKills = 0;
    static inline std::int32_t pacifistCount = 0;
    static inline std::int32_t friendCount = 0;
    static inline std::int32_t totalCoins = 0;
    static inline std::int32_t brodinCoins = 0;
    static inline std::int32_t zelviaGraze = 0;
    static inline std::int32_t kestorKills = 0;
    static inline std::int32_t imriDiamonds = 0;
    static inline std::int32_t tumbixStars = 0;
    static inline std::int32_t zeriverazaLevels = 0;
    static inline std::int32_t selvineBosses = 0;

    static const std::array<const char*, 11> varsToSave;
    // The saved counter of that name, or null.
    static std::int32_t* counter(std::string_view name);

    // The record of a medal id (in MEDALS); throws std::out_of_range for an unknown id.
    static Medal& medal(std::string_view id);
    // The perfect-thirteenth-wave medal of a world and slot, or null where there is none.
    static Medal* waveMedal(int world, int slot);

    // The one way a medal is earned: refused when already earned, below its threshold, below its
    // difficulty, or while a cheat is on that it does not allow; otherwise it pays its prize, waits for
    // the toast and the save store writes everything.
    static void unlock(Medal& medal, std::int32_t count = 0);
    // A fractional count (the time medals' negative seconds) is cut toward zero first.
    static void unlock(Medal& medal, double count);
    static bool cheatsOn();

    // Star-rank test of one record on a difficulty band.
    static bool checkStar(const LevelData& record, const std::string& difficulty);
    static void countStarRanks();
    static void countBosses();
    static void countSurvivalScore();
    static void countUnlockables();
    // Sum of the best score of every level record; without allLevels only slots 1 to 5.
    static double countTotalHiScore(bool allLevels = true);
    static int countMedals();
    static int countWorldsCompleted();

    // Toasts: the newest medal waiting is shown first, one at a time.
    static inline std::vector<Medal*> achievementsToDisplay;
    static inline bool achievementBoxReady = false;
    static void showAchievement();
    static void showUploaded();

    // Outside portals and store: none is present in this edition, so these do nothing.
    static void resendMedals();
    static void resendMedalOnBrixel(const Medal& medal);
    static void submitZarnholdStats();
    static void submitStat(const std::string& name, std::int32_t value);

    // Fresh medals, counters and toast stack (tests).
    static void reset();
};
