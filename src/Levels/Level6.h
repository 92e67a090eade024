#pragma once
// World 6's script (Part 3.112): one function per slot in Level6.cpp.
#include "Levels/LevelScript.h"

class Level6 : public LevelScript {
public:
    Level6();
};
