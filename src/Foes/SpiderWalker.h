#pragma once
// What the two giant spiders share: they walk in from the left edge where their level puts them, stride
// to and fro along their line in their walking patterns, and stamp the field on every footfall.
#include <string_view>

#include "combat/FoeKit.h"

class SpiderWalker : public BossTemplate {
public:
    // Pixels the "walk" animation covers in one second at playback rate 1 (both play it at half rate).
    static constexpr double STRIDE = 150;

    // Walks `distance` px along x (negative: to the left) in `seconds` of game time after a 0.2 s pause,
    // with "walk" at a pace that matches (backwards for a walk to the left), then plays `stop` at half
    // rate. A pattern change drops the walk (it removes the boss's tweens) and with it the stop.
    void walk(double distance, double seconds, std::string_view stop);

    // A walking pattern's to and fro on c: a first walk at the set-up, then at two values of c a walk
    // right and one back left, the second putting c back to `reset`.
    struct Patrol {
        double first, firstSeconds; // the set-up's walk
        int out;                    // c of the walk to the right
        double leg, legSeconds;     // each later walk, right then left
        int back;                   // c of the walk back
        int reset;                  // c after it
        std::string_view stop;
    };

protected:
    SpiderWalker() = default;

    // What both giant spiders share once the frame is set up: the particle's shape, the sounds and the
    // flag; each sets its own particle texture and colour.
    void spiderBody();

    // After init: the frame events, and the walk in to the middle of the field.
    void walkIn();
    // The set-up of a walking pattern: c = 1 and the first walk.
    void startPatrol(const Patrol& patrol);
    // Every tick of a walking pattern, before its volleys.
    void patrol(const Patrol& patrol);
    void playAnimation(std::string_view name);

    void shoot(const FrameEvent& event) override;
};
