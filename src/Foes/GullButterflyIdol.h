#pragma once
// Three light foes that several worlds share: the gull, which throws three quick fans of feathers on one
// aim; the blue butterfly, whose ring of dots all head for the player; and the yellow idol, a ground
// turret that tosses triangles up on the beat of its animation.
#include "combat/FoeKit.h"

class BirdGull : public Foe {
public:
    explicit BirdGull(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    void feathers(double speed);
    double an = 0; // the aim of the cycle's three fans, taken at its first
};

class ButterflyBlue : public Foe {
public:
    explicit ButterflyBlue(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class IdolYellow : public Foe {
public:
    explicit IdolYellow(SpawnParams params = {});

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};
