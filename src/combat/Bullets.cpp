/*
 * Grows the parameter lists and supplies the stock behaviours, functions handed a bullet and its
 * list each frame that change its velocity, angle or position in place. Some write numbers back to
 * the list, so it holds state as well as settings. Steering ones adjust speedX and speedY
 * directly, while others change speed or angle and have the velocity derived again. Those that
 * fire call originAt before the volley helpers, and several that act once clear b.behavior to stop
 * running.
 */
#include "combat/Bullets.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "combat/Bullet.h"
#include "combat/Player.h"
#include "combat/Volley.h"
#include "core/Game.h"
#include "core/Graphics.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "platform/system/Random.h"
#include "platform/system/Trig.h"
#include "platform/tween/Juggler.h"

BehaviorParams::BehaviorParams(std::initializer_list<BehaviorParam> values) {
    for (const BehaviorParam& v : values)
        push(v);
}

// A value past the eighth is dropped without notice, which also cuts longer initializer lists
// short.
void BehaviorParams::push(BehaviorParam p) {
    if (size_ < CAPACITY) values_[size_++] = p;
}

void BehaviorParams::setNum(std::size_t k, double v) {
    // Must come before the loop, which writes without a bound of its own. With two values held,
    // setNum(4, v) appends number 0 at 2, 3 and 4, then overwrites 4, leaving a size of 5.
    if (k >= CAPACITY) return;
    while (size_ <= k)
        values_[size_++] = BehaviorParam();
    values_[k].setNum(v);
}

// ---------------------------------------------------------------------------------------------------
// Stock behaviours. Rates are per step and scaled by step x enemy speed; times compare with the
// bullet's age and are exclusive; a time of 0 means never.

using namespace kit;

namespace {

constexpr double DEG = std::numbers::pi / 180.0;

double stepScale() {
    return Level::inbetweenTime * Options::enemySpeed;
}

// Foe sounds are heard only with the foe-sound option.
void foeSound(int id) {
    if (Options::foeSounds) Main::playSound(id);
}

// The edges count as inside: a bullet at exactly x = 0 or x = Level::width has not left yet.
bool outsideField(const Bullet& b) {
    const double x = b.x(), y = b.y();
    return x > Level::width || x < 0 || y > Level::height || y < 0;
}

// The player a homing bullet steers toward: its target, else the nearest living player.
const Player* homingTarget(const Bullet& b) {
    if (b.targetPlayer) return b.targetPlayer;
    Level* level = Level::instance;
    if (!level) return nullptr;
    const Player* best = nullptr;
    double bestD2 = 0;
    for (const Player* pl : level->players) {
        if (!pl || pl->dead) continue;
        const double dx = pl->x() - b.x(), dy = pl->y() - b.y();
        const double d2 = dx * dx + dy * dy;
        // Squared distances order the same as real ones, so no root is taken. The strict
        // comparison keeps the earlier player in the list on a tie.
        if (!best || d2 < bestD2) best = pl, bestD2 = d2;
    }
    return best;
}

// Each axis is pushed by a fixed amount according to the side the target is on, whatever the
// distance. An axis already level with the target gets no push, and without a target the velocity
// stays as it is.
void steer(Bullet& b, const Player* target, double ax, double ay) {
    if (!target) return;
    const double s = stepScale();
    const double tx = target->x(), ty = target->y(), x = b.x(), y = b.y();
    if (x > tx)
        b.speedX -= ax * s;
    else if (x < tx)
        b.speedX += ax * s;
    if (y > ty)
        b.speedY -= ay * s;
    else if (y < ty)
        b.speedY += ay * s;
}

// The limit holds per axis, not for the length: with max 3 and enemy speed 1, a diagonal bullet
// can still move at about 4.24.
void clampSpeed(Bullet& b, double max) {
    const double m = max * Options::enemySpeed;
    b.speedX = std::clamp(b.speedX, -m, m);
    b.speedY = std::clamp(b.speedY, -m, m);
}

} // namespace

void Bullets::setXYspeed(Bullet& b) {
    b.velocityFromAngle();
}

