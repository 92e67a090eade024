#include "Levels/Level7.h"

#include "Levels/LevelScripts.h"
#include "core/Options.h"

Level7::Level7() {
    music = "FactoryTheme";
    init();
    bg->createBackground(Background::campaignRow(7, Options::startLevel));
}

// The waves of this world are written with its foe kinds.
void Level7::spawnWaves() {}
