/*
 * Runs six foes off the tick counter p. Each constructor fills in the stats, calls init() and then
 * picks timings or speeds by difficulty; pattern() tests p against those timings to decide when to
 * fire, and onDeath() releases bullets, and for the big red and big pink forms smaller foes too.
 * Shots, aims and flashes share one bullet origin, so the origin has to be set before any of them,
 * and again whenever the next shot leaves from another point. The helpers at the top hold the
 * steps that several aliens have in common.
 */
#include "Foes/Aliens.h"

#include <cmath>
#include <optional>
#include <utility>

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

TORVASSE2_FOE_KIND(AlienPale);
TORVASSE2_FOE_KIND(AlienPaleBig);
TORVASSE2_FOE_KIND(AlienRed);
TORVASSE2_FOE_KIND(AlienRedBig);
TORVASSE2_FOE_KIND(AlienPink);
TORVASSE2_FOE_KIND(AlienPinkBig);

namespace {

// Three red dots along the aim from the origin already set: a short line.
void redLine(Foe& alien) {
    alien.bulletWave("RedDot", 1.6);
    // The aim is taken once, so the three dots share one path and only their speeds pull them
    // apart into a line.
    const double a = alien.getAngleToPlayer();
    for (double speed : {4.0, 4.5, 5.0}) kit::fire(Bullets::redDot, a, speed);
}

// One drop of a pink alien's stream: from a point up to `spread` px either side of the centre and 25 px
// below it, at an angle drawn from [lo, hi).
void drip(Foe& alien, double spread, const char* flash, const ProjectileType& type, double lo, double hi,
          double speed) {
    Foe::makeSound(258);
    // The origin moves before the flash and the shot, so both appear at the same random point.
    kit::originAt(alien, kit::random(-spread, spread), 25);
    alien.bulletWave(flash, 1.4);
    kit::fire(type, kit::random(lo, hi), speed);
}

// The death routine's ending shared by most aliens: the "dead" animation, the default wave and a flash.
void fall(Foe& alien, pf::Armature* armature, const char* flash, double scale) {
    if (armature) armature->play("dead");
    alien.deathWave();
    // The death bullets or the wave may have been placed elsewhere, so the origin goes back to the
    // centre for the flash.
    kit::originAt(alien);
    alien.bulletWave(flash, scale);
}

} // namespace

// ---- AlienPale ----

AlienPale::AlienPale(SpawnParams params) {
    graphic = "!Armatures/AlienYellow";
    radius = 30;
    HP = 15;
    score = 150;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"WhiteDot", 80, 0.8, 1, &Effects::SANDY};
    plat = Platform{1, 33, true};
    dieSound = 178;
    hitSound = 177;
    init(params);
    period = byDifficulty(230, 210, 190);
    e = byDifficulty(15, 9, 5);
}

void AlienPale::pattern() {
    // q is the place in the cycle, and shots fall only in its ticks 60 to 119. The step is tested
    // on p itself, not on q: on normal (period 230, step 15) the first window fires at 60, 75, 90
    // and 105, while the second, from 290 to 349, fires at 300, 315, 330 and 345.
    const int q = p % period;
    if (q < 60 || q >= 120 || p % e != 0) return;
    makeSound(252);
    kit::originAt(*this, 0, -2);
    const double a = getAngleToPlayer();
    bulletWave("YellowDot", 2);
    // Two dots a shot around one aim, the first up to 10 degrees off and the second up to 5, each
    // at its own speed from 3 to 4.
    for (double wobble : {10.0, 5.0}) {
        const double angle = a + kit::random(-wobble, wobble);
        kit::fire(Bullets::yellowDot, angle, 3 + kit::random(0, 1));
    }
}

void AlienPale::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    // Nine bullets 40 degrees apart close the full circle. The Heavenly rings sit 3 degrees either
    // side of the same directions and are a little slower, 2 against 2.2.
    if (isHard()) kit::ring(Bullets::paleCoralBig, 9, a, 40, 2.2);
    if (isHell()) {
        kit::ring(Bullets::paleCoral, 9, a - 3, 40, 2);
        kit::ring(Bullets::paleCoral, 9, a + 3, 40, 2);
    }
    fall(*this, armature.get(), "PaleDot", 4);
}

// ---- AlienPaleBig ----

