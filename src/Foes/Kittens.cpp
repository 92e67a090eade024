#include "Foes/Kittens.h"

#include <string>

Kitten::Kitten(SpawnParams params) {
    if (!params.skin || *params.skin == 0) params.skin = 1 + pf::Random::below(6);
    graphic = "!Armatures/Kitten" + std::to_string(*params.skin);
    radius = 28;
    HP = 5;
    score = 50;
    item = &Item::COPPER_COIN;
    items = 1;
    particle = {"OrangeDiamond", 10, 0.6, 0.5, &Effects::ORANGE, true};
    plat = Platform{1, 30};
    dieSound = 28 + pf::Random::below(5);
    if (kit::random() < 0.5) dieSound = 1;
    hitSound = 20;
    init(params);
}

Kitten* Kitten::release(Foe& from, int skin) {
    return from.spawnChild<Kitten>({std::nullopt, from.y()}, SpawnParams{.skin = skin}, true);
}

TORVASSE2_FOE_KIND(Kitten);
