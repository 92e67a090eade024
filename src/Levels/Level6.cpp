#include "Levels/Level6.h"

#include "Levels/LevelScripts.h"
#include "core/Options.h"

Level6::Level6() {
    music = "VolcanoTheme";
    init();
    bg->createBackground(Background::campaignRow(6, Options::startLevel));
}

// The waves of this world are written with its foe kinds.
void Level6::spawnWaves() {}
