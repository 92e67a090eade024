#pragma once
// Score-less containers of the sea, glacier and sky: the big bubble and the ice cube either stand alone
// as obstacles or carry a foe inside (shot-proof and harmless to touch while carried; the ice also
// freezes it) until they break; the small bubble only ever stands alone.
#include "combat/FoeKit.h"

// What the containers share (these three and the shield): standing alone they take a slot and play
// "in", then "idle"; carrying a foe they skip the formation, follow it and are drawn just above it.
class ContainerFoe : public Foe {
public:
    // The foe carried inside, while it is there.
    Foe* prisoner();

protected:
    // Before init: takes the record's `parent` inside (frozen when `freeze`), offset by its `params`.
    void enclose(const SpawnParams& params, bool freeze);
    // After init: the look and the layer place for either case.
    void settle();
    // Lets the prisoner go (the death routine's release step).
    void release();
    // A ring of blue dots leaving outward from a circle of `rim` px, one of them aimed at the player
    // nearest the container.
    void pop(double speed, double step, double offset, double rim);
    void onComplete(const pf::ArmatureEvent& event) override;

private:
    bool enclosing_ = false;
};

class BubbleBig : public ContainerFoe {
public:
    explicit BubbleBig(SpawnParams params = {});
    void pop(double speed, double step, double offset) { ContainerFoe::pop(speed, step, offset, 30); }
    // Drops falling from within 30 px of the centre.
    void droplets(int count);

protected:
    void onDeath() override;
};

class Icecube : public ContainerFoe {
public:
    explicit Icecube(SpawnParams params = {});

protected:
    void onDeath() override;
};

class Bubble : public ContainerFoe {
public:
    explicit Bubble(SpawnParams params = {});
    void pop(double speed, double step, double offset) { ContainerFoe::pop(speed, step, offset, 20); }

protected:
    void onDeath() override;
};
