#include "Levels/LevelScript.h"

#include "Levels/LevelScripts.h"
#include "core/Options.h"

LevelScript::LevelScript(int world, const Slots& slots) : world_(world), slots_(slots) {
    music = LevelScripts::worldTrack(world);
    init();
    bg->createBackground(Background::campaignRow(world, Options::startLevel));
}

int LevelScript::slot() const {
    return Options::startLevel;
}

void LevelScript::spawnWaves() {
    const int s = slot();
    if (s < 1 || std::size_t(s) > slots_.size()) return;
    if (Slot run = slots_[std::size_t(s - 1)]) run(*this);
}
