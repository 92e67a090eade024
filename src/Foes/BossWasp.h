#pragma once
// The swamp world's boss, the big wasp.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossWasp : public BossStandIn {
public:
    explicit BossWasp(SpawnParams params = {});
};
