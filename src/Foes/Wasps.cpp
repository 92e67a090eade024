/*
 * Three insect foes fill in their stats in the constructor and then act from pattern(), which
 * takes p modulo the cycle length as phase c and hangs the glow, the targeting and the aimed fire
 * on fixed values of c. The wing spray is tested on p itself, so it keeps its own beat beside that
 * cycle. kit::fire is given no position, so each volley first moves the bullet origin and then
 * fires, in pattern() as in onDeath(). Higher difficulties add bullets to the volleys and shorten
 * the spray interval, and the death rings appear only on Hard and Heavenly.
 */
#include "Foes/Wasps.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

// The cycle all three share, on phase c of it: glow from 10 to 40, the target picked at 30 and kept
// through the string that follows, even should that player die meanwhile.

// ---- WaspRed ----

WaspRed::WaspRed(SpawnParams params) {
    graphic = "!Armatures/BeeRed";
    radius = 40;
    HP = 100;
    score = 800;
    item = &Item::SILVER_COIN;
    items = 4;
    particle = {"WhiteDot", 200, 0.8, 1, &Effects::RED};
    plat = Platform{1.5, 60, true};
    dieSound = 21;
    dieSound2 = 198;
    hitSound = 20;
    // init comes last, when the fields above already hold their values.
    init(params);
}

void WaspRed::pattern() {
    const int c = p % 120;
    if (c == 10) startCharging(0.7, &Effects::RED);
    if (c == 30) targetNearestPlayer();
    if (c == 40) stopCharging();
    // As 120 is a multiple of 10, p % 10 equals c % 10, and the test passes at c = 45, 55, 65 and
    // 75: four volleys a cycle, all after the target is picked at 30.
    if (c >= 40 && c <= 80 && p % 10 == 5) {
        kit::originAt(*this, 0, 50);
        bulletWave("RedDot", 2);
        makeSound(246);
        const double a = getAngleToPlayer(targetPlayer);
        kit::fire(Bullets::redThorn, a, 3);
        // The checks add up: one thorn, a pair more on Hard, and a second, wider pair on Heavenly,
        // where isHard() holds as well.
        if (isHard()) kit::pair(Bullets::redThorn, a, 5, 3);
        if (isHell()) kit::pair(Bullets::redThorn, a, 10, 3);
    }
    if (p % byDifficulty(20, 10, 4) == 0) {
        makeSound(252);
        for (const double side : {50, -50}) {
            // Drawing dx in its own statement fixes the order of the random draws, x before y; C++
            // leaves the order open for two arguments of one call. For side 50, dx falls between
            // 25 and 75.
            const double dx = side + kit::random(-25, 25);
            kit::originAt(*this, dx, kit::random(-25, 25));
            bulletWave("RedDot", 1.5);
            kit::fire(Bullets::redGlow, kit::random(0, 360), 2.5);
        }
    }
}

void WaspRed::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // The Hard ring starts 5 degrees off the aim and the Heavenly ring on it, and the second is
    // faster, so the two draw apart as they fly.
    if (isHard()) kit::ringFrom(Bullets::redDot, aim + 5, 10, 2.3);
    if (isHell()) kit::ringFrom(Bullets::redBall, aim, 10, 3);
    // armature may be null, so the animation is played only when there is one.
    if (armature) armature->play("dead");
    deathWave("Wave", 1.5, 0.7);
    bulletWave("RedGlow", 8);
}

TORVASSE2_FOE_KIND(WaspRed);

// ---- WaspYellow ----

WaspYellow::WaspYellow(SpawnParams params) {
    graphic = "!Armatures/BeeYellow";
    radius = 40;
    HP = 120;
    score = 1000;
    item = &Item::GOLD_COIN;
    items = 3;
    particle = {"WhiteDot", 200, 0.8, 1, &Effects::YELLOW};
    plat = Platform{1.5, 60, true};
    dieSound = 21;
    dieSound2 = 197;
    hitSound = 20;
    init(params);
}

