#pragma once
// The galaxy's copper flying saucers: the saucer streams squares that bounce once off the field's edges,
// aimed where the player was at its last refresh; the big saucer, a mini-boss, fires rings of such
// squares and then a few slow homing balls. Neither plays a death animation: the body fades.
#include "combat/FoeKit.h"

class UfoCopper : public Foe {
public:
    explicit UfoCopper(SpawnParams params = {});
    double a = 0; // the stream's aim, refreshed every 30 ticks

protected:
    void pattern() override;
    void onDeath() override;
};

class UfoCopperBig : public Foe {
public:
    explicit UfoCopperBig(SpawnParams params = {});
    // One slow ball homing on the nearest player, from under the saucer.
    void pew();
    double a = 0; // the rings' aim, taken once a cycle

protected:
    void pattern() override;
    void onDeath() override;
};
