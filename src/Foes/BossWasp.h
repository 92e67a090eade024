#pragma once
// The swamp world's boss, a giant wasp: thorn chevrons and spirals, chasing carriers ringed with thorns,
// rows of honeycomb walled across the field, a walk with a pose at each end from which it fires, thrown
// spores and balls that fall back, and curtains of huge bullets from the top edge.
#include "Foes/WaspHive.h"

class BossWasp : public WaspHive {
public:
    explicit BossWasp(SpawnParams params = {});

    // Script state, kept from pattern to pattern unless a set-up says otherwise.
    double a = 0;
    double b = 0;
    Int32 c = 0;
    Int32 d = 0;
    Int32 t = 0;
    Int32 s = 0;
    Int32 spacing = 0;
    bool bool1 = true; // the stagger of the next honeycomb row: shifted 40 px right when set

    // One honeycomb row.
    void honeyWall() { honeyRow<Honeycomb>(bool1); }

protected:
    void deathBlast() override;

private:
    static std::span<const Pattern> patternsInOrder();
    void thornChevrons();
    void thornSpiral();
    void swingingSpirals();
    void ringedCarriers();
    void thornCarriers();
    void posedCarriers();
    void thrownSpores();
    void thrownBalls();
    void posedRings();
    void swingingRings();
    void turningRings();
    void hugeCurtains();

    // A chasing carrier at `angle` homing on the boss's target, returned for its rings.
    Bullet& carrier(double angle, const BehaviorParams& chase);
    // Where a throw starts: 70 to 200 px out on one side (+1 right, -1 left), 100 above to 150 below.
    void throwPoint(int side);
    // One throw of pattern 7 from one side (+1 right, -1 left).
    void ballThrow(int side);
};
