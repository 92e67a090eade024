#include "Levels/Level5.h"

#include "Levels/LevelScripts.h"
#include "core/Options.h"

Level5::Level5() {
    music = "SwampTheme";
    init();
    bg->createBackground(Background::campaignRow(5, Options::startLevel));
}

// The waves of this world are written with its foe kinds.
void Level5::spawnWaves() {}
