#pragma once
// World 5's script (Part 3.111): one function per slot in Level5.cpp.
#include "Levels/LevelScript.h"

class Level5 : public LevelScript {
public:
    Level5();
};
