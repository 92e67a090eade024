#include "Foes/SpikeBalls.h"

TORVASSE2_FOE_KIND(SpikeBallGreen);
TORVASSE2_FOE_KIND(JellyGreen);

SpikeBallGreen::SpikeBallGreen(SpawnParams params) {
    graphic = "!Armatures/GrassSpikeBall";
    radius = 32;
    HP = 13;
    score = 150;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"Leaf", 50, 0.7, 0.5, &Effects::GREEN, true};
    plat = Platform{1, 40, true};
    dieSound = 7;
    dieSound2 = 0;
    hitSound = 6;
    init(params);
}

JellyGreen::JellyGreen(SpawnParams params) {
    graphic = "!Armatures/GreenJelly";
    radius = 33;
    HP = 20;
    score = 200;
    item = &Item::COPPER_COIN;
    items = 3;
    particle = {"Pad", 50, 0.7, 0.5, &Effects::GREEN, true};
    plat = Platform{1, 45, true};
    dieSound = 82;
    dieSound2 = 236;
    hitSound = 4;
    init(params);
}
