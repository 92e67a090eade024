#pragma once
// World 6's script: one function per slot in Level6.cpp.
#include "Levels/LevelScript.h"

class Level6 : public LevelScript {
public:
    Level6();
};
