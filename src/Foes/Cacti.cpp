#include "Foes/Cacti.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

namespace {

// The small cacti's death: two offset rings of coral on the upper difficulties.
void coralRings(Foe& foe) {
    kit::originAt(foe);
    const double aim = foe.getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::greenCoral, aim + 15, 30, 2.3);
    if (isHell()) kit::ringFrom(Bullets::greenCoral, aim, 30, 2.3);
}

} // namespace

// ---- CactusFlower ----

CactusFlower::CactusFlower(SpawnParams params) {
    graphic = "!Armatures/CactusFlower";
    radius = 28;
    HP = 16;
    score = 150;
    item = &Item::COPPER_COIN;
    items = 3;
    particle = {"Cactus", 60, 0.7, 0.6, &Effects::GREEN, true};
    plat = Platform{1, 22};
    dieSound = 77;
    hitSound = 75;
    init(params);
}

void CactusFlower::pattern() {
    Int32 n = 28;
    period = 180;
    derp = 120;
    if (isHard()) {
        n = 18;
        period = 150;
        derp = 150;
    }
    if (isHell()) {
        n = 10;
        period = 120;
        derp = 180;
    }
    if (p % period != 20) return;
    makeSound(246);
    kit::originAt(*this, 0, -40);
    targetNearestPlayer();
    bulletWave("PinkDot", 2);
    kit::fire(Bullets::flower2, getAngleToPlayer(targetPlayer) + kit::random(-40, 40), 2.2, &CactusFlower::flower,
              {double(n)});
}

// Runs on the frame, so below enemy speed 1 the age can sit on one multiple for several frames and a
// spore falls on each of them; above it, multiples can be passed over.
void CactusFlower::flower(Bullet& b, BehaviorParams& params) {
    const Int32 n = params.num(0);
    if (n <= 0 || b.dead || toInt32(b.age) % n != 0) return;
    makeSound(258);
    kit::originAt(b);
    const double angle = kit::random(0, 360);
    kit::fire(Bullets::pinkDot, angle, 0.2 + kit::random() * 0.3, Bullets::doNothing, {double(derp)});
}

void CactusFlower::onDeath() {
    coralRings(*this);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("GreenDot", 4);
}

TORVASSE2_FOE_KIND(CactusFlower);

// ---- Cactus ----

Cactus::Cactus(SpawnParams params) {
    graphic = "!Armatures/Cactus";
    radius = 28;
    HP = 14;
    score = 100;
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"Cactus", 60, 0.7, 0.6, &Effects::GREEN, true};
    plat = Platform{1, 22};
    dieSound = 77;
    hitSound = 75;
    init(params);
}

void Cactus::pattern() {
    kit::originAt(*this, 0, -20);
    const int s = byDifficulty(10, 5, 3);
    const int phase = p % 120;
    // The target is kept for the whole burst, so a needle spray trails a player who moves.
    if (phase == 0) targetNearestPlayer();
    if (phase < 30 || phase > 70 || p % s != 0) return;
    makeSound(252);
    bulletWave("PaleDot", 1.5);
    const double angle = getAngleToPlayer(targetPlayer) + kit::random(-40, 40);
    kit::fire(Bullets::cactus, angle, 2 + kit::random());
}

void Cactus::onDeath() {
    coralRings(*this);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("GreenDot", 4);
}

TORVASSE2_FOE_KIND(Cactus);

// ---- CactusBig ----

CactusBig::CactusBig(SpawnParams params) {
    graphic = "!Armatures/CactusBig";
    radius = 48;
    HP = 200;
    score = 1400;
    item = &Item::RUPEE_GREEN;
    items = 3;
    particle = {"Cactus", 300, 1, 0.6, &Effects::GREEN, true};
    plat = Platform{1.2, 38};
    dieSound = 118;
    dieSound2 = 237;
    hitSound = 75;
    disableRing = false;
    init(params);
}

// Two three-armed sprays from the shoulders, turning a degree a tick in opposite senses.
void CactusBig::pattern() {
    const int s = byDifficulty(18, 12, 6);
    if (p % s != 0) return;
    makeSound(252);
    kit::originAt(*this, 50, -30);
    bulletWave("PaleDot", 2.3);
    kit::ring(Bullets::cactus, 3, p, 120, 3);
    kit::originAt(*this, -50, -30);
    bulletWave("PaleDot", 2.3);
    kit::ring(Bullets::cactus, 3, -p, -120, 3);
}

void CactusBig::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard())
        for (int k = 0; k < 18; ++k)
            kit::cluster(Bullets::greenCoral, aim + 10 + k * 20, {{0, 2.1}, {0, 2.3}});
    if (isHell())
        for (int k = 0; k < 18; ++k)
            kit::cluster(Bullets::greenCoral, aim + k * 20, {{0, 2.1}, {0, 2.3}});
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("GreenDot", 4);
}

TORVASSE2_FOE_KIND(CactusBig);
