#pragma once
// World 7's script (Part 3.113): one function per slot in Level7.cpp.
#include "Levels/LevelScript.h"

class Level7 : public LevelScript {
public:
    Level7();
};
