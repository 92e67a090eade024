/*
 * Drives a gull, a butterfly and an idol that share one scheme: the constructor sets the stats and
 * calls init, a volley goes out on a cycle, and death throws an extra burst on the upper
 * difficulties. The gull and the butterfly time their volleys by the tick counter p, while the
 * idol waits for its armature's event. Shots start from a shared origin, so it is set before
 * aiming or firing.
 */
#include "Foes/GullButterflyIdol.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

// ---- BirdGull ----

BirdGull::BirdGull(SpawnParams params) {
    graphic = "!Armatures/BirdGull";
    radius = 33;
    HP = 8;
    score = 100;
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"Feather", 50, 0.6, 0.8, &Effects::WHITE, true};
    plat = Platform{1.1, 40, true};
    dieSound = kit::pick({112, 113, 114});
    hitSound = 20;
    init(params);
}

void BirdGull::pattern() {
    // One cycle lasts 230 ticks, with fans at 50, 60 and 70 and then a long rest. Each fan is
    // faster than the one before, so the later ones close in on the first.
    const int w = p % 230;
    if (w == 50) {
        kit::originAt(*this, 2, 35);
        targetNearestPlayer();
        an = getAngleToPlayer(targetPlayer);
        feathers(2.2);
    }
    // The later fans keep the first one's aim, wherever the player or the gull has gone since.
    if (w == 60) feathers(2.7);
    if (w == 70) feathers(3.2);
}

void BirdGull::feathers(double speed) {
    kit::originAt(*this, 2, 35);
    bulletWave("WhiteDot", 2.5);
    kit::fire(Bullets::feather, an, speed);
    makeSound(252);
    // The pairs open outward in steps of 10 degrees: 10 here, then 20 and 30 on Heavenly, around
    // the single centre feather.
    if (isHard()) kit::pair(Bullets::feather, an, 10, speed);
    if (isHell())
        for (double off : {20.0, 30.0})
            kit::pair(Bullets::feather, an, off, speed);
}

void BirdGull::onDeath() {
    kit::originAt(*this, 0, -10);
    const int n = byDifficulty(0, 3, 6);
    for (int k = 0; k < n; ++k) {
        // A pair of glows tossed out to either side that fall away.
        const double right = kit::random(-10, 10);
        kit::fire(Bullets::whiteGlow, right, kit::random(0, 3), Bullets::gravity, {0, 0.05, 3});
        const double left = kit::random(170, 190);
        kit::fire(Bullets::whiteGlow, left, kit::random(0, 3), Bullets::gravity, {0, 0.05, 3});
    }
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("WhiteDot", 4);
}

TORVASSE2_FOE_KIND(BirdGull);

// ---- ButterflyBlue ----

ButterflyBlue::ButterflyBlue(SpawnParams params) {
    graphic = "!Armatures/BlueButterfly";
    radius = 28;
    HP = 12;
    score = 150;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"WhiteDot", 70, 0.8, 0.5, &Effects::BLUE, true};
    plat = Platform{1, 40, true};
    dieSound = 21;
    dieSound2 = 213;
    hitSound = 20;
    init(params);
}

void ButterflyBlue::pattern() {
    if (p % 180 != 50) return;
    const double r = byDifficulty(30, 40, 50);
    // The step between dots gives 8, 12 or 24 of them, on a ring that also grows with the
    // difficulty.
    const int s = byDifficulty(45, 30, 15);
    makeSound(249);
    // The dots start on a ring round the butterfly and each aims from where it starts.
    for (int k = 0; k < 360; k += s) {
        const pf::Point at = getPointOnCircle(r, k);
        // The origin moves for every dot, so the aims differ slightly and the ring closes in on
        // the player instead of flying as a parallel block.
        Bullet::setOrigin(at.x, at.y);
        kit::fire(Bullets::blueDot, getAngleToPlayer(), 2.2);
        bulletWave("BlueDot", 1.2);
    }
    // On the upper difficulties the cycle is cut short: the next ring comes 130 ticks later.
    if (isHard()) p += 50;
}

void ButterflyBlue::onDeath() {
    kit::originAt(*this);
    const int n = byDifficulty(0, 6, 12);
    for (int k = 0; k < n; ++k) {
        // The dots leave within 30 degrees of straight up, at speeds from 0.5 to 2, before gravity
        // bends them back.
        const double angle = -90 + kit::random(-30, 30);
        kit::fire(Bullets::blueDot, angle, 0.5 + kit::random() * 1.5, Bullets::gravity, {0, 0.05, 2});
    }
    // No death animation: the body only fades.
    bulletWave("BlueDot", 7);
    deathWave();
}

TORVASSE2_FOE_KIND(ButterflyBlue);

// ---- IdolYellow ----

IdolYellow::IdolYellow(SpawnParams params) {
    graphic = "!Armatures/IdolYellow";
    radius = 30;
    HP = 16;
    score = 150;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"TopazSmall", 60, 0.7, 0.6, &Effects::YELLOW};
    plat = Platform{1, 26};
    dieSound = 147;
    hitSound = 148;
    init(params);
    registerShoot(&IdolYellow::shoot);
}

void IdolYellow::shoot(const FrameEvent& event) {
    kit::originAt(*this, 0, -10);
    // Other animation events are ignored, and so is a shoot event while the idol is not active.
    if (event.name != "shoot" || !active) return;
    makeSound(249);
    bulletWave("YellowTriangle", 1.3);
    // Each triangle draws its own angle and speed, so the two or four of a harder volley scatter.
    const int n = byDifficulty(1, 2, 4);
    for (int k = 0; k < n; ++k) {
        // Tossed up; they fall back down on the field.
        const double angle = -90 + kit::random(-50, 50);
        kit::fire(Bullets::yellowTriangle, angle, 1 + kit::random() * 3, Bullets::gravity, {0, 0.05, 3});
    }
}

void IdolYellow::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::topazSmall, a + 20, 40, 2.2);
    if (isHell()) kit::ringFrom(Bullets::topazBig, a, 40, 2);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("TopazSmall", 5);
}

TORVASSE2_FOE_KIND(IdolYellow);
