#pragma once
// Player shot as the level sees it.
#include "core/Entity.h"

class Shot : public Entity {
public:
    // Where the next shot starts.
    static inline double originX = 0, originY = 0;
    ~Shot() override;
    void kill() override;
    // False when all shot slots are taken.
    bool registerInLevel();
};
