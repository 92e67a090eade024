#pragma once
// World 1, the forest: one function per slot in Level1.cpp.
#include "Levels/LevelScript.h"

class Level1 : public LevelScript {
public:
    Level1();
};
