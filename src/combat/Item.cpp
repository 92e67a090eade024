#include "combat/Item.h"

#include "core/Level.h"

const ItemType Item::COPPER_COIN{"COPPER_COIN", "CopperCoin", 0.66, 50, 1, 12, ""};
const ItemType Item::SILVER_COIN{"SILVER_COIN", "SilverCoin", 0.66, 100, 2, 12, ""};
const ItemType Item::GOLD_COIN{"GOLD_COIN", "GoldCoin", 0.66, 200, 4, 12, ""};
const ItemType Item::RUPEE_GREEN{"RUPEE_GREEN", "Rupee1", 0.6, 300, 6, 14, ""};
const ItemType Item::RUPEE_BLUE{"RUPEE_BLUE", "Rupee2", 0.6, 500, 10, 14, ""};
const ItemType Item::DIAMOND{"DIAMOND", "Diamond", 0.6, 1000, 20, 15, "Rainbow"};
const ItemType Item::HEART{"HEART", "HeartItem", 0.55, 0, 0, 34, "HeartGlow"};
const ItemType Item::BOMB{"BOMB", "BombItem", 0.55, 0, 0, 37, "ItemGlow"};
const ItemType Item::SWORD{"SWORD", "SwordItem", 0.55, 0, 0, 37, "ItemGlow"};
const ItemType Item::SHIELD{"SHIELD", "ShieldItem", 0.55, 0, 0, 35, "ItemGlow"};
const ItemType Item::STAR{"STAR", "StarItem", 0.55, 0, 0, 45, "ItemGlow"};

Item::Item(double x_, double y_, double speedX_, double speedY_, const ItemType& type_) : type(&type_) {
    score = 0;
    setPosition(float(x_), float(y_));
    speedX = speedX_;
    speedY = speedY_;
    radius = 30;
    value = type_.value;
    createGraphic(type_.graphic, type_.scale);
    limitY = Level::height + 100;
    registerInLevel();
}

Item* Item::spawn(double x_, double y_, double speedX_, double speedY_, const ItemType& type_) {
    Level* level = Level::instance;
    if (!level || !level->itemLayer) return nullptr;
    return &level->itemLayer->addChild(std::make_unique<Item>(x_, y_, speedX_, speedY_, type_));
}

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
