/*
 * Runs two small robots, their two big versions and the gun pods the big ones carry. The small
 * robots and pods test p directly, while the big ones walk tables of beats, each naming a phase,
 * the lowest difficulty that plays it and a number for the attack. Pods fire on their own cycle
 * but check their owner on each pattern call and destroy themselves once it is gone. Chasing
 * bullets get their target after being fired, from the targetPlayer that targetNearestPlayer has
 * chosen.
 */
#include "Foes/Flybots.h"

#include "Foes/SmallBombs.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

namespace {

// A beat of a big robot's 150-tick table: on Normal only `all` beats, Hard adds `hard`, Heavenly `hell`.
enum Tier { ALL, HARD, HELL };
// What value means depends on the table: half a fan's width for the steel sprays, the ring index
// for the copper rings, and nothing for the bomb drops, where it stays 0.
struct Beat {
    int phase;
    Tier tier;
    double value;
};
// Since isHard also holds on Heavenly, tiers add up: Heavenly plays ALL, HARD and HELL beats.
bool plays(Tier tier) {
    return tier == ALL || (tier == HARD && isHard()) || (tier == HELL && isHell());
}

// Braking glows and rectangles brake to their floor losing 12 % a step.
constexpr double BRAKE = 0.88;

void playShoot(Foe& foe) {
    if (foe.armature) foe.armature->play("shoot");
}

// The small robots' common death rings and flash.
void smallDeathRings(Foe& foe) {
    foe.deathWave("FireWave", 1.4, 0.6);
    foe.deathWave("YellowWave", 1.5, 1);
    foe.bulletWave("OrangeDot", 8);
    kit::shake(2);
}

} // namespace

// ---- FlybotCopper ----

FlybotCopper::FlybotCopper(SpawnParams params) {
    graphic = "!Armatures/FlybotCopper";
    radius = 32;
    HP = 40;
    score = 350;
    item = &Item::COPPER_COIN;
    items = 4;
    particle = {"WhiteDot", 250, 0.8, 1, &Effects::FIERY};
    plat = Platform{1, 40, true};
    dieSound = 40;
    dieSound2 = 218;
    hitSound = 22;
    init(params);
}

void FlybotCopper::pattern() {
    const int phase = p % 250;
    if (phase == 50) {
        // The two balls go straight down, not aimed, from 42 to either side. The sound and
        // animation come after the loop so that they play once for the pair.
        for (const double side : {42.0, -42.0}) {
            kit::originAt(*this, side, 30);
            bulletWave("RedDot", 2.8);
            deathWave("FireWave", 1, 0.3);
            kit::fire(Bullets::orangeBall, 90, 6, Bullets::explode2, {60});
        }
        makeSound(246);
        playShoot(*this);
    }
    kit::originAt(*this, 0, 10);
    targetNearestPlayer();
    // Normal fires no orb, Hard one at 110, and Heavenly three, at 110, 140 and 170.
    if ((phase == 110 && isHard()) || ((phase == 140 || phase == 170) && isHell())) {
        bulletWave("RedDot", 2.2);
        makeSound(249);
        Bullet& orb = kit::fire(Bullets::redOrbit, getAngleToPlayer(), 2, Bullets::chase, {0.03, 0.03, 3, 220});
        orb.targetPlayer = targetPlayer;
    }
}

void FlybotCopper::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    targetNearestPlayer();
    if (isHard()) kit::ringFrom(Bullets::yellowSquare, a, 15, 2.4);
    if (isHell())
        for (int k = 0; k < 7; ++k) {
            // Random directions scatter the seven orbs at first; homing on the shared target then
            // draws them together.
            Bullet& orb = kit::fire(Bullets::redOrbit, kit::random() * 360, 2.5, Bullets::chase, {0.03, 0.03, 3, 300});
            orb.targetPlayer = targetPlayer;
        }
    smallDeathRings(*this);
}

TORVASSE2_FOE_KIND(FlybotCopper);

// ---- FlybotSteel ----

