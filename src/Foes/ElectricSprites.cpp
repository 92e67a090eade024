/*
 * Drives three foes whose constructors fill in the fields before calling init. The two sprites
 * fire from pattern, which tests the counter p against a cycle, while the plasma spark overrides
 * no pattern and fires only when its registered handler receives a named animation event. Bullets
 * leave from the current origin, so it is set ahead of the shots. The death handlers share one
 * scheme: centre the origin, add bullets on Hard and more on Heavenly, where isHard holds as well,
 * then play the animation and waves.
 */
#include "Foes/ElectricSprites.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

namespace {

// A foe without an armature is skipped, so the death handlers can call this unconditionally.
void playDead(Foe& foe) {
    if (foe.armature) foe.armature->play("dead");
}

} // namespace

// Only assigns values, so a derived constructor must call it before its own init. The sounds,
// particle and platform are common to both sprites; the rest comes from the arguments.
void ElectricSprite::fields(const char* armature, double size, double hp, int points, const ItemType& coin,
                            int coins) {
    graphic = armature;
    radius = size;
    HP = hp;
    score = points;
    item = &coin;
    items = coins;
    particle = {"WhiteDot", 100, 0.8, 0.5, &Effects::YELLOW};
    plat = Platform{1, 38};
    dieSound = 117;
    dieSound2 = 133;
    hitSound = 116;
}

// ---- SpriteThunder ----

SpriteThunder::SpriteThunder(SpawnParams params) {
    fields("!Armatures/SpriteThunder", 30, 33, 350, Item::GOLD_COIN, 1);
    init(params);
}

void SpriteThunder::pattern() {
    kit::originAt(*this, 0, -40);
    const int phase = p % 200;
    if (phase == 50) {
        makeSound(248);
        bulletWave("YellowDot", 2.5);
        kit::ringFrom(Bullets::yellowthunder, getAngleToPlayer(), 10, 1.6);
    }
    if (isHard() && phase == 100) {
        makeSound(248);
        // The half-step offset of 5 degrees sends blue bolts between the directions of a ring
        // stepped by 10, if the player has not moved since phase 50.
        bulletWave("BlueDot", 2.5);
        // Bursts out fast and settles just below the yellow ring's speed.
        kit::ringFrom(Bullets::bluethunder, getAngleToPlayer() + 5, 10, 14, Bullets::slowdown, {1.4, 0.91});
        // Heavenly skips the rest of the cycle: the next yellow ring comes 70 ticks later.
        if (isHell()) p += 80;
    }
}

void SpriteThunder::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    // Nine balls, 40 degrees apart. Heavenly sends dots along the same nine lines at 5 and 6, so
    // one runs behind each 5.5 ball and one ahead.
    if (isHard()) kit::ringFrom(Bullets::yellowBall, a, 40, 5.5);
    if (isHell()) {
        kit::ringFrom(Bullets::yellowDot, a, 40, 5);
        kit::ringFrom(Bullets::yellowDot, a, 40, 6);
    }
    playDead(*this);
    deathWave();
    bulletWave("YellowDot", 4);
}

TORVASSE2_FOE_KIND(SpriteThunder);

// ---- SpriteLightning ----

SpriteLightning::SpriteLightning(SpawnParams params) {
    fields("!Armatures/SpriteLightning", 33, 22, 250, Item::SILVER_COIN, 2);
    init(params);
    period = byDifficulty(48, 30, 16);
}

void SpriteLightning::pattern() {
    if (p % period != 0) return;
    makeSound(252);
    const double dx = kit::random(-75, 75);
    const double dy = kit::random(-75, 75);
    kit::originAt(*this, dx, dy);
    bulletWave("BlueDot", 1.8);
    // One jittered angle serves the whole burst, which keeps the three icicles of a train on a
    // single line.
    const double b = getAngleToPlayer() + kit::random(-20, 20);
    // A train of three icicles each way, separating as they brake to their floors.
    for (const double floor : {2.5, 2.7, 2.9}) {
        kit::fire(Bullets::icicle, b, 10, Bullets::slowdown, {floor, 0.86});
        kit::fire(Bullets::icicle, b + 180, 10, Bullets::slowdown, {floor, 0.86});
    }
}

