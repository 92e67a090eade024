#pragma once
// The sky's clouds (the ice cloud drifts through the snow world too): weak, slow foes that rain from
// random points under their body. Water drips at the player, thunder fires a gathering salvo of bolts,
// the small cloud sprays a loose cone, ice lets flakes drift and wind sends spinning arcs on a carrier.
#include "combat/FoeKit.h"

// Fields the five share: silver coins and a flying platform.
class Cloud : public Foe {
protected:
    // `dieSound2` is drawn by the kind as it is built (one draw).
    Cloud(const char* armature, double radius, double hp, int score, int coins, int secondDieSound);
    // The rain point: a random spot in the 120 x 30 box under the cloud's centre, made the origin.
    void rainPoint();
};

class CloudWater : public Cloud {
public:
    explicit CloudWater(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class CloudThunder : public Cloud {
public:
    explicit CloudThunder(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    Int32 d = 0; // the salvo's bolt, counted in ticks from its first
};

class CloudSmall : public Cloud {
public:
    explicit CloudSmall(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class CloudIce : public Cloud {
public:
    explicit CloudIce(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class CloudWind : public Cloud {
public:
    explicit CloudWind(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};
