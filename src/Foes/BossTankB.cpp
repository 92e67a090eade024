#include "Foes/BossTankB.h"

TORVASSE2_FOE_KIND(BossTankB);

BossTankB::BossTankB(SpawnParams params)
    : BossStandIn(params, {.factory = "bosses3", .armature = "HoverTankB", .score = 10500, .initY = 150}) {}
