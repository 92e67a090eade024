#pragma once
// World 8's script.
#include "core/Level.h"

class Level8 : public Level {
public:
    Level8();
    void spawnWaves() override;
};
