#pragma once
// World 1's script.
#include "core/Level.h"

class Level1 : public Level {
public:
    Level1();
    void spawnWaves() override;
};
