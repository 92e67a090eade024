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
    bg->createBackground(Background::survivalRow(world, Options::startLevel));
}

void Survival::spawnWaves() {
    Options::survivalDamageMultiplier = std::max(0.1, Options::survivalDamageMultiplier - 0.02);
}
