#pragma once
// The bonus boss of the sea world, the re-themed hover tank.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossTankB : public BossStandIn {
public:
    explicit BossTankB(SpawnParams params = {});
};
