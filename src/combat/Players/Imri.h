#pragma once
// Roster index 3: arrows at a foe locked while the main input is held; orbiting leaves, razor-leaf
// volleys or a blossom released by letting go; the bomb throws three rings of arrows.
#include "combat/Player.h"
#include "combat/Players/FieldPilot.h"
#include "combat/Players/ImriRules.h"

class Imri : public Player,
             public ImriState<pf::WeakRef<Foe>, pf::WeakRef<Shot>>,
             public FieldPilot<Imri, ImriRules> {
public:
    explicit Imri(int slot);
    void shoot() override;

private:
    // The pilot starts the bomb's particle bursts, which the entity base keeps to its kinds.
    friend class FieldPilot<Imri, ImriRules>;
};
