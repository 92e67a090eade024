#pragma once
// World 9's script: one function per slot in Level9.cpp.
#include "Levels/LevelScript.h"

class Level9 : public LevelScript {
public:
    Level9();
};
