#pragma once
// The bonus boss of the swamp world, the re-themed spider, who walks in.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossSpiderB : public BossStandIn {
public:
    explicit BossSpiderB(SpawnParams params = {});
};
