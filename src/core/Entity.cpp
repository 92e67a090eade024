#include "core/Entity.h"

#include "platform/display/BitmapFont.h"

void Entity::kill() {
    dead = true;
    killed = true;
}

void Entity::displayScore(bool) {}
void Entity::displayText(const std::string&) {}

void Entity::initFonts() {
    // A font that cannot be built leaves its texts on the fallback font.
    pf::BitmapFont::registerGameFonts();
    ++fontsRegistered;
}
