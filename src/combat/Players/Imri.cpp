#include "combat/Players/Imri.h"

#include "core/Effects.h"

Imri::Imri(int slotNo) {
    character = 3;
    graphic = std::string(ImriRules::GRAPHIC);
    bombGraphic = std::string(ImriRules::BOMB_GRAPHIC);
    particle = ParticleRecord{"Leaf2", 500, 1.8, 0.5, &Effects::GREEN, true};
    gxo = 0;
    gyo = 50;
    maxSpeed = 5.8;
    mainChargeSpeed = 0.6;
    subChargeSpeed = 0.21;
    dieSound = 0;
    hitSound = 0;
    SkinParts.assign(ImriRules::SKIN_PARTS.begin(), ImriRules::SKIN_PARTS.end());
    SkinPath = std::string(ImriRules::SKIN_PATH);
    init(slotNo);
}

void Imri::shoot() {
    ImriRules::shoot(*this);
}
