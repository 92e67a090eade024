#include "Levels/Level5.h"

// The waves of this world are written with its foe kinds: each slot's function holds its wave table, one
// row a line, in the table's order (see Levels/LevelScript.h).
namespace {

// Level 5-1
void slot1(LevelScript&) {}

// Level 5-2
void slot2(LevelScript&) {}

// Level 5-3
void slot3(LevelScript&) {}

// Level 5-4
void slot4(LevelScript&) {}

// Level 5-5
void slot5(LevelScript&) {}

// Level 5-6
void slot6(LevelScript&) {}

const LevelScript::Slots SLOTS{&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};

} // namespace

Level5::Level5() : LevelScript(5, SLOTS) {}
