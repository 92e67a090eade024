#pragma once
// The dark world's boss, the big spider, who walks in.
// For now it stands in its level without a fight of its own (see BossStandIn).
#include "Foes/BossStandIn.h"

class BossSpider : public BossStandIn {
public:
    explicit BossSpider(SpawnParams params = {});
};
