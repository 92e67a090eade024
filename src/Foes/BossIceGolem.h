#pragma once
// The snow world's boss, the ice golem. Every pattern strikes a two-part pose and fires only once the
// second half has begun; snowflakes, swords, crystals and icicles, and carriers that burst into swords
// when they reach a side of the field.
#include "combat/FoeKit.h"

class BossIceGolem : public Boss {
public:
    explicit BossIceGolem(SpawnParams params = {});

    // Carriers of this boss (not the stock sword bounce): at a side edge, a sword burst toward the
    // nearest player, or a fan of swords over the right half-plane. The top and bottom let them go.
    static void swordBounce(Bullet& b, BehaviorParams& list);
    static void swordBounce2(Bullet& b, BehaviorParams& list);

    // Script state, kept from pattern to pattern unless a set-up says otherwise.
    double a = 0;
    double b = 0;
    Int32 c = 0;
    Int32 d = 0;
    Int32 s = 0;
    Int32 t = 0;

    void shoot(const FrameEvent& event);
    // One falling column of icicles at x = c.
    void icicle();

protected:
    void deathBlast() override;
    void onComplete2() override;

private:
    void sawtoothPairs();
    void twinFans();
    void icicleColumns();
    void swordBloom();
    void leftCarriers();
    void rightCarriers();
    void mirroredSwords();
    void turningBloom();
    void orbitingFlakes();
    void crystalPoints();
    void crystalStream();
    void gapRings();

    // The start of a pattern: false while its A pose still plays.
    bool ready(int pose);
    void flash(std::string_view texture, double scale) { bulletWave(texture, scale); }
};
