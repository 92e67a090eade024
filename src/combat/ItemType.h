#pragma once
// An item type: a constant record that items refer to by identity.
#include <string_view>

struct ItemType {
    std::string_view name;
    std::string_view graphic; // image of atlas 4
    double scale;             // drawing scale of the image and its glow
    int value;                // score of a coin, gem or diamond; 0 for power-ups
    int coins;                // money it brings
    int sound;                // pickup sound id
    std::string_view glow;    // glow image under it, empty for none
};