AlienPaleBig::AlienPaleBig(SpawnParams params) {
    graphic = "!Armatures/AlienYellowBig";
    radius = 33;
    HP = 30;
    score = 300;
    item = &Item::SILVER_COIN;
    items = 2;
    particle = {"WhiteDot", 160, 1, 1, &Effects::SANDY};
    plat = Platform{1.1, 38, true};
    dieSound = 178;
    hitSound = 177;
    init(params);
    period = byDifficulty(170, 100, 60);
    d = byDifficulty(2.0, 2.3, 2.6);
}

void AlienPaleBig::pattern() {
    // On normal this fires at 45, 215, 385 and so on. The period has to stay above 45, or the
    // remainder is never reached; the shortest is 60.
    if (p % period != 45) return;
    makeSound(246);
    targetNearestPlayer();
    // One ball from under each side, both after the same player.
    for (const auto& [dx, angle] : {std::pair{33.0, 45.0}, std::pair{-33.0, 135.0}}) {
        // Angles grow clockwise from the right, with 90 pointing down, so the right ball leaves
        // down and to the right, the left one down and to the left, before the chase bends them.
        kit::originAt(*this, dx, 33);
        kit::fire(Bullets::paleBall, angle, 1, Bullets::chase, {0.03, 0.03, d, 360}).targetPlayer = targetPlayer;
        bulletWave("PaleDot", 2.3);
    }
}

void AlienPaleBig::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) kit::ring(Bullets::paleCoralBig, 12, a, 30, 2.2);
    if (isHell())
        for (double speed : {2.0, 2.4}) {
            kit::ring(Bullets::paleCoral, 12, a - 3, 30, speed);
            kit::ring(Bullets::paleCoral, 12, a + 3, 30, speed);
        }
    fall(*this, armature.get(), "PaleDot", 5);
}

// ---- AlienRed ----

AlienRed::AlienRed(SpawnParams params) {
    graphic = "!Armatures/AlienRed";
    radius = 20;
    HP = 3;
    score = 50;
    item = &Item::COPPER_COIN;
    items = 1;
    particle = {"WhiteDot", 40, 0.6, 1, &Effects::RED};
    plat = Platform{0.6, 33, true};
    dieSound = 180;
    hitSound = 180;
    init(params);
    period = byDifficulty(90, 55, 30);
}

void AlienRed::pattern() {
    // The first line comes at tick 20, then one each period: 110 and 200 on normal, 50 and 80 on
    // Heavenly. A period of 20 or less would never fire.
    if (p % period != 20) return;
    makeSound(249);
    // redLine() aims and fires from the current origin, so this has to come first.
    kit::originAt(*this, 0, -20);
    redLine(*this);
}

void AlienRed::onDeath() {
    kit::originAt(*this);
    if (isHard()) bulletExplosion(8, Bullets::paleDot);
    if (isHell()) bulletExplosion(12, Bullets::paleDot);
    fall(*this, armature.get(), "RedDot", 3.3);
}

// ---- AlienRedBig ----

AlienRedBig::AlienRedBig(SpawnParams params) {
    graphic = "!Armatures/AlienRedBig";
    radius = 56;
    collisionRadius = 45;
    HP = 200;
    score = 2000;
    item = &Item::GOLD_COIN;
    items = 7;
    particle = {"WhiteDot", 300, 1.2, 1, &Effects::RED};
    plat = Platform{1.5, 80, true};
    dieSound = 16;
    dieSound2 = 199;
    hitSound = 180;
    disableRing = false;
    init(params);
    period = byDifficulty(30, 17, 10);
    d = byDifficulty(9, 5, 3);
    eye = 0;
}

void AlienRedBig::pattern() {
    if (p % period == 0) {
        makeSound(249);
        static constexpr double EYES[3][2] = {{-40, -50}, {-2, -42}, {36, -50}};
        kit::originAt(*this, EYES[eye][0], EYES[eye][1]);
        // The origin is already at the chosen eye, so moving on here affects only the next line:
        // 0, 1, 2, then 0 again.
        eye = (eye + 1) % 3;
        redLine(*this);
    }
    // The spray has its own timer and sets its own origin, so it does not disturb the line. On
    // normal, with steps 30 and 9, both fall on the same tick every 90 ticks.
    if (p % d == 0) {
        makeSound(252);
        const double dx = kit::random(-30, 30);
        kit::originAt(*this, dx, kit::random(-20, 60));
        bulletWave("PaleDot", 1.5);
        // The aim is taken from the dot's random starting point and then turned by up to 60
        // degrees either way.
        const double angle = getAngleToPlayer() + kit::random(-60, 60);
        kit::fire(Bullets::paleDot, angle, 1 + kit::random(0, 1));
    }
}

