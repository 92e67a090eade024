#pragma once
// The big bush of world 1's boss level: stays high on the field, bobs or patrols from side to side and
// fills the field with rings and spirals of leaves, carrots and green dots.
#include "combat/FoeKit.h"

class BossBigBush : public Boss {
public:
    explicit BossBigBush(SpawnParams params = {});

    // Script state (kept from pattern to pattern; `a` is reset only by the crossing spirals).
    int d = 0;
    double a = 0;
    int spacing = 0;

protected:
    void deathBlast() override;

private:
    void leafRings();
    void twoPeriodRings();
    void leafBombs();
    void climbingStreams();
    void curvingRings();
    void carrotWhirl();
    void denseRings();
    void crossingSpirals();
    void randomSpray();
    void sixWayRings();
    void curvingStreams();
    void purpleFlowers();

    // A new origin somewhere over the bush's crown.
    void crownOrigin();
    void flash(std::string_view texture, double scale) { bulletWave(texture, scale); }
};
