#include "Foes/BossEyeball.h"

TORVASSE2_FOE_KIND(BossEyeball);

BossEyeball::BossEyeball(SpawnParams params)
    : BossStandIn(params, {.factory = "bosses2", .armature = "BigEye", .score = 10000, .initY = 180}) {}
