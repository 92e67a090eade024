#include "combat/Item.h"

#include "core/Level.h"

Item::~Item() {
    if (tableLevel) tableLevel->removeItem(*this);
}

bool Item::registerInLevel() {
    if (tableLevel) return true;
    Level* level = Level::instance;
    if (!level) return false;
    // The ring has come round to an item still in play: it goes now rather than stay on screen, frozen,
    // outside the table.
    if (level->itemIndex < level->items.size()) {
        if (Item* old = level->items[level->itemIndex]; old && old != this) old->kill();
    }
    level->addItem(*this);
    return true;
}

void Item::kill() {
    if (killed) return;
    Entity::kill();
    // A slot already handed to a newer item keeps it (removeItem checks).
    if (tableLevel) tableLevel->removeItem(*this);
    if (parent()) {
        if (ownedByParent())
            setVisible(false); // its layer owns it and frees it with the level
        else
            removeFromParent();
    }
}
