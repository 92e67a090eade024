#pragma once
// The bonus boss of the sea world, the hover tank in blue: it chases the nearest player along the top
// of the field, sprays blue dots, waves, rings and wind, keeps bubbles round itself and fires carriers
// that spiral, burst or carry rings of wind.
#include "Foes/HoverTank.h"

class BossTankB : public HoverTank {
public:
    explicit BossTankB(SpawnParams params = {});

    // The spark rings' spin: class-level, so a second fight goes on from where the first left it.
    static inline double bspin = 0;
    // Back to the start-up value (tests only).
    static void reset() { bspin = 0; }

    // Chase speed along x in px a tick, kept from pattern to pattern; its bound and its change a step.
    double followSpeed = 0;
    double maxSpeed = 2.5;
    double acceleration = 0.06;

    // One chase step toward the nearest player, rebounding off the band from 120 to 680.
    void followPlayer();

    // On the pattern tick. Pattern-5 carriers: a spiral of dots turned by `bspin`, then gone. Pattern-6
    // carriers: once, a ring of balls aimed at the nearest player that burst further on.
    static void sparks(Bullet& b, BehaviorParams& list);
    static void sparks2(Bullet& b, BehaviorParams& list);
    // The balls of sparks2, with [life]: a spray of rings once older than `life` frames.
    static void sparks3(Bullet& b, BehaviorParams& list);

private:
    static std::span<const Pattern> patternsInOrder();
    void dotFountain();
    void waveWings();
    void waveBursts();
    void windVents();
    void curlingWind();
    void spiralCarriers();
    void burstCarriers();
    void windCarriers();
    void aimedHuge();
    void waveRings();
    void chase();
    void turningArms();

    bool setUp(double time, int offset, double speed, std::string_view animation);
    // The two vents at (x -+ 120, y - 70), right first.
    template <class F> void bothVents(F&& volley);
};
