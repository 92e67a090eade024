#pragma once
// The sky's ring and its bomb: the ring sends two rings of dots circling an invisible carrier that glides
// to where the player was, and drops a falling bomb when it dies; the bomb bursts near the bottom of the
// field, when shot or when it touches a player.
#include "combat/FoeKit.h"

class Ring : public Foe {
public:
    explicit Ring(SpawnParams params = {});
    // The ring's volley: the carrier and its two orbiting rings.
    void pew();

protected:
    void pattern() override;
    void onDeath() override;
};

class RingBomb : public Foe {
public:
    // Bursts once it is this low (the field's height less 30).
    static constexpr double BURST_Y = kit::FIELD_HEIGHT - 30;

    explicit RingBomb(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};
