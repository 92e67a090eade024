#include "Levels/Level6.h"

// The waves of this world are written with its foe kinds: each slot's function holds its wave table, one
// row a line, in the table's order (see Levels/LevelScript.h).
namespace {

// Level 6-1
void slot1(LevelScript&) {}

// Level 6-2
void slot2(LevelScript&) {}

// Level 6-3
void slot3(LevelScript&) {}

// Level 6-4
void slot4(LevelScript&) {}

// Level 6-5
void slot5(LevelScript&) {}

// Level 6-6
void slot6(LevelScript&) {}

const LevelScript::Slots SLOTS{&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};

} // namespace

Level6::Level6() : LevelScript(6, SLOTS) {}
