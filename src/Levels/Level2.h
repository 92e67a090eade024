#pragma once
// World 2, the sea: one function per slot in Level2.cpp.
#include "Levels/LevelScript.h"

class Level2 : public LevelScript {
public:
    Level2();

    // Numbers the foes of a run of five in the hand-built bonus waves of 2-2 and 2-4 (0 to 4).
    int f = 0;
};
