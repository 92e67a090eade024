#pragma once
// The bushes: small ones that aim leaves, the flowering bush, the snow bush with its orbiting pairs, the
// black bush with its accelerating triple lines, and the three big bushes that burst into small bushes
// (and a kitten) when they die; and the volcano's fire tree, which throws leaves and rains swaying dots.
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

class BushBlack : public Foe {
public:
    explicit BushBlack(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class BushBlackBig : public Foe {
public:
    explicit BushBlackBig(SpawnParams params = {});

    // Four rings of dots at two speeds each way, from the current origin at the aimed angle.
    void rings();
    // Heavenly only: four dense rings of long bullets that burst out fast and brake.
    void rings2();

protected:
    void pattern() override;
    void onDeath() override;

private:
    Int32 spacing = 9; // degrees between a ring's bullets
    double a = 0;      // the aim of the last rings
};

class Tree : public Foe {
public:
    explicit Tree(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    Int32 d = 12; // leaf period in ticks
};
