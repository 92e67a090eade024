#pragma once
// The bonus boss of the snow world, the re-themed protector, who walks in.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossProtectorB : public BossStandIn {
public:
    explicit BossProtectorB(SpawnParams params = {});
};
