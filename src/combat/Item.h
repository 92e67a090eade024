#pragma once
// A pickup: coin, gem, diamond or power-up. Falls under a light gravity, is drawn to nearby players by a
// magnet and takes effect when a player touches it. Items live on the level's item layer, which owns
// them, and in the level's ring of 300 slots.
#include <string>

#include "combat/ItemRules.h"
#include "combat/ItemType.h"
#include "core/Entity.h"
#include "platform/display/Image.h"

class Player;

class Item : public Entity {
public:
    static const ItemType COPPER_COIN, SILVER_COIN, GOLD_COIN, RUPEE_GREEN, RUPEE_BLUE, DIAMOND, HEART, BOMB,
        SWORD, SHIELD, STAR;

    // Makes an item at (x, y) with its velocity on the running level's item layer, which owns it; null
    // without a level. It leaves play when collected or fallen out.
    static Item* spawn(double x, double y, double speedX, double speedY, const ItemType& type);

    // A bare item in no table (the level's own tests use it).
    Item() = default;
    // An item at (x, y) moving by (speedX, speedY) per step, registered in the running level.
    Item(double x, double y, double speedX, double speedY, const ItemType& type);
    ~Item() override;

    int value = 0;
    double radius2 = ItemRules::MAGNET_RADIUS;
    int sound = 0;
    const ItemType* type = nullptr;
    bool sucked = false;
    double limitY = ItemRules::LIMIT_Y;
    pf::Image* glow = nullptr;
    pf::Image* image = nullptr;

    void update() override;
    // True when a player collected the item (it is then gone).
    bool hitPlayer();
    void suckIn();
    void hitAnimation();
    void itemEffect();
    void clearBullets();
    static void chargePlayers();
    void kill() override;
    bool registerInLevel();
};
