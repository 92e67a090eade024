#pragma once
// The desert's hovering slingers: the gun slinger fires three-way volleys of long bullets whose side
// streams bend inwards, each faster than the last; the sword slinger throws swords out sideways on its
// animation's beats, and each sword turns once, at the field's edge, towards the nearest player.
#include "combat/FoeKit.h"

class SlingerGun : public Foe {
public:
    explicit SlingerGun(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class SlingerSword : public Foe {
public:
    explicit SlingerSword(SpawnParams params = {});

    // One pair of swords, `k` px below the hands and turned `k` degrees downwards.
    void shootSwords(double k);

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};
