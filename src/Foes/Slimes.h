#pragma once
// The slimes: green, carrot, snow and red ones, the three big ones that split into four small ones when
// they die, and the skull slime whose clusters burst on a fuse. The red ones lob dots that gravity
// brings back down.
#include "combat/FoeKit.h"

class SlimeGreen : public Foe {
public:
    explicit SlimeGreen(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    void leafRing(double offset, double speed);
    double r = 0; // the aim taken at phase 50, shared by the cycle's later rings
};

class SlimeGreenBig : public Foe {
public:
    explicit SlimeGreenBig(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class SlimeCarrot : public Foe {
public:
    explicit SlimeCarrot(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class SlimeSnow : public Foe {
public:
    explicit SlimeSnow(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    void snowRing();
};

class SlimeSnowBig : public Foe {
public:
    explicit SlimeSnowBig(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    // Ring `index` (0 to 5) of the cycle; its flash shows even when the difficulty fires nothing.
    void snowRing(Int32 index);
};

class SlimeRed : public Foe {
public:
    explicit SlimeRed(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class SlimeRedBig : public Foe {
public:
    explicit SlimeRedBig(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class BoneSlime : public Foe {
public:
    explicit BoneSlime(SpawnParams params = {});

    // Bullet behaviour [fuse]: once the bullet's age passes the fuse it bursts into a ring aimed at the
    // nearest living player and leaves a still orb behind, once, even while it is fading out.
    static void explode(Bullet& b, BehaviorParams& params);

protected:
    void pattern() override;
    void onDeath() override;
};
