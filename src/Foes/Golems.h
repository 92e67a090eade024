#pragma once
// The golems, the largest ordinary foes. The ice golem so far only takes its place, takes hits and is
// scored like the real one: its wings and volleys are still to come.
#include "combat/FoeKit.h"

class GolemIce : public Foe {
public:
    explicit GolemIce(SpawnParams params = {});
};
