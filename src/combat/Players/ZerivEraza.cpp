/*
 * Fills the player from roster entry 6, adds the bomb graphic, particle record and costume parts
 * before calling init(), and leaves every shoot() call to the shared rules in ZerivErazaRules.
 */
#include "combat/Players/ZerivEraza.h"

#include "combat/Players/Roster.h"
#include "core/Effects.h"

ZerivEraza::ZerivEraza(int slotNo) {
    Roster::apply(*this, 6); // armature, speed and charge rates from the roster table
    bombGraphic = std::string(ZerivErazaRules::BOMB_GRAPHIC);
    particle = ParticleRecord{"Carrot2", 500, 1.9, 0.5, &Effects::ORANGE, true};
    gxo = 0;
    gyo = 29;
    SkinParts.assign(ZerivErazaRules::SKIN_PARTS.begin(), ZerivErazaRules::SKIN_PARTS.end());
    SkinPath = std::string(ZerivErazaRules::SKIN_PATH);
    init(slotNo);
}

void ZerivEraza::shoot() {
    ZerivErazaRules::shoot(*this);
}
