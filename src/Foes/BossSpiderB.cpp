#include "Foes/BossSpiderB.h"

TORVASSE2_FOE_KIND(BossSpiderB);

BossSpiderB::BossSpiderB(SpawnParams params)
    : BossStandIn(params, {.factory = "bosses3", .armature = "BigSpiderB", .score = 12500, .initY = 150, .walksIn = true}) {}
