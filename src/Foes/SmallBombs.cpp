/*
 * Builds seven bombs on one base: fields sets what they share before init, and hideBody opens
 * every onDeath, ahead of the bullets and waves left behind. The small bombs reach their per-tick
 * work through SmallBomb::pattern, which checks the height first and then calls tick; only the
 * missile puts anything there. The two medium bombs override pattern directly, so that height
 * check does not apply to them.
 */
#include "Foes/SmallBombs.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

namespace {

// A mine: a bullet left standing where it is made, fading once its age passes `fade` frame units.
void mine(const ProjectileType& type, double fade) { kit::fire(type, 0, 0, Bullets::doNothing, {fade}); }

} // namespace

void Bomb::fields(const char* armature, double size, const EffectColor& colour, int particles) {
    graphic = armature;
    radius = size;
    HP = size;
    score = 0;
    // The particle settings receive the colour's address, so the argument has to outlive the bomb.
    // The constructors here pass Effects constants; a temporary would be left dangling.
    particle = {"WhiteDot", particles, 0.7, 0.5, &colour};
    plat = Platform{0.5, 40, true};
    dieSound = 40;
    hitSound = 22;
}

void Bomb::hideBody() {
    if (armatureSprite) armatureSprite->setVisible(false);
}

void SmallBomb::pattern() {
    // 9999 is far above the 16 that the small bombs here get from fields, so one hit is enough.
    // Going through hit keeps a single way to die for shots and for the bottom of the field.
    if (y() >= kit::FIELD_HEIGHT - 30) hit(9999);
    tick();
}

// ---- BombC ----

BombC::BombC(SpawnParams params) {
    fields("!Armatures/BombC", 16, Effects::FIERY, 60);
    init(params);
}

void BombC::onDeath() {
    hideBody();
    // Eight fixed directions, 45 degrees apart and not aimed. The speeds in one direction differ,
    // so the rectangles string out into a line; where both tests hold they run from 2 to 4.5 in
    // steps of 0.5, 48 bullets in all.
    for (int a = 0; a < 360; a += 45) {
        kit::originAt(*this);
        kit::fire(Bullets::redRectangle, a, 2);
        kit::fire(Bullets::redRectangle, a, 3.5);
        if (isHard()) {
            kit::fire(Bullets::redRectangle, a, 2.5);
            kit::fire(Bullets::redRectangle, a, 3);
        }
        if (isHell()) {
            kit::fire(Bullets::redRectangle, a, 4);
            kit::fire(Bullets::redRectangle, a, 4.5);
        }
    }
    deathWave("FireWave", 1, 0.5);
    bulletWave("OrangeDot", 6);
}

// ---- BombO ----

BombO::BombO(SpawnParams params) {
    fields("!Armatures/BombO", 16, Effects::FIERY, 60);
    init(params);
}

void BombO::onDeath() {
    hideBody();
    kit::originAt(*this);
    // The balls all fall straight down, at 1, 2 or 3, so extra ones form a column instead of a
    // spread. The harder the difficulty, the longer they stay.
    const double fade = byDifficulty(240, 300, 999);
    kit::fire(Bullets::orangeHuge, 90, 2, Bullets::doNothing, {fade});
    if (isHard()) kit::fire(Bullets::orangeHuge, 90, 1, Bullets::doNothing, {fade});
    if (isHell()) kit::fire(Bullets::orangeHuge, 90, 3, Bullets::doNothing, {fade});
    deathWave("FireWave", 1, 0.5);
    bulletWave("OrangeDot", 8);
}

// ---- BombMissile ----

BombMissile::BombMissile(SpawnParams params) {
    fields("!Armatures/Missile", 16, Effects::FIERY, 60);
    init(params);
}

void BombMissile::tick() {
    kit::originAt(*this, 0, -10);
    // On the lowest difficulty neither part holds and the missile leaves no trail. Remainder 15
    // falls halfway between two zeros, so where both parts hold the gap between mines shrinks from
    // 30 to 15.
    const bool dot = (isHard() && p % 30 == 0) || (isHell() && p % 30 == 15);
    if (!dot) return;
    makeSound(258);
    mine(Bullets::orangeDot, 120);
    bulletWave("OrangeDot", 1.5);
}

