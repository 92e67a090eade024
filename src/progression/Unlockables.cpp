#include "progression/Unlockables.h"

const std::vector<Unlockables::Row> Unlockables::CHEATS = {
    {"heartDrops", 6, 4000, -3},       {"bombDrops", 7, 4000, -3},          {"starDrops", 5, 2000, -5},
    {"swordDrops", 3, 2000, -5},       {"shieldDrops", 4, 2000, -5},        {"moreDrops", 9, 5000, -15},
    {"moreMagnet", 11, 2000, -10},     {"increaseAttack5", 13, 1000, -5},   {"increaseAttack10", 14, 2000, -10},
    {"increaseAttack15", 15, 4000, -15}, {"decreaseSpeed5", 16, 2000, -10}, {"decreaseSpeed10", 17, 4000, -20},
    {"decreaseSpeed15", 18, 8000, -30}, {"allBonus", 10, 40000, -20},       {"extraHeart1", 1, 1000, -3},
    {"extraHeart2", 1, 2000, -3},      {"extraBomb1", 2, 2000, -3},         {"extraBomb2", 2, 4000, -3},
    {"autoBombs", 89, 1000, -10},      {"invincibility", 12, 150000, -999},
};

const std::vector<Unlockables::Row> Unlockables::HANDICAPS = {
    {"increaseSpeed5", 19, 2000, 10},   {"increaseSpeed10", 20, 4000, 20},  {"increaseSpeed15", 21, 8000, 30},
    {"decreaseAttack5", 22, 1000, 5},   {"decreaseAttack10", 23, 2000, 10}, {"decreaseAttack15", 24, 4000, 15},
    {"oneHP", 26, 2000, 10},            {"pacifistMode", 29, 1000, 0},      {"disableDeathBombs", 30, 1000, 5},
    {"noClearScreen", 28, 1000, 15},
};
