/*
 * Gives three foes their shots, their death bursts and the behaviours their bullets carry. The
 * wraith answers armature labels: a label is looked up in a table, gated by difficulty and fired
 * as two pairs of icicles from opposite sides. The two sprites fire on their tick counter instead,
 * and share a muzzle and a death routine. A shot sets the origin first, since the flash and the
 * bullets after it start from there.
 */
#include "Foes/IceSprites.h"

#include <array>
#include <cmath>
#include <string_view>

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

namespace {

// Which difficulties fire a label's pair of points.
enum class From { All, Hard, Hell };

struct WraithVolley {
    std::string_view label;
    From from;
    double dx1, dy1, dx2, dy2;
};

// Each label throws from two points on opposite sides of the body: 2 labels fire on Normal, 4 on Hard,
// all 6 on Heavenly.
constexpr std::array<WraithVolley, 6> WRAITH_VOLLEYS{{
    {"shoot1", From::Hell, 50, -10, -50, 10},
    {"shoot2", From::All, 40, -30, -40, 30},
    {"shoot3", From::Hard, 50, -10, -50, 10},
    {"shoot4", From::Hell, 50, 10, -50, -10},
    {"shoot5", From::All, 40, 30, -40, -30},
    {"shoot6", From::Hard, 50, 10, -50, -10},
}};

bool fires(From from) {
    switch (from) {
    case From::All:
        return true;
    // Holds on Heavenly too, which is how all six labels come to fire there.
    case From::Hard:
        return isHard();
    case From::Hell:
        return isHell();
    }
    return false;
}

// The sprites' muzzle: a random point in a 60 x 20 box above the sprite.
void aboveSprite(const Foe& sprite) {
    // Drawn into locals one after the other: as call arguments the two random draws would have no
    // fixed order.
    const double dx = -30 + kit::random() * 60;
    const double dy = -20 - kit::random() * 20;
    kit::originAt(sprite, dx, dy);
}

// The sprites' death: two rings of nine flakes on the upper difficulties.
void spriteDeath(Foe& sprite, const ProjectileType& flake) {
    kit::originAt(sprite);
    const double aim = sprite.getAngleToPlayer();
    // Nine flakes 40 degrees apart close the circle. Heavenly's second ring is turned by 20, half
    // a gap, so it fills the spaces of the first.
    if (isHard()) kit::ring(flake, 9, aim, 40, 2);
    if (isHell()) kit::ring(flake, 9, aim + 20, 40, 2);
    if (sprite.armature) sprite.armature->play("dead");
    sprite.deathWave();
    sprite.bulletWave("BlueDot", 4);
}

} // namespace

// ---- WraithIce ----

WraithIce::WraithIce(SpawnParams params) {
    graphic = "!Armatures/WraithIce";
    radius = 38;
    HP = 50;
    score = 400;
    item = &Item::GOLD_COIN;
    items = 2;
    particle = {"Cactus", 150, 0.8, 0.7, &Effects::BLUE, true};
    plat = Platform{1, 27};
    dieSound = 154;
    hitSound = 116;
    init(params);
    registerShoot(&WraithIce::shoot);
}

void WraithIce::shoot(const FrameEvent& event) {
    if (!active) return;
    for (const WraithVolley& v : WRAITH_VOLLEYS) {
        if (event.name != v.label) continue;
        // No label stands twice in the table, so a row barred by difficulty ends the search.
        if (!fires(v.from)) return;
        makeSound(252);
        balls(v.dx1, v.dy1);
        balls(v.dx2, v.dy2);
        return;
    }
}

void WraithIce::balls(double dx, double dy) {
    kit::originAt(*this, dx, dy);
    bulletWave("BlueDot", 2);
    // The sign of `dx` picks the curl; a `dx` of 0 would count as the right side.
    const double t = dx >= 0 ? 12 : -12;
    // One random heading serves the pair. The second icicle starts 12 degrees further round in the
    // direction of the curl and slightly faster: on the left side, with `g` 90, it leaves at 78
    // with speed 2.58.
    const double g = kit::random() * 360;
    kit::fire(Bullets::icicle, g, 2.5, &WraithIce::spiral, {0.98, t});
    kit::fire(Bullets::icicle, g + t, 2.5 + 1.0 / 12, &WraithIce::spiral, {0.98, t});
}

