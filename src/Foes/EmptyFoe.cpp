/*
 * A foe made of its constructor alone: both radii and the scale are zeroed before init, and
 * nothing is overridden.
 */
#include "Foes/EmptyFoe.h"

EmptyFoe::EmptyFoe(SpawnParams params) {
    graphic = "!Armatures/SpikeballCopper"; // any armature: drawn at scale 0
    radius = 0;
    collisionRadius = 0;
    HP = 9999;
    score = 0;
    particle = {"WhiteDot", 0, 1, 1, &Effects::FIERY};
    plat = Platform{0, 60, true};
    dieSound = 40;
    hitSound = 52;
    scale = 0;
    init(params);
}

TORVASSE2_FOE_KIND(EmptyFoe);
