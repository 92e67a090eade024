#include "Foes/BossVorgathTentacle.h"

TORVASSE2_FOE_KIND(BossVorgathTentacle);

BossVorgathTentacle::BossVorgathTentacle(SpawnParams params) {
    graphic = "!Armatures/!Bosses/VorgathTentacle";
    bossFactory = "bosses2";
    radius = 40;
    HP = 999999;
    score = 0;
    init(params);
    if (!refused() && armature) armature->play("idle");
}

void BossVorgathTentacle::onDeath() {
    if (armature) armature->play("dead");
}
