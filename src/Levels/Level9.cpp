#include "Levels/Level9.h"

#include "Levels/LevelScripts.h"
#include "core/Options.h"

Level9::Level9() {
    music = "SkyTheme";
    init();
    bg->createBackground(Background::campaignRow(9, Options::startLevel));
}

// The waves of this world are written with its foe kinds.
void Level9::spawnWaves() {}
