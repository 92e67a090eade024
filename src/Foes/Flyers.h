#pragma once
// The small fliers over a shadow: three butterflies (orbiting dots, aimed heart rings, chasing specks),
// the thunder bird that throws a ball ringed by dots on its armature's "shoot1", and two bats.
#include "combat/FoeKit.h"

class ButterflyYellow : public Foe {
public:
    explicit ButterflyYellow(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class ButterflyRed : public Foe {
public:
    explicit ButterflyRed(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class ButterflyPurple : public Foe {
public:
    explicit ButterflyPurple(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    int specks = 0; // chasing specks of the current volley
};

class BirdThunder : public Foe {
public:
    explicit BirdThunder(SpawnParams params = {});
    void pew();

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};

class BatBlack : public Foe {
public:
    explicit BatBlack(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    void wingShot(double side);
    Int32 d = 45; // ticks between volleys
};

class BatPink : public Foe {
public:
    explicit BatPink(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    Int32 d = 120;  // ticks between volleys
    double g = 40;  // orbit radius of the wheeling ball
    pf::WeakRef<Bullet> core; // the carrier of the latest volley
};