// List: radius, degrees per unit of age, starting degrees, fly on without the parent, face the
// parent. The radius opens linearly until age 30: radius 60 at age 15 gives 30, and with 2 degrees
// per unit from 90 the bullet then sits at 120 degrees.
void Bullets::orbit(Bullet& b, BehaviorParams& p) {
    Entity* parent = b.parentEntity.get();
    if (parent && !parent->killed) {
        double r = p.num(0);
        if (b.age < 30) r = r * b.age / 30;
        const double a = b.age * p.num(1) + p.num(2);
        const auto sc = pf::trig::sinCos(a * DEG);
        b.setPosition(float(parent->x() + sc.cos * r), float(parent->y() + sc.sin * r));
        if (p.flag(4)) {
            // Facing the parent, so once the parent is gone the bullet flies on toward where it last was.
            b.angle = a + 180;
            b.rotate(0);
        }
        return;
    }
    // Reached once the parent is missing or killed. Clearing the behaviour makes the release
    // final; without the flag at 3 the bullet also stops and fades.
    b.behavior = nullptr;
    b.parentEntity.reset();
    if (!p.flag(3)) {
        b.speedX = b.speedY = 0;
        b.fadeAnimation();
    }
}

void Bullets::leafBomb(Bullet& b, BehaviorParams&) {
    steer(b, homingTarget(b), 0.05, 0.05);
    clampSpeed(b, 3);
    if (b.age > 120 && !b.dead) {
        // Read before firing and compared afterwards, so the ending is skipped if the bullet's
        // serial changed in between.
        const auto s = b.serial();
        originAt(b);
        ring(Bullets::bigLeaf, 18, 0, 20, 2);
        if (isHell()) ring(Bullets::leaf, 18, 10, 20, 2.5);
        if (b.serial() == s) b.explodeAnimation();
    }
}

void Bullets::plasmaFire(Bullet& b, BehaviorParams&) {
    if (!outsideField(b)) return;
    b.explodeAnimation();
    // Without this, a bullet still beyond the edge would fire its rings again on the next run.
    b.behavior = nullptr;
    foeSound(143);
    originAt(b);
    ring(Bullets::orangeWave, 12, 0, 30, 1.8);
    if (isHard()) ring(Bullets::orangeWave, 12, 10, 30, 1.8);
    if (isHell()) ring(Bullets::orangeWave, 12, 20, 30, 1.8);
}

void Bullets::swordBounce(Bullet& b, BehaviorParams&) {
    if (!outsideField(b)) return;
    b.angle = b.getAngleToPlayer();
    b.rotate(0);
    originAt(b);
    b.bulletWave("TopazSmall", 1.2);
    b.behavior = nullptr;
    foeSound(251);
}

// Reacts to the side edges alone. A draw of 0.5 gives 100 degrees at the right edge and 80 at the
// left, both tilted back toward the field.
void Bullets::icicleBounce(Bullet& b, BehaviorParams&) {
    const double x = b.x();
    if (x > Level::width)
        b.angle = 90 + 20 * pf::Random::next();
    else if (x < 0)
        b.angle = 90 - 20 * pf::Random::next();
    else
        return;
    b.rotate(0);
    originAt(b);
    b.bulletWave("CrystalSmall", 1.2);
    b.behavior = nullptr;
}

void Bullets::slowdown(Bullet& b, BehaviorParams& p) {
    const double min = p.num(0);
    // The factor at 1 is per whole step: 0.9 turns speed 3 into 2.7 at scale 1, but 2.85 at scale
    // 0.5. The floor below also lifts a bullet that started slower than the minimum.
    if (b.speed > min) b.speed *= 1 - (1 - p.num(1)) * stepScale();
    if (b.speed < min) b.speed = min;
    setXYspeed(b);
}

void Bullets::explode(Bullet& b, BehaviorParams& p) {
    const double time = p.num(0);
    if (time == 0 || b.age <= time || b.dead) return;
    const ProjectileType* type = p[1].type();
    const double step = p.num(2), speed = p.num(3);
    const auto s = b.serial();
    foeSound(248);
    originAt(b);
    // Whole degrees: a fractional step is cut at every addition. A step that cuts to no advance fires
    // once instead of looping for ever.
    if (type) wholeDegreeRing(*type, step, speed);
    if (b.serial() == s) b.explodeAnimation();
}