void BombMissile::onDeath() {
    hideBody();
    kit::originAt(*this);
    kit::fire(Bullets::orangeGiga, 0, 0, Bullets::doNothing, {byDifficulty(250.0, 320.0, 600.0)});
    deathWave("FireWave", 1.3, 0.5);
    deathWave("YellowWave", 1.5, 1);
    bulletWave("OrangeDot", 8);
}

// ---- BombX ----

BombX::BombX(SpawnParams params) {
    fields("!Armatures/BombX", 16, Effects::YELLOW, 60);
    init(params);
}

void BombX::onDeath() {
    hideBody();
    kit::originAt(*this, 0, -10);
    const double a = getAngleToPlayer();
    const int n = byDifficulty(2, 4, 6);
    // The aim is taken once and turned by 90 for each spoke, so one arm points at the player.
    // Dividing by 2.0 keeps the halves: k = 0, 1, 2 gives speeds 2, 2.5, 3, where integer division
    // would make pairs of balls overlap. The totals are 8, 16 or 24 balls.
    for (int spoke = 0; spoke < 4; ++spoke)
        for (int k = 0; k < n; ++k)
            kit::fire(Bullets::yellowBall, a + 90 * spoke, 2 + k / 2.0);
    deathWave("FireWave", 1, 0.5);
    bulletWave("YellowDot", 6);
}

// ---- BombT ----

BombT::BombT(SpawnParams params) {
    fields("!Armatures/BombT", 16, Effects::YELLOW, 60);
    init(params);
}

void BombT::onDeath() {
    hideBody();
    kit::originAt(*this, 0, -10);
    kit::scatter(Bullets::yellowTriangle, byDifficulty(6, 10, 15), 0, 360, 1, 3, Bullets::gravity, {0, 0.05, 4});
    deathWave("FireWave", 1, 0.5);
    bulletWave("YellowDot", 5);
}

// ---- the medium bombs ----

BombMediumSteel::BombMediumSteel(SpawnParams params) {
    fields("!Armatures/BombSteelSmall", 20, Effects::RED, 100);
    init(params);
}

void BombMediumSteel::pattern() {
    if (p % 3 != 0) return;
    makeSound(258);
    kit::originAt(*this, 0, -10);
    bulletWave("RedDot", 1.5);
    // The interval between mines is 3 on every difficulty; only the fade changes, so a harder
    // setting makes the trail longer, not denser.
    mine(Bullets::redSquare, byDifficulty(60, 120, 180));
}

void BombMediumSteel::onDeath() {
    hideBody();
    kit::originAt(*this);
    if (isHard()) bulletExplosion(10, Bullets::redTriangle);
    if (isHell()) bulletExplosion(10, Bullets::redTriangle);
    deathWave("FireWave", 1.4, 0.6);
    bulletWave("RedDot", 7);
}

BombMediumCopper::BombMediumCopper(SpawnParams params) {
    fields("!Armatures/BombCopperSmall", 20, Effects::YELLOW, 100);
    init(params);
}

void BombMediumCopper::pattern() {
    // Any divisor used here must be above 10, or the remainder 10 could never occur and the bomb
    // would stop firing. With 15 the shots fall at p = 10, 25, 40.
    if (p % byDifficulty(45, 30, 15) != 10) return;
    makeSound(258);
    kit::originAt(*this, 0, -10);
    bulletWave("YellowDot", 1.8);
    kit::fire(Bullets::yellowDot, 0, 1, Bullets::doNothing, {120});
    kit::fire(Bullets::yellowDot, 180, 1, Bullets::doNothing, {120});
}

void BombMediumCopper::onDeath() {
    hideBody();
    kit::originAt(*this);
    if (isHard()) bulletExplosion(15, Bullets::yellowDot);
    if (isHell()) bulletExplosion(15, Bullets::yellowDot);
    deathWave("FireWave", 1.4, 0.6);
    bulletWave("YellowDot", 7);
}

TORVASSE2_FOE_KIND(BombC);
TORVASSE2_FOE_KIND(BombO);
TORVASSE2_FOE_KIND(BombMissile);
TORVASSE2_FOE_KIND(BombX);
TORVASSE2_FOE_KIND(BombT);
TORVASSE2_FOE_KIND(BombMediumSteel);
TORVASSE2_FOE_KIND(BombMediumCopper);
