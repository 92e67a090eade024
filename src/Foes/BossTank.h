#pragma once
// The factory world's boss, the hover tank.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossTank : public BossStandIn {
public:
    explicit BossTank(SpawnParams params = {});

    // The shatter bursts' turning phase: class-level, so a second fight goes on from where the first
    // left it.
    static inline double aa = 0;
    // Back to the start-up value (tests only).
    static void reset() { aa = 0; }
};
