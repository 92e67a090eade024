#pragma once
// World 3's script: one function per slot in Level3.cpp.
#include "Levels/LevelScript.h"

class Level3 : public LevelScript {
public:
    Level3();
};
