/*
 * Configures the player from roster row 7, adds its bomb armature, feather particle and costume
 * parts, then calls init with those fields filled; shoot() hands the step to SelvineRules.
 */
#include "combat/Players/Selvine.h"

#include "combat/Players/Roster.h"
#include "core/Effects.h"

Selvine::Selvine(int slotNo) {
    Roster::apply(*this, 7); // armature, speed and charge rates from the roster table
    bombGraphic = std::string(SelvineRules::BOMB_GRAPHIC);
    particle = ParticleRecord{"Feather", 500, 1.9, 0.5, &Effects::BLUE, true};
    gxo = 0;
    gyo = 30;
    SkinParts.assign(SelvineRules::SKIN_PARTS.begin(), SelvineRules::SKIN_PARTS.end());
    SkinPath = std::string(SelvineRules::SKIN_PATH);
    init(slotNo);
}

void Selvine::shoot() {
    SelvineRules::shoot(*this);
}
