#include "Foes/BossProtector.h"

TORVASSE2_FOE_KIND(BossProtector);

BossProtector::BossProtector(SpawnParams params)
    : BossStandIn(params, {.factory = "bosses1", .armature = "Protector", .score = 8500, .initY = 150, .walksIn = true}) {}
