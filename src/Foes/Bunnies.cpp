/*
 * Four small foes that fire on a beat and throw a last burst when they die. The constructors fill
 * in looks and stats before calling init; after that two of the foes shoot when their animation
 * raises the "shoot" event, and the other two shoot from pattern() by the tick count p. The firing
 * origin is shared, so attacks move it with kit::originAt before the flash and the bullets that
 * start there. The bullets thrown at death come only on hard and hell, and hell adds its own to
 * those of hard.
 */
#include "Foes/Bunnies.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

// ---- BunnyGrass ----

BunnyGrass::BunnyGrass(SpawnParams params) {
    graphic = "!Armatures/GrassBunny";
    radius = 40;
    HP = 45;
    score = 350;
    item = &Item::COPPER_COIN;
    items = 4;
    particle = {"Leaf", 80, 0.8, 0.5, &Effects::GREEN, true};
    plat = Platform{1.2, 38};
    dieSound = 7;
    dieSound2 = kit::pick({214, 215, 216});
    hitSound = 6;
    init(params);
    registerShoot(&BunnyGrass::shoot);
}

// No `active` test: the fans come while the bunny hops in and low on the field too.
void BunnyGrass::shoot(const FrameEvent& event) {
    if (event.name != "shoot") return;
    makeSound(248);
    // The gap in degrees between two leaves. Its sign must lead from 90, straight down, toward the
    // end angle: with 12 the right-hand fan goes 90, 78, 66 and on toward 30, and the left one
    // mirrors it toward 150.
    const double s = byDifficulty(12, 8, 5);
    kit::originAt(*this, 30, 15);
    bulletWave("GreenDot", 3);
    kit::sweep(Bullets::leaf, 90, -s, 30, 2.5);
    kit::originAt(*this, -30, 15);
    bulletWave("GreenDot", 3);
    kit::sweep(Bullets::leaf, 90, s, 150, 2.5);
}

void BunnyGrass::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::bigLeaf, aim, 40, 3.5);
    if (isHell()) {
        // The same nine directions as the big leaves. With speeds 3, 3.5 and 4 each ray becomes a
        // line of three that draws apart as it flies.
        kit::ringFrom(Bullets::leaf, aim, 40, 3);
        kit::ringFrom(Bullets::leaf, aim, 40, 4);
    }
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("GreenDot", 4);
}

TORVASSE2_FOE_KIND(BunnyGrass);

// ---- BunnyBrown ----

BunnyBrown::BunnyBrown(SpawnParams params) {
    graphic = "!Armatures/BrownBunny";
    radius = 40;
    HP = 45;
    score = 350;
    item = &Item::COPPER_COIN;
    items = 4;
    particle = {"Carrot", 80, 0.8, 0.5, &Effects::ORANGE, true};
    plat = Platform{1.2, 38};
    dieSound = 118;
    dieSound2 = kit::pick({214, 215, 216});
    hitSound = 116;
    init(params);
    registerShoot(&BunnyBrown::shoot);
}

// As the grass bunny; both fans curl in toward the field's middle.
void BunnyBrown::shoot(const FrameEvent& event) {
    if (event.name != "shoot") return;
    makeSound(248);
    // Wider steps than the grass bunny's, but each fan spans 90 degrees instead of 60, so the two
    // together cover the whole lower half circle.
    const double s = byDifficulty(20, 12, 8);
    kit::originAt(*this, 30, 15);
    bulletWave("OrangeDot", 3);
    kit::sweep(Bullets::carrot, 90, -s, 0, 2.5, Bullets::curve, {0.2});
    kit::originAt(*this, -30, 15);
    bulletWave("OrangeDot", 3);
    kit::sweep(Bullets::carrot, 90, s, 180, 2.5, Bullets::curve, {-0.2});
}

