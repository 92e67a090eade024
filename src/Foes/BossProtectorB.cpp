#include "Foes/BossProtectorB.h"

TORVASSE2_FOE_KIND(BossProtectorB);

BossProtectorB::BossProtectorB(SpawnParams params)
    : BossStandIn(params, {.factory = "bosses3", .armature = "ProtectorB", .score = 12000, .initY = 150, .walksIn = true}) {}
