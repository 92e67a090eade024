#pragma once
// The factory world's boss, the hover tank: yellow rows and rings from its muzzles, rings of spike balls
// and small bombs circling it, falling steel bombs, and drives under the nearest player that drop
// carriers, bullets firing bullets of their own.
#include "Foes/HoverTank.h"

class BossTank : public HoverTank {
public:
    explicit BossTank(SpawnParams params = {});

    // The shatter bursts' turning phase: class-level, so a second fight goes on from where the first
    // left it.
    static inline double aa = 0;
    // Back to the start-up value (tests only).
    static void reset() { aa = 0; }

    // The side animation `walk` plays next ("left" when set).
    bool movingLeft = true;
    // Patterns 3 and 4: a drive has ended and a carrier may leave.
    bool ready = false;

    // Plays the side animation at the start of a move and turns to the other side for the next one.
    void walk();

    // Pattern-0 balls: they shatter into a mirrored pair of rectangles where they leave the field.
    static void shatter(Bullet& b, BehaviorParams& list);
    // Pattern-5 carriers, with [life, every, burstSpeed]: a dash at the nearest player every `every`
    // frames, each fading out, and a burst of dots once older than `life` (0: never).
    static void speedBursts(Bullet& b, BehaviorParams& list);
    // On the pattern tick. Pattern-3 carriers: aimed rings. Pattern-4 carriers: a turning cross of
    // rectangles. Pattern-1 edge carriers: a short line of rectangles along `tempNum`, then gone.
    static void sparks(Bullet& b, BehaviorParams& list);
    static void sparks2(Bullet& b, BehaviorParams& list);
    static void sparks3(Bullet& b, BehaviorParams& list);

private:
    static std::span<const Pattern> patternsInOrder();
    void mirrorStreams();
    void edgeRows();
    void bouncingRows();
    void spikeDrive();
    void spikeCarriers();
    void bombDashes();
    void fallingBombs();
    void thunderRings();
    void turningRings();
    void crossSpin();
    void sideRain();
    void hugeRings();

    // Pattern 3 and 4's drive: x under the nearest player in `seconds`, facing its way.
    void drive(double seconds);
    // The common start of a set-up: time and speed of the pattern, `animation`, movingLeft set.
    bool setUp(double time, int offset, double speed, std::string_view animation);
};
