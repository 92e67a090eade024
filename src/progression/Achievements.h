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
};

class Achievements {
public:
    Achievements() = delete;
    static std::vector<Medal> MEDALS;

    static inline int pacifistCount = 0;
    static inline int friendCount = 0;
    static inline int totalKills = 0;
    static inline int totalCoins = 0;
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

    static void reset();
};
