#include "Levels/Level1.h"

#include "Levels/LevelScripts.h"
#include "core/Options.h"

Level1::Level1() {
    music = "ForestTheme";
    init();
    bg->createBackground(Background::campaignRow(1, Options::startLevel));
}

// The waves of this world are written with its foe kinds.
void Level1::spawnWaves() {}
