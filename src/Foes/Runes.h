#pragma once
// The desert and sky runes: the yellow one fires a short line of squares at the nearest player (and is
// what keeps a shield up); the red one sends a homing cluster that bursts into a ring at the end of its
// life.
#include "combat/FoeKit.h"

class RuneYellow : public Foe {
public:
    explicit RuneYellow(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class RuneRed : public Foe {
public:
    explicit RuneRed(SpawnParams params = {});

    // [ax, ay, max, life]: steers toward the bullet's target by ax, ay a step (speeds held within
    // +-max); past `life` steps of age it bursts into a ring of red lines. A cluster that is already dead
    // (it hit a player, it was cleared) never bursts.
    static void chase(Bullet& b, BehaviorParams& p);

protected:
    void pattern() override;
    void onDeath() override;
};
