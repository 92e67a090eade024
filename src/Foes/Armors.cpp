/*
 * Four armoured foes that shoot on named frames of their animation, not on a tick pattern. Each
 * constructor sets the stats, calls init() and registers shoot(), which drops events while the foe
 * is inactive and turns the event's name into calls that set the shared bullet origin before they
 * aim, fire or flash. The gold and demon armors give their huge balls a static shatter() behavior
 * that bursts them once they leave the field. On death, two shared helpers cover the fall, wave
 * and flash, one for the knights and one for the big armors.
 */
#include "Foes/Armors.h"

#include "platform/system/Trig.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

namespace {

// Degrees to radians, for the trig calls; the bullet angles in this code stay in degrees.
constexpr double DEG = 3.14159265358979323846 / 180;

// The knights' end: a burst from the centre on the upper difficulties, then the fall, the ring and the
// flash where the last volley left the origin (10 px above the centre when nothing was fired).
void knightDeath(Foe& knight, const ProjectileType& burst) {
    kit::originAt(knight, 0, -10);
    if (isHard()) knight.bulletExplosion(33, burst);
    if (isHell()) knight.bulletExplosion(33, burst);
    if (knight.armature) knight.armature->play("dead");
    knight.deathWave("Wave", 1.3, 0.5);
    knight.bulletWave("YellowDot", 6);
}

// What the gold and demon armors share at death: the fall, the ring, the flash and a heavy shake.
void bigArmorFall(Foe& armor, std::string_view ring, std::string_view flash) {
    // Sets no origin of its own, so the caller has to place it first, as both onDeath() methods
    // do.
    if (armor.armature) armor.armature->play("dead");
    armor.deathWave(ring, 1.6, 0.7);
    armor.bulletWave(flash, 11);
    kit::shake(6);
}

// A huge ball's burst at the edge: it explodes where it is and stops behaving.
void burstAtEdge(Bullet& b, int sound) {
    // The origin is taken from the ball, so whatever the caller fires next comes out of the burst.
    kit::originAt(b);
    b.explodeAnimation();
    // Without this the ball, still off the field, would meet the edge test again and burst a
    // second time.
    b.behavior = nullptr;
    Foe::makeSound(sound);
}

} // namespace

// ---- ArmorTriangle ----

ArmorTriangle::ArmorTriangle(SpawnParams params) {
    graphic = "!Armatures/KnightTriangle";
    radius = 38;
    HP = 65;
    score = 800;
    item = &Item::GOLD_COIN;
    items = 2;
    particle = {"YellowTriangle", 120, 0.9, 0.7, &Effects::YELLOW, true};
    plat = Platform{1, 50};
    dieSound = 173;
    hitSound = 168;
    init(params);
    registerShoot(&ArmorTriangle::shoot);
}

void ArmorTriangle::shoot(const FrameEvent& event) {
    if (!active) return;
    double dx = 0;
    if (event.name == "shoot1")
        dx = 33;
    else if (event.name == "shoot2")
        dx = -33;
    else
        return;
    pew(dx, 2);
    if (isHard()) pew(dx, 1);
    if (isHell()) pew(dx, 3);
}

void ArmorTriangle::pew(double dx, double speed) {
    makeSound(249);
    kit::originAt(*this, dx, -33);
    bulletWave("YellowDot", 3);
    // The target is chosen before the shot because the aim reads targetPlayer; the same value is
    // then handed to the carrier, so it chases the player it was aimed at.
    targetNearestPlayer();
    // The slower the carrier, the closer to the aim: 30 degrees off at speed 2, on it at 1, 60 off at 3.
    Bullet& carrier = kit::fire(Bullets::emptyBulletBig, getAngleToPlayer(targetPlayer) + 30 * speed - 30, speed,
                                Bullets::chase, {0.07, 0.07, 3, 180});
    carrier.targetPlayer = targetPlayer;
    const double r = byDifficulty(6, 8, 11);
    // Three balls start 120 degrees apart, evenly spaced round the carrier.
    for (double start : {0, 120, 240})
        kit::orbiter(carrier, Bullets::yellowBall, 0, 0, {r, 2, start});
}

