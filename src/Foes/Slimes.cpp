/*
 * Sets up eight slimes and drives their attacks. A constructor fills in looks, size, loot and
 * sounds and hands over to init; from then on pattern compares a remainder of p with fixed phases,
 * and onDeath fires the parting shots, plays "dead" and shows the waves. Shots leave from the
 * origin last set with kit::originAt, so a hook, or the ring helper it calls, sets that before
 * firing. The skull slime's cluster carries its own behaviour, which bursts it without the slime's
 * help.
 */
#include "Foes/Slimes.h"

#include "platform/system/Trig.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

// ---- SlimeGreen ----

SlimeGreen::SlimeGreen(SpawnParams params) {
    graphic = "!Armatures/GreenSlime";
    radius = 26;
    HP = 12;
    score = 100;
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"WhiteDot", 50, 0.7, 0.5, &Effects::GREEN};
    plat = Platform{1, 25};
    dieSound = 5;
    hitSound = 4;
    init(params);
    period = 120;
}

// Only the call with offset 0 takes a new aim; the others reuse it, so that one has to come first
// in a cycle. With an aim of 80 the rings start at 80, 83 and 86, each made of 12 leaves 30
// degrees apart.
void SlimeGreen::leafRing(double offset, double speed) {
    makeSound(252);
    kit::originAt(*this, 0, -10);
    if (offset == 0) r = getAngleToPlayer();
    bulletWave("GreenDot", 2);
    kit::ringFrom(Bullets::leaf, r + offset, 30, speed);
}

void SlimeGreen::pattern() {
    if (p % period == 50) leafRing(0, 1.5);
    if (isHard() && p % period == 54) leafRing(3, 2);
    if (isHell() && p % period == 58) leafRing(6, 2.5);
}

void SlimeGreen::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // Both rings have a 20 degree step, so the extra 10 puts the leaves in the gaps between the
    // dots: with an aim of 90, dots go to 90 and 110 and a leaf to 100.
    if (isHard()) kit::ringFrom(Bullets::leaf, aim + 10, 20, 2);
    if (isHell()) kit::ringFrom(Bullets::greenDot, aim, 20, 2);
    if (armature) armature->play("dead");
    deathWave("GreenWave", 0.8, 0.5);
    bulletWave("GreenDot", 4);
}

TORVASSE2_FOE_KIND(SlimeGreen);

// ---- SlimeGreenBig ----

SlimeGreenBig::SlimeGreenBig(SpawnParams params) {
    graphic = "!Armatures/BigGreenSlime";
    radius = 50;
    HP = 240;
    score = 1600;
    item = &Item::RUPEE_GREEN;
    items = 3;
    particle = {"GreenBall", 150, 0.8, 0.5, &Effects::GREEN};
    plat = Platform{1.5, 50};
    dieSound = 5;
    hitSound = 4;
    disableRing = false;
    init(params);
}

void SlimeGreenBig::pattern() {
    if (p % 80 != 0) return;
    kit::originAt(*this, 0, -20);
    bulletWave("GreenDot", 4);
    makeSound(248);
    const double aim = getAngleToPlayer();
    // These rings share the balls' angles and run at 1.8 and 1.4, either side of the balls' 1.6,
    // so each direction carries a short column that stretches as it flies.
    if (isHard()) {
        kit::ringFrom(Bullets::greenGlow, aim, 20, 1.8);
        kit::ringFrom(Bullets::greenGlow, aim, 20, 1.4);
    }
    kit::ringFrom(Bullets::greenBall, aim, 20, 1.6);
    if (isHell()) kit::ringFrom(Bullets::greenLong, aim + 10, 20, 1.6);
}

void SlimeGreenBig::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::greenBall, aim + 5, 10, 2.2);
    if (isHell()) kit::ringFrom(Bullets::greenGlow, aim, 10, 2);
    spawnDiagonals<SlimeGreen>();
    if (armature) armature->play("dead");
    deathWave("GreenWave", 1.2, 0.8);
    bulletWave("GreenDot", 7);
}

