#pragma once
// The bonus boss of the volcano world, the re-themed turtle.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossTurtleB : public BossStandIn {
public:
    explicit BossTurtleB(SpawnParams params = {});
};
