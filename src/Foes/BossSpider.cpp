#include "Foes/BossSpider.h"

TORVASSE2_FOE_KIND(BossSpider);

BossSpider::BossSpider(SpawnParams params)
    : BossStandIn(params, {.factory = "bosses2", .armature = "BigSpider", .score = 11000, .initY = 150, .walksIn = true}) {}
