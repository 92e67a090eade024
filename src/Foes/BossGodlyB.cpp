#include "Foes/BossGodlyB.h"

TORVASSE2_FOE_KIND(BossGodlyB);

BossGodlyB::BossGodlyB(SpawnParams params)
    : BossStandIn(params, {.factory = "bosses3", .armature = "GodlyB", .score = 11500, .initY = 180}) {}
