#pragma once
// The forest's butterflies. For now they only take their places and take hits: their volleys are
// still to come.
#include "combat/FoeKit.h"

class ButterflyRed : public Foe {
public:
    explicit ButterflyRed(SpawnParams params = {});
};

class ButterflyPurple : public Foe {
public:
    explicit ButterflyPurple(SpawnParams params = {});
};
