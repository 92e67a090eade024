#include "Foes/BossIceGolem.h"

TORVASSE2_FOE_KIND(BossIceGolem);

BossIceGolem::BossIceGolem(SpawnParams params)
    : BossStandIn(params, {.factory = "bosses1", .armature = "IceGolem", .score = 9000, .initY = 150}) {}
