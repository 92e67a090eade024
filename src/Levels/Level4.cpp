#include "Levels/Level4.h"

#include "Levels/LevelScripts.h"
#include "core/Options.h"

Level4::Level4() {
    music = "SnowTheme";
    init();
    bg->createBackground(Background::campaignRow(4, Options::startLevel));
}

// The waves of this world are written with its foe kinds.
void Level4::spawnWaves() {}
