/*
 * A small eye that starts shut and waits for its boss to open it; when shot down it has a living
 * parent fire the ring, then counts towards the achievement and shows its own blast.
 */
#include "Foes/BossEyeballBaby.h"

#include "Foes/BossEyeball.h"

BossEyeballBaby::BossEyeballBaby(SpawnParams params) : BossPart("bosses2") {
    graphic = "!Armatures/!Bosses/BigEyeBaby";
    radius = 45;
    HP = 150;
    particle.texture = "BigFireball";
    particle.max = 130;
    particle.size = 1;
    particle.alpha = 1;
    particle.color = &Effects::FIERY;
    particle.spin = true;
    plat = Platform{.size = 1.5, .y = 50, .fly = true};
    armX = -50;
    dieSound = 13;
    dieSound2 = 222;
    hitSound = 25;
    disableRing = false;
    init(params);
    if (refused()) return;
    if (armature) armature->play("close");
}

void BossEyeballBaby::onDeath() {
    // The ring first: it puts the bullet origin on this eye, where the flash below shows.
    if (auto* boss = dynamic_cast<BossEyeball*>(liveParent())) boss->eyeDeath(*this);
    // Raised before the unlock call, so the total handed over includes this eye.
    Achievements::eyeCount += 1;
    Achievements::unlock(Achievements::eyes, Achievements::eyeCount);
    if (armature) armature->play("dead");
    deathWave("FireWave", 1.2, 0.5);
    bulletWave("OrangeDot", 5);
    kit::shake(4);
}
