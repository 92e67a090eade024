#include "Foes/BossEyeballB.h"

TORVASSE2_FOE_KIND(BossEyeballB);

BossEyeballB::BossEyeballB(SpawnParams params)
    : BossStandIn(params, {.factory = "bosses4", .armature = "BigEyeB", .score = 14500, .initY = 180}) {}
