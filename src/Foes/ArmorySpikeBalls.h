#pragma once
// The copper and steel spike balls: sturdy unscored mines that never fire while alive, hurt only at
// their core, and burst into hundreds of bullets when destroyed (earning the spike-ball medal).
#include "combat/FoeKit.h"

class SpikeBallCopper : public Foe {
public:
    explicit SpikeBallCopper(SpawnParams params = {});

protected:
    void onDeath() override;
};

class SpikeBallSteel : public Foe {
public:
    explicit SpikeBallSteel(SpawnParams params = {});

protected:
    void onDeath() override;
};