void ArmorTriangle::onDeath() { knightDeath(*this, Bullets::yellowTriangle); }

TORVASSE2_FOE_KIND(ArmorTriangle);

// ---- ArmorCircle ----

ArmorCircle::ArmorCircle(SpawnParams params) {
    graphic = "!Armatures/KnightCircle";
    radius = 38;
    HP = 65;
    score = 800;
    item = &Item::GOLD_COIN;
    items = 2;
    particle = {"WhiteDot", 120, 0.9, 0.7, &Effects::YELLOW};
    plat = Platform{1, 50};
    dieSound = 172;
    hitSound = 168;
    init(params);
    registerShoot(&ArmorCircle::shoot);
}

void ArmorCircle::shoot(const FrameEvent& event) {
    if (!active || event.name != "shoot1") return;
    pew();
}

void ArmorCircle::pew() {
    makeSound(246);
    const double R = byDifficulty(52, 65, 80);
    const double s = byDifficulty(30, 20, 10);
    kit::originAt(*this);
    kit::fire(Bullets::yellowBall, getAngleToPlayer(), 3);
    bulletWave("YellowDot", 2.5);
    // The step s sets how many dots make up the circle: 30 gives 12 (k from 0 to 11, the last at
    // 330 degrees), 20 gives 18 and 10 gives 36. It has to stay above zero, or the loop never
    // ends.
    for (int k = 0; k * s < 360; ++k) {
        const double theta = k * s * DEG;
        // With y growing downward, k = 3 at a step of 30 is 90 degrees and lies R px straight
        // below the centre.
        Bullet::setOrigin(x() + R * pf::trig::cos(theta), y() + R * pf::trig::sin(theta));
        // The aim is taken afresh from each dot's own place, so the dots close in on the player
        // instead of flying side by side as a fixed circle.
        kit::fire(Bullets::yellowDot, getAngleToPlayer(), 3);
        bulletWave("YellowDot", 1.2);
    }
}

void ArmorCircle::onDeath() { knightDeath(*this, Bullets::yellowDot); }

TORVASSE2_FOE_KIND(ArmorCircle);

// ---- ArmorGold ----

ArmorGold::ArmorGold(SpawnParams params) {
    graphic = "!Armatures/ArmorKnight";
    radius = 58;
    HP = 220;
    score = 2500;
    item = &Item::GOLD_COIN;
    items = 6;
    particle = {"YellowBall", 400, 1.1, 0.7, &Effects::YELLOW, true};
    plat = Platform{1.3, 70};
    dieSound = 157;
    hitSound = 167;
    disableRing = false;
    init(params);
    registerShoot(&ArmorGold::shoot);
}

void ArmorGold::shoot(const FrameEvent& event) {
    if (!active) return;
    if (event.name == "shoot1") {
        // Both hands at once, their balls swaying as mirror images.
        pew(45, 3);
        // Both the offset and the amplitude change sign, which makes the left ball's sway the
        // mirror of the right one's.
        pew(-45, -3);
    } else if (event.name == "shoot2") {
        kit::originAt(*this, 0, 45);
        bulletWave("YellowDot", 2);
        makeSound(252);
        kit::spread(Bullets::yellowDot, 3);
        if (isHard()) kit::spread(Bullets::yellowDot, 3);
        if (isHell()) kit::spread(Bullets::yellowDot, 6);
    }
}

void ArmorGold::pew(double dx, double amplitude) {
    makeSound(255);
    kit::originAt(*this, dx, 50);
    bulletWave("YellowBall", 2);
    // The amplitude travels with the ball as its only parameter, and shatter() reads it back as
    // p.num(0).
    kit::fire(Bullets::yellowHuge, 90 + kit::random(-10, 10), 4, &ArmorGold::shatter, {amplitude});
}

