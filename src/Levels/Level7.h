#pragma once
// World 7's script: one function per slot in Level7.cpp.
#include "Levels/LevelScript.h"

class Level7 : public LevelScript {
public:
    Level7();

    // The armory's small surcharge on every speed its wave levels set (slots 1 to 4).
    double difMod = 0.01;
};
