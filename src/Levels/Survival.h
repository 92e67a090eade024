#pragma once
// Endless survival: slot 7 of every world and slot 6 of world 10.
#include "core/Level.h"

class Survival : public Level {
public:
    Survival();
    void spawnWaves() override;
};
