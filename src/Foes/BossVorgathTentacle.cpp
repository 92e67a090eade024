/*
 * Sets the tentacle's look, sounds and hit values before init applies the spawn parameters, then
 * starts the idle animation, which death replaces with the dead one.
 */
#include "Foes/BossVorgathTentacle.h"

TORVASSE2_FOE_KIND(BossVorgathTentacle);

BossVorgathTentacle::BossVorgathTentacle(SpawnParams params) : BossPart("bosses2") {
    graphic = "!Armatures/!Bosses/VorgathTentacle";
    radius = 45;
    HP = 999999;
    score = 0;
    item = nullptr;
    particle.texture = "BigFireball";
    particle.max = 130;
    particle.size = 1;
    particle.alpha = 1;
    particle.color = &Effects::YELLOW;
    particle.spin = true;
    plat = Platform{.size = 1.5, .y = 50, .fly = true};
    dieSound = 13;
    hitSound = 25;
    dieSound2 = 222;
    disableRing = true;
    init(params);
    // A refused spawn, or one without an armature, gets no animation.
    if (!refused() && armature) armature->play("idle");
}

void BossVorgathTentacle::onDeath() {
    if (armature) armature->play("dead");
}
