#pragma once
// The volcano's fire obstacles: the burning rock, which sheds slow embers and is not counted, and the
// fire spike ball, which fires parallel lines from its four spikes, faster with each volley.
#include "combat/FoeKit.h"

class RockFire : public Foe {
public:
    explicit RockFire(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class SpikeBallFire : public Foe {
public:
    explicit SpikeBallFire(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    void volley(int phase);
};