FlybotSteel::FlybotSteel(SpawnParams params) {
    graphic = "!Armatures/FlybotSteel";
    radius = 32;
    HP = 50;
    score = 400;
    item = &Item::SILVER_COIN;
    items = 2;
    particle = {"WhiteDot", 250, 0.8, 1, &Effects::FIERY};
    plat = Platform{1, 40, true};
    dieSound = 40;
    dieSound2 = 218;
    hitSound = 22;
    init(params);
}

void FlybotSteel::pattern() {
    // The needle step is taken on p itself, so the bursts drift against the 200-tick cycle.
    const int step = byDifficulty(18, 9, 9);
    // On Normal the multiples of 18 fall at phases 0, 18, 36, 54 and 72 in the first cycle but at
    // 16, 34, 52 and 70 in the second, so a cycle holds five bursts or four.
    if (p % step == 0 && p % 200 <= 80) {
        for (const double side : {42.0, -42.0}) {
            kit::originAt(*this, side, 40);
            bulletWave("RedDot", 1.6);
            kit::fire(Bullets::redLong, 90, 2);
        }
        makeSound(252);
        playShoot(*this);
    }
    kit::originAt(*this, 0, 10);
    targetNearestPlayer();
    const int phase = p % 200;
    if (isHard() && (phase == 100 || phase == 106 || phase == 112)) {
        bulletWave("RedDot", 2.2);
        makeSound(258);
        // The fan starts 15 degrees before the aim and spans 30, which centres it on the player.
        // Heavenly packs eight glows into the width that holds three on Hard.
        kit::scatter(Bullets::redGlow, isHell() ? 8 : 3, getAngleToPlayer() - 15, 30, 10, 5, Bullets::slowdown,
                     {2, BRAKE});
    }
}

void FlybotSteel::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    targetNearestPlayer();
    if (isHard()) kit::ringFrom(Bullets::redGlow, a, 15, 10, Bullets::slowdown, {2, BRAKE});
    // Half a step off the 24 glows, these needles pass between them, and at 2.6 they outrun glows
    // that have braked to 2.
    if (isHell()) kit::ringFrom(Bullets::redLong, a + 7.5, 15, 2.6);
    smallDeathRings(*this);
}

TORVASSE2_FOE_KIND(FlybotSteel);

// ---- the big robots ----

void BigFlybot::fields(const char* armature, double hp, int points, const ItemType& coin, int coins) {
    graphic = armature;
    radius = 46;
    HP = hp;
    score = points;
    item = &coin;
    items = coins;
    particle = {"WhiteDot", 500, 1.3, 1, &Effects::FIERY};
    plat = Platform{1.6, 55, true};
    dieSound = 41;
    dieSound2 = 217;
    hitSound = 22;
    disableRing = false;
}

// Shared by both big robots, which differ only in the size of the yellow wave. It sets its own
// origin, so callers need no preparation.
void BigFlybot::deathBurst(double yellowWaveScale) {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    targetNearestPlayer();
    if (isHard())
        for (int k = 0; k < 24; ++k) {
            // Two layers of 24, the second half a step round and slightly faster, give 48
            // directions 7.5 degrees apart. Heavenly's 48 needles start at 3.75 and so run between
            // them.
            kit::fire(Bullets::redGlow, a + 15 * k, 10, Bullets::slowdown, {2, BRAKE});
            kit::fire(Bullets::redGlow, a + 15 * k + 7.5, 12, Bullets::slowdown, {2.2, BRAKE});
        }
    if (isHell()) kit::ringFrom(Bullets::redLong, a + 3.75, 7.5, 2.6);
    deathWave("FireWave", 2, 1);
    deathWave("YellowWave", yellowWaveScale, 1);
    bulletWave("OrangeDot", 12);
    kit::shake(8);
}

// ---- FlybotSteelBig ----