void ArmorGold::shatter(Bullet& b, BehaviorParams& p) {
    // sway() takes the amplitude as its second parameter, so the list is rebuilt here: the left
    // hand's ball passes {1, -3}. The ball is moved first and tested against the edge afterwards.
    BehaviorParams sway{1, p.num(0)};
    Bullets::sway(b, sway);
    if (!kit::offField(b.x(), b.y())) return;
    burstAtEdge(b, 255);
    // On normal the count is 0, so the ball bursts without throwing anything; Hard throws 4 balls
    // and Heavenly 6.
    const int g = byDifficulty(0, 4, 6);
    kit::scatter(Bullets::yellowBall, g, -180, 180, 2, 2, Bullets::gravity, {0, 0.05, 4});
}

void ArmorGold::onDeath() {
    // This origin, 10 px above the centre, serves both the fan and the flash in bigArmorFall().
    kit::originAt(*this, 0, -10);
    // An upward fan that falls back; Heavenly's is twice Hard's, not added to it.
    const int n = byDifficulty(0, 15, 30);
    kit::scatter(Bullets::yellowBall, n, -130, 80, 0, 4, Bullets::gravity, {0, 0.05, 4});
    bigArmorFall(*this, "Wave", "YellowDot");
}

TORVASSE2_FOE_KIND(ArmorGold);

// ---- ArmorDemon ----

ArmorDemon::ArmorDemon(SpawnParams params) {
    graphic = "!Armatures/ArmorDemon";
    radius = 58;
    HP = 220;
    score = 2500;
    item = &Item::GOLD_COIN;
    items = 6;
    particle = {"RedBall", 400, 1.1, 0.7, &Effects::FIERY, true};
    plat = Platform{1.3, 70};
    dieSound = 156;
    hitSound = 167;
    disableRing = false;
    init(params);
    registerShoot(&ArmorDemon::shoot);
}

void ArmorDemon::shoot(const FrameEvent& event) {
    if (!active) return;
    if (event.name == "shoot1")
        pew(50);
    else if (event.name == "shoot2")
        pew(-50);
}

void ArmorDemon::pew(double dx) {
    makeSound(143);
    kit::originAt(*this, dx, 55);
    bulletWave("OrangeBall", 2);
    kit::fire(Bullets::orangeHuge, 90 + kit::random(-10, 10), 4, &ArmorDemon::shatter);
    g = byDifficulty(2, 6, 12);
    // The dots leave from the same hand as the huge ball, since the origin has not moved: 2 on
    // normal, 6 on Hard, 12 on Heavenly.
    kit::spread(Bullets::orangeDot, g, 1.5, 1);
}

void ArmorDemon::shatter(Bullet& b, BehaviorParams&) {
    // Unlike the gold armor's ball, this one gets no sway; the behavior only waits for the edge.
    if (!kit::offField(b.x(), b.y())) return;
    burstAtEdge(b, 143);
    // The count is 0 on normal, so there the ball just explodes.
    kit::spread(Bullets::orangeWave, byDifficulty(0, 4, 6), 1.2, 0.5);
}

void ArmorDemon::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) {
        // 18 bullets 20 degrees apart make a full circle. Balls and dots share their directions,
        // and the dots at 3.2 draw ahead of the balls at 3.
        kit::ring(Bullets::orangeBall, 18, a, 20, 3);
        kit::ring(Bullets::orangeDot, 18, a, 20, 3.2);
    }
    if (isHell()) {
        // Turned by 15 degrees, these fly between the directions of the rings above, 5 degrees
        // short of the next one. Here the balls are the faster, 3.3 against 3.1.
        kit::ring(Bullets::orangeBall, 18, a + 15, 20, 3.3);
        kit::ring(Bullets::orangeDot, 18, a + 15, 20, 3.1);
    }
    bigArmorFall(*this, "FireWave", "OrangeDot");
}

TORVASSE2_FOE_KIND(ArmorDemon);
