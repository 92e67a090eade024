#include "Foes/BossVorgathTentacle.h"

TORVASSE2_FOE_KIND(BossVorgathTentacle);

BossVorgathTentacle::BossVorgathTentacle(SpawnParams params) : BossPart("bosses2") {
    graphic = "!Armatures/!Bosses/VorgathTentacle";
    radius = 40;
    HP = 999999;
    init(params);
    if (!refused() && armature) armature->play("idle");
}

void BossVorgathTentacle::onDeath() {
    if (armature) armature->play("dead");
}
