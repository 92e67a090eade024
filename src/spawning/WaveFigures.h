#pragma once
// Waves drawn as figures (wings round a leader, diamonds, a plus sign, a heart, a ball with spikes),
// whose foes fly in and stay, and streams whose foes cross the field (diagonals, twin streams from the
// middle, shooting galleries). Built like the rows: frame, flags, then the foes in slot order. Stream
// intervals and crossing times are real seconds (scaled by the enemy speed); the rest are game seconds.
// Reached as Waves::HEART and so on.
#include <optional>

#include "combat/FoeKinds.h"
#include "spawning/Formations.h"

class WaveFigures {
public:
    using Sway = std::optional<Formations::Sway>;

    // `spare` is accepted and does nothing. `swayA` is the leaders' y sway (none: they stand still).
    static void WINGS_PLUS(FoeKind kindA, FoeKind kindB, FoeKind kindC, double delayA = 0, double interval = 0,
                           double spare = 0, bool alt = false, Sway swayA = std::nullopt);
    static void BOSS_WITH_WINGS(FoeKind kindA, FoeKind kindB, double delayA, double interval);
    static void SPLIT_DIAMOND(FoeKind kindA, FoeKind kindB, bool alt = false, double interval = 0.2);
    static void DIAMOND(FoeKind kindA, FoeKind kindB, FoeKind kindC, bool loose = false, double interval = 0.2);
    static void PLUS_SIGN(FoeKind kindA, FoeKind kindB, double interval = 0.2, double delayA = 0.3);
    static void HEART(FoeKind kindA, FoeKind kindB, double interval = 0);
    static void SPIKEBALL(FoeKind kindA, FoeKind kindB, FoeKind kindC, double interval = 0.2, bool holdFire = true);
    static void DIAGONAL(FoeKind kindA, FoeKind kindB, int count, bool alt = false, double interval = 1.2,
                         double outTime = 10, bool holdFire = true);
    static void DIAGONAL_DOUBLE(FoeKind kindA, FoeKind kindB, int count, double interval = 1.2,
                                double outTime = 10);
    static void TWIN_WAVES_FROM_MIDDLE(FoeKind kind, int count, double interval = 0.8, double outTime = 6);
    static void GROUPED_WAVES_FROM_MIDDLE(FoeKind kind, int groups, double interval = 0.8, int groupSize = 3,
                                          double outTime = 6);
    static void SHOOTING_GALLERY(FoeKind kindA, FoeKind kindB, int count, double interval = 0.6, double delayB = 0,
                                 double outTime = 6);
    static void SHOOTING_GALLERY_BIG(FoeKind kindA, FoeKind kindB, FoeKind kindC, FoeKind kindD, int countAB,
                                     int countCD, double intervalAB = 0.6, double intervalCD = 0.6,
                                     double delayBD = 0, double outTimeAB = 6, double outTimeCD = 6);
};
