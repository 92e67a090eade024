#pragma once
// The bonus boss of the forest's sixth level, the re-themed ice golem.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossIceGolemB : public BossStandIn {
public:
    explicit BossIceGolemB(SpawnParams params = {});
};
