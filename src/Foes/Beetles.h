#pragma once
// The four beetles: each throws a carrier at the player with a figure of dots circling it (two spiral
// arms, nested rings, a fan opening both ways, a slow wide wheel round an invisible centre).
#include "combat/FoeKit.h"

class BeetleBrown : public Foe {
public:
    explicit BeetleBrown(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class BeetleRed : public Foe {
public:
    explicit BeetleRed(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class BeetleGold : public Foe {
public:
    explicit BeetleGold(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class BeetleBlack : public Foe {
public:
    explicit BeetleBlack(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};
