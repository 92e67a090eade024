#pragma once
// World 7's script: one function per slot in Level7.cpp.
#include "Levels/LevelScript.h"

class Level7 : public LevelScript {
public:
    Level7();
};
