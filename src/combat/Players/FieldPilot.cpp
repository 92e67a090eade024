/*
 * Searches the shot records in order and returns the first exact match.
 */
#include "combat/Players/FieldPilot.h"

const ProjectileType* findShotRecord(std::string_view name) {
    for (const ProjectileType& t : Bullets::shotRecords())
        if (t.name == name) return &t;
    return nullptr;
}
