#pragma once
// World 2's script: one function per slot in Level2.cpp.
#include "Levels/LevelScript.h"

class Level2 : public LevelScript {
public:
    Level2();
};
