#pragma once
// Player shot as the level sees it.
#include "core/Entity.h"

class Shot : public Entity {
public:
    ~Shot() override;
    void kill() override;
    // False when all shot slots are taken.
    bool registerInLevel();
};
