#include "Foes/Bunnies.h"

TORVASSE2_FOE_KIND(BunnyGrass);
TORVASSE2_FOE_KIND(BunnyBrown);

BunnyGrass::BunnyGrass(SpawnParams params) {
    graphic = "!Armatures/GrassBunny";
    radius = 40;
    HP = 45;
    score = 350;
    item = &Item::COPPER_COIN;
    items = 4;
    particle = {"Leaf", 80, 0.8, 0.5, &Effects::GREEN, true};
    plat = Platform{1.2, 38, false};
    dieSound = 7;
    dieSound2 = kit::pick({214, 215, 216});
    hitSound = 6;
    init(params);
}

BunnyBrown::BunnyBrown(SpawnParams params) {
    graphic = "!Armatures/BrownBunny";
    radius = 40;
    HP = 45;
    score = 350;
    item = &Item::COPPER_COIN;
    items = 4;
    particle = {"Carrot", 80, 0.8, 0.5, &Effects::ORANGE, true};
    plat = Platform{1.2, 38, false};
    dieSound = 118;
    dieSound2 = kit::pick({214, 215, 216});
    hitSound = 116;
    init(params);
}
