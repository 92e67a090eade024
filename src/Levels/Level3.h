#pragma once
// World 3's script.
#include "core/Level.h"

class Level3 : public Level {
public:
    Level3();
    void spawnWaves() override;
};
