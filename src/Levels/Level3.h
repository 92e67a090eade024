#pragma once
// World 3's script (Part 3.109): one function per slot in Level3.cpp.
#include "Levels/LevelScript.h"

class Level3 : public LevelScript {
public:
    Level3();
};
