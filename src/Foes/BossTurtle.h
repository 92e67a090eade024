#pragma once
// The sea world's boss, the turtle.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossTurtle : public BossStandIn {
public:
    explicit BossTurtle(SpawnParams params = {});
};
