/*
 * Sets up DryTumbix from the roster and the constants in DryTumbixRules, then leaves all firing to
 * those rules.
 */
#include "combat/Players/DryTumbix.h"

#include "combat/Players/Roster.h"
#include "core/Effects.h"

DryTumbix::DryTumbix(int slotNo) {
    Roster::apply(*this, 5); // armature, speed and charge rates from the roster table
    bombGraphic = std::string(DryTumbixRules::BOMB_GRAPHIC);
    particle = ParticleRecord{"YellowShuriken", 600, 2, 0.5, &Effects::RED, true};
    gxo = 0;
    gyo = 32;
    SkinParts.assign(DryTumbixRules::SKIN_PARTS.begin(), DryTumbixRules::SKIN_PARTS.end());
    SkinPath = std::string(DryTumbixRules::SKIN_PATH);
    init(slotNo);
}

void DryTumbix::shoot() {
    // The object is its own pilot: lock and aim come from DryTumbixState, field operations from
    // FieldPilot.
    DryTumbixRules::shoot(*this);
}
