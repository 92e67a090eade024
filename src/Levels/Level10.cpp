#include "Levels/Level10.h"

// The waves of this world are written with its foe kinds: each slot's function holds its wave table, one
// row a line, in the table's order (see Levels/LevelScript.h).
namespace {

// Level 10-1
void slot1(LevelScript&) {}

// Level 10-2
void slot2(LevelScript&) {}

// Level 10-3
void slot3(LevelScript&) {}

// Level 10-4
void slot4(LevelScript&) {}

// Level 10-5
void slot5(LevelScript&) {}

const LevelScript::Slots SLOTS{&slot1, &slot2, &slot3, &slot4, &slot5, nullptr /* slot 6 is survival */};

} // namespace

Level10::Level10() : LevelScript(10, SLOTS) {}
