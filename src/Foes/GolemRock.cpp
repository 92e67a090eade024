/*
 * Gives one golem its looks, toughness, reward and sounds before init, and adds no pattern or
 * death burst of its own.
 */
#include "Foes/GolemRock.h"

GolemRock::GolemRock(SpawnParams params) {
    graphic = "!Armatures/Golem";
    radius = 60;
    HP = 700;
    score = 8000;
    item = &Item::RUPEE_GREEN;
    items = 15;
    particle = {"RubySmall", 900, 1.4, 1, &Effects::FIERY, false};
    plat = Platform{1.8, 90, true};
    dieSound = 41;
    hitSound = 24;
    disableRing = false;
    kit::playSound(310);
    init(params);
}

TORVASSE2_FOE_KIND(GolemRock);
