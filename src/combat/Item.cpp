#include "combat/Item.h"

#include "core/Level.h"

Item::~Item() {
    if (tableLevel) tableLevel->removeItem(*this);
}

bool Item::registerInLevel() {
    if (tableLevel) return true;
    if (!Level::instance) return false;
    Level::instance->addItem(*this);
    return true;
}

void Item::kill() {
    if (killed) return;
    Entity::kill();
    if (tableLevel) tableLevel->removeItem(*this);
}
