#include "Levels/Level2.h"

#include "Levels/LevelScripts.h"
#include "core/Options.h"

Level2::Level2() {
    music = "SeaTheme";
    init();
    bg->createBackground(Background::campaignRow(2, Options::startLevel));
}

// The waves of this world are written with its foe kinds.
void Level2::spawnWaves() {}
