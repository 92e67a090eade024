/*
 * Configures the player from roster row 2 plus its own bomb, particle and costume values, then
 * calls init; shoot() hands the step to KestorRules.
 */
#include "combat/Players/Kestor.h"

#include "combat/Players/Roster.h"
#include "core/Effects.h"

Kestor::Kestor(int slotNo) {
    Roster::apply(*this, 2); // armature, speed and charge rates from the roster table
    bombGraphic = std::string(KestorRules::BOMB_GRAPHIC);
    particle = ParticleRecord{"Bullet", 500, 1.7, 0.5, &Effects::FIERY, true};
    // KestorRules::GXO repeats this value for the muzzles, so change both together.
    gxo = -2;
    gyo = 25;
    SkinParts.assign(KestorRules::SKIN_PARTS.begin(), KestorRules::SKIN_PARTS.end());
    SkinPath = std::string(KestorRules::SKIN_PATH);
    init(slotNo);
}

void Kestor::shoot() {
    KestorRules::shoot(*this);
}
