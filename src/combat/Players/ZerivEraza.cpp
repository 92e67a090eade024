#include "combat/Players/ZerivEraza.h"

#include "core/Effects.h"

ZerivEraza::ZerivEraza(int slotNo) {
    character = 6;
    graphic = std::string(ZerivErazaRules::GRAPHIC);
    bombGraphic = std::string(ZerivErazaRules::BOMB_GRAPHIC);
    particle = ParticleRecord{"Carrot2", 500, 1.9, 0.5, &Effects::ORANGE, true};
    gxo = 0;
    gyo = 29;
    maxSpeed = 5.2;
    mainChargeSpeed = 1.07;
    subChargeSpeed = 0.16;
    dieSound = 0;
    hitSound = 0;
    SkinParts.assign(ZerivErazaRules::SKIN_PARTS.begin(), ZerivErazaRules::SKIN_PARTS.end());
    SkinPath = std::string(ZerivErazaRules::SKIN_PATH);
    init(slotNo);
}

void ZerivEraza::shoot() {
    ZerivErazaRules::shoot(*this);
}
