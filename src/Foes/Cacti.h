#pragma once
// The desert cacti: the cactus that sprays needles at its target, the flower whose slow bloom sheds
// drifting spores, and the big cactus turning two three-armed sprays from its shoulders.
#include "combat/FoeKit.h"

class CactusFlower : public Foe {
public:
    explicit CactusFlower(SpawnParams params = {});

    // Life in frames of every spore shed; each flower tick sets it by difficulty before firing, so
    // spores always take the running difficulty. Shared by all flowers for the whole run.
    static inline Int32 derp = 60;

    // Bullet behaviour [n]: sheds a drifting spore whenever the whole part of the bullet's age is a
    // multiple of n (0 included).
    static void flower(Bullet& b, BehaviorParams& params);

protected:
    void pattern() override;
    void onDeath() override;
};

class Cactus : public Foe {
public:
    explicit Cactus(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class CactusBig : public Foe {
public:
    explicit CactusBig(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};