void AlienRedBig::onDeath() {
    kit::originAt(*this);
    if (isHard()) bulletExplosion(33, Bullets::paleDot);
    if (isHell()) bulletExplosion(33, Bullets::paleDot);
    static constexpr double SPLIT[8][2] = {{0, 70},   {-40, 40},  {40, 40},  {70, 0},
                                           {-70, 0},  {-40, -40}, {40, -40}, {0, -70}};
    const double cx = x(), cy = y();
    // Four children stand 70 px out along the axes and four at 40 px on both axes, about 57 px out
    // on the diagonals. Positions are absolute, hence the added centre.
    for (const auto& [dx, dy] : SPLIT) spawnChild<AlienRed>({cx + dx, cy + dy});
    if (armature) armature->play("dead");
    // These steps replace fall(), whose plain deathWave() takes no ring settings and which does
    // not shake the screen.
    deathWave("Wave", 1.3, 0.7);
    kit::originAt(*this);
    bulletWave("RedDot", 11);
    kit::shake(4);
}

// ---- AlienPink ----

AlienPink::AlienPink(SpawnParams params) {
    graphic = "!Armatures/AlienPink";
    radius = 30;
    HP = 15;
    score = 150;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"WhiteDot", 70, 0.8, 1, &Effects::PINK};
    plat = Platform{1, 33, true};
    dieSound = 82;
    hitSound = 83;
    init(params);
    d = byDifficulty(66, 40, 24);
}

void AlienPink::pattern() {
    if (p % d == 0) drip(*this, 30, "PinkDot", Bullets::pinkDot, 70, 110, 2);
    // Adding half a step places this stream midway between the drops of the first: with d = 66 it
    // fires at 33, 99 and 165, the first at 0, 66 and 132. This works only while d is even, as 66,
    // 40 and 24 are.
    if (std::fmod(p + d / 2.0, double(d)) == 0) drip(*this, 15, "WhiteDot", Bullets::whiteDot, 80, 100, 2.5);
}

void AlienPink::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) kit::ring(Bullets::pinkDot, 12, a, 30, 2.1);
    if (isHell()) {
        // Pairs 2 degrees either side of the aimed directions, slightly slower than the 2.1 of the
        // ring above.
        kit::ring(Bullets::pinkDot, 12, a - 2, 30, 2);
        kit::ring(Bullets::pinkDot, 12, a + 2, 30, 2);
    }
    fall(*this, armature.get(), "PinkDot", 4);
}

// ---- AlienPinkBig ----

AlienPinkBig::AlienPinkBig(SpawnParams params) {
    graphic = "!Armatures/AlienPinkBig";
    radius = 40;
    HP = 30;
    score = 300;
    item = &Item::SILVER_COIN;
    items = 2;
    particle = {"WhiteDot", 150, 0.9, 1, &Effects::PINK};
    plat = Platform{1.2, 46, true};
    dieSound = 82;
    hitSound = 83;
    init(params);
    d = byDifficulty(45, 27, 15);
}

void AlienPinkBig::pattern() {
    if (p % d == 0) drip(*this, 30, "PinkDot", Bullets::pinkDot, 60, 120, 2);
    // The second stream is tested half a step on, on real numbers: with the odd steps of every difficulty
    // no tick meets the test, so it stays silent, as it always has.
    if (std::fmod(p + d / 2.0, double(d)) == 0) drip(*this, 15, "WhiteDot", Bullets::whiteGlow, 80, 100, 2.5);
}

void AlienPinkBig::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) {
        kit::ring(Bullets::pinkDot, 12, a, 30, 2.1);
        kit::ring(Bullets::pinkDot, 12, a - 2, 30, 2);
        kit::ring(Bullets::pinkDot, 12, a + 2, 30, 2);
    }
    if (isHell())
        for (double offset : {0.0, -3.0, 3.0}) kit::ring(Bullets::pinkDot, 12, a + offset, 30, 1.9);
    // Two pink aliens slide out sideways; their y stays this one's.
    const double cx = x();
    for (double dx : {-35.0, 35.0}) spawnChild<AlienPink>({cx + dx, std::nullopt});
    // The body is hidden at once instead of playing "dead", which is why this death does not go
    // through fall().
    if (armatureSprite) armatureSprite->setVisible(false);
    deathWave();
    kit::originAt(*this);
    bulletWave("PinkDot", 5);
}
