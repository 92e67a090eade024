#include "Foes/Golems.h"

TORVASSE2_FOE_KIND(GolemIce);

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
