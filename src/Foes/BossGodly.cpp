#include "Foes/BossGodly.h"

TORVASSE2_FOE_KIND(BossGodly);

BossGodly::BossGodly(SpawnParams params)
    : BossStandIn(params, {.factory = "bosses2", .armature = "Godly", .score = 11500, .initY = 180}) {}
