#pragma once
// The big bombs: unscored obstacles that blow up when shot down or when they sink to y 550, and whose
// blast, a moment later, hurts every foe around them (so one bomb can set off the next).
#include "combat/FoeKit.h"

class BigBomb : public Foe {
public:
    // Reach, damage, and the share of a target's radius the reach takes in.
    static constexpr double BLAST_REACH = 120;
    static constexpr double BLAST_DAMAGE = 150;
    static constexpr double RADIUS_SHARE = 1.5;
    static constexpr double BLAST_DELAY = 0.12; // game seconds after the death

    // The blast from where the bomb is now: every shown, living foe in reach, in table order, takes the
    // damage and counts toward the bomb medal, whether or not it accepts the hit.
    void explode();

protected:
    BigBomb() = default;
    // The fields the two bombs share (set before init).
    void fields(const char* armature, double hp);
    void pattern() override;
    void onDeath() override;
    // The bullets of the death burst, from the centre.
    virtual void burst() = 0;
};

class BombBigCopper : public BigBomb {
public:
    explicit BombBigCopper(SpawnParams params = {});

protected:
    void burst() override;
};

class BombBigSteel : public BigBomb {
public:
    explicit BombBigSteel(SpawnParams params = {});

protected:
    void burst() override;
};
