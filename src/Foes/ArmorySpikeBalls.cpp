/*
 * Sets up two foes that have no attack of their own: neither overrides pattern(), so their bullets
 * come from onDeath(). The helpers hold what both share, while the constructors add the particles
 * and onDeath() picks the bullets.
 */
#include "Foes/ArmorySpikeBalls.h"

using kit::isHard;
using kit::isHell;

namespace {

// A random burst from the current origin with speeds from `lo` up to `hi`.
void burst(const ProjectileType& type, int n, double lo, double hi) { kit::scatter(type, n, 0, 360, lo, hi - lo); }

// Called before init(params), which needs to come after the fields are set.
void spikeBallFields(Foe& ball, const char* armature) {
    ball.graphic = armature;
    ball.radius = 33;
    ball.collisionRadius = 20;
    ball.HP = 300;
    ball.score = 0;
    ball.plat = Foe::Platform{1, 60, true};
    ball.dieSound = 40;
    ball.hitSound = 52;
}

// Shared end of both deaths: the medal, the waves and the shake, after the bullets are out.
void spikeBallEnd(Foe& ball, const char* flash) {
    Achievements::unlock(Achievements::spikeball);
    ball.deathWave("FireWave", 3, 0.8);
    ball.bulletWave(flash, 12);
    kit::shake(7);
}

} // namespace

SpikeBallCopper::SpikeBallCopper(SpawnParams params) {
    spikeBallFields(*this, "!Armatures/SpikeballCopper");
    particle = {"WhiteDot", 400, 1, 1, &Effects::FIERY};
    armY = -16;
    init(params);
}

// 80 bullets on Normal, 160 on Hard, 320 on Heavenly.
void SpikeBallCopper::onDeath() {
    kit::originAt(*this);
    if (isHard()) burst(Bullets::orangeBall, 80, 2, 8);
    if (isHell()) burst(Bullets::orangeDot, 160, 1, 10);
    burst(Bullets::orangeBall, 80, 1, 6);
    spikeBallEnd(*this, "OrangeDot");
}

SpikeBallSteel::SpikeBallSteel(SpawnParams params) {
    spikeBallFields(*this, "!Armatures/SpikeballSteel");
    particle = {"WhiteDot", 400, 1, 1, &Effects::YELLOW};
    init(params);
}

// 120 bullets on Normal, 280 on Hard, 380 on Heavenly.
void SpikeBallSteel::onDeath() {
    kit::originAt(*this);
    if (isHard()) burst(Bullets::yellowTriangle, 160, 0.5, 5.5);
    burst(Bullets::yellowSquare, 120, 1, 6);
    if (isHell()) burst(Bullets::yellowRectangle, 100, 6, 10);
    spikeBallEnd(*this, "YellowDot");
}

TORVASSE2_FOE_KIND(SpikeBallCopper);
TORVASSE2_FOE_KIND(SpikeBallSteel);
