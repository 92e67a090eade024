#pragma once
// The volcano's fliers over a shadow: the fire bird, which throws a big fireball ringed by spinning dots
// and, once its dive delay has run out, dives off the bottom of the field trailing embers; and the red
// bat, whose short bursts home on the player it picked at the start of each burst.
#include "combat/FoeKit.h"

class BirdFire : public Foe {
public:
    explicit BirdFire(SpawnParams params = {});
    void pew();

    // Frame units of flight before the dive starts: far beyond any wave unless lowered.
    double diveDelay = 300000;
    // 0 flying, 1 dive animation started, 2 falling.
    int divingState() const { return diving; }

protected:
    void pattern() override;
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
    int diving = 0;
    double diveCounter = 0;
    bool dived = false; // the fall has begun
};

class BatRed : public Foe {
public:
    explicit BatRed(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    // One bullet from under the bat along the burst's angle, homing on the burst's target, with a flash
    // of that size.
    void homing(const ProjectileType& type, double flash);
    double a = 0; // the angle of the current burst
};
