/*
 * Gives four foes the same kind of attack: on one step of a fixed cycle, pattern() fires a single
 * carrier toward the player and hangs orbiting dots on the bullet reference it gets back. The
 * figure comes from the orbit radii, turning rates and start angles, and higher difficulties add
 * dots to it rather than more carriers. The death bursts add aimed rings on Hard and Heavenly, and
 * no bullets on Normal.
 */
#include "Foes/Beetles.h"

using kit::isHard;
using kit::isHell;

namespace {

// An orbiter (radius, degrees per frame, start angle) round the carrier.
struct Orbit {
    double r, w, f;
};

// Binds one orbiter to the carrier per entry, so a figure can be written as a plain table and
// called again on the same carrier to extend it.
void orbitAll(Bullet& carrier, const ProjectileType& type, std::initializer_list<Orbit> figure) {
    for (const Orbit& o : figure) kit::orbiter(carrier, type, 0, 0, {o.r, o.w, o.f});
}

// The red and black beetles' death: two offset rings of long shots on the upper difficulties.
void redLongRings(Foe& foe) {
    kit::originAt(foe);
    const double aim = foe.getAngleToPlayer();
    // Hard fires 12 shots 30 degrees apart, one at the player; Heavenly's 12 fall halfway between
    // them, for 24 shots 15 degrees apart.
    if (isHard()) kit::ringFrom(Bullets::redLong, aim, 30, 2);
    if (isHell()) kit::ringFrom(Bullets::redLong, aim + 15, 30, 2);
}

} // namespace

// ---- BeetleBrown ----

BeetleBrown::BeetleBrown(SpawnParams params) {
    graphic = "!Armatures/BeatleBrown";
    radius = 37;
    HP = 16;
    score = 150;
    item = &Item::COPPER_COIN;
    items = 3;
    particle = {"WhiteDot", 100, 0.8, 1, &Effects::RED};
    plat = Platform{1, 60, true};
    dieSound = 21;
    // Picked once at construction, so a beetle keeps the same second death sound for its whole
    // life.
    dieSound2 = kit::pick({207, 206});
    hitSound = 20;
    init(params);
}

// Two spiral arms on opposite sides of the ball: each step outward is 7 px wider and starts 8 degrees
// further back, whatever the aim.
void BeetleBrown::pattern() {
    // One throw per 130 steps, on the step where the remainder is 10.
    if (p % 130 != 10) return;
    makeSound(246);
    kit::originAt(*this, 0, 50);
    bulletWave("PaleDot", 2.5);
    Bullet& ball = kit::fire(Bullets::paleBall, getAngleToPlayer(), 2);
    // This counts the steps outward, and a step adds two opposite dots: 4 dots on Normal, 8 on
    // Hard, 12 on Heavenly. The last Heavenly step, k = 5, has radius 56 and start angles -40 and
    // 140.
    const int arms = isHell() ? 6 : isHard() ? 4 : 2;
    for (int k = 0; k < arms; ++k)
        orbitAll(ball, Bullets::paleDot, {{21.0 + 7 * k, 1, -8.0 * k}, {21.0 + 7 * k, 1, 180 - 8.0 * k}});
}

void BeetleBrown::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::orangeLong, aim, 30, 2);
    if (isHell()) kit::ringFrom(Bullets::orangeLong, aim + 15, 30, 2);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("RedDot", 7);
}

TORVASSE2_FOE_KIND(BeetleBrown);

// ---- BeetleRed ----

BeetleRed::BeetleRed(SpawnParams params) {
    graphic = "!Armatures/BeatleRed";
    radius = 37;
    HP = 16;
    score = 200;
    item = &Item::COPPER_COIN;
    items = 3;
    particle = {"WhiteDot", 100, 0.8, 1, &Effects::RED};
    plat = Platform{1, 60, true};
    dieSound = 21;
    dieSound2 = kit::pick({209, 208});
    hitSound = 20;
    init(params);
}

// Nested rings turning in alternate senses.
void BeetleRed::pattern() {
    if (p % 100 != 10) return;
    makeSound(246);
    kit::originAt(*this, 0, 50);
    bulletWave("RedDot", 2.5);
    Bullet& ball = kit::fire(Bullets::redBall, getAngleToPlayer(), 3);
    // Normal has just two opposite dots on the inner ring. Hard completes that ring to four and
    // starts a second with two; Heavenly completes the second and adds a slower ring of four, so
    // the totals are 2, 6 and 12.
    orbitAll(ball, Bullets::redDot, {{26, 2, 0}, {26, 2, 180}});
    if (isHard())
        orbitAll(ball, Bullets::redDot, {{26, 2, 90}, {26, 2, 270}, {34, -2, 0}, {34, -2, 180}});
    if (isHell())
        orbitAll(ball, Bullets::redDot,
                 {{34, -2, 90}, {34, -2, 270}, {42, 1, 0}, {42, 1, 90}, {42, 1, 180}, {42, 1, 270}});
}