TORVASSE2_FOE_KIND(SlimeGreenBig);

// ---- SlimeCarrot ----

SlimeCarrot::SlimeCarrot(SpawnParams params) {
    graphic = "!Armatures/CarrotSlime";
    radius = 26;
    HP = 12;
    score = 100;
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"WhiteDot", 50, 0.7, 0.5, &Effects::YELLOW_GREEN};
    plat = Platform{1, 25};
    dieSound = 5;
    hitSound = 4;
    init(params);
}

void SlimeCarrot::pattern() {
    if (p % 90 != 50) return;
    kit::originAt(*this, 0, -10);
    bulletWave("OrangeDot", 2.5);
    makeSound(252);
    // A fixed downward fan whose outer carrots bend back toward the middle.
    if (isHell()) kit::fire(Bullets::carrot, 105, 2, Bullets::curve, {-0.1});
    // Angles run from 0 at the right through 90 straight down to 180 at the left. A carrot sent at
    // 120 leaves down and to the left, and the negative curve brings it towards 90; the one at 60
    // needs the opposite sign. Those at 105 and 75 start half as far from the middle and get half
    // the curve.
    kit::fire(Bullets::carrot, 120, 2, Bullets::curve, {-0.2});
    kit::fire(Bullets::carrot, 90, 2);
    kit::fire(Bullets::carrot, 60, 2, Bullets::curve, {0.2});
    if (isHell()) kit::fire(Bullets::carrot, 75, 2, Bullets::curve, {0.1});
}

void SlimeCarrot::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // Both rings start on the same six lines, 60 degrees apart, and curve opposite ways, so where
    // both are fired they part into crossing arcs.
    if (isHard()) kit::ringFrom(Bullets::carrot, aim, 60, 2, Bullets::curve, {0.3});
    if (isHell()) kit::ringFrom(Bullets::carrot, aim, 60, 2, Bullets::curve, {-0.3});
    if (armature) armature->play("dead");
    deathWave("GreenWave", 0.8, 0.5);
    bulletWave("GreenDot", 4);
}

TORVASSE2_FOE_KIND(SlimeCarrot);

// ---- SlimeSnow ----

SlimeSnow::SlimeSnow(SpawnParams params) {
    graphic = "!Armatures/SlimeSnow";
    radius = 30;
    HP = 12;
    score = 100;
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"SnowflakeWhite", 50, 0.7, 0.4, &Effects::BLUE};
    plat = Platform{1, 25};
    dieSound = 159;
    hitSound = 160;
    init(params);
    period = 240;
}

void SlimeSnow::snowRing() {
    kit::originAt(*this);
    // Degrees between flakes, not their count: 40 gives 9 flakes and 60 gives 6, so a smaller
    // value makes a denser ring.
    const double s = isHard() ? 40 : 60;
    makeSound(249);
    const double aim = getAngleToPlayer();
    bulletWave("WhiteDot", 2.6);
    kit::ringFrom(Bullets::snowflakeWhite2, aim, s, 1.6, Bullets::curve, {-0.2});
    if (isHell()) kit::ringFrom(Bullets::snowflakeWhite2, aim, s, 1.5, Bullets::curve, {0.2});
}

void SlimeSnow::pattern() {
    if (p % period == 60) snowRing();
}

void SlimeSnow::onDeath() {
    kit::originAt(*this);
    if (isHard()) snowRing();
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("WhiteDot", 4);
}

TORVASSE2_FOE_KIND(SlimeSnow);

// ---- SlimeSnowBig ----

SlimeSnowBig::SlimeSnowBig(SpawnParams params) {
    graphic = "!Armatures/SlimeSnowBig";
    radius = 50;
    HP = 240;
    score = 1800;
    item = &Item::RUPEE_BLUE;
    items = 2;
    particle = {"SnowflakeWhite", 200, 1, 0.4, &Effects::BLUE};
    plat = Platform{1.5, 50};
    dieSound = 161;
    hitSound = 162;
    disableRing = false;
    init(params);
    period = 240;
}

