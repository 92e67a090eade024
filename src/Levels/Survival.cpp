#include "Levels/Survival.h"

#include <algorithm>

#include "Levels/LevelScripts.h"
#include "core/Options.h"
#include "platform/system/Random.h"

Survival::Survival() {
    const int world = Options::startWorld;
    if (world == 10 && Options::startLevel == 7)
        music = LevelScripts::BOSS_TRACKS[pf::Random::below(int(LevelScripts::BOSS_TRACKS.size()))];
    else
        music = LevelScripts::worldTrack(world);
    init();
    Options::enemySpeedMultiplier = 1;
    Options::setEnemySpeed();
    Options::survivalDamageMultiplier = 1;
    std::vector<int> rows;
    if (world < 10) {
        for (int slot = 1; slot <= 6; ++slot) rows.push_back(LevelScripts::stageRow(world, slot));
    } else {
        // World 10's space rows, or every stage row for its last slot.
        const int count = Options::startLevel == 6 ? 4 : 70;
        for (int i = 0; i < count; ++i) rows.push_back(Options::startLevel == 6 ? LevelScripts::stageRow(10, i + 1) : i);
    }
    createRandomBackground(rows);
}

void Survival::createRandomBackground(const std::vector<int>& rows) {
    if (rows.empty()) return;
    bg->createBackground(rows[pf::Random::below(int(rows.size()))]);
}

void Survival::spawnWaves() {
    Options::survivalDamageMultiplier = std::max(0.1, Options::survivalDamageMultiplier - 0.02);
}
