#include "Foes/BossTurtleB.h"

TORVASSE2_FOE_KIND(BossTurtleB);

BossTurtleB::BossTurtleB(SpawnParams params)
    : BossStandIn(params, {.factory = "bosses4", .armature = "TurtleB", .score = 13000, .initY = 160}) {}
