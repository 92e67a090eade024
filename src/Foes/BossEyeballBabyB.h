#pragma once
// A small eye of the sky world's yellow eye: born shut, it circles its boss or stands in a wall at the
// top or bottom of the field, opens on its pattern's opening tick and is fired from; shot down it bursts
// into a ring of yellow balls.
#include "combat/FoeKit.h"

class BossEyeballBabyB : public BossPart {
public:
    explicit BossEyeballBabyB(SpawnParams params = {});

protected:
    void onDeath() override;
};
