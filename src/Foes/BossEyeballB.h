#pragma once
// The bonus boss of the sky world, the re-themed big eye.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossEyeballB : public BossStandIn {
public:
    explicit BossEyeballB(SpawnParams params = {});
};
