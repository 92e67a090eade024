#pragma once
// The golems, the largest ordinary foes: the desert's rock golem (the mini-boss of 3-4) and the snow's ice
// golem. So far they only take their place, take hits and are scored like the real ones: their wings and
// volleys are still to come.
#include "combat/FoeKit.h"

class GolemRock : public Foe {
public:
    explicit GolemRock(SpawnParams params = {});
};

class GolemIce : public Foe {
public:
    explicit GolemIce(SpawnParams params = {});
};
