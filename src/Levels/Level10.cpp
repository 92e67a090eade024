#include "Levels/Level10.h"

#include "Levels/LevelScripts.h"
#include "core/Options.h"

Level10::Level10() {
    music = "SpaceTheme";
    init();
    bg->createBackground(Background::campaignRow(10, Options::startLevel));
}

// The waves of this world are written with its foe kinds.
void Level10::spawnWaves() {}
