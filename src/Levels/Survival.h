#pragma once
// Endless survival: slot 7 of every world and slot 6 of world 10.
#include <vector>

#include "core/Level.h"

class Survival : public Level {
public:
    Survival();
    void spawnWaves() override;
    // Takes one of the stage rows at random for the background.
    void createRandomBackground(const std::vector<int>& rows);
};
