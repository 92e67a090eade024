#include "Foes/CopperSaucers.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;
using kit::isNormal;

TORVASSE2_FOE_KIND(UfoCopper);
TORVASSE2_FOE_KIND(UfoCopperBig);

namespace {

// A square that bounces off the first edge it crosses, once.
void bouncingSquare(double angle) {
    kit::fire(Bullets::yellowSquare, angle, 3, Bullets::wallBounceOnce, {"YellowDot"});
}

// The death burst of rectangles: a ring of `count` from aim + `offset` on Normal, twice as dense above it,
// and on Heavenly a second dense ring on the aim itself.
void rectangles(double a, int count, double offset, double step) {
    if (isNormal()) kit::ring(Bullets::yellowRectangle, count, a + offset, step, 2);
    if (isHard()) kit::ring(Bullets::yellowRectangle, 2 * count, a + offset, step / 2, 2);
    if (isHell()) kit::ring(Bullets::yellowRectangle, 2 * count, a, step / 2, 2);
}

} // namespace

// ---- UfoCopper ----

UfoCopper::UfoCopper(SpawnParams params) {
    graphic = "!Armatures/UfoCopper";
    radius = 40;
    HP = 40;
    score = 400;
    item = &Item::COPPER_COIN;
    items = 6;
    particle = {"WhiteDot", 250, 0.9, 1, &Effects::FIERY};
    plat = Platform{1, 40, true};
    dieSound = 40;
    hitSound = 22;
    period = 240;
    init(params);
}

void UfoCopper::pattern() {
    if (p % 30 == 0) {
        kit::originAt(*this, 0, 10);
        a = getAngleToPlayer();
    }
    const int q = p % 240, end = byDifficulty(90, 120, 180);
    if (q < 60 || q >= end || p % 3 != 0) return;
    kit::originAt(*this, 0, 10);
    bulletWave("YellowDot", 2);
    makeSound(252);
    bouncingSquare(a);
}

void UfoCopper::onDeath() {
    kit::originAt(*this);
    rectangles(getAngleToPlayer(), 6, 20, 60);
    deathWave("FireWave", 1.4, 0.6);
    deathWave("YellowWave", 1.5, 1);
    kit::originAt(*this);
    bulletWave("YellowDot", 6);
    kit::shake(2);
}

// ---- UfoCopperBig ----

UfoCopperBig::UfoCopperBig(SpawnParams params) {
    graphic = "!Armatures/UfoCopperBig";
    radius = 64;
    collisionRadius = 46;
    HP = 250;
    score = 1500;
    item = &Item::COPPER_COIN;
    items = 20;
    particle = {"WhiteDot", 400, 1.2, 1, &Effects::FIERY};
    plat = Platform{1.2, 70, true};
    dieSound = 41;
    dieSound2 = 28 + int(kit::random(0, 5));
    hitSound = 22;
    disableRing = false;
    period = 300;
    init(params);
}

void UfoCopperBig::pew() {
    kit::originAt(*this, 0, 65);
    bulletWave("YellowDot", 2.5);
    targetNearestPlayer();
    kit::fire(Bullets::yellowBall, getAngleToPlayer(targetPlayer), 1.7, Bullets::chase, {0.07, 0.07, 3, 180})
        .targetPlayer = targetPlayer;
}

void UfoCopperBig::pattern() {
    const int q = p % 300;
    // The aim of the cycle's rings is taken before they move the origin: from wherever the last bullet of
    // the game was made.
    if (q == 60) a = getAngleToPlayer();
    if (q >= 60 && q < 90 && p % 3 == 0) {
        kit::originAt(*this, 0, 65);
        bulletWave("YellowDot", 2.5);
        makeSound(252);
        const double s = byDifficulty(45.0, 30.0, 15.0);
        for (int k = 0; k * s < 360; ++k) bouncingSquare(a + k * s);
    }
    const bool ball = q == 240 || q == 250 || (isHard() && (q == 260 || q == 270)) ||
                      (isHell() && (q == 280 || q == 290));
    if (ball) {
        makeSound(246);
        pew();
    }
}

void UfoCopperBig::onDeath() {
    kit::originAt(*this);
    rectangles(getAngleToPlayer(), 18, 5, 20);
    deathWave("FireWave", 1.8, 0.8);
    deathWave("YellowWave", 1.9, 1);
    kit::originAt(*this);
    bulletWave("YellowDot", 9);
    kit::shake(6);
}
