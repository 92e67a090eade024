#pragma once
// World 5's script.
#include "core/Level.h"

class Level5 : public Level {
public:
    Level5();
    void spawnWaves() override;
};
