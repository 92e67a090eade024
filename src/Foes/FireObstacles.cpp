/*
 * Both obstacles fire from pattern on a cycle of p and answer their death with rings of red waves.
 * The rock scatters single embers around itself, while the spike ball hands its phase to volley,
 * which derives the bullet speed from it. Death rings start from the angle to the player, with a
 * second ring on Heavenly turned half a step to fill the first one's gaps.
 */
#include "Foes/FireObstacles.h"

#include <array>

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

RockFire::RockFire(SpawnParams params) {
    graphic = "!Armatures/FireChunk";
    radius = 17;
    HP = 20;
    score = 0;
    particle = {"BigFireball", 25, 0.6, 0.6, &Effects::FIERY};
    plat = Platform{0.5, 40, true};
    dieSound = 143;
    hitSound = 25;
    init(params);
}

void RockFire::pattern() {
    // Fires at p = 2, 15, 28 and so on.
    if (p % 13 != 2) return;
    const double life = byDifficulty(60, 120, 180);
    makeSound(258);
    const double ox = x() + kit::random(-15, 15);
    Bullet::setOrigin(ox, y() + kit::random(-15, 15));
    bulletWave("OrangeDot", 1.5);
    const double angle = kit::random(0, 360);
    kit::fire(Bullets::orangeDot, angle, kit::random(0, 0.5), Bullets::doNothing, {life});
}

void RockFire::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    // Hard's four waves straddle the line to the player at 45 degrees; the slower Heavenly cross
    // puts one right on it.
    if (isHard()) kit::ring(Bullets::redWave, 4, a + 45, 90, 3.3);
    if (isHell()) kit::ring(Bullets::redWave, 4, a, 90, 2.8);
    if (armature) armature->play("dead");
    deathWave("FireWave", 0.8, 0.5);
    bulletWave("OrangeDot", 3);
}

TORVASSE2_FOE_KIND(RockFire);

SpikeBallFire::SpikeBallFire(SpawnParams params) {
    graphic = "!Armatures/SpikeballFire";
    radius = 32;
    HP = 32;
    score = 300;
    item = &Item::COPPER_COIN;
    items = 4;
    particle = {"BigFireball", 80, 0.7, 0.6, &Effects::FIERY};
    plat = Platform{1, 40, true};
    dieSound = 143;
    dieSound2 = 221;
    hitSound = 25;
    init(params);
}

void SpikeBallFire::pattern() {
    const int q = p % 300;
    // Two volleys a cycle, two more on Hard and two more on Heavenly, each 6 ticks after the last.
    const int last = byDifficulty(126, 138, 150);
    if (q >= 120 && q <= last && (q - 120) % 6 == 0) volley(q);
}

void SpikeBallFire::volley(int q) {
    makeSound(246);
    Bullet::setOrigin(x() + 2, y());
    // Aimed once from x + 2, the midpoint of the four spikes below, and shared by them; an angle
    // for each spike would make the lines converge.
    const double a = getAngleToPlayer();
    const std::array<std::array<double, 2>, 4> spikes{{{2, -50}, {2, 50}, {-48, 0}, {52, 0}}};
    for (const auto& [dx, dy] : spikes) {
        Bullet::setOrigin(x() + dx, y() + dy);
        bulletWave("OrangeDot", 1.6);
        // The speed climbs 0.4 a volley: 2 at q = 120, 2.4 at 126, up to 4 at 150. Dividing by
        // 15.0 keeps the fraction that integer division would drop.
        kit::fire(Bullets::orangeLong, a, 2 + (q - 120) / 15.0);
    }
}

void SpikeBallFire::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) kit::ring(Bullets::redWave, 6, a, 60, 2.8);
    if (isHell()) kit::ring(Bullets::redWave, 6, a + 30, 60, 3.3);
    if (armature) armature->play("dead");
    deathWave("FireWave", 0.8, 0.5);
    bulletWave("OrangeDot", 5);
}

TORVASSE2_FOE_KIND(SpikeBallFire);
