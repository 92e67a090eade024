#pragma once
// Roster index 1: a flame stream that leans with her movement; escort orbs, homing fireballs or a
// turret orb; the bomb sprays flames along the four diagonals.
#include "combat/Player.h"
#include "combat/Players/FieldPilot.h"
#include "combat/Players/ZelviaRules.h"

class Zelvia : public Player, public ZelviaState<pf::WeakRef<Shot>>, public FieldPilot<Zelvia, ZelviaRules> {
public:
    explicit Zelvia(int slot);
    void shoot() override;

private:
    // The pilot starts the bomb's particle bursts, which the entity base keeps to its kinds.
    friend class FieldPilot<Zelvia, ZelviaRules>;
};
