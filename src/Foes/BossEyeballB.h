#pragma once
// The bonus boss of the sky world, the re-themed big eye.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossEyeballB : public BossStandIn {
public:
    explicit BossEyeballB(SpawnParams params = {});

    // The hub carriers' firing step and turning angle: class-level, so they outlive the fight.
    static inline Int32 bd = 5;
    static inline double ba = 0;
    // Back to the start-up values (tests only).
    static void reset() {
        bd = 5;
        ba = 0;
    }
};
