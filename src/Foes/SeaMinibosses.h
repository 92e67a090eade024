#pragma once
// The big foes of the sea: the puffer fish, which throws rings of spines on the beat of its "shoot"
// animation; the squid, which sprays whirling waves from its pattern all the time; and the coral monster,
// which alternates rings of waves with splitting pink darts on the beat of its "idle".
#include "combat/FoeKit.h"

class PufferFish : public Foe {
public:
    explicit PufferFish(SpawnParams params = {});

protected:
    void onComplete(const pf::ArmatureEvent& event) override;
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
    // One ring of spines from a circle of 50 px round the fish, turned to its target, each braking from
    // the start speed to the end speed.
    void spikes(double startSpeed, double endSpeed, double step, double offset);
};

class Squid : public Foe {
public:
    explicit Squid(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class CoralMonster : public Foe {
public:
    explicit CoralMonster(SpawnParams params = {});
    double baseAngle() const { return t; }
    double ringTurn() const { return of; }

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
    void shootRings();
    void shootPink();
    double t = 0;  // the last pink aim: the base angle of both volleys
    double of = 0; // the rings' own turn, 10 degrees more after each ring
};
