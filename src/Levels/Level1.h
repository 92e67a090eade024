#pragma once
// World 1's script (Part 3.106): one function per slot in Level1.cpp.
#include "Levels/LevelScript.h"

class Level1 : public LevelScript {
public:
    Level1();
};
