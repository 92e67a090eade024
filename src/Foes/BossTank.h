#pragma once
// The factory world's boss, the hover tank.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossTank : public BossStandIn {
public:
    explicit BossTank(SpawnParams params = {});
};
