#pragma once
// Player base as the level and the shell see it. The characters fill in flying, weapons and bombs.
#include <memory>
#include <string>

#include "core/Entity.h"

class Player : public Entity {
public:
    Player(int slot, int character);

    // Position of the last player moved (the drag capture starts from it).
    static inline double lastX = 200;
    static inline double lastY = 500;

    int slot = 0;
    int character = 0;
    int HP = 3;
    // Steps of invulnerability left.
    double superArmor = 0;
    std::string perk;
    std::string controls;
    bool armatureVisible = true;
    // The bomb animation runs.
    bool bombActive = false;
    // Inside the bomb-chance window after a hit.
    bool redActive = false;

    virtual void setControls(const std::string& kind) { controls = kind; }
    virtual void processInputs() {}
    // Whether bullets can hit the player now.
    virtual bool canBeHit() const { return !dead && superArmor <= 0; }
    void kill() override;

    // Builds the character of roster index `character` for a player slot.
    static std::unique_ptr<Player> create(int character, int slot);
};
