#pragma once
// The bonus boss of the sky world, the yellow eye under a turning halo: its small eyes circle it or
// stand in walls at the top and bottom of the field, and it fires most of its volleys from where they
// are; in its first pattern it sends out hubs whose carriers fire on their own.
#include <array>
#include <vector>

#include "combat/FoeKit.h"

class BossEyeballB : public BossTemplate {
public:
    explicit BossEyeballB(SpawnParams params = {});

    // The hub carriers' firing step and turning angle: class-level, so they outlive the fight.
    static inline Int32 bd = 5;
    static inline double ba = 0;
    // Back to the start-up values (tests only).
    static void reset() {
        bd = 5;
        ba = 0;
    }
    // The alt function of the hub carriers: [record, base angle]; every bd of its ticks the carrier fires
    // the record at base + ba.
    static void turret(Bullet& carrier, BehaviorParams& list);

    // The current pattern's small eyes, in the order they were made; a shot-down one reads as none.
    std::vector<PartRef> eyes;
    // Whether this pattern falls back to the spray once every eye is down.
    bool noEyeAttack = false;
    // The last carrier made (the last hub is `core`).
    pf::WeakRef<Bullet> core2;
    const std::array<const ProjectileType*, 7> rainbowDots;
    const std::array<const ProjectileType*, 7> rainbowBalls;
    const std::array<const ProjectileType*, 4> primeBalls;

    // `count` eyes circling at `radius`, turning by `degreesPerFrame`, from `startAngle` and `spacing`
    // degrees apart, out to their radius over `growthFrames`; a new list replaces the last pattern's.
    void spawnEyes(int count, double spacing, double radius, double degreesPerFrame, bool newList = true,
                   double startAngle = 0, int growthFrames = 90);
    // `count` eyes at firstX, firstX + stepX, ..., flying in from above the field (or from below) to
    // `targetY` in 1.5 s, where they stay.
    void spawnEyeWall(int count, double stepX, double firstX, double targetY, bool newList = true,
                      bool fromBelow = false);
    // The ring of a shot-down eye, from its centre.
    void eyeDeath(const Foe& eye);
    // Degrees (-180 to 180) from the eye to the boss's centre; + 180 points outward through the eye.
    double getEyeAngle(const Foe& eye) const;
    // Whether any eye of the list still lives.
    bool anyEyeAlive() const;
    // The tick of c on which the eyes of pattern n open (30, 60 or 120).
    static int openingTick(int n);

protected:
    void preBlock() override;
    void shoot(const FrameEvent& event) override;
    void updateSpecials() override;
    void deathBlast() override;
    void onComplete2() override;

private:
    void turretHubs();
    void thornLines();
    void thornRing();
    void cornerRings();
    void ringPairs();
    void tripleRings();
    void chevrons();
    void crossedArms();
    void starPinwheel();
    void rainbowEyes();
    void rainbowRain();
    void rainbowSpiral();

    // The set-up all patterns share: the no-eye flag, the speed, "idle".
    void setUp(bool fallBack, double speed);
    // Every living eye in list order with its rank among the living: it opens on the pattern's opening
    // tick (putting p back to 0 first where `resetP`), then `each` runs for it.
    template <class F> void eachEye(bool resetP, F&& each);
    // The muzzle of an eye, 15 px below its centre, as the bullet origin.
    static void muzzle(const Foe& eye);
};
