#pragma once
// The golems, the largest ordinary foes, and their wings: the desert's rock golem, the snow's ice golem
// and the sky's gold golem. Each builds its two wings as soon as it exists; they hang 100 px either side
// of it, fire volleys of their own, can be shot down apart and die by themselves once their golem is gone.
// The rock golem sweeps two mirrored fans of diamonds, the ice golem sends crystals ringed by two
// counter-turning rings of shards, the gold golem streams squares that bounce off the side walls, then
// winds up (its "in" and "out" animations) to throw rainbow balls that rebound at every edge toward the
// player.
#include "combat/FoeKit.h"

class GolemRock : public Foe {
public:
    explicit GolemRock(SpawnParams params = {});

    // Builds the two wings, once.
    void makeWings();

protected:
    void pattern() override;
    void onDeath() override;

private:
    bool gunsOut = false;
};

class GolemIce : public Foe {
public:
    explicit GolemIce(SpawnParams params = {});

    void makeWings();

protected:
    void pattern() override;
    void onDeath() override;

private:
    bool gunsOut = false;
};

class GolemGold : public Foe {
public:
    explicit GolemGold(SpawnParams params = {});

    void makeWings();

    // [life]: past any edge the bullet is put back on the field and turned toward the player nearest it,
    // with a burst on the upper difficulties; the first edge met after `life` frames of age (0: never)
    // ends it.
    static void bounce(Bullet& b, BehaviorParams& p);
    // Mirrors the bullet off a side wall, as often as it meets one.
    static void bounce2(Bullet& b, BehaviorParams& p);

    // The phase of the cycle: 0 the square stream, 1 winding up ("in"), 2 the charged balls, 3 winding
    // down ("out").
    Int32 mode = 0;
    // Ticks between square volleys.
    Int32 d = 0;

protected:
    void pattern() override;
    void onDeath() override;
    void onComplete(const pf::ArmatureEvent& event) override;

private:
    // Two rainbow balls from `dy` px below the centre (above for a negative one).
    void pew(double dy);
    // One bouncing square at `angle`, its sweep turned by `sign`.
    void pew2(double angle, double sign);
    // The square stream from four points round the body.
    void pew3();

    bool gunsOut = false;
};

class GolemRockWing : public Foe {
public:
    // `skin` 0 builds the left wing, 1 the right.
    explicit GolemRockWing(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class GolemIceWing : public Foe {
public:
    explicit GolemIceWing(SpawnParams params = {});

    // The skin number: 0 fires to the left, 1 to the right.
    double dir = 0;

protected:
    void pattern() override;
    void onDeath() override;
};

class GolemGoldWing : public Foe {
public:
    explicit GolemGoldWing(SpawnParams params = {});

    // Turns the bullet down and inward at a side wall, once.
    static void bounce(Bullet& b, BehaviorParams& p);

    double dir = 0;
    // Ticks between volleys.
    Int32 d = 0;

protected:
    void pattern() override;
    void onDeath() override;
};
