#pragma once
// The snow world's boss, the ice golem.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossIceGolem : public BossStandIn {
public:
    explicit BossIceGolem(SpawnParams params = {});
};