void SpriteLightning::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard())
        for (int k = 0; k < 18; ++k) {
            // Bolts sit at multiples of 20 degrees and dots halfway between, 36 directions in all.
            kit::fire(Bullets::yellowthunder, a + 20 * k, 2.4);
            kit::fire(Bullets::yellowDot, a + 20 * k + 10, 2.4);
        }
    if (isHell())
        for (int k = 0; k < 18; ++k) {
            // The 5 and 15 degree offsets fill the gaps left by the Hard ring, giving a bullet
            // every 5 degrees. These start at 12 but brake to 2.6, still a little faster than the
            // yellow ones at 2.4.
            kit::fire(Bullets::bluethunder, a + 5 + 20 * k, 12, Bullets::slowdown, {2.6, 0.86});
            kit::fire(Bullets::blueDot, a + 15 + 20 * k, 12, Bullets::slowdown, {2.6, 0.86});
        }
    playDead(*this);
    deathWave();
    bulletWave("YellowDot", 4);
}

TORVASSE2_FOE_KIND(SpriteLightning);

// ---- PlasmaSpark ----

PlasmaSpark::PlasmaSpark(SpawnParams params) {
    graphic = "!Armatures/PlasmaSpark";
    radius = 55;
    HP = 300;
    score = 2500;
    item = &Item::GOLD_COIN;
    items = 6;
    particle = {"Thunderbolt", 400, 1, 0.7, &Effects::YELLOW, true};
    plat = Platform{1.3, 80, true};
    dieSound = 139;
    hitSound = 135;
    disableRing = false;
    init(params);
    registerShoot(&PlasmaSpark::shoot);
}

void PlasmaSpark::shoot(const FrameEvent& event) {
    // Still entering its slot: the beats pass.
    if (dead || !active) return;
    // The first two beats mirror each other, 10 to either side of the middle, and must set the
    // origin because shootSparks does not.
    if (event.name == "shoot1") {
        kit::originAt(*this, 10, 120);
        shootSparks();
    } else if (event.name == "shoot2") {
        kit::originAt(*this, -10, 120);
        shootSparks();
    } else if (event.name == "shoot3") {
        shootRings();
    }
}

void PlasmaSpark::shootSparks() {
    makeSound(141);
    bulletWave("YellowBall", 1);
    // The number applies to each colour separately: 15 yellow and 15 pale on Normal.
    const int n = byDifficulty(15, 23, 36);
    kit::spread(Bullets::yellowDot, n, 1, 2);
    kit::spread(Bullets::paleDot, n, 1, 2);
}

void PlasmaSpark::shootRings() {
    makeSound(140);
    kit::originAt(*this, 0, 110);
    bulletWave("YellowBall", 1.4);
    const double a = getAngleToPlayer();
    // Starting half a step off the aim puts the player in a gap between two balls. Hard's ring
    // closes that gap with a ball straight along the aim, and Heavenly's fastest ring repeats the
    // offset.
    kit::ringFrom(Bullets::yellowBall, a + 9, 18, 2);
    if (isHard()) kit::ringFrom(Bullets::yellowBall, a, 18, 2.5);
    if (isHell()) kit::ringFrom(Bullets::yellowBall, a + 9, 18, 3);
}

void PlasmaSpark::onDeath() {
    kit::originAt(*this);
    if (isHard()) bulletExplosion(60, Bullets::yellowthunder);
    if (isHell()) bulletExplosion(80, Bullets::yellowthunder);
    playDead(*this);
    deathWave("Wave", 1.5, 0.7);
    bulletWave("YellowBall", 3);
    kit::shake(6);
}

TORVASSE2_FOE_KIND(PlasmaSpark);