namespace {

// Bomb drops, then sprays widening one after another.
constexpr Beat STEEL_DROPS[] = {{37, ALL, 0}, {50, ALL, 0}, {63, HARD, 0}, {76, HELL, 0}};
// The numbers are degrees to each side of the aim. Normal plays one spray a cycle, Hard three and
// Heavenly all five.
constexpr Beat STEEL_SPRAYS[] = {{100, ALL, 25}, {106, HARD, 30}, {112, HARD, 35}, {118, HELL, 40}, {124, HELL, 45}};

} // namespace

FlybotSteelBig::FlybotSteelBig(SpawnParams params) {
    // Survival's pools of the strongest mini-bosses field a tougher one.
    fields("!Armatures/FlybotSteelBig", kit::survivalMode() ? 700 : 250, 2000, Item::SILVER_COIN, 10);
    init(params);
    // The pods are foes of their own with separate HP; their pattern asks ownerKilled to learn
    // that this robot has gone.
    makeGuns<FlybotSteelGuns>(70);
}

void FlybotSteelBig::pattern() {
    const int phase = p % 150;
    for (const Beat& b : STEEL_DROPS)
        if (phase == b.phase && plays(b.tier)) dropBomb<BombC>();
    // Set after the drops and before the sprays, which rely on this origin and set none
    // themselves.
    kit::originAt(*this, 0, 10);
    targetNearestPlayer();
    for (const Beat& b : STEEL_SPRAYS)
        if (phase == b.phase && plays(b.tier)) spray(b.value);
}

void FlybotSteelBig::spray(double spread) {
    bulletWave("RedDot", 2.2);
    makeSound(258);
    // Nine glows whatever the width, so later sprays are wider but thinner: a spread of 25 covers
    // 50 degrees, one of 45 covers 90.
    kit::scatter(Bullets::redGlow, 9, getAngleToPlayer() - spread, 2 * spread, 10, 5, Bullets::slowdown, {2, BRAKE});
}

void FlybotSteelBig::onDeath() {
    deathBurst(2.2);
}

TORVASSE2_FOE_KIND(FlybotSteelBig);

// ---- FlybotCopperBig ----

namespace {

constexpr Beat COPPER_DROPS[] = {{44, ALL, 0}, {55, ALL, 0}, {66, HARD, 0}, {77, HELL, 0}};
// Rings stacking into a layered flower: k from -1 to 4.
constexpr Beat COPPER_RINGS[] = {{94, ALL, -1}, {100, ALL, 0}, {106, HARD, 1},
                                 {112, HARD, 2}, {118, HELL, 3}, {124, HELL, 4}};

} // namespace

FlybotCopperBig::FlybotCopperBig(SpawnParams params) {
    fields("!Armatures/FlybotCopperBig", 200, 1500, Item::COPPER_COIN, 15);
    init(params);
    makeGuns<FlybotCopperGuns>(60);
}

void FlybotCopperBig::pattern() {
    const int phase = p % 150;
    for (const Beat& b : COPPER_DROPS)
        if (phase == b.phase && plays(b.tier)) dropBomb<BombT>();
    kit::originAt(*this, 0, 10);
    targetNearestPlayer();
    // The table holds whole numbers in a double, so the cast to int loses nothing.
    for (const Beat& b : COPPER_RINGS)
        if (phase == b.phase && plays(b.tier)) pewpew(int(b.value));
}

void FlybotCopperBig::pewpew(int k) {
    bulletWave("RedDot", 2.9);
    makeSound(248);
    // Each ring uses the same 18 fixed directions, starting at 0 and not aimed, so the rings line
    // up along spokes. Speed and floor rise with k: k = -1 starts at 9 and settles at about 1.67,
    // k = 4 starts at 14 and settles at about 3.33. Later rings therefore gain on earlier ones.
    // Dividing by 3.0 keeps the thirds.
    kit::ringFrom(Bullets::redGlow, 0, 20, 10 + k, Bullets::slowdown, {2 + k / 3.0, BRAKE});
}

void FlybotCopperBig::onDeath() {
    deathBurst(2);
}

TORVASSE2_FOE_KIND(FlybotCopperBig);

// ---- FlybotSteelGuns ----

