#include "Foes/Flyers.h"

TORVASSE2_FOE_KIND(ButterflyRed);
TORVASSE2_FOE_KIND(ButterflyPurple);

ButterflyRed::ButterflyRed(SpawnParams params) {
    graphic = "!Armatures/RedButterfly";
    radius = 28;
    HP = 12;
    score = 150;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"RedHeart", 70, 0.8, 0.5, &Effects::RED, true};
    plat = Platform{1, 40, true};
    dieSound = 21;
    dieSound2 = 210;
    hitSound = 20;
    init(params);
}

ButterflyPurple::ButterflyPurple(SpawnParams params) {
    graphic = "!Armatures/PurpleButterfly";
    radius = 28;
    HP = 12;
    score = 150;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"FlowerSmall", 70, 0.8, 0.5, &Effects::PURPLE, true};
    plat = Platform{1, 40, true};
    dieSound = 21;
    dieSound2 = 211;
    hitSound = 20;
    init(params);
}
