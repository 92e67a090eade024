#include "combat/Foe.h"

#include "core/Level.h"

Foe::~Foe() {
    if (tableLevel) tableLevel->removeFoe(*this);
}

bool Foe::registerInLevel() {
    if (tableLevel) return true;
    return Level::instance && Level::instance->addFoe(*this);
}

void Foe::timeOut() { timedOut = true; }

void Foe::die(bool) { kill(); }

void Foe::kill() {
    if (killed) return;
    Entity::kill();
    if (tableLevel) tableLevel->removeFoe(*this);
}
