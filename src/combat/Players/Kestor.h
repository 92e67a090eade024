#pragma once
// Roster index 2: twin guns that spend the whole gauge in one frame; a cluster bomb, a cannon blast
// released by letting go, or a plasma beam; the bomb's beam follows him.
#include "combat/Player.h"
#include "combat/Players/FieldPilot.h"
#include "combat/Players/KestorRules.h"

class Kestor : public Player, public KestorState, public FieldPilot<Kestor, KestorRules> {
public:
    explicit Kestor(int slot);
    void shoot() override;

private:
    // The pilot starts the bomb's particle bursts, which the entity base keeps to its kinds.
    friend class FieldPilot<Kestor, KestorRules>;
};
