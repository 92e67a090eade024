#pragma once
// The bonus boss of the desert world, the re-themed godly one.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossGodlyB : public BossStandIn {
public:
    explicit BossGodlyB(SpawnParams params = {});
};
