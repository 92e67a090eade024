#pragma once
// Roster index 5: knives at a foe locked while the main input is held; spreading knives, a fan of
// flames or a rising wall of swords; the bomb throws a ring of flames from the field centre.
#include "combat/Player.h"
#include "combat/Players/DryTumbixRules.h"
#include "combat/Players/FieldPilot.h"

class DryTumbix : public Player,
                  public DryTumbixState<pf::WeakRef<Foe>>,
                  public FieldPilot<DryTumbix, DryTumbixRules> {
public:
    explicit DryTumbix(int slot);
    void shoot() override;

private:
    // The pilot starts the bomb's particle bursts, which the entity base keeps to its kinds.
    friend class FieldPilot<DryTumbix, DryTumbixRules>;
};
