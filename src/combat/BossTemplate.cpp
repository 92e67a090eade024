/*
 * Adds to the boss phases a hook before each pattern, a table of final bursts looked up by class
 * name, effects tied to animation labels, and a halo. The platform layer owns the halo and the
 * boss holds only a weak reference, so the methods that use it fetch the pointer and stop when it
 * is null. fadeHalo() and the destructor both end in removeHalo().
 */
#include "combat/BossTemplate.h"

#include <stdexcept>
#include <string>

#include "combat/Bullets.h"
#include "core/Bones.h"
#include "core/Effects.h"
#include "core/Game.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Tweens.h"
#include "platform/tween/Juggler.h"

namespace {

constexpr BossTemplate::BlastRow ROWS[] = {
    {"BossEyeball",
     {.hell = &Bullets::redBall,
      .hard = &Bullets::redWave,
      .base = &Bullets::orangeWave,
      .ring = "FireWave",
      .flash = "RedDot"}},
    {"BossTank",
     {.hell = &Bullets::yellowBall,
      .hard = &Bullets::yellowDot,
      .base = &Bullets::yellowthunder,
      .ring = "FireWave",
      .flash = "YellowDot"}},
    {"BossSpider",
     {.hell = &Bullets::greenBall,
      .hard = &Bullets::greenOrbit,
      .base = &Bullets::greenLong,
      .ring = "Wave",
      .flash = "GreenDot"}},
    {"BossGodly",
     {.hell = &Bullets::orangeBall,
      .hard = &Bullets::orangeDot,
      .base = &Bullets::orangeLong,
      .ring = "FireWave",
      .flash = "OrangeDot"}},
    {"BossEyeballB",
     {.hell = &Bullets::yellowStarBig,
      .hard = &Bullets::yellowStar,
      .base = &Bullets::yellowThorn,
      .ring = "FireWave",
      .flash = "YellowDot"}},
    {"BossTankB",
     {.hell = &Bullets::blueBall,
      .hard = &Bullets::blueWave,
      .base = &Bullets::blueWave2,
      .ring = "Wave",
      .flash = "BlueDot"}},
    {"BossSpiderB",
     {.hell = &Bullets::redCluster,
      .hard = &Bullets::redOrbit,
      .base = &Bullets::redWeb,
      .ring = "FireWave",
      .flash = "RedDot"}},
    {"BossGodlyB",
     {.hell = &Bullets::bigFireball,
      .hard = &Bullets::fireball,
      .base = &Bullets::orangeWave,
      .ring = "FireWave",
      .flash = "OrangeDot"}},
};

} // namespace

std::span<const BossTemplate::BlastRow> BossTemplate::blastRows() {
    return ROWS;
}

// Compares whole names, so a misspelt class throws instead of dying without a burst. The reference
// points into the constant table and stays valid after the call.
const Boss::DeathBurst& BossTemplate::blastRow(std::string_view boss) {
    for (const BlastRow& row : ROWS)
        if (row.boss == boss) return row.burst;
    throw std::invalid_argument("no death-blast row for boss class \"" + std::string(boss) + "\"");
}

BossTemplate::~BossTemplate() {
    removeHalo();
}

void BossTemplate::pattern() {
    preBlock();
    Boss::pattern();
}

void BossTemplate::listenForFrames() {
    registerShoot(&BossTemplate::shoot);
}

// The first row with the event's label wins; a later row with the same label would not play.
bool BossTemplate::labelEffects(const FrameEvent& event, std::span<const LabelEffect> table) {
    for (const LabelEffect& row : table) {
        if (event.name != row.label) continue;
        if (row.sound != 0) Main::playSound(row.sound);
        if (row.sound2 != 0) Main::playSound(row.sound2);
        if (row.shake != 0) Effects::screenShake(row.shake);
        return true;
    }
    return false;
}

void BossTemplate::buildHalo(std::string_view armature, std::string_view factory) {
    Level* level = Level::instance;
    if (!level || !level->platformLayer) return;
    // A second call replaces the earlier halo instead of leaving two on the layer.
    removeHalo();
    pf::ArmatureFactory* source = Bones::getFactory(factory);
    if (!source) source = &Bones::foes; // an unknown factory is an asset fault: show a stand-in
    std::unique_ptr<pf::Armature> built = source->buildArmature(armature);
    built->tweenEnabled = false;
    built->setScale(float(scale * 1.5));
    built->setPosition(x(), y());
    halo = &level->platformLayer->addChild(std::move(built));
}

void BossTemplate::keepHalo(double dx, double dy) {
    pf::Armature* h = halo.get();
    if (!h) return;
    h->setPosition(float(x() + dx), float(y() + dy));
    // The halo is advanced by hand here: in pattern 5 the factor is 0.7 + 0.5 = 1.2, so a frame of
    // 0.02 s moves its animation on by 0.024 s.
    h->advanceTime(Level::passedTime * haloFactor());
}

void BossTemplate::fadeHalo() {
    pf::Armature* h = halo.get();
    if (!h) return;
    if (!Game::gameJuggler) {
        // With no juggler there is no tween to call the removal later, so the halo goes at once.
        removeHalo();
        return;
    }
    pf::TweenProps fade{{"alpha", 0.0f}};
    // Bound to the halo: a level torn down mid-fade takes the tween along with the halo.
    fade.onComplete = [this] { removeHalo(); };
    Tweens::plainTween(*h, 1.5, std::move(fade));
}

void BossTemplate::removeHalo() {
    pf::Armature* h = halo.get();
    if (!h) return;
    // The reference is emptied first, so a repeated call, such as the destructor's after a
    // finished fade, stops at the null test. dispose() must come before removeFromParent(), which
    // leaves h dangling.
    halo.reset();
    h->dispose();
    h->removeFromParent(); // owned by its layer: this deletes it
}
