#include "Foes/Monoliths.h"

TORVASSE2_FOE_KIND(MonolithEmerald);

MonolithEmerald::MonolithEmerald(SpawnParams params) {
    graphic = "!Armatures/EmeraldMonolith";
    radius = 46;
    HP = 150;
    score = 1200;
    item = &Item::RUPEE_GREEN;
    items = 3;
    particle = {"WhiteDot", 400, 0.8, 1, &Effects::GREEN, false};
    plat = Platform{1.5, 70, true};
    dieSound = 23;
    dieSound2 = 0;
    hitSound = 25;
    age = 70;
    init(params);
}