FlybotSteelGuns::FlybotSteelGuns(SpawnParams params) {
    graphic = "!Armatures/FlybotSteelGuns";
    radius = 30;
    HP = 100;
    score = 500;
    item = &Item::SILVER_COIN;
    items = 3;
    particle = {"WhiteDot", 250, 0.8, 1, &Effects::FIERY};
    plat = Platform{1, 60, true};
    dieSound = 40;
    hitSound = 22;
    init(params);
}

void FlybotSteelGuns::pattern() {
    const int step = byDifficulty(18, 9, 9);
    // Without p > 5 a pod would also fire at p = 0, which passes both other tests.
    if (p % 150 <= 80 && p % step == 0 && p > 5) {
        makeSound(252);
        constexpr double MUZZLES[4][2] = {{12, 30}, {-12, 30}, {12, 60}, {-12, 60}};
        // Two columns, 12 to each side, with muzzles at 30 and 60 below the centre. Heavenly adds
        // a faster needle at each, so a burst is eight instead of four.
        for (const auto& m : MUZZLES) {
            kit::originAt(*this, m[0], m[1]);
            bulletWave("RedDot", 1.6);
            kit::fire(Bullets::redLong, 90, 2);
            if (isHell()) kit::fire(Bullets::redLong, 90, 3);
        }
        playShoot(*this);
    }
    // The robot is gone (its fade has ended): the pod goes down with it, paying out.
    if (ownerKilled()) hit(9999);
}

void FlybotSteelGuns::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard())
        for (int k = 0; k < 12; ++k) {
            // The same layering as the big robots' burst at half the density: 24 glows 15 degrees
            // apart, with Heavenly's 24 needles between them.
            kit::fire(Bullets::redGlow, a + 30 * k, 10, Bullets::slowdown, {2, BRAKE});
            kit::fire(Bullets::redGlow, a + 30 * k + 15, 12, Bullets::slowdown, {2.2, BRAKE});
        }
    if (isHell()) kit::ringFrom(Bullets::redLong, a + 7.5, 15, 2.6);
    deathWave("FireWave", 1.4, 0.6);
    bulletWave("OrangeDot", 8);
    kit::shake(2);
}

TORVASSE2_FOE_KIND(FlybotSteelGuns);

// ---- FlybotCopperGuns ----

FlybotCopperGuns::FlybotCopperGuns(SpawnParams params) {
    graphic = "!Armatures/FlybotCopperGuns";
    radius = 18;
    HP = 70;
    score = 400;
    item = &Item::COPPER_COIN;
    items = 5;
    particle = {"WhiteDot", 250, 0.8, 1, &Effects::FIERY};
    plat = Platform{1, 60, true};
    dieSound = 40;
    hitSound = 22;
    init(params);
}

void FlybotCopperGuns::pattern() {
    // Fires once in 220, at p = 50, 270 and so on, out of step with the robot's own 150 cycle.
    if (p % 220 == 50) {
        makeSound(246);
        // Two balls at different speeds, so they burst at different heights.
        for (const auto& [dy, speed] : {std::pair{35.0, 7.0}, std::pair{-5.0, 4.0}}) {
            kit::originAt(*this, 0, dy);
            bulletWave("RedDot", 2.8);
            deathWave("FireWave", 1, 0.3);
            kit::fire(Bullets::redBall, 90, speed, Bullets::explode3, {60});
        }
        playShoot(*this);
    }
    // As with the steel pod, the check runs on each call and the damage far exceeds the 70 HP.
    if (ownerKilled()) hit(9999);
}

void FlybotCopperGuns::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    // Twelve rectangles burst out at 10 and brake to 2; Heavenly's squares leave midway between
    // them at a steady 2.6.
    if (isHard()) kit::ringFrom(Bullets::redRectangle, a, 30, 10, Bullets::slowdown, {2, BRAKE});
    if (isHell()) kit::ringFrom(Bullets::redSquare, a + 15, 30, 2.6);
    deathWave("FireWave", 1.4, 0.6);
    bulletWave("OrangeDot", 8);
    kit::shake(2);
}

TORVASSE2_FOE_KIND(FlybotCopperGuns);
