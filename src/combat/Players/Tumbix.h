#pragma once
// Roster index 4: a scattered star stream; big stars that burst at the first foe they touch, or a
// Shooting Star that fires from above; the bomb bursts three times.
#include "combat/Player.h"
#include "combat/Players/FieldPilot.h"
#include "combat/Players/TumbixRules.h"

class Tumbix : public Player, public TumbixState, public FieldPilot<Tumbix, TumbixRules> {
public:
    explicit Tumbix(int slot);
    void shoot() override;
    // A later burst of the bomb at (x, y): it spends nothing and runs the chain on when it ends.
    void startBurst(double x, double y);

private:
    // Bursts that ended inside their own event, freed on the next frame.
    std::vector<std::unique_ptr<pf::Armature>> spentBursts_;
    // The pilot starts the bomb's particle bursts, which the entity base keeps to its kinds.
    friend class FieldPilot<Tumbix, TumbixRules>;
};
