/*
 * Meteors that shoot from random points of their rim and break into smaller ones. The three large
 * kinds share rimShot, split and the static helpers of MeteorHuge, and differ in their numbers. A
 * death runs through split, which calls spawnMeteor once for each listed size, and the new piece
 * then flies in bullet mode by its own pattern. A piece is smaller than the meteor it came from,
 * so the chain ends at the tiny one, which spawns nothing. The bullet origin and the manual
 * formation point are shared, and spawnMeteor moves both.
 */
#include "Foes/Meteors.h"
#include "platform/system/Trig.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

namespace {

// Angles are held in degrees here, while the trig functions take radians.
constexpr double DEG = std::numbers::pi / 180;

// One bullet from a random point of the rim, flying straight out.
void rimShot(Foe& meteor) {
    Foe::makeSound(252);
    // One angle picks both the point on the rim and the heading, which is what makes the shot
    // leave straight outward.
    const double theta = kit::random(0, 360);
    Bullet::setOrigin(meteor.x() + meteor.radius * pf::trig::cos(theta * DEG),
                      meteor.y() + meteor.radius * pf::trig::sin(theta * DEG));
    kit::fire(Bullets::paleDot, theta, 2 + kit::random(0, 1));
    meteor.bulletWave("PaleDot", 1.6);
}

// Filled by position, and the Heavenly list stands before the Hard one, so take care when editing
// a call. The lists do not own their elements: a Split is good for the call it is written in and
// must not be stored.
struct Split {
    int burst, hardBurst, hellBurst;
    std::initializer_list<int> pieces, hellPieces, hardPieces;
    double ringScale, ringTime, flash, shake;
};

// The burst, the pieces in their order, the ring, the flash on the last piece's birth point, the shake.
void split(Foe& meteor, const Split& s) {
    // Bursts add up with the difficulty: the huge meteor passes 22, 16 and 20, which makes 22 on
    // Normal, 38 on Hard and 58 on Heavenly.
    meteor.bulletExplosion(s.burst, Bullets::paleStar);
    if (isHard()) meteor.bulletExplosion(s.hardBurst, Bullets::paleStar);
    if (isHell()) meteor.bulletExplosion(s.hellBurst, Bullets::paleStar);
    for (int size : s.pieces)
        MeteorHuge::spawnMeteor(meteor, size);
    // The extra pieces add up as well: the huge meteor leaves 8 on Normal, 11 on Hard and 13 on
    // Heavenly.
    if (isHell())
        for (int size : s.hellPieces)
            MeteorHuge::spawnMeteor(meteor, size);
    if (isHard())
        for (int size : s.hardPieces)
            MeteorHuge::spawnMeteor(meteor, size);
    meteor.deathWave("FireWave", s.ringScale, s.ringTime);
    // This has to follow the pieces, as the flash is drawn at the origin that the last spawnMeteor
    // call left behind.
    meteor.bulletWave("TopazSmall", s.flash);
    kit::shake(s.shake);
}

} // namespace

// ---- MeteorHuge and the shared operations ----

MeteorHuge::MeteorHuge(SpawnParams params) {
    graphic = "!Armatures/MeteorHuge";
    radius = 85;
    HP = 150;
    score = 1200;
    item = &Item::GOLD_COIN;
    items = 3;
    particle = {"PaleStar", 500, 1.2, 1, &Effects::SANDY, true};
    plat = Platform{2.2, 90, true};
    dieSound = 23;
    hitSound = 24;
    armY = -7;
    init(params);
    // Ticks between shots on Normal, Hard and Heavenly. The patterns divide by it, so it must not
    // be 0.
    d = byDifficulty(7, 4, 2);
}

void MeteorHuge::MeteorBounce(Foe& foe, bool bounce) {
    if (!foe.bulletMode || !bounce) return;
    const double w = kit::FIELD_WIDTH, h = kit::FIELD_HEIGHT, ring = foe.radius / 50;
    // The position is put back on the edge before the speed is reversed. Left outside, the meteor
    // could meet the same test on the next tick and be turned outward again. The axes are tested
    // apart, so a corner reverses both and makes two rings.
    if (foe.x() > w) {
        foe.setX(float(w));
        foe.speedX = -foe.speedX;
        foe.deathWave("FireWave", ring, 0.7);
    }
    if (foe.x() < 0) {
        foe.setX(0);
        foe.speedX = -foe.speedX;
        foe.deathWave("FireWave", ring, 0.7);
    }
    if (foe.y() > h) {
        foe.setY(float(h));
        foe.speedY = -foe.speedY;
        foe.deathWave("FireWave", ring, 0.7);
    }
    if (foe.y() < 0) {
        foe.setY(0);
        foe.speedY = -foe.speedY;
        foe.deathWave("FireWave", ring, 0.7);
    }
}

