#include "Levels/Level3.h"

// The waves of this world are written with its foe kinds: each slot's function holds its wave table, one
// row a line, in the table's order (see Levels/LevelScript.h).
namespace {

// Level 3-1
void slot1(LevelScript&) {}

// Level 3-2
void slot2(LevelScript&) {}

// Level 3-3
void slot3(LevelScript&) {}

// Level 3-4
void slot4(LevelScript&) {}

// Level 3-5
void slot5(LevelScript&) {}

// Level 3-6
void slot6(LevelScript&) {}

const LevelScript::Slots SLOTS{&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};

} // namespace

Level3::Level3() : LevelScript(3, SLOTS) {}
