#pragma once
// A small eye of the volcano world's big eye: born shut at its boss's centre, it circles or stands beside
// it, opens when its boss tells it to and is fired from; shot down it bursts into a ring and counts
// towards the eye medal.
#include "combat/FoeKit.h"

class BossEyeballBaby : public BossPart {
public:
    explicit BossEyeballBaby(SpawnParams params = {});

protected:
    void onDeath() override;
};
