#pragma once
// The volcano world's boss, the big eye: small eyes circle it or stand beside it in every pattern. In
// most patterns they open and fire from where they are, and once all of them are shot down the big eye
// sprays in their place; in the others they stay shut and shield it while it fires itself.
#include <vector>

#include "combat/FoeKit.h"

class BossEyeballBaby;

class BossEyeball : public BossTemplate {
public:
    explicit BossEyeball(SpawnParams params = {});

    // The current pattern's small eyes, in the order they were made; a shot-down one reads as none.
    std::vector<PartRef> eyes;
    // Whether this pattern falls back to the spray once every eye is down.
    bool noEyeAttack = false;

    // `count` eyes circling at `radius`, turning by `degreesPerFrame`, from `startAngle` and
    // `spacing` degrees apart; a new list replaces the last pattern's.
    void spawnEyes(int count, double spacing, double radius, double degreesPerFrame, bool newList = true,
                   double startAngle = 0);
    // The ring of a shot-down eye, from its centre.
    void eyeDeath(const Foe& eye);
    // Degrees (-180 to 180) from the eye to the boss's centre; + 180 points outward through the eye.
    double getEyeAngle(const Foe& eye) const;
    // Whether any eye of the list still lives.
    bool anyEyeAlive() const;

protected:
    void preBlock() override;
    void shoot(const FrameEvent& event) override;
    void deathBlast() override;
    void onComplete2() override;

private:
    void redLongs();
    void dotCarriers();
    void orbitingGlows();
    void fireballRows();
    void sCurveRings();
    void outwardWaves();
    void mirroredFans();
    void turningLongs();
    void fireballBars();
    void outwardOrange();
    void swingingStream();
    void hugeCross();

    // The set-up all patterns share: the no-eye flag, the speed, "idle".
    void setUp(bool fallBack, double speed);
    // The bob: y up 30 px and back, 2 s each way, without end.
    void bob();
    // The eyes' shared tick: c counts on, the eyes open at 30, and from c > `from` every live eye fires
    // `volley` from its muzzle on ticks where p is a multiple of `every`. True on a tick some eye fired.
    template <class F> bool eyeVolleys(int every, int from, F&& volley);
};
