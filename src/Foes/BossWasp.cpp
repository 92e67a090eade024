#include "Foes/BossWasp.h"

TORVASSE2_FOE_KIND(BossWasp);

BossWasp::BossWasp(SpawnParams params)
    : BossStandIn(params, {.factory = "bosses1", .armature = "BigWasp", .score = 9500, .initY = 150}) {}