void WaspYellow::pattern() {
    const int c = p % 120;
    if (c == 10) startCharging(0.7, &Effects::YELLOW);
    if (c == 30) targetNearestPlayer();
    if (c == 40) stopCharging();
    // A string that quickens along the cycle; only Heavenly widens it.
    if (c >= 40 && c <= 100 && p % 3 == 0) {
        kit::originAt(*this, 0, 50);
        bulletWave("YellowDot", 2);
        makeSound(246);
        const double a = getAngleToPlayer(targetPlayer);
        // Dividing by 12.0 keeps the fraction. Shots fall at c = 42, 45 and so on up to 99, twenty
        // in all, and the speed climbs from 5.5 to 10.25.
        const double speed = 2 + c / 12.0;
        kit::fire(Bullets::yellowRectangle, a, speed);
        if (isHell()) kit::pair(Bullets::yellowRectangle, a, 3, speed);
    }
    // p > 5 drops the match at p = 0, so the first spray waits a full interval of 50, 20 or 12.
    // Tested on c, the interval of 50 would be cut short at each new cycle.
    if (p % byDifficulty(50, 20, 12) == 0 && p > 5) {
        makeSound(252);
        for (const double side : {80, -80}) {
            const double dx = side + kit::random(-25, 25);
            kit::originAt(*this, dx, kit::random(-25, 25));
            bulletWave("YellowHexagon", 1.3);
            kit::fire(Bullets::yellowHexagon, kit::random(0, 360), 1);
        }
    }
}

void WaspYellow::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::yellowTriangle, aim + 5, 10, 2);
    if (isHell()) kit::ringFrom(Bullets::yellowHexagon, aim, 10, 2.3);
    if (armature) armature->play("dead");
    deathWave("Wave", 1.5, 0.7);
    bulletWave("YellowDot", 10);
}

TORVASSE2_FOE_KIND(WaspYellow);

// ---- Dragonfly ----

Dragonfly::Dragonfly(SpawnParams params) {
    graphic = "!Armatures/Dragonfly";
    radius = 45;
    HP = 200;
    score = 1700;
    item = &Item::SILVER_COIN;
    items = 9;
    particle = {"WhiteDot", 200, 0.8, 1, &Effects::RED};
    plat = Platform{1.7, 60, true};
    dieSound = 21;
    dieSound2 = 196;
    hitSound = 20;
    disableRing = false;
    init(params);
}

void Dragonfly::pattern() {
    // The fans below come at c = 45, 55 and so on up to 95, six in each cycle of 180.
    const int c = p % 180;
    if (c == 10) startCharging(0.7, &Effects::RED);
    if (c == 30) targetNearestPlayer();
    if (c == 40) stopCharging();
    // Fans that shoot out fast and brake to 2 px a frame.
    if (c >= 40 && c <= 100 && p % 10 == 5) {
        kit::originAt(*this, 0, 85);
        bulletWave("RedDot", 2);
        const double a = getAngleToPlayer(targetPlayer);
        const BehaviorParams brake{2, 0.88};
        // Each higher difficulty adds a pair 6 degrees further out: three bullets reaching 6
        // degrees either way, five reaching 12 on Hard, seven reaching 18 on Heavenly.
        kit::fire(Bullets::redBall, a, 18, Bullets::slowdown, brake);
        kit::fire(Bullets::redBall, a + 6, 18, Bullets::slowdown, brake);
        kit::fire(Bullets::redBall, a - 6, 18, Bullets::slowdown, brake);
        makeSound(255);
        if (isHard()) {
            kit::fire(Bullets::redBall, a + 12, 18, Bullets::slowdown, brake);
            kit::fire(Bullets::redBall, a - 12, 18, Bullets::slowdown, brake);
        }
        if (isHell()) {
            kit::fire(Bullets::redBall, a + 18, 18, Bullets::slowdown, brake);
            kit::fire(Bullets::redBall, a - 18, 18, Bullets::slowdown, brake);
        }
    }
    // On Heavenly the interval is 5, and p = 5 fails the second test, so the spray starts at p =
    // 10.
    if (p % byDifficulty(25, 12, 5) == 0 && p > 5) {
        makeSound(252);
        for (const double side : {80, -80}) {
            const double dx = side + kit::random(-25, 25);
            kit::originAt(*this, dx, 40 + kit::random(-25, 25));
            bulletWave("RedDot", 1.5);
            kit::fire(Bullets::redGlow, kit::random(0, 360), 2.5);
            kit::fire(Bullets::redGlow, kit::random(0, 360), 2.5);
        }
    }
}

void Dragonfly::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) {
        // The dots start 2.5 off the aim, half of the 5 passed to both rings, and fly a little
        // slower than the long bullets.
        kit::ringFrom(Bullets::redDot, aim + 2.5, 5, 3.2);
        kit::ringFrom(Bullets::redLong, aim, 5, 3.4);
    }
    if (isHell()) kit::ringFrom(Bullets::redBall, aim, 10, 3);
    if (armature) armature->play("dead");
    deathWave("Wave", 1.8, 0.7);
    bulletWave("RedGlow", 10);
    kit::shake(4);
}

TORVASSE2_FOE_KIND(Dragonfly);
