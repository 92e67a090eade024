/*
 * Drives five fliers from their tick counter: `pattern` waits for its tick, sets the origin, aims
 * and fires, while the difficulty changes the cadence, the number of bullets or both. Yellow, pink
 * and red settle on a target first and aim at that player; yellow and red also hand the target to
 * the bullet, whose behaviour goes on after the shot. Pink and red share a firing window and a
 * random spread that narrows as it runs. Deaths add bullets on Hard, and more on Heavenly.
 */
#include "Foes/Jellyfish.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

namespace {

// Fields the five share; the red one is bigger and worth more.
void jellyFields(Foe& f, double radius, double hp, int score) {
    f.radius = radius;
    f.HP = hp;
    f.score = score;
}

// The streams of the pink and red jellyfish run in the 101 ticks from 38 to 138 of each cycle.
bool inStreamWindow(Int32 p, int cycle) {
    // With a cycle of 380 the window covers ticks 38 to 138, then 418 to 518.
    const int w = p % cycle;
    return w >= 38 && w <= 138;
}

} // namespace

// ---- JellyfishYellow ----

JellyfishYellow::JellyfishYellow(SpawnParams params) {
    graphic = "!Armatures/JellyYellow";
    jellyFields(*this, 30, 15, 150);
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"WhiteDot", 60, 0.7, 0.5, &Effects::SANDY};
    plat = Platform{1, 33, true};
    dieSound = 133;
    dieSound2 = 236;
    hitSound = 4;
    init(params);
}

void JellyfishYellow::pattern() {
    // Fires at ticks 60, 420, 780: one ball a cycle, the same on all difficulties; the burst
    // settings are what differ.
    if (p % 360 != 60) return;
    makeSound(250);
    kit::originAt(*this, 0, 15);
    targetNearestPlayer();
    bulletWave("PaleDot", 2.1);
    const BehaviorParams bursts = byDifficulty<BehaviorParams>({300, 90, 9}, {330, 90, 13}, {360, 90, 16});
    Bullet& ball =
        kit::fire(Bullets::paleBall, getAngleToPlayer(targetPlayer), 12, Bullets::speedBursts, bursts);
    // Keeps the ball on the player it was aimed at, rather than leaving it without the choice made
    // above.
    ball.targetPlayer = targetPlayer;
}

void JellyfishYellow::onDeath() {
    kit::originAt(*this);
    if (isHard()) bulletExplosion(12, Bullets::yellowthunder);
    // Heavenly passes both tests and so sets off the same burst twice.
    if (isHell()) bulletExplosion(12, Bullets::yellowthunder);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("PaleCoral", 4);
}

TORVASSE2_FOE_KIND(JellyfishYellow);

// ---- JellyfishBlue ----

JellyfishBlue::JellyfishBlue(SpawnParams params) {
    graphic = "!Armatures/JellyBlue";
    jellyFields(*this, 30, 15, 150);
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"WhiteDot", 60, 0.7, 0.5, &Effects::BLUE};
    plat = Platform{1, 38, true};
    dieSound = 82;
    dieSound2 = 236;
    hitSound = 4;
    init(params);
}

void JellyfishBlue::pattern() {
    if (p % byDifficulty(160, 120, 120) != 60) return;
    makeSound(246);
    kit::originAt(*this);
    bulletWave("BlueDot", 2);
    const double a = getAngleToPlayer();
    // Hard lines are shorter than Normal's single one, but there are three of them.
    const int n = byDifficulty(3, 2, 5);
    // Normal's line has speeds 2, 2.5 and 3, so it draws out on the way to the player. In all 3, 6
    // or 15 icicles are fired.
    for (int i = 0; i < n; ++i)
        kit::fire(Bullets::icicle, a, 2 + i / 2.0);
    // The side lines start 0.2 slower than the middle one, which leaves them a little behind it.
    if (isHard())
        for (double side : {7.0, -7.0})
            for (int i = 0; i < n; ++i)
                kit::fire(Bullets::icicle, a + side, 1.8 + i / 2.0);
}

void JellyfishBlue::onDeath() {
    kit::originAt(*this);
    // 90 is straight down. Hard drops two balls in line; Heavenly adds a slower pair 7 degrees to
    // either side, making an arrowhead that points down.
    if (isHard()) kit::cluster(Bullets::blueBall, 90, {{0, 1.8}, {0, 1.9}});
    if (isHell()) kit::cluster(Bullets::blueBall, 90, {{7, 1.7}, {7, 1.8}, {-7, 1.7}, {-7, 1.8}});
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("BlueDot", 4);
}

TORVASSE2_FOE_KIND(JellyfishBlue);

// ---- JellyfishGreen ----

JellyfishGreen::JellyfishGreen(SpawnParams params) {
    graphic = "!Armatures/JellyGreen";
    jellyFields(*this, 30, 15, 150);
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"WhiteDot", 60, 0.7, 0.5, &Effects::GREEN};
    plat = Platform{1, 33, true};
    dieSound = 82;
    dieSound2 = 236;
    hitSound = 4;
    init(params);
}

// Aims afresh on every call, so the shots of one string follow a player who moves between them.
void JellyfishGreen::shootOne(const ProjectileType& type, int sound, double flash) {
    makeSound(sound);
    kit::originAt(*this, 0, 15);
    bulletWave("GreenDot", flash);
    kit::fire(type, getAngleToPlayer(), 2.5);
}

