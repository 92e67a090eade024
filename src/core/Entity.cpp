#include "core/Entity.h"

void Entity::kill() {
    dead = true;
    killed = true;
}

void Entity::displayScore(bool) {}
void Entity::displayText(const std::string&) {}

void Entity::initFonts() { ++fontsRegistered; }
