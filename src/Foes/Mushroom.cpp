/*
 * Fires one spore upward at a steady beat and lets a last handful go on death. Both paths share
 * one helper, which leaves the origin to its callers, so each sets it first.
 */
#include "Foes/Mushroom.h"


namespace {

// A spore that rises, slows, turns and falls, each axis held within 4.
void spore(double angle, double speed) { kit::fire(Bullets::spore, angle, speed, Bullets::gravity, {0, 0.05, 4}); }

} // namespace

Mushroom::Mushroom(SpawnParams params) {
    graphic = "!Armatures/Mushroom";
    radius = 26;
    HP = 6;
    score = 100;
    item = &Item::SILVER_COIN;
    items = 1;
    scale = 0.44;
    particle = {"WhiteDot", 50, 0.6, 0.5, &Effects::YELLOW, true};
    plat = Platform{1, 25};
    dieSound = 21;
    hitSound = 20;
    init(params);
    period = kit::byDifficulty(30, 20, 10);
}

void Mushroom::pattern() {
    if (p % period != 1) return;
    makeSound(258);
    kit::originAt(*this, 0, -10);
    spore(-90, 1.5 + kit::random() * 1.5);
}

void Mushroom::onDeath() {
    kit::originAt(*this);
    // 3, 6 or 12 spores leave in a 40-degree fan around straight up (-110 to -70), slower than the
    // living puffs, which start at 1.5 or more.
    for (int k = kit::byDifficulty(3, 6, 12); k > 0; --k)
        spore(-110 + kit::random() * 40, kit::random() * 1.5);
    bulletWave("Spore", 6);
    if (armature) armature->play("dead");
    deathWave();
}

TORVASSE2_FOE_KIND(Mushroom);
