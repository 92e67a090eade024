#pragma once
// World 5's script: one function per slot in Level5.cpp.
#include "Levels/LevelScript.h"

class Level5 : public LevelScript {
public:
    Level5();
};
