#pragma once
// World 8's script: one function per slot in Level8.cpp.
#include "Levels/LevelScript.h"

class Level8 : public LevelScript {
public:
    Level8();
};
