#pragma once
// The sky world's boss, the godly one.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossGodly : public BossStandIn {
public:
    explicit BossGodly(SpawnParams params = {});
};
