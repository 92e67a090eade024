#pragma once
// A tentacle of the final boss, also sent in as a plain foe of the space world: it takes a formation slot,
// never fires, never holds a wave open and is almost impossible to wear down.
#include "combat/FoeKit.h"

class BossVorgathTentacle : public BossPart {
public:
    explicit BossVorgathTentacle(SpawnParams params = {});

protected:
    void onDeath() override;
};
