#include "Foes/BossTurtle.h"

TORVASSE2_FOE_KIND(BossTurtle);

BossTurtle::BossTurtle(SpawnParams params)
    : BossStandIn(params, {.factory = "bosses1", .armature = "Turtle", .score = 8000, .initY = 160}) {}
