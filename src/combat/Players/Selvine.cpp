#include "combat/Players/Selvine.h"

#include "core/Effects.h"

Selvine::Selvine(int slotNo) {
    character = 7;
    graphic = std::string(SelvineRules::GRAPHIC);
    bombGraphic = std::string(SelvineRules::BOMB_GRAPHIC);
    particle = ParticleRecord{"Feather", 500, 1.9, 0.5, &Effects::BLUE, true};
    gxo = 0;
    gyo = 30;
    maxSpeed = 6;
    mainChargeSpeed = 1;
    subChargeSpeed = 0.16;
    dieSound = 0;
    hitSound = 0;
    SkinParts.assign(SelvineRules::SKIN_PARTS.begin(), SelvineRules::SKIN_PARTS.end());
    SkinPath = std::string(SelvineRules::SKIN_PATH);
    init(slotNo);
}

void Selvine::shoot() {
    SelvineRules::shoot(*this);
}
