#pragma once
// Roster index 7: a row of blue flames; a cloud of slow notes, a sonic boom released by letting go,
// or two streams of notes; the bomb scatters notes from the field centre.
#include "combat/Player.h"
#include "combat/Players/FieldPilot.h"
#include "combat/Players/SelvineRules.h"

class Selvine : public Player, public SelvineState, public FieldPilot<Selvine, SelvineRules> {
public:
    explicit Selvine(int slot);
    void shoot() override;

private:
    // The pilot starts the bomb's particle bursts, which the entity base keeps to its kinds.
    friend class FieldPilot<Selvine, SelvineRules>;
};
