#include "combat/Players/Zelvia.h"

#include "core/Effects.h"

Zelvia::Zelvia(int slotNo) {
    character = 1;
    graphic = std::string(ZelviaRules::GRAPHIC);
    bombGraphic = std::string(ZelviaRules::BOMB_GRAPHIC);
    particle = ParticleRecord{"Feather", 500, 1.8, 0.5, &Effects::FIERY, true};
    gxo = 0;
    gyo = 25;
    maxSpeed = 5;
    mainChargeSpeed = 1.07;
    subChargeSpeed = 0.12;
    dieSound = 0;
    hitSound = 0;
    SkinParts.assign(ZelviaRules::SKIN_PARTS.begin(), ZelviaRules::SKIN_PARTS.end());
    SkinPath = std::string(ZelviaRules::SKIN_PATH);
    init(slotNo);
}

void Zelvia::shoot() {
    ZelviaRules::shoot(*this);
}
