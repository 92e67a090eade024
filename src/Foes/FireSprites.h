#pragma once
// The volcano's fire sprites: the orange one draws a slow spiral of waves, the red one sweeps its waves
// to and fro across the line to the player. Both fire on the tick and burst into rings on the upper
// difficulties when they die.
#include "combat/FoeKit.h"

class SpriteOrange : public Foe {
public:
    explicit SpriteOrange(SpawnParams params = {});

    Int32 g = 20; // fire period in ticks
    double a = 0; // the spiral's extra turn, 0.342 more with every shot

protected:
    void pattern() override;
    void onDeath() override;
};

class SpriteRed : public Foe {
public:
    explicit SpriteRed(SpawnParams params = {});

    Int32 g = 40; // fire period in ticks

protected:
    void pattern() override;
    void onDeath() override;
};
