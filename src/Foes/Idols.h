#pragma once
// The idols: small statues on the ground platform. The wooden, ice and fire ones fire on the tick, the
// blue and red ones on their armature's "shoot" label; the big ice idol leaves two small ones when it
// breaks, and the fire idol's big fireball bursts into a ring of small ones.
#include "combat/FoeKit.h"

class IdolWood : public Foe {
public:
    explicit IdolWood(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class IdolBlue : public Foe {
public:
    explicit IdolBlue(SpawnParams params = {});

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};

class IdolRed : public Foe {
public:
    explicit IdolRed(SpawnParams params = {});

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};

class IdolIceBig : public Foe {
public:
    explicit IdolIceBig(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class IdolIce : public Foe {
public:
    explicit IdolIce(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class IdolFire : public Foe {
public:
    explicit IdolFire(SpawnParams params = {});

    // Bullet behaviour [age limit]: once the bullet's age passes the limit it bursts into a ring of
    // fireballs aimed from where it is at the nearest living player, once, even while it is fading out.
    static void explode(Bullet& b, BehaviorParams& params);

protected:
    void pattern() override;
    void onDeath() override;
};
