#include "combat/Shot.h"

#include "core/Level.h"

Shot::~Shot() {
    if (tableLevel) tableLevel->removeShot(*this);
}

bool Shot::registerInLevel() {
    if (tableLevel) return true;
    if (!Level::instance) return false;
    return Level::instance->addShot(*this);
}

void Shot::kill() {
    if (killed) return;
    Entity::kill();
    if (tableLevel) tableLevel->removeShot(*this);
}
