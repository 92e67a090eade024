#pragma once
// Item kinds as constant records; an item refers to its record by identity.
#include <string_view>

struct ItemType {
    std::string_view name;
    std::string_view graphic;
    double scale = 0.55;
    int value = 0; // score of a coin, gem or diamond; 0 for power-ups
    int coins = 0;
    int sound = 0;
    std::string_view glow; // empty: no glow
};

namespace ItemTypes {
inline constexpr ItemType COPPER_COIN{"COPPER_COIN", "CopperCoin", 0.66, 50, 1, 12, ""};
inline constexpr ItemType SILVER_COIN{"SILVER_COIN", "SilverCoin", 0.66, 100, 2, 12, ""};
inline constexpr ItemType GOLD_COIN{"GOLD_COIN", "GoldCoin", 0.66, 200, 4, 12, ""};
inline constexpr ItemType RUPEE_GREEN{"RUPEE_GREEN", "Rupee1", 0.6, 300, 6, 14, ""};
inline constexpr ItemType RUPEE_BLUE{"RUPEE_BLUE", "Rupee2", 0.6, 500, 10, 14, ""};
inline constexpr ItemType DIAMOND{"DIAMOND", "Diamond", 0.6, 1000, 20, 15, "Rainbow"};
inline constexpr ItemType HEART{"HEART", "HeartItem", 0.55, 0, 0, 34, "HeartGlow"};
inline constexpr ItemType BOMB{"BOMB", "BombItem", 0.55, 0, 0, 37, "ItemGlow"};
inline constexpr ItemType SWORD{"SWORD", "SwordItem", 0.55, 0, 0, 37, "ItemGlow"};
inline constexpr ItemType SHIELD{"SHIELD", "ShieldItem", 0.55, 0, 0, 35, "ItemGlow"};
inline constexpr ItemType STAR{"STAR", "StarItem", 0.55, 0, 0, 45, "ItemGlow"};

inline constexpr const ItemType* ALL[] = {&COPPER_COIN, &SILVER_COIN, &GOLD_COIN, &RUPEE_GREEN, &RUPEE_BLUE, &DIAMOND,
                                          &HEART,       &BOMB,        &SWORD,     &SHIELD,      &STAR};
} // namespace ItemTypes
