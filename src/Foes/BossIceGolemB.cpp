#include "Foes/BossIceGolemB.h"

TORVASSE2_FOE_KIND(BossIceGolemB);

BossIceGolemB::BossIceGolemB(SpawnParams params)
    : BossStandIn(params, {.factory = "bosses3", .armature = "IceGolemB", .score = 10500, .initY = 150}) {}
