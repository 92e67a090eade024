#include "Levels/Level8.h"

#include "Levels/LevelScripts.h"
#include "core/Options.h"

Level8::Level8() {
    music = "DarknessTheme";
    init();
    bg->createBackground(Background::campaignRow(8, Options::startLevel));
}

// The waves of this world are written with its foe kinds.
void Level8::spawnWaves() {}
