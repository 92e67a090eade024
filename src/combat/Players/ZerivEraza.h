#pragma once
// Roster index 6: a fast carrot stream; homing slime balls, a four-stream flame volley or flames
// aimed at a locked foe; the bomb throws a ring of flames and carrots.
#include "combat/Player.h"
#include "combat/Players/FieldPilot.h"
#include "combat/Players/ZerivErazaRules.h"

class ZerivEraza : public Player,
                   public ZerivErazaState<pf::WeakRef<Foe>>,
                   public FieldPilot<ZerivEraza, ZerivErazaRules> {
public:
    explicit ZerivEraza(int slot);
    void shoot() override;

private:
    // The pilot starts the bomb's particle bursts, which the entity base keeps to its kinds.
    friend class FieldPilot<ZerivEraza, ZerivErazaRules>;
};
