#pragma once
// The bonus boss of the factory world, the re-themed wasp.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossWaspB : public BossStandIn {
public:
    explicit BossWaspB(SpawnParams params = {});
};
