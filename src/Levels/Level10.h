#pragma once
// World 10's script.
#include "core/Level.h"

class Level10 : public Level {
public:
    Level10();
    void spawnWaves() override;
};
