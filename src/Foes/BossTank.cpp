#include "Foes/BossTank.h"

TORVASSE2_FOE_KIND(BossTank);

BossTank::BossTank(SpawnParams params)
    : BossStandIn(params, {.factory = "bosses2", .armature = "HoverTank", .score = 10500, .initY = 150}) {}
