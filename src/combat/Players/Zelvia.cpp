/*
 * Fills the player from roster entry 1, adds the bomb graphic, particle record and costume parts
 * before calling init(), and passes each shoot() call on to ZelviaRules.
 */
#include "combat/Players/Zelvia.h"

#include "combat/Players/Roster.h"
#include "core/Effects.h"

Zelvia::Zelvia(int slotNo) {
    Roster::apply(*this, 1); // armature, speed and charge rates from the roster table
    bombGraphic = std::string(ZelviaRules::BOMB_GRAPHIC);
    particle = ParticleRecord{"Feather", 500, 1.8, 0.5, &Effects::FIERY, true};
    gxo = 0;
    gyo = 25;
    SkinParts.assign(ZelviaRules::SKIN_PARTS.begin(), ZelviaRules::SKIN_PARTS.end());
    SkinPath = std::string(ZelviaRules::SKIN_PATH);
    init(slotNo);
}

void Zelvia::shoot() {
    ZelviaRules::shoot(*this);
}
