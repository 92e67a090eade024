#pragma once
// The two spiders draw lines: the black one an accelerating, wavering stream along one aim, the pink one
// a web of slow pale dots strung out toward the player, each drifting off a little further round.
#include "combat/FoeKit.h"

class SpiderBlack : public Foe {
public:
    explicit SpiderBlack(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    double a = 0; // the aim of the current stream
};

class SpiderPink : public Foe {
public:
    explicit SpiderPink(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    double e = 0;      // the direction of the current web line
    double a = 0;      // the direction of the next dot
    pf::Point point{}; // where on the line the latest dot was fired
};