void MeteorHuge::spawnMeteor(Foe& meteor, int size) {
    const double theta = kit::random(0, 360);
    const double px = meteor.x() + meteor.radius * pf::trig::cos(theta * DEG);
    const double py = meteor.y() + meteor.radius * pf::trig::sin(theta * DEG);
    Bullet::setOrigin(px, py);
    // Set before the spawn, so that the piece is born on the rim point.
    Formations::setManual(px, py);
    const SpawnParams params{.bullet = true};
    Foe* piece = nullptr;
    double v = 0;
    switch (size) {
    // Smaller pieces fly faster: 1 to 2 for size 4, rising by 0.5 a size to 2.5 to 3.5 for size 1.
    case 4:
        piece = Foe::spawn<MeteorBig>(params);
        v = 1 + kit::random(0, 1);
        break;
    case 3:
        piece = Foe::spawn<MeteorMedium>(params);
        v = 1.5 + kit::random(0, 1);
        break;
    case 2:
        piece = Foe::spawn<MeteorSmall>(params);
        v = 2 + kit::random(0, 1);
        break;
    case 1:
        piece = Foe::spawn<MeteorTiny>(params);
        v = 2.5 + kit::random(0, 1);
        break;
    default:
        return;
    }
    // A spawn can yield nothing, and the piece is then simply left out.
    if (!piece) return;
    piece->sendToBack();
    piece->speed = v;
    // The heading is the angle of the rim point: at 90 degrees and v = 2 the piece gets speedX 0
    // and speedY 2.
    piece->speedX = v * pf::trig::cos(theta * DEG);
    piece->speedY = v * pf::trig::sin(theta * DEG);
}

void MeteorHuge::pattern() {
    // Rebounding comes first, so a shot on the same tick starts from the corrected position.
    MeteorBounce(*this);
    if (p % d == 0) rimShot(*this);
}

void MeteorHuge::onDeath() {
    split(*this, {22, 16, 20, {4, 3, 3, 2, 2, 1, 1, 1}, {4, 1}, {1, 2, 2}, 1.8, 0.8, 8, 7});
}

TORVASSE2_FOE_KIND(MeteorHuge);

// ---- MeteorBig ----

MeteorBig::MeteorBig(SpawnParams params) {
    graphic = "!Armatures/MeteorBig";
    radius = 45;
    HP = 50;
    score = 500;
    item = &Item::GOLD_COIN;
    items = 2;
    particle = {"PaleStar", 100, 0.9, 1, &Effects::SANDY, true};
    plat = Platform{1.5, 50, true};
    dieSound = 14;
    hitSound = 25;
    init(params);
    d = byDifficulty(18, 11, 6);
}

void MeteorBig::pattern() {
    MeteorHuge::MeteorBounce(*this);
    if (p % d == 0) rimShot(*this);
}

void MeteorBig::onDeath() { split(*this, {10, 8, 10, {3, 2, 1}, {1, 1}, {2}, 1.1, 0.6, 5.5, 4}); }

TORVASSE2_FOE_KIND(MeteorBig);

// ---- MeteorMedium ----

MeteorMedium::MeteorMedium(SpawnParams params) {
    graphic = "!Armatures/MeteorMedium";
    radius = 30;
    HP = 25;
    score = 250;
    item = &Item::GOLD_COIN;
    items = 1;
    particle = {"PaleStar", 50, 0.8, 1, &Effects::SANDY, true};
    plat = Platform{1.1, 30, true};
    dieSound = 14;
    hitSound = 25;
    init(params);
    d = byDifficulty(36, 22, 12);
}

void MeteorMedium::pattern() {
    MeteorHuge::MeteorBounce(*this);
    if (p % d == 0) rimShot(*this);
}

void MeteorMedium::onDeath() { split(*this, {5, 4, 6, {2, 1}, {2}, {1}, 0.9, 0.5, 4, 2}); }

TORVASSE2_FOE_KIND(MeteorMedium);

// ---- the unscored pieces ----

MeteorSmall::MeteorSmall(SpawnParams params) {
    graphic = "!Armatures/MeteorSmall";
    radius = 22;
    // This is separate from radius, which still places the pieces and stays at 22.
    collisionRadius = 0;
    HP = 12;
    score = 0;
    particle = {"PaleStar", 30, 0.7, 1, &Effects::SANDY, true};
    plat = Platform{0.8, 25, true};
    dieSound = 25;
    hitSound = 25;
    init(params);
}

// Unlike the larger pieces it neither fires nor rebounds: a split flies straight on until it leaves.
void MeteorSmall::pattern() {}

void MeteorSmall::onDeath() {
    bulletExplosion(2, Bullets::paleStar);
    if (isHard()) bulletExplosion(2, Bullets::paleStar);
    // Heavenly brings the burst to 6 stars, against 2 on Normal and 4 on Hard, and is the one
    // difficulty where a small meteor still splits.
    if (isHell()) {
        bulletExplosion(2, Bullets::paleStar);
        MeteorHuge::spawnMeteor(*this, 1);
        MeteorHuge::spawnMeteor(*this, 1);
    }
    deathWave("FireWave", 0.7, 0.4);
    bulletWave("TopazSmall", 3);
}

TORVASSE2_FOE_KIND(MeteorSmall);

MeteorTiny::MeteorTiny(SpawnParams params) {
    graphic = "!Armatures/MeteorTiny";
    radius = 12;
    collisionRadius = 0;
    HP = 4;
    score = 0;
    particle = {"PaleStar", 15, 0.6, 1, &Effects::SANDY, true};
    plat = Platform{0.6, 14, true};
    dieSound = 25;
    hitSound = 25;
    init(params);
}

// With bounce off the call returns at once, so the piece keeps its course.
void MeteorTiny::pattern() { MeteorHuge::MeteorBounce(*this, false); }

void MeteorTiny::onDeath() {
    bulletExplosion(1, Bullets::paleStar);
    if (isHard()) bulletExplosion(1, Bullets::paleStar);
    if (isHell()) bulletExplosion(1, Bullets::paleStar);
    deathWave("FireWave", 0.6, 0.3);
    bulletWave("TopazSmall", 2.5);
}

TORVASSE2_FOE_KIND(MeteorTiny);