void Bullets::gravity(Bullet& b, BehaviorParams& p) {
    const double s = stepScale();
    b.speedX += p.num(0) * s;
    b.speedY += p.num(1) * s;
    // The cap has to be in the list: left out, it reads as 0 and holds both speeds at 0.
    clampSpeed(b, p.num(2));
}

void Bullets::chase(Bullet& b, BehaviorParams& p) {
    steer(b, homingTarget(b), p.num(0), p.num(1));
    clampSpeed(b, p.num(2));
    const double life = p.num(3);
    if (life != 0 && b.age > life && !b.dead) b.fadeAnimation();
}

void Bullets::doNothing(Bullet& b, BehaviorParams& p) {
    const double life = p.num(0);
    if (life != 0 && b.age > life && !b.dead) b.fadeAnimation();
}

void Bullets::speedBursts(Bullet& b, BehaviorParams& p) {
    b.speed *= 1 - 0.1 * stepScale();
    // tempInt counts the bursts, so with an interval of 60 and tempInt at 1 they come just after
    // ages 60, 120 and 180. The burst replaces the speed decayed above, and setXYspeed follows so
    // that the new speed and aim count this frame.
    if (b.age > p.num(1) * b.tempInt) {
        b.speed = p.num(2);
        ++b.tempInt;
        b.angle = b.getAngleToPlayer(b.targetPlayer);
    }
    setXYspeed(b);
    const double life = p.num(0);
    if (life != 0 && b.age > life && !b.dead) {
        const auto s = b.serial();
        if (isHell()) bulletExplosion(b, 6, Bullets::paleDot);
        if (b.serial() == s) b.fadeAnimation();
    }
}

void Bullets::bulletExplosion(Bullet& b, int count, const ProjectileType& type) {
    originAt(b);
    spread(type, count, 1.5, 2);
}

namespace {

// The aimed square bursts of explode2 and explode3: at every direction k, the square, then on Hard the
// first pair of rectangles, on Heavenly two more pairs.
struct SquareBurst {
    int sound;
    int directions;
    const ProjectileType& square;
    double squareSpeed;
    const ProjectileType& rect;
    double offsets[3];
    double speeds[3];
};

void squareBurst(Bullet& b, BehaviorParams& p, const SquareBurst& burst) {
    // Runs ahead of the time check, so vertical speed decays from the first frame, even with a
    // time of 0.
    b.speedY *= 1 - 0.05 * stepScale();
    const double time = p.num(0);
    if (time == 0 || b.age <= time || b.dead) return;
    const auto s = b.serial();
    foeSound(burst.sound);
    // Aimed once, so all directions share one base angle: 8 directions lie 45 degrees apart, 6 lie
    // 60 apart.
    const double a0 = aimAngle(b);
    originAt(b);
    const double turn = 360.0 / burst.directions;
    // Takes the first 0, 1 or 3 entries of offsets and speeds, which are matched by index.
    const std::size_t pairs = byDifficulty(0, 1, 3);
    for (int d = 0; d < burst.directions; ++d) {
        const double k = d * turn;
        fire(burst.square, a0 + k, burst.squareSpeed);
        fan(burst.rect, a0 + k, std::span(burst.offsets).first(pairs), std::span(burst.speeds).first(pairs));
    }
    if (b.serial() == s) b.explodeAnimation();
}

} // namespace

void Bullets::explode2(Bullet& b, BehaviorParams& p) {
    static const SquareBurst burst{
        248, 8, Bullets::yellowSquare, 2.1, Bullets::yellowRectangle, {1, 2, 3}, {2, 1.9, 1.8}};
    squareBurst(b, p, burst);
}

void Bullets::explode3(Bullet& b, BehaviorParams& p) {
    static const SquareBurst burst{
        246, 6, Bullets::redSquare, 2.5, Bullets::redRectangle, {2, 4, 6}, {2.2, 1.9, 1.7}};
    squareBurst(b, p, burst);
}

