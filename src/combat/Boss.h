#pragma once
// Boss base as the level sees it.
#include "combat/Foe.h"

class Boss : public Foe {
public:
    bool isBoss() const override { return true; }
    bool armatureVisible = true;
};