void SlimeSnowBig::pattern() {
    // A value's position here is the index snowRing receives, so reordering the table changes what
    // is fired, not just when. The values differ and stay below the period of 240, so a call fires
    // at most one ring.
    static constexpr int PHASES[6] = {57, 70, 80, 90, 100, 113};
    for (int k = 0; k < 6; ++k)
        if (p % period == PHASES[k]) snowRing(k);
}

// The index picks the ring: 1 and 3 are snowflakes for every difficulty, 2 and 4 need isHard and
// curve the other way, 0 and 5 are blue dots that need isHell. Each call aims afresh, so the rings
// of a cycle follow a moving player. A step of 12 makes 30 bullets.
void SlimeSnowBig::snowRing(Int32 index) {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    bulletWave("WhiteDot", 2.6);
    if (index == 5 && isHell()) {
        kit::ringFrom(Bullets::blueDot, aim, 12, 1.2, Bullets::curve, {-0.2});
        makeSound(248);
    }
    if (index == 0 && isHell()) {
        kit::ringFrom(Bullets::blueDot, aim, 12, 1.2, Bullets::curve, {0.2});
        makeSound(248);
    }
    if (index == 1 || index == 3) {
        kit::ringFrom(Bullets::snowflakeWhite, aim, 12, 1.2, Bullets::curve, {-0.2});
        makeSound(249);
    }
    if ((index == 2 || index == 4) && isHard()) {
        kit::ringFrom(Bullets::snowflakeWhite, aim, 12, 1.2, Bullets::curve, {0.2});
        makeSound(249);
    }
}

void SlimeSnowBig::onDeath() {
    // Index 1 fires on every difficulty and index 2 only where isHard holds, with its curve
    // reversed.
    snowRing(1);
    snowRing(2);
    spawnDiagonals<SlimeSnow>();
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("WhiteDot", 8);
}

TORVASSE2_FOE_KIND(SlimeSnowBig);

// ---- SlimeRed ----

SlimeRed::SlimeRed(SpawnParams params) {
    graphic = "!Armatures/SlimeRed";
    radius = 30;
    HP = 12;
    score = 100;
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"WhiteDot", 50, 0.7, 0.4, &Effects::RED};
    plat = Platform{1, 25};
    dieSound = 5;
    hitSound = 4;
    init(params);
}

void SlimeRed::pattern() {
    // Chosen before the remainder is taken, as the constructor sets no period. The sine keeps the
    // shot within 20 degrees of straight up, from -110 to -70, and the random part puts its speed
    // between 2.2 and 2.6.
    period = byDifficulty(25, 16, 9);
    if (p % period != 0) return;
    makeSound(258);
    kit::originAt(*this, 4, -35);
    bulletWave("OrangeDot", 1.8);
    // Lobbed up, wavering about the vertical, falling back over the field.
    kit::fire(Bullets::orangeDot2, -90 + 20 * pf::trig::sin(p / 60.0), 2.2 + kit::random(0, 0.4),
              Bullets::gravity, {0, 0.05, 3});
}

void SlimeRed::onDeath() {
    kit::originAt(*this);
    if (isHard()) bulletExplosion(25, Bullets::redDot);
    if (isHell()) bulletExplosion(25, Bullets::redDot);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("RedDot", 4);
}

TORVASSE2_FOE_KIND(SlimeRed);

// ---- SlimeRedBig ----

SlimeRedBig::SlimeRedBig(SpawnParams params) {
    graphic = "!Armatures/SlimeRedBig";
    radius = 50;
    HP = 240;
    score = 1800;
    item = &Item::GOLD_COIN;
    items = 5;
    particle = {"WhiteDot", 200, 1, 0.4, &Effects::RED};
    plat = Platform{1.5, 50};
    dieSound = 5;
    hitSound = 4;
    disableRing = false;
    init(params);
}