void Bullets::sway(Bullet& b, BehaviorParams& p) {
    // Added to the position, leaving speedX alone. The 90 starts the sine at -1: with a rate of 1
    // and a positive width the bullet drifts left first, pauses at age 30, moves right fastest at
    // 60, and repeats every 120.
    const double d = pf::trig::sin((b.age * p.num(0) + 90) * std::numbers::pi / 60) * p.num(1) * stepScale();
    b.setX(float(b.x() + d));
}

void Bullets::swayY(Bullet& b, BehaviorParams& p) {
    const double d = pf::trig::sin((b.age * p.num(0) + 90) * std::numbers::pi / 60) * p.num(1) * stepScale();
    b.setY(float(b.y() + d));
}

void Bullets::curve(Bullet& b, BehaviorParams& p) {
    b.rotate(p.num(0));
}

void Bullets::curveOut(Bullet& b, BehaviorParams& p) {
    // The turn rate is kept in the list between frames. It is not stopped at zero: 3 falling by
    // 0.1 per step reaches 0 after 30 steps, then the curve bends the other way until the end age.
    p.setNum(0, p.num(0) - p.num(1) * stepScale());
    b.rotate(p.num(0));
    if (b.age >= p.num(2)) b.behavior = nullptr;
}

void Bullets::whirlpool(Bullet& b, BehaviorParams& p) {
    p.setNum(0, p.num(0) - p.num(1) * stepScale());
    b.rotate(p.num(0));
    if (b.age >= p.num(2)) {
        b.behavior = nullptr;
        b.speed *= 0.6;
        b.rotate(360 * pf::Random::next());
    }
}

// Three phases split by the time at 2. With 60, speed decays by 7% a step through age 30, loses a
// fixed amount through age 60 with no floor, then climbs to the cap at 3.
void Bullets::sCurve(Bullet& b, BehaviorParams& p) {
    const double s = stepScale();
    const double time = p.num(2);
    if (b.age > time) {
        b.speed = std::min(b.speed + p.num(1) * s, p.num(3));
    } else if (b.age > time / 2) {
        b.speed -= p.num(0) * s;
    } else {
        b.speed *= 1 - 0.07 * s;
    }
    setXYspeed(b);
}

// List: unused 0, split age, speed of halves that split again, splits left, half angle, speed of
// the last halves. With 2 splits left, the first makes two bullets carrying 1, and each of those
// fires two plain ones, four in total.
void Bullets::splitInTwo(Bullet& b, BehaviorParams& p) {
    b.speed *= 1 - 0.1 * stepScale();
    if (b.age > p.num(1) && p.num(3) > 0) {
        p.setNum(3, p.num(3) - 1);
        originAt(b);
        const ProjectileType& type = *b.type;
        const double angle = b.angle, half = p.num(4);
        const auto s = b.serial();
        if (p.num(3) == 0) {
            fire(type, angle + half, p.num(5));
            fire(type, angle - half, p.num(5));
        } else {
            const BehaviorParams copy = p; // each half carries the list as it now stands
            fire(type, angle + half, p.num(2), &Bullets::splitInTwo, copy);
            fire(type, angle - half, p.num(2), &Bullets::splitInTwo, copy);
        }
        if (b.serial() != s) return;
        // Set after the copy was taken, or the halves would inherit an age they never reach. It
        // keeps this bullet from splitting twice.
        p.setNum(1, std::numeric_limits<double>::infinity());
        if (!b.dead) {
            foeSound(252);
            b.fadeAnimation();
            b.behavior = nullptr;
        }
    }
    setXYspeed(b);
}

void Bullets::wallBounceOnce(Bullet& b, BehaviorParams& p) {
    const std::string_view graphic = p[0].text();
    if (b.x() > Level::width || b.x() < 0) {
        // Mirrors the horizontal part: 30 becomes 150. The check below negates the angle to mirror
        // the vertical part, and both run in a corner, giving -150 and two waves.
        b.angle = 180 - b.angle;
        b.rotate(0);
        originAt(b);
        b.bulletWave(graphic, 1);
        b.behavior = nullptr;
        foeSound(251);
    }
    if (b.y() < 0 || b.y() > Level::height) {
        b.angle = -b.angle;
        b.rotate(0);
        originAt(b);
        b.bulletWave(graphic, 1);
        b.behavior = nullptr;
        foeSound(251);
    }
}
