#pragma once
// The bunnies: grass and brown ones fire twin fans on their armature's "shoot" label, the snow one
// sprays icicles on the tick; and the bone kitten with its three aimed streams.
#include "combat/FoeKit.h"

class BunnyGrass : public Foe {
public:
    explicit BunnyGrass(SpawnParams params = {});

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};

class BunnyBrown : public Foe {
public:
    explicit BunnyBrown(SpawnParams params = {});

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};

class BunnySnow : public Foe {
public:
    explicit BunnySnow(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class BoneKitten : public Foe {
public:
    explicit BoneKitten(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    double a = 0; // aim of the current volley
    Int32 d = 3;  // diamonds per stream
};