void JellyfishGreen::pattern() {
    // Normal throws at 20 and 26, then at 110 and 116. Hard's four clovers and Heavenly's five end
    // by tick 44, well inside their shorter cycle of 65.
    const int w = p % byDifficulty(90, 65, 65);
    if (isHell() && w == 10) shootOne(Bullets::lilypad, 252, 1.8);
    // A string of clovers six ticks apart, longer on the upper difficulties.
    const bool clover = w == 20 || w == 26 || (isHard() && (w == 32 || w == 38)) || (isHell() && w == 44);
    if (clover) shootOne(Bullets::clover, 258, 1.4);
}

void JellyfishGreen::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    // Starts 10 degrees off the aim, so Hard's twelve corals pass beside a player who stands
    // still; Heavenly's extra, faster ring does not.
    if (isHard()) kit::ringFrom(Bullets::greenCoral, a + 10, 30, 2);
    if (isHell()) kit::ringFrom(Bullets::greenCoral, a, 30, 2.5);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("GreenDot", 4);
}

TORVASSE2_FOE_KIND(JellyfishGreen);

// ---- JellyfishPink ----

JellyfishPink::JellyfishPink(SpawnParams params) {
    graphic = "!Armatures/JellyPink";
    jellyFields(*this, 30, 15, 150);
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"WhiteDot", 60, 0.7, 0.5, &Effects::PINK};
    plat = Platform{1, 33, true};
    dieSound = 82;
    dieSound2 = 236;
    hitSound = 4;
    init(params);
}

void JellyfishPink::pattern() {
    const int cycle = byDifficulty(380, 320, 260);
    // Normal's 13 does not divide 380: the first cycle starts firing at window tick 39, the second
    // at 49 (`p` 429). Hard's 8 and Heavenly's 4 do divide their cycles and keep the same ticks.
    d = byDifficulty(13, 8, 4);
    // The step is tested on the running counter: where it does not divide the cycle, the stream falls
    // on other ticks from one cycle to the next.
    if (!inStreamWindow(p, cycle) || p % d != 0) return;
    makeSound(258);
    kit::originAt(*this, 0, 15);
    targetNearestPlayer();
    bulletWave("PinkDot", 1.6);
    // The spread shrinks from about 33 degrees at tick 38 to 17 at tick 88 and 0 at 138. Half of
    // it is subtracted below to centre it on the target, so early shots scatter and late ones
    // close in.
    const double s = (100 - (p % cycle - 38)) / 3.0;
    const double angle = getAngleToPlayer(targetPlayer) + kit::random() * s - s / 2;
    kit::fire(Bullets::pinkDot, angle, 2.5 + kit::random() * 0.3);
}

void JellyfishPink::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::pinkHeart, a, 30, 2);
    // With Hard's ring this makes three of twelve hearts, each turned 3 degrees further and 0.2
    // faster than the last, so twelve short slanted arms spread out.
    if (isHell()) {
        kit::ringFrom(Bullets::pinkHeart, a + 3, 30, 2.2);
        kit::ringFrom(Bullets::pinkHeart, a + 6, 30, 2.4);
    }
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("PinkDot", 4);
}

TORVASSE2_FOE_KIND(JellyfishPink);

// ---- JellyfishRed ----

JellyfishRed::JellyfishRed(SpawnParams params) {
    graphic = "!Armatures/JellyRed";
    jellyFields(*this, 35, 50, 500);
    item = &Item::SILVER_COIN;
    items = 2;
    particle = {"WhiteDot", 100, 0.8, 0.5, &Effects::RED};
    plat = Platform{1.1, 58, true};
    dieSound = 234;
    dieSound2 = 235;
    hitSound = 4;
    init(params);
}

void JellyfishRed::pattern() {
    const int cycle = byDifficulty(280, 220, 160);
    // These steps divide their cycles evenly, so the shots keep to the same ticks: Normal's fall
    // at 40, 60, 80, 100 and 120, five orbs a cycle against 10 on Hard and 20 on Heavenly.
    d = byDifficulty(20, 10, 5);
    if (!inStreamWindow(p, cycle) || p % d != 0) return;
    makeSound(250);
    kit::originAt(*this, 0, 15);
    targetNearestPlayer();
    bulletWave("RedDot", 2);
    // Narrows like the pink one's but from 25 degrees, since these orbs also turn after their
    // target.
    const double s = (100 - (p % cycle - 38)) / 4.0;
    const double angle = getAngleToPlayer(targetPlayer) + kit::random() * s - s / 2;
    Bullet& orb =
        kit::fire(Bullets::redOrbit, angle, 2 + kit::random() * 0.5, Bullets::chase, {0.03, 0.03, 3, 180});
    // The orb chases the player it was aimed at, even if another is nearer by then.
    orb.targetPlayer = targetPlayer;
}

void JellyfishRed::onDeath() {
    kit::originAt(*this);
    if (isHard()) bulletExplosion(20, Bullets::redCoralBig);
    // Comes on top of Hard's burst, with its own bullet type and a larger count.
    if (isHell()) bulletExplosion(30, Bullets::paleCoralBig);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("RedDot", 5);
}

TORVASSE2_FOE_KIND(JellyfishRed);
