#pragma once
// The final boss of the space world.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossVorgath : public BossStandIn {
public:
    explicit BossVorgath(SpawnParams params = {});
};
