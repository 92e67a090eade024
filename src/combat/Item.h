#pragma once
// A pickup: coin, gem, diamond or power-up. Falls under a light gravity, is drawn to nearby players by a
// magnet and takes effect when a player touches it. Items live on the level's item layer, which owns
// them, and in the level's ring of 300 slots.
#include <string>

#include "combat/ItemRules.h"
#include "combat/ItemType.h"
#include "core/Entity.h"
#include "platform/display/Image.h"
#include "platform/tween/WeakRef.h"

class Player;

class Item : public Entity {
public:
    static constexpr const ItemType& COPPER_COIN = ItemTypes::COPPER_COIN;
    static constexpr const ItemType& SILVER_COIN = ItemTypes::SILVER_COIN;
    static constexpr const ItemType& GOLD_COIN = ItemTypes::GOLD_COIN;
    static constexpr const ItemType& RUPEE_GREEN = ItemTypes::RUPEE_GREEN;
    static constexpr const ItemType& RUPEE_BLUE = ItemTypes::RUPEE_BLUE;
    static constexpr const ItemType& DIAMOND = ItemTypes::DIAMOND;
    static constexpr const ItemType& HEART = ItemTypes::HEART;
    static constexpr const ItemType& BOMB = ItemTypes::BOMB;
    static constexpr const ItemType& SWORD = ItemTypes::SWORD;
    static constexpr const ItemType& SHIELD = ItemTypes::SHIELD;
    static constexpr const ItemType& STAR = ItemTypes::STAR;

    // Makes an item at (x, y) with its velocity and registers it in the running level; null without one.
    // The level's item layer owns it; it removes itself when collected or fallen out.
    static Item* create(double x, double y, double speedX, double speedY, const ItemType& type);

    // A bare item in no table (the level's own tests use it).
    Item() = default;
    ~Item() override;

    int value = 0;
    double radius = ItemRules::PICKUP_RADIUS;
    double radius2 = ItemRules::MAGNET_RADIUS;
    int sound = 0;
    const ItemType* type = nullptr;
    bool sucked = false;
    double speedX = 0, speedY = 0;
    double age = 0;
    double limitY = ItemRules::LIMIT_Y;
    pf::WeakRef<Player> targetPlayer;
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

private:
    Item(double x, double y, double speedX, double speedY, const ItemType& type);
};
