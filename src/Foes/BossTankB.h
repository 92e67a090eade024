#pragma once
// The bonus boss of the sea world, the re-themed hover tank.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossTankB : public BossStandIn {
public:
    explicit BossTankB(SpawnParams params = {});

    // The spark rings' spin: class-level, so a second fight goes on from where the first left it.
    static inline double bspin = 0;
    // Back to the start-up value (tests only).
    static void reset() { bspin = 0; }
};