void BeetleRed::onDeath() {
    redLongRings(*this);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("RedDot", 7);
}

TORVASSE2_FOE_KIND(BeetleRed);

// ---- BeetleGold ----

BeetleGold::BeetleGold(SpawnParams params) {
    graphic = "!Armatures/BeatleGold";
    radius = 37;
    HP = 16;
    score = 200;
    item = &Item::GOLD_COIN;
    items = 1;
    particle = {"WhiteDot", 100, 0.8, 1, &Effects::YELLOW};
    plat = Platform{1, 60, true};
    dieSound = 21;
    dieSound2 = kit::pick({207, 206});
    hitSound = 20;
    init(params);
}

// Every dot starts ahead of the ball on its flight line; the pairs open to both sides.
void BeetleGold::pattern() {
    if (p % 180 != 40) return;
    makeSound(246);
    kit::originAt(*this, 0, 50);
    bulletWave("PaleDot", 2.5);
    const double a = getAngleToPlayer();
    Bullet& ball = kit::fire(Bullets::yellowBall, a, 2);
    // A pair shares radius and start angle but turns opposite ways, so its dots begin on top of
    // each other and are 60 degrees apart after 30 frames. Heavenly's eighth pair sits at radius
    // 21 + 49 = 70.
    const int pairs = isHell() ? 8 : isHard() ? 5 : 2;
    for (int k = 0; k < pairs; ++k)
        orbitAll(ball, Bullets::yellowDot, {{21.0 + 7 * k, 1, a}, {21.0 + 7 * k, -1, a}});
}

// The two rings interleave as in the other beetles' deaths, but here the bullet type differs
// between them.
void BeetleGold::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::yellowRectangle, aim, 30, 2);
    if (isHell()) kit::ringFrom(Bullets::yellowSquare, aim + 15, 30, 2);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("YellowDot", 7);
}

TORVASSE2_FOE_KIND(BeetleGold);

// ---- BeetleBlack ----

BeetleBlack::BeetleBlack(SpawnParams params) {
    graphic = "!Armatures/BeatleBlack";
    radius = 37;
    HP = 28;
    score = 300;
    item = &Item::SILVER_COIN;
    items = 2;
    particle = {"WhiteDot", 100, 0.8, 1, &Effects::RED};
    plat = Platform{1, 60, true};
    dieSound = 21;
    dieSound2 = kit::pick({209, 208});
    hitSound = 20;
    init(params);
}

// A wide wheel round an invisible centre creeping toward the player; on Heavenly a second wheel turns
// against the first.
void BeetleBlack::pattern() {
    if (p % 200 != 60) return;
    makeSound(246);
    kit::originAt(*this, 0, 70);
    bulletWave("RedDot", 2.8);
    // The dots need a carrier to circle, so the centre is a real bullet that moves at 1.4 and
    // takes the wheel along.
    Bullet& centre = kit::fire(Bullets::emptyBulletBig, getAngleToPlayer(), 1.4);
    for (int k = 0; k < 6; ++k) kit::orbiter(centre, Bullets::redDot, 0, 0, {70, 0.2, k * 60.0});
    // Offset by 30 degrees, these six fill the gaps of the first six and make an even wheel of 12.
    if (isHard())
        for (int k = 0; k < 6; ++k) kit::orbiter(centre, Bullets::redDot, 0, 0, {70, 0.2, 30 + k * 60.0});
    // Same radius and same 12 start angles as the Hard wheel. With rates of 0.2 and -0.2 the
    // wheels turn 0.4 degrees a frame against each other, so their dots meet again every 30 / 0.4
    // = 75 frames.
    if (isHell())
        for (int k = 0; k < 12; ++k) kit::orbiter(centre, Bullets::redDot, 0, 0, {70, -0.2, k * 30.0});
}

void BeetleBlack::onDeath() {
    redLongRings(*this);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("RedDot", 7);
}

TORVASSE2_FOE_KIND(BeetleBlack);