void BunnyBrown::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::carrot, aim, 20, 2, Bullets::curve, {0.3});
    // Starts at the same angles as the ring above and bends the other way, so on hell two carrots
    // leave in each direction and part as they fly.
    if (isHell()) kit::ringFrom(Bullets::carrot, aim, 20, 2, Bullets::curve, {-0.3});
    if (armature) armature->play("dead");
    deathWave("GreenWave", 1, 0.6);
    bulletWave("OrangeDot", 4.5);
}

TORVASSE2_FOE_KIND(BunnyBrown);

// ---- BunnySnow ----

BunnySnow::BunnySnow(SpawnParams params) {
    graphic = "!Armatures/IceBunny";
    radius = 40;
    HP = 45;
    score = 350;
    item = &Item::SILVER_COIN;
    items = 2;
    particle = {"SnowflakeWhite", 100, 0.8, 0.5, &Effects::BLUE};
    plat = Platform{1.2, 38};
    dieSound = 117;
    dieSound2 = kit::pick({214, 215, 216});
    hitSound = 116;
    init(params);
    period = byDifficulty(22, 12, 6);
}

void BunnySnow::pattern() {
    if (p % period != 0) return;
    makeSound(252);
    // From a fresh point over the bunny's head each time.
    const double dx = -60 + kit::random() * 120;
    const double dy = -kit::random() * 30;
    kit::originAt(*this, dx, dy);
    bulletWave("BlueDot", 1.6);
    // Anywhere from 30 to 150 degrees: the icicles rain downward at random and are not aimed.
    kit::fire(Bullets::icicle, 30 + kit::random() * 120, 4);
}

void BunnySnow::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::crystalBig, aim, 30, 3.5);
    if (isHell()) {
        // Driven backwards: the slow icicles fly opposite to where they point.
        kit::ringFrom(Bullets::icicle, aim, 30, -3.1);
        // The reversed ring also covers these twelve directions, because 180 is a multiple of the
        // 30 degree step. Each ray so carries icicles at 3.1 and 3.9 with a crystal at 3.5 between
        // them.
        kit::ringFrom(Bullets::icicle, aim, 30, 3.9);
    }
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("BlueDot", 4);
}

TORVASSE2_FOE_KIND(BunnySnow);

// ---- BoneKitten ----

BoneKitten::BoneKitten(SpawnParams params) {
    graphic = "!Armatures/KittenSkeleton";
    radius = 28;
    HP = 10;
    score = 100;
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"PaleCoralBig", 50, 0.7, 0.5, &Effects::RED};
    plat = Platform{1, 25};
    dieSound = 77;
    dieSound2 = kit::pick({28, 29, 30, 31, 32});
    // Half the time sound 1 replaces the pick, which leaves each of the five others a chance of
    // one in ten.
    if (kit::random() > 0.5) dieSound2 = 1;
    hitSound = 75;
    init(params);
    d = byDifficulty(5, 8, 12);
}

void BoneKitten::pattern() {
    // The first volley comes at p = 60, the next at 210, so a fresh kitten holds its fire for a
    // moment.
    if (p % 150 != 60) return;
    makeSound(249);
    kit::originAt(*this, -10, 8);
    bulletWave("RedDot", 1.8);
    targetNearestPlayer();
    // Read once before the loop: the whole volley shares one aim and the streams stay straight.
    a = getAngleToPlayer();
    // Three narrow streams at once, each spread along its line by its speeds.
    for (int i = 0; i < d; ++i) {
        // Dividing by 4.0 keeps the quarters; an integer 4 would give the first four diamonds the
        // same speed. Five diamonds run from 2 to 3, twelve from 2 to 4.75.
        const double speed = 2 + i / 4.0;
        kit::fire(Bullets::redDiamond, a + 3, speed);
        kit::fire(Bullets::redDiamond, a, speed);
        kit::fire(Bullets::redDiamond, a - 3, speed);
    }
}

void BoneKitten::onDeath() {
    kit::originAt(*this);
    if (isHard()) bulletExplosion(10, Bullets::paleCoral, false);
    if (isHell()) bulletExplosion(10, Bullets::paleCoralBig, false);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("PaleDot", 4);
}

TORVASSE2_FOE_KIND(BoneKitten);
