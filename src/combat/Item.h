#pragma once
// Item as the level sees it.
#include "combat/ItemType.h"
#include "core/Entity.h"

class Item : public Entity {
public:
    static const ItemType COPPER_COIN, SILVER_COIN, GOLD_COIN, RUPEE_GREEN, RUPEE_BLUE, DIAMOND, HEART, BOMB, SWORD,
        SHIELD, STAR;

    Item() = default;
    // An item at (x, y) moving by (speedX, speedY) per step, registered in the running level.
    Item(double x, double y, double speedX, double speedY, const ItemType& type);
    // Makes an item and hands it to the level's item layer; null without a running level.
    static Item* spawn(double x, double y, double speedX, double speedY, const ItemType& type);
    ~Item() override;
    const ItemType* type = nullptr;
    // Coin or gem value; 0 for power-ups, 1000 for a diamond.
    int value = 0;
    // Drawn to the players.
    bool sucked = false;

    void kill() override;
    bool registerInLevel();
};
