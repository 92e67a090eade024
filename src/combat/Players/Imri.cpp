/*
 * Configures the player from roster row 3, adds its bomb armature, particle and costume parts,
 * then calls init with those fields filled; shoot() hands the step to ImriRules.
 */
#include "combat/Players/Imri.h"

#include "combat/Players/Roster.h"
#include "core/Effects.h"

Imri::Imri(int slotNo) {
    Roster::apply(*this, 3); // armature, speed and charge rates from the roster table
    bombGraphic = std::string(ImriRules::BOMB_GRAPHIC);
    particle = ParticleRecord{"Leaf2", 500, 1.8, 0.5, &Effects::GREEN, true};
    gxo = 0;
    gyo = 50;
    SkinParts.assign(ImriRules::SKIN_PARTS.begin(), ImriRules::SKIN_PARTS.end());
    SkinPath = std::string(ImriRules::SKIN_PATH);
    init(slotNo);
}

void Imri::shoot() {
    ImriRules::shoot(*this);
}
