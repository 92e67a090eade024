#pragma once
// The galaxy's aliens in three colours, a small and a big form each, all hovering in their slots. The
// pale ones spit dots or send homing balls, the red ones fire short lines (the big one from its three
// eyes in turn, over a spray) and the pink ones drip streams downward. The big red alien splits into
// eight red aliens when it dies, the big pink alien into two pink ones.
#include "combat/FoeKit.h"

class AlienPale : public Foe {
public:
    explicit AlienPale(SpawnParams params = {});
    Int32 e = 0; // shot step inside the firing window

protected:
    void pattern() override;
    void onDeath() override;
};

class AlienPaleBig : public Foe {
public:
    explicit AlienPaleBig(SpawnParams params = {});
    double d = 0; // top speed of its homing balls, per axis

protected:
    void pattern() override;
    void onDeath() override;
};

class AlienRed : public Foe {
public:
    explicit AlienRed(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class AlienRedBig : public Foe {
public:
    explicit AlienRedBig(SpawnParams params = {});
    Int32 d = 0;   // spray step
    Int32 eye = 0; // the eye that fires next: 0 left, 1 middle, 2 right

protected:
    void pattern() override;
    void onDeath() override;
};

class AlienPink : public Foe {
public:
    explicit AlienPink(SpawnParams params = {});
    Int32 d = 0; // stream step; the second stream runs half a step behind

protected:
    void pattern() override;
    void onDeath() override;
};

class AlienPinkBig : public Foe {
public:
    explicit AlienPinkBig(SpawnParams params = {});
    Int32 d = 0; // stream step

protected:
    void pattern() override;
    void onDeath() override;
};
