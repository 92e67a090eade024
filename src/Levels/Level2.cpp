#include "Levels/Level2.h"

// The waves of this world are written with its foe kinds: each slot's function holds its wave table, one
// row a line, in the table's order (see Levels/LevelScript.h).
namespace {

// Level 2-1
void slot1(LevelScript&) {}

// Level 2-2
void slot2(LevelScript&) {}

// Level 2-3
void slot3(LevelScript&) {}

// Level 2-4
void slot4(LevelScript&) {}

// Level 2-5
void slot5(LevelScript&) {}

// Level 2-6
void slot6(LevelScript&) {}

const LevelScript::Slots SLOTS{&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};

} // namespace

Level2::Level2() : LevelScript(2, SLOTS) {}
