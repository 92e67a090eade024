#pragma once
// The desert world's boss, the protector, who walks in.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossProtector : public BossStandIn {
public:
    explicit BossProtector(SpawnParams params = {});
};
