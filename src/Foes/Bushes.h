#pragma once
// The bushes: small ones that aim leaves, the flowering bush, the snow bush with its orbiting pairs, and
// the two big bushes that burst into small bushes (and a kitten) when they die.
#include "combat/FoeKit.h"

class BushGreen : public Foe {
public:
    explicit BushGreen(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class BushRed : public Foe {
public:
    explicit BushRed(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    // An aimed three-leaf volley from (dx, dy).
    void leaves(double dx, double dy, double flash);
};

class BushWhite : public Foe {
public:
    explicit BushWhite(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    // An invisible carrier aimed from (dx, -40) with a ring of dots orbiting it.
    void pew(double dx);
};

class BushGreenFlower : public Foe {
public:
    explicit BushGreenFlower(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class BushGreenBig : public Foe {
public:
    explicit BushGreenBig(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class BushRedBig : public Foe {
public:
    explicit BushRedBig(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    void rings(double dx);
    double a = 0; // the aim of the current volley
};
