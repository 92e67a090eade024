#pragma once
// A tentacle of the final boss. The boss raises it from above the field and fires through it; it is also
// sent in as a plain foe of the space world, where it takes a formation slot and never fires. It holds
// no wave open, takes shots without wearing down in normal play and hurts a player who touches it.
#include "combat/FoeKit.h"

class BossVorgathTentacle : public BossPart {
public:
    explicit BossVorgathTentacle(SpawnParams params = {});

protected:
    void onDeath() override;
};
