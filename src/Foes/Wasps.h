#pragma once
// The heavy insects of the swamp: two wasps and the dragonfly. On a fixed cycle each gathers a charge
// glow, picks the nearest player, then strings aimed volleys at that player, while both wings spray
// loose bullets on an interval of their own.
#include "combat/FoeKit.h"

class WaspRed : public Foe {
public:
    explicit WaspRed(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class WaspYellow : public Foe {
public:
    explicit WaspYellow(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class Dragonfly : public Foe {
public:
    explicit Dragonfly(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};
