#pragma once
// World 8's script (Part 3.114): one function per slot in Level8.cpp.
#include "Levels/LevelScript.h"

class Level8 : public LevelScript {
public:
    Level8();
};
