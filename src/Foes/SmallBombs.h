#pragma once
// The small and medium bombs: unscored obstacles whose deaths leave something behind (balls, a giant ball,
// aimed crosses, triangle showers, rectangle lines). The small ones set themselves off near the bottom;
// the medium ones lay mines or drifting dots while they live.
#include "combat/FoeKit.h"

// What every bomb of the family shares: its fields and a body that vanishes at death.
class Bomb : public Foe {
protected:
    Bomb() = default;
    // Set before init: radius and HP `size`, unscored, flying, die / hit sounds 40 / 22.
    void fields(const char* armature, double size, const EffectColor& colour, int particles);
    // Only the particles, the ring and what is left behind are seen.
    void hideBody();
};

// A small bomb: on every tick it first sets itself off once it is as low as y 570, then does the rest of
// its tick (so a bomb that goes off on a firing tick still fires).
class SmallBomb : public Bomb {
protected:
    SmallBomb() = default;
    void pattern() final;
    virtual void tick() {}
};

class BombC : public SmallBomb {
public:
    explicit BombC(SpawnParams params = {});

protected:
    void onDeath() override;
};

class BombO : public SmallBomb {
public:
    explicit BombO(SpawnParams params = {});

protected:
    void onDeath() override;
};

class BombMissile : public SmallBomb {
public:
    explicit BombMissile(SpawnParams params = {});

protected:
    void tick() override;
    void onDeath() override;
};

class BombX : public SmallBomb {
public:
    explicit BombX(SpawnParams params = {});

protected:
    void onDeath() override;
};

class BombT : public SmallBomb {
public:
    explicit BombT(SpawnParams params = {});

protected:
    void onDeath() override;
};

class BombMediumSteel : public Bomb {
public:
    explicit BombMediumSteel(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class BombMediumCopper : public Bomb {
public:
    explicit BombMediumCopper(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};
