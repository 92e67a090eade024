#include "core/SaveData.h"

#include <algorithm>

void SaveData::init() {}
void SaveData::loadData() {}
void SaveData::saveData() {}

LevelData& SaveData::getLevelData(int world, int slot) {
    world = std::clamp(world, 1, 10);
    slot = std::clamp(slot, 1, 7);
    return levels[(world - 1) * 7 + (slot - 1)];
}

void SaveData::reset() {
    totalTime = 0;
    levels = {};
}
