#include "combat/Players/DryTumbix.h"

#include "core/Effects.h"

DryTumbix::DryTumbix(int slotNo) {
    character = 5;
    graphic = std::string(DryTumbixRules::GRAPHIC);
    bombGraphic = std::string(DryTumbixRules::BOMB_GRAPHIC);
    particle = ParticleRecord{"YellowShuriken", 600, 2, 0.5, &Effects::RED, true};
    gxo = 0;
    gyo = 32;
    maxSpeed = 6.3;
    mainChargeSpeed = 0.57;
    subChargeSpeed = 0.25;
    dieSound = 0;
    hitSound = 0;
    SkinParts.assign(DryTumbixRules::SKIN_PARTS.begin(), DryTumbixRules::SKIN_PARTS.end());
    SkinPath = std::string(DryTumbixRules::SKIN_PATH);
    init(slotNo);
}

void DryTumbix::shoot() {
    DryTumbixRules::shoot(*this);
}
