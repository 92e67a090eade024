#pragma once
// World 7's script.
#include "core/Level.h"

class Level7 : public Level {
public:
    Level7();
    void spawnWaves() override;
};
