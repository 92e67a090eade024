#pragma once
// The autumn bush, world 8's bonus boss: orange leaves and red diamonds, carriers ringed with orbiting
// leaves, swaying bone walls, mines at random points and huge red turrets that glide to the player.
#include <vector>

#include "combat/FoeKit.h"

class BossBigBushB : public Boss {
public:
    explicit BossBigBushB(SpawnParams params = {});

    // Ring step of the expanding turret, set by the pattern that launches it. Class-level: it outlives
    // the fight, as does the turret's scratch point.
    static inline int dd = 0;
    static inline pf::Point point2{};

    // The carriers' alt functions: the gliding turret and the expanding one.
    static void turret(Bullet& carrier, BehaviorParams& list);
    static void turret2(Bullet& carrier, BehaviorParams& list);

    // Script state, kept from pattern to pattern unless a set-up says otherwise.
    int d = 0;
    double a = 0;
    int t = 0;
    int c = 0;
    double s = 0;
    int spacing = 0;
    std::vector<pf::Point> arr;

protected:
    void deathBlast() override;

private:
    void leafCarriers();
    void leafFans();
    void counterCurves();
    void diamondFans();
    void nineFans();
    void risingWalls();
    void spinningEmitters();
    void leafWheels();
    void fallingFlowers();
    void glidingTurret();
    void mines();
    void expandingTurret();

    void flash(std::string_view texture, double scale) { bulletWave(texture, scale); }
    // The set-up's sweep: to `first` in 3 s, then legs of 6 s to `second` and back.
    void sweepX(double first, double second) { sweep("x", first, 3, second, 6); }
    // A red mine or turret: a huge still carrier ringed by eight diamonds.
    Bullet& redCarrier(double angle, double life, double ring);
};
