/*
 * Runs a world's script: the constructor sets up music and background, and spawnWaves passes the
 * level to the running slot's function. That function calls back into row and the boss helpers.
 * Both boss entries go through announceBoss, which builds the boss and delays its activation until
 * the entry is over.
 */
#include "Levels/LevelScript.h"

#include "Levels/LevelScripts.h"
#include "core/Options.h"
#include "core/Tweens.h"
#include "platform/tween/Transitions.h"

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
    // Testing s < 1 first keeps a negative slot from turning into a huge unsigned index.
    if (s < 1 || std::size_t(s) > slots_.size()) return;
    if (Slot run = slots_[std::size_t(s - 1)]) run(*this);
}

Foe* LevelScript::announceBoss(FoeKind boss, const std::string& track, double x, double y, double seconds) {
    createText("BossIncoming");
    BGM::play(track);
    // Has to precede the boss call, which is given no position.
    Formations::setManual(x, y);
    Foe* foe = boss ? boss(SpawnParams{.inTime = seconds, .outTime = seconds}) : nullptr;
    if (foe) foe->activateAt(seconds);
    return foe;
}

Foe* LevelScript::bossDescends(FoeKind boss, const std::string& track, double top, double home, double seconds) {
    Foe* foe = announceBoss(boss, track, Level::width / 2, top, seconds);
    if (foe) {
        pf::TweenProps descent{{"y", float(home)}};
        descent.transition = pf::Transitions::EASE_OUT_2;
        Tweens::plainTween(*foe, seconds, std::move(descent));
    }
    return foe;
}

Foe* LevelScript::bossWalksIn(FoeKind boss, const std::string& track, double x, double y) {
    return announceBoss(boss, track, x, y, 5 / Options::enemySpeed);
}
