#pragma once
// World 10's script: one function per slot in Level10.cpp.
#include "Levels/LevelScript.h"

class Level10 : public LevelScript {
public:
    Level10();
};
