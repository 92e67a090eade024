#pragma once
// The desert's rock golem, the mini-boss of 3-4. For now it stands in its waves with its own fields and
// neither wings nor volleys; the golem family's file takes it over when the golems are built.
#include "combat/FoeKit.h"

class GolemRock : public Foe {
public:
    explicit GolemRock(SpawnParams params = {});
};