void SlimeRedBig::pattern() {
    period = byDifficulty(16, 9, 5);
    if (p % period != 0) return;
    makeSound(143);
    // sway steers the two side spouts, and swing the top pair, three times as fast. The left spout
    // adds 45 * sway to -90 and the right one subtracts it: at sway 1 they fire at -45 and -135,
    // across each other, and at -1 they fire outwards. The top pair is mirrored too: -110 and -70
    // at swing 0.5.
    const double sway = pf::trig::sin(p / 60.0), swing = pf::trig::sin(p / 20.0);
    kit::originAt(*this, -25, -35);
    bulletWave("OrangeDot", 1.8);
    kit::fire(Bullets::orangeDot2, -90 + 45 * sway, 2.2 + kit::random(0, 0.4), Bullets::gravity,
              {0, 0.05, 3});
    kit::originAt(*this, 25, -35);
    bulletWave("OrangeDot", 1.8);
    kit::fire(Bullets::orangeDot2, -90 - 45 * sway, 2.2 + kit::random(0, 0.4), Bullets::gravity,
              {0, 0.05, 3});
    kit::originAt(*this, 0, -45);
    bulletWave("OrangeDot", 2.8);
    kit::fire(Bullets::orangeBall, -90 - 40 * swing, 1.5 + kit::random(0, 0.5), Bullets::gravity,
              {0, 0.05, 2.5});
    // The random part is drawn anew for each ball, so the pair is mirrored in direction but not in
    // speed.
    kit::fire(Bullets::orangeBall, -90 + 40 * swing, 1.5 + kit::random(0, 0.5), Bullets::gravity,
              {0, 0.05, 2.5});
}

void SlimeRedBig::onDeath() {
    kit::originAt(*this);
    if (isHard()) bulletExplosion(75, Bullets::redDot);
    if (isHell()) bulletExplosion(75, Bullets::redDot);
    spawnDiagonals<SlimeRed>();
    if (armature) armature->play("dead");
    deathWave();
    // Taken again so that the flash sits on the slime even if the calls since have moved the
    // origin.
    kit::originAt(*this);
    bulletWave("RedDot", 7);
}

TORVASSE2_FOE_KIND(SlimeRedBig);

// ---- BoneSlime ----

BoneSlime::BoneSlime(SpawnParams params) {
    graphic = "!Armatures/SlimeSkull";
    radius = 28;
    HP = 12;
    score = 100;
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"PaleCoralBig", 50, 0.7, 0.5, &Effects::RED};
    plat = Platform{1, 25};
    dieSound = 76;
    hitSound = 75;
    init(params);
    period = 110;
}

void BoneSlime::pattern() {
    if (p % period != 0) return;
    makeSound(246);
    kit::originAt(*this, 0, -40);
    bulletWave("RedDot", 2.7);
    kit::fire(Bullets::redCluster, getAngleToPlayer(), 3.3, &BoneSlime::explode, {45});
}

// No test of `dead`: a cluster fading after it struck a player still bursts when its fuse runs out.
void BoneSlime::explode(Bullet& b, BehaviorParams& params) {
    // Works from the bullet and its parameters alone, so it needs no living slime. The fuse has to
    // be exceeded: at an age of exactly 45 nothing happens yet.
    if (b.age <= params.num(0)) return;
    kit::originAt(b);
    // Degrees between dots, so the ring has 4, 8 or 15 of them.
    const double step = byDifficulty(90, 45, 24);
    const double aim = b.getAngleToPlayer();
    makeSound(250);
    kit::ringFrom(Bullets::redDot, aim, step, 2.5);
    kit::fire(Bullets::redOrbit, 0, 0, Bullets::doNothing, {180});
    b.explodeAnimation();
    // The age stays past the fuse, so a behaviour left in place would burst the cluster again on
    // its next call.
    b.behavior = nullptr;
}

void BoneSlime::onDeath() {
    kit::originAt(*this);
    if (isHard()) bulletExplosion(10, Bullets::paleCoral, false);
    if (isHell()) bulletExplosion(10, Bullets::paleCoralBig, false);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("PaleDot", 4);
}

TORVASSE2_FOE_KIND(BoneSlime);
