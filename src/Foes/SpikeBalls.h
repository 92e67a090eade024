#pragma once
// The floating spike balls, which burst into aimed stars on their armature's "shoot" label and once
// more when they die, and the green jelly, which spits a stream of pink bullets along one fixed aim.
#include "combat/FoeKit.h"

class SpikeBallGreen : public Foe {
public:
    explicit SpikeBallGreen(SpawnParams params = {});
    void spikes();

protected:
    void pattern() override;
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};

class SpikeBallIce : public Foe {
public:
    explicit SpikeBallIce(SpawnParams params = {});
    void spikes();

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};

class JellyGreen : public Foe {
public:
    explicit JellyGreen(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    double e = 0; // the aim of the current stream, taken at its first bullet
};
