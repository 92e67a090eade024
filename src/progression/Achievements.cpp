#include "progression/Achievements.h"

#include "core/Options.h"
#include "core/SaveData.h"
#include "progression/Unlockables.h"

namespace {
int difficultyRank(const std::string& d) {
    if (d == Options::HELL) return 2;
    if (d == Options::HARD) return 1;
    return 0;
}
} // namespace

bool Achievements::cheatOn() {
    for (const auto& row : Unlockables::CHEATS) {
        const bool* flag = Options::flagByName(row.id);
        if (flag && *flag) return true;
    }
    return false;
}

void Achievements::unlock(Medal& medal, int value) {
    if (medal.unlocked) return;
    if (medal.value > value) return;
    if (!medal.difficulty.empty() && difficultyRank(Options::difficulty) < difficultyRank(medal.difficulty)) return;
    if (!medal.allowsCheats && cheatOn()) return;
    medal.unlocked = true;
    money += medal.prize;
    SaveData::saveData();
}

Achievements::Medal* Achievements::waveMedal(int world, int slot) {
    struct Entry {
        int world, slot;
        Medal* medal;
    };
    static const Entry table[] = {{1, 4, &wave1}, {2, 3, &wave2}, {3, 4, &wave3}, {4, 4, &wave4}, {5, 1, &wave5},
                                  {6, 4, &wave6}, {7, 1, &wave7}, {8, 1, &wave8}, {9, 4, &wave9}, {10, 2, &wave10}};
    for (const auto& e : table)
        if (e.world == world && e.slot == slot) return e.medal;
    return nullptr;
}
