#include "Foes/Golems.h"

TORVASSE2_FOE_KIND(GolemRock);
TORVASSE2_FOE_KIND(GolemIce);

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

GolemIce::GolemIce(SpawnParams params) {
    graphic = "!Armatures/GolemIce";
    radius = 60;
    HP = 700;
    score = 8000;
    item = &Item::RUPEE_BLUE;
    items = 8;
    particle = {"CrystalSmall", 900, 1.4, 1, &Effects::BLUE};
    plat = Platform{1.8, 90, true};
    dieSound = 88;
    hitSound = 87;
    disableRing = false;
    kit::playSound(310);
    init(params);
}
