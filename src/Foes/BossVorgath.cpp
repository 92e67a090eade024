#include "Foes/BossVorgath.h"

TORVASSE2_FOE_KIND(BossVorgath);

BossVorgath::BossVorgath(SpawnParams params)
    : BossStandIn(params, {.factory = "bosses2", .armature = "Vorgath", .score = 12000, .initY = 110}) {}
