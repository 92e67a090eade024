#pragma once
// The invisible centre of a mini-boss wave's orbital rings: unscored, unseen, harmless to touch, firing
// nothing and leaving nothing; it still takes shots that cross its centre.
#include "combat/FoeKit.h"

class EmptyFoe : public Foe {
public:
    explicit EmptyFoe(SpawnParams params = {});
};
