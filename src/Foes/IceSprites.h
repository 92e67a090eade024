#pragma once
// The snow world's ice wraith and sprites. The wraith throws pairs of icicles from beside its body on
// its armature's "shoot1" to "shoot6" labels, each curling along a fading spiral; the ice sprite throws
// icicles up that fall back straight down from the top edge; the snow sprite lets a few flakes drift.
#include "combat/FoeKit.h"

class WraithIce : public Foe {
public:
    explicit WraithIce(SpawnParams params = {});

    // [decay, step]: turns the bullet by `step` degrees a step, then shrinks `step` in the bullet's own
    // list by (1 - decay) x the enemy speed each frame; once it is within +-0.05 the bullet flies straight
    // on. Every bullet needs a list of its own. Bosses pass it to their bullets too.
    static void spiral(Bullet& b, BehaviorParams& p);

    // One pair of icicles from (x + dx, y + dy); the right side's curl one way, the left side's the other.
    void balls(double dx, double dy);

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};

class SpriteIce : public Foe {
public:
    explicit SpriteIce(SpawnParams params = {});

    // Sends a bullet that has crossed the top edge straight down, once. Unlike Bullets::icicleBounce it
    // pays no heed to the sides.
    static void icicleBounce(Bullet& b, BehaviorParams& p);

protected:
    void pattern() override;
    void onDeath() override;
};

class SpriteSnow : public Foe {
public:
    explicit SpriteSnow(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};
