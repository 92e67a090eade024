#include "Foes/BossWaspB.h"

TORVASSE2_FOE_KIND(BossWaspB);

BossWaspB::BossWaspB(SpawnParams params)
    : BossStandIn(params, {.factory = "bosses4", .armature = "BigWaspB", .score = 13500, .initY = 150}) {}
