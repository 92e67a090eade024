#pragma once
// The bonus boss of the snow world: the protector re-themed in ice. The same walker with twelve patterns
// of icicles, crystals and snowflakes; its big icicles bounce off the walls or shatter at the edge.
#include "Foes/ProtectorWalker.h"

class BossProtectorB : public ProtectorWalker {
public:
    explicit BossProtectorB(SpawnParams params = {});

    // Bounces once off a side and no more; one that reaches the floor first bounces up and falls back.
    static void iceBounce(Bullet& b, BehaviorParams& list);
    // Shatters into icicles and crystals when it leaves the field.
    static void shatter(Bullet& b, BehaviorParams& list);

    // Script state, kept from pattern to pattern unless a set-up says otherwise.
    double a = 0;
    double b = 0;
    Int32 c = 0;
    Int32 s = 0;
    Int32 t = 0;
    Int32 j = 0;
    bool bool_ = true;

protected:
    void deathBlast() override;

private:
    void clusterRings();
    void glidingCores();
    void shatteringIcicle();
    void breathingSpirals();
    void icicleRain();
    void sideStreams();
    void swayingClusters();
    void growingArms();
    void ringedIcicles();
    void snowMines();
    void bouncingFans();
    void crystalLattices();

    void scheduleE();
    void scheduleF();
    // One icicle shot from the current origin: the pair of icicles (the second drawn reversed) and a
    // crystal, `offset` off the aim.
    void icicleShot(double offset);
    // A top point: (random 0..800, y).
    static void topPoint(double y = -10);
};
