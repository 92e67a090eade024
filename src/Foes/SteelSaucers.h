#pragma once
// The armory's steel saucers. The small one fires streams of red squares along one line at the player;
// the big one, a mini-boss, alternates aimed spoked bursts with a sequence of four volleys driven by its
// "shoot" animation, whose red ball comes back at the player from every edge it reaches.
#include "combat/FoeKit.h"

class UfoSteel : public Foe {
public:
    explicit UfoSteel(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class UfoSteelBig : public Foe {
public:
    explicit UfoSteelBig(SpawnParams params = {});

    // Volleys fired in the current sequence (0 to 3).
    Int32 shots = 0;

    // One volley: the bouncing ball, then a spray of needles from each side.
    void pew();
    // Bullet behaviour [limit]: a bullet leaving the field is put back on its edge and re-aimed at the
    // nearest player from there, shedding dots; past `limit` frames of age (0: never) it fades there.
    static void bounce(Bullet& b, BehaviorParams& list);

protected:
    void pattern() override;
    void onDeath() override;
    // Each completed "shoot" fires the next volley, until four have gone. It does not look at the dead
    // flag: a sequence under way goes on while the body fades.
    void onComplete(const pf::ArmatureEvent& event) override;
};
