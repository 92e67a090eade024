#pragma once
// Obstacle tiles that fill a wave with something to shoot through: the bone wall's middle and end
// pieces and the honeycomb. Score 0 (not counted, no drops), harmless to touch, never firing while
// alive; destroying one throws a small burst.
#include "combat/FoeKit.h"

class BoneSpine : public Foe {
public:
    explicit BoneSpine(SpawnParams params = {});

protected:
    void onDeath() override;
};

class BoneSpineEnd : public Foe {
public:
    // Left or right look of the next end piece built; the bone-wall spawner sets it before each end.
    static inline bool leftEnd = true;
    explicit BoneSpineEnd(SpawnParams params = {});

protected:
    void onDeath() override;
};

class Honeycomb : public Foe {
public:
    // What sets one tile apart from another: its look, strength, sounds, the hexagons it drops and
    // whether it opens at once in survival.
    struct Look {
        const char* graphic;
        double hp;
        int dieSound, hitSound;
        const char* hexagonTexture;
        const EffectColor* colour;
        const ProjectileType* hexagon;
        bool opensInSurvival;
    };
    explicit Honeycomb(SpawnParams params = {});
    // n hexagons falling from around the tile.
    void hexagons(int n);
    bool isOut() const { return out_; }
    void update() override;
    void onComplete(const pf::ArmatureEvent& event) override;

protected:
    Honeycomb(const Look& look, SpawnParams params);
    void pattern() override;
    void onDeath() override;

private:
    void open();
    const Look* look_ = nullptr;
    bool out_ = false;
};

// The blue tile of the honey walls: stronger, blue, and closed until its first tick even in survival.
class HoneycombB : public Honeycomb {
public:
    explicit HoneycombB(SpawnParams params = {});
};
