#pragma once
// Foe bullet as the level sees it.
#include "core/Entity.h"

class Bullet : public Entity {
public:
    ~Bullet() override;

    // Steps during which no bullet can be made (set by a clear).
    static inline double bulletsDisabled = 0;

    // Runs a second behaviour on every pattern tick.
    bool hasPattern2 = false;

    void kill() override;
    bool registerInLevel();
    // Kills every bullet and empties the level's bullet table.
    static void killAllBullets();
};
