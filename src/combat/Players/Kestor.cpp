#include "combat/Players/Kestor.h"

#include "core/Effects.h"

Kestor::Kestor(int slotNo) {
    character = 2;
    graphic = std::string(KestorRules::GRAPHIC);
    bombGraphic = std::string(KestorRules::BOMB_GRAPHIC);
    particle = ParticleRecord{"Bullet", 500, 1.7, 0.5, &Effects::FIERY, true};
    gxo = -2;
    gyo = 25;
    maxSpeed = 5.3;
    mainChargeSpeed = 1.1;
    subChargeSpeed = 0.16;
    dieSound = 0;
    hitSound = 0;
    SkinParts.assign(KestorRules::SKIN_PARTS.begin(), KestorRules::SKIN_PARTS.end());
    SkinPath = std::string(KestorRules::SKIN_PATH);
    init(slotNo);
}

void Kestor::shoot() {
    KestorRules::shoot(*this);
}
