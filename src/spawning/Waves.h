#pragma once
// The wave spawner library: class-level spawners that build one wave shape out of foe kinds and a few
// numbers, and the switches scripts and spawners share. A spawner builds all its foes during the call
// (a foe with a delay waits hidden) and returns nothing. Times are game-clock seconds; the line
// spawners take their delay and crossing time in real seconds (they scale them by the enemy speed).
//
// The spawners here place their foes by hand (manual formation point) and move them with tweens of
// their own; they leave the formation in manual mode at their last point. The formation spawners come
// in families, each a file pair of its own: rows and walls (WaveRows), figures and streams
// (WaveFigures), mini-bosses and rings (WaveMinibosses); Waves is all of them under one name.
#include <vector>

#include "combat/FoeKinds.h"
#include "spawning/WaveFigures.h"
#include "spawning/WaveMinibosses.h"
#include "spawning/WaveRows.h"

class Waves : public WaveRows, public WaveFigures, public WaveMinibosses {
public:
    using Sway = std::optional<Formations::Sway>;

    // While false every foe built never starts firing.
    static inline bool shooting = true;

    // One foe crossing the field at height y (from the right unless fromLeft), bobbing in y.
    static void X_LINE(FoeKind kind, double y, bool fromLeft = false, double delay = 0, double crossTime = 8,
                       double swayTime = 1, double swayDistance = 50);
    // One foe crossing the field downward at x, swaying in x.
    static void Y_LINE(FoeKind kind, double x, double delay = 0, double crossTime = 8, double swayTime = 1,
                       double swayDistance = 50);
    // One foe dropping from above to yStop at x and staying there.
    static void Y_STOP(FoeKind kind, double yStop, double x, double delay = 0, double dropTime = 8,
                       double swayTime = 1, double swayDistance = 50);
    // Y_LINE columns 83 px apart around the centre, element k on both sides (a null element skips its place).
    static void LINE_MOVING_DOWNWARDS(const std::vector<FoeKind>& kinds, double xOffset, double crossTime,
                                      double delay = 0, double stagger = 0, double swayTime = 1,
                                      double swayDistance = 25);
    // The same with Y_STOP, `gap` px apart.
    static void LINE_STOP_DOWNWARDS(const std::vector<FoeKind>& kinds, double yStop, double xOffset,
                                    double dropTime, double delay = 0, double stagger = 0, double swayTime = 1,
                                    double swayDistance = 25, double gap = 83);
    // Lines of one kind in one of six shapes; another shape builds nothing.
    static void MISSILES(FoeKind kind, int shape, double xOffset = 0, double delay = 0, double stagger = 0,
                         double crossTime = 5);
    // A grid of 4, 3 or 2 a side built from the bottom row up.
    static void SQUARE(FoeKind cornerKind, FoeKind edgeKind, FoeKind innerKind, double xOffset = 0,
                       double top = 80, int size = 4, double rowDelay = 0.5, double delay = 0, double xGap = 80,
                       double yGap = 50, double swayTime = 1, double swayDistance = 0);
    // A triangle with its tip at the bottom, built from the tip up.
    static void TRIANGLE(FoeKind cornerKind, FoeKind edgeKind, FoeKind innerKind, double xOffset = 0,
                         int size = 4, double rowDelay = 0.5, double xGap = 80, double yGap = 50);
    // Rows of honeycomb tiles across the field, opening one row after another from the top.
    static void HONEY_WALL(int rows, double top = 200);
    // span + 1 bone pieces 62 px apart centred on x, with end pieces when `ends`.
    static void BONE_WALL(double yStop, double x, int span = 5, bool ends = false, double swayTime = 1,
                          double swayDistance = 0, double delay = 0);
};
