#include "Foes/Idols.h"

TORVASSE2_FOE_KIND(IdolWood);

IdolWood::IdolWood(SpawnParams params) {
    graphic = "!Armatures/WoodenIdol";
    radius = 30;
    HP = 10;
    score = 100;
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"Bark", 50, 0.6, 0.5, &Effects::ORANGE, true};
    plat = Platform{1, 25, false};
    dieSound = 174;
    dieSound2 = kit::pick({17, 18});
    hitSound = 19;
    init(params);
}
