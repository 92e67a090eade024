#pragma once
// Item as the level sees it.
#include "core/Entity.h"

class Item : public Entity {
public:
    ~Item() override;
    // Coin or gem value; 0 for power-ups, 1000 for a diamond.
    int value = 0;
    // Drawn to the players.
    bool sucked = false;

    void kill() override;
    bool registerInLevel();
};
