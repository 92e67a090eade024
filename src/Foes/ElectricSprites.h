#pragma once
// The armory's electric foes: the thunder sprite throws slow rings of bolts and, on the harder
// difficulties, fast braking rings of blue bolts; the lightning sprite flings trains of braking icicles
// both ways from points around it; the plasma spark, a floating mini-boss, fires only on its
// animation's beats: spark showers from under it and layered rings of yellow balls.
#include "combat/FoeKit.h"

// What the two sprites share: their fields, set before init.
class ElectricSprite : public Foe {
protected:
    ElectricSprite() = default;
    void fields(const char* armature, double size, double hp, int points, const ItemType& coin, int coins);
};

class SpriteThunder : public ElectricSprite {
public:
    explicit SpriteThunder(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class SpriteLightning : public ElectricSprite {
public:
    explicit SpriteLightning(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class PlasmaSpark : public Foe {
public:
    explicit PlasmaSpark(SpawnParams params = {});

    // A shower of yellow and pale sparks from the origin the caller set.
    void shootSparks();
    // Aimed rings of yellow balls, layered by difficulty.
    void shootRings();

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};
