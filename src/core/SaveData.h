#pragma once
// The local save store. Only the parts the shell and the game root touch are here yet.
#include <array>

#include "progression/LevelData.h"

class SaveData {
public:
    // Play time over all runs, in seconds.
    static inline double totalTime = 0;
    static inline std::array<LevelData, 70> levels{};

    static void init();
    static void loadData();
    static void saveData();
    // The record of a world (1-10) and slot (1-7); out-of-range values are clamped to a real record.
    static LevelData& getLevelData(int world, int slot);
    static void reset();
};
