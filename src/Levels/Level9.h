#pragma once
// World 9's script.
#include "core/Level.h"

class Level9 : public Level {
public:
    Level9();
    void spawnWaves() override;
};