void WraithIce::spiral(Bullet& b, BehaviorParams& p) {
    const double step = p.num(1);
    // The turn uses the step as it was before this frame's shrinking. With decay 0.98 and enemy
    // speed 1, a step of 12 goes to 11.76, then 11.52, and drops under 0.05 after some 270 frames,
    // nearly 600 degrees of turning in all.
    b.rotate(step);
    // Per frame, not per step: at a higher enemy speed the curl also fades faster.
    const double next = step * (1 - (1 - p.num(0)) * kit::enemySpeed());
    p.setNum(1, next);
    // Left-hand curls have a negative step, hence the absolute value.
    if (std::abs(next) < 0.05) b.behavior = nullptr;
}

void WraithIce::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // Heavenly gets both rings, the faster one aimed into the gaps of the first.
    if (isHard()) kit::ring(Bullets::blueBall, 6, aim, 60, 3);
    if (isHell()) kit::ring(Bullets::blueBall, 6, aim + 30, 60, 3.5);
    deathWave("Wave", 1.2, 0.6);
    bulletWave("BlueDot", 5);
    if (armature) armature->play("dead");
    kit::shake(3);
}

TORVASSE2_FOE_KIND(WraithIce);

// ---- SpriteIce ----

SpriteIce::SpriteIce(SpawnParams params) {
    graphic = "!Armatures/SpriteIce";
    radius = 30;
    HP = 30;
    score = 350;
    item = &Item::GOLD_COIN;
    items = 1;
    particle = {"SnowflakeWhite2", 100, 0.8, 0.5, &Effects::BLUE};
    plat = Platform{1, 38};
    dieSound = 117;
    dieSound2 = 161;
    hitSound = 116;
    init(params);
}

void SpriteIce::pattern() {
    // Has to come before the test below, which divides by it; the constructor leaves `period`
    // unset.
    period = byDifficulty(30, 30, 20);
    if (p % period != 0) return;
    makeSound(252);
    aboveSprite(*this);
    bulletWave("CrystalSmall", 1.8);
    // Y grows downwards, so -90 is straight up and the throw lies between -125 and -55.
    const double a = -90 + kit::random(-35, 35);
    const auto icicle = [](double angle, double speed) {
        kit::fire(Bullets::icicle, angle, speed, &SpriteIce::icicleBounce);
    };
    icicle(a, 5);
    // Normal throws one icicle, Hard four; Heavenly's fifth evens out the fan, whose outer icicles
    // are slower and trail the middle one.
    if (isHard()) {
        icicle(a + 1.7, 4.9);
        icicle(a - 1.7, 4.9);
        icicle(a + 3.4, 4.8);
    }
    if (isHell()) icicle(a - 3.4, 4.8);
}

void SpriteIce::icicleBounce(Bullet& b, BehaviorParams&) {
    if (b.y() >= 0) return;
    makeSound(251);
    kit::originAt(b);
    b.angle = 90;
    b.rotate(0);
    b.bulletWave("CrystalSmall", 1.2);
    // The bullet may still be above the edge on its next step, and would repeat the sound and the
    // flash if the behaviour stayed.
    b.behavior = nullptr;
}

void SpriteIce::onDeath() {
    spriteDeath(*this, Bullets::snowflake2);
}

TORVASSE2_FOE_KIND(SpriteIce);

// ---- SpriteSnow ----

SpriteSnow::SpriteSnow(SpawnParams params) {
    graphic = "!Armatures/SpriteSnow";
    radius = 30;
    HP = 30;
    score = 350;
    item = &Item::SILVER_COIN;
    items = 2;
    particle = {"SnowflakeWhite", 100, 0.8, 0.5, &Effects::BLUE};
    plat = Platform{1, 38};
    dieSound = 117;
    dieSound2 = 161;
    hitSound = 116;
    init(params);
    period = 100;
}

void SpriteSnow::pattern() {
    // Falls on ticks 50, 150, 250 and so on, leaving half a cycle before the first flakes.
    if (p % 100 != 50) return;
    makeSound(258);
    aboveSprite(*this);
    bulletWave("WhiteDot", 2);
    kit::snowfall(Bullets::snowflakeWhite, byDifficulty(1, 2, 4), 90 + kit::random(-20, 20));
}

void SpriteSnow::onDeath() {
    spriteDeath(*this, Bullets::snowflake);
}

TORVASSE2_FOE_KIND(SpriteSnow);
