#include "Levels/Level3.h"

#include "Levels/LevelScripts.h"
#include "core/Options.h"

Level3::Level3() {
    music = "DesertTheme";
    init();
    bg->createBackground(Background::campaignRow(3, Options::startLevel));
}

// The waves of this world are written with its foe kinds.
void Level3::spawnWaves() {}
