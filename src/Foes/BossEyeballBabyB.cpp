/*
 * Sets up a small eye that starts on its closed animation and, on death, lets its BossEyeballB act
 * through eyeDeath before adding its own waves and shake.
 */
#include "Foes/BossEyeballBabyB.h"

#include "Foes/BossEyeballB.h"

BossEyeballBabyB::BossEyeballBabyB(SpawnParams params) : BossPart("bosses4") {
    graphic = "!Armatures/!Bosses/BigEyeBabyB";
    radius = 45;
    HP = 400;
    particle.texture = "BigFireball";
    particle.max = 130;
    particle.size = 1;
    particle.alpha = 1;
    particle.color = &Effects::YELLOW;
    particle.spin = true;
    plat = Platform{.size = 1.5, .y = 50, .fly = true};
    armX = -50;
    dieSound = 13;
    dieSound2 = 222;
    hitSound = 25;
    init(params);
    // A refused spawn stops here, so no animation is started on it.
    if (refused()) return;
    if (armature) armature->play("close");
}

void BossEyeballBabyB::onDeath() {
    // The ring first: it puts the bullet origin on this eye, where the flash below shows.
    if (auto* boss = dynamic_cast<BossEyeballB*>(liveParent())) boss->eyeDeath(*this);
    if (armature) armature->play("dead");
    deathWave("FireWave", 1.2, 0.5);
    bulletWave("YellowDot", 5);
    kit::shake(4);
}
