#pragma once
// The bunnies of the forest meadows. For now they only take their places and take hits: their
// volleys are still to come.
#include "combat/FoeKit.h"

class BunnyGrass : public Foe {
public:
    explicit BunnyGrass(SpawnParams params = {});
};

class BunnyBrown : public Foe {
public:
    explicit BunnyBrown(SpawnParams params = {});
};
