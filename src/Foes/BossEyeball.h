#pragma once
// The volcano world's boss, the big eye.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossEyeball : public BossStandIn {
public:
    explicit BossEyeball(SpawnParams params = {});
};
