/*
 * Both sprites fire a wave whenever p is a multiple of g, which the constructor sets from the
 * difficulty. The orange one derives its angle from p and a running offset and ignores the player;
 * the red one aims anew at each shot and adds a sine swing. Heavenly keeps Hard's period and adds
 * a mirrored second wave instead.
 */
#include "Foes/FireSprites.h"

#include "platform/system/Trig.h"

using kit::isHard;
using kit::isHell;

// ---- SpriteOrange ----

SpriteOrange::SpriteOrange(SpawnParams params) {
    graphic = "!Armatures/SpriteBurn";
    radius = 30;
    HP = 30;
    score = 350;
    item = &Item::GOLD_COIN;
    items = 1;
    particle = {"WhiteDot", 150, 0.8, 0.5, &Effects::FIERY};
    plat = Platform{1, 38};
    dieSound = 117;
    dieSound2 = 146;
    hitSound = 116;
    init(params);
    g = isHard() ? 10 : 20;
}

void SpriteOrange::pattern() {
    if (p % g != 0) return;
    // On Normal successive shots differ by 1.5 * 20 + 0.342 = 30.342 degrees. Twelve of them turn
    // 364.1 degrees, so the arms creep forward rather than retrace the same twelve lines.
    a += 0.342;
    makeSound(258);
    kit::originAt(*this, 0, 12);
    bulletWave("OrangeDot", 1.8);
    // The spiral turns 1.5 degrees a tick and a little more with every shot; the Heavenly twin the other way.
    kit::fire(Bullets::orangeWave, 1.5 * p + 90 + a, 1.7);
    // Mirrors the first wave about 90 degrees, straight down.
    if (isHell()) kit::fire(Bullets::orangeWave, -1.5 * p + 90 - a, 1.7);
}

void SpriteOrange::onDeath() {
    kit::originAt(*this);
    const double a0 = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::orangeBall, a0, 40, 3);
    if (isHell()) {
        kit::ringFrom(Bullets::orangeWave, a0, 40, 3.2);
        // Driven backwards: the same nine directions as the ring before, only slower.
        for (int k = 0; k < 9; ++k)
            kit::fire(Bullets::orangeWave, a0 + 20 - 40 * k, -2.8);
    }
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("OrangeDot", 4);
}

TORVASSE2_FOE_KIND(SpriteOrange);

// ---- SpriteRed ----

SpriteRed::SpriteRed(SpawnParams params) {
    graphic = "!Armatures/SpriteFire";
    radius = 30;
    HP = 30;
    score = 350;
    item = &Item::GOLD_COIN;
    items = 1;
    particle = {"WhiteDot", 150, 0.8, 0.5, &Effects::FIERY};
    plat = Platform{1, 38};
    dieSound = 117;
    dieSound2 = 146;
    hitSound = 116;
    init(params);
    g = isHard() ? 20 : 40;
}

void SpriteRed::pattern() {
    if (p % g != 0) return;
    makeSound(258);
    kit::originAt(*this, 0, 20);
    bulletWave("RedDot", 1.8);
    const double aim = getAngleToPlayer();
    // The sine keeps the swing within 50 degrees of the aim on either side, and at p = 0 the wave
    // goes straight at the player.
    const double sweep = 50 * pf::trig::sin(p / 80.0);
    kit::fire(Bullets::redWave, aim + sweep, 2);
    if (isHell()) kit::fire(Bullets::redWave, aim - sweep, 2);
}

void SpriteRed::onDeath() {
    kit::originAt(*this);
    const double a0 = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::redWave, a0, 15, 3.5);
    // The 7.5 degree offset places these 24 slower waves midway between Hard's 24.
    if (isHell()) kit::ringFrom(Bullets::redWave, a0 + 7.5, 15, 2.8);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("RedDot", 4);
}

TORVASSE2_FOE_KIND(SpriteRed);
