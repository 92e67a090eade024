#pragma once
// World 4's script.
#include "core/Level.h"

class Level4 : public Level {
public:
    Level4();
    void spawnWaves() override;
};
