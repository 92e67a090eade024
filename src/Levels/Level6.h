#pragma once
// World 6's script.
#include "core/Level.h"

class Level6 : public Level {
public:
    Level6();
    void spawnWaves() override;
};
