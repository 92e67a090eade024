#pragma once
// World 4's script: one function per slot in Level4.cpp.
#include "Levels/LevelScript.h"

class Level4 : public LevelScript {
public:
    Level4();
};
