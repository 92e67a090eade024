#pragma once
// The mushroom: puffs spores straight up that fall back under gravity.
#include "combat/FoeKit.h"

class Mushroom : public Foe {
public:
    explicit Mushroom(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};
