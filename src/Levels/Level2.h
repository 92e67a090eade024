#pragma once
// World 2's script.
#include "core/Level.h"

class Level2 : public Level {
public:
    Level2();
    void spawnWaves() override;
};
