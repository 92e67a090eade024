#pragma once
// The forest's green spike ball and green jelly. For now they only take their places and take hits:
// their volleys are still to come.
#include "combat/FoeKit.h"

class SpikeBallGreen : public Foe {
public:
    explicit SpikeBallGreen(SpawnParams params = {});
};

class JellyGreen : public Foe {
public:
    explicit JellyGreen(SpawnParams params = {});
};
