#pragma once
// Block-shaped waves in formation slots: rows, split rows, walls with a leader, columns that fly in,
// stay and leave, and the four-row invader block with optional containers around its foes. Each
// selects its frame, sets the flags and sways and builds its foes in slot order (the k-th foe built
// takes slot k). No time here is scaled by the enemy speed. Reached as Waves::TWO_ROWS and so on.
#include <array>
#include <optional>

#include "combat/FoeKinds.h"
#include "spawning/Formations.h"

class WaveRows {
public:
    using Sway = std::optional<Formations::Sway>;

    // The fire hold the last TWO_ROWS or THREE_ROWS gave its foes (seconds of active time).
    static inline double fireTime = 0;

    static void TWO_ROWS(FoeKind kindA, FoeKind kindB, double delayB = 0, double interval = 0,
                         bool syncFire = false);
    static void THREE_ROWS(FoeKind kindA, FoeKind kindB, FoeKind kindC, double rowDelay = 0, double interval = 0,
                           bool syncFire = false);
    static void TWO_SPLIT_ROWS(FoeKind kindA, FoeKind kindB, double delayB = 0, double interval = 0);
    static void TWO_SPLIT_ROWS_PLUS(FoeKind kindA, FoeKind kindB, FoeKind kindC, double delayA = 0,
                                    double delayB = 0, double delayC = 0);
    static void BENT_WALL(FoeKind kindA, FoeKind kindB, double delayA = 0, double interval = 0, double delayB = 0,
                          bool alt = false);
    static void SHORT_COLUMNS_PLUS(FoeKind kindA, FoeKind kindB, FoeKind kindC, double delayC = 0,
                                   double delayB = 0, double interval = 0);
    static void STRONG_WALL(FoeKind kindA, FoeKind kindB, FoeKind kindC, double delayA = 0.2, double delayB = 0.4);
    static void MIX_OF_FOES(FoeKind kindA, FoeKind kindB, FoeKind kindC, FoeKind kindD, FoeKind kindE,
                            double pace = 3);
    // Variant 0-3 picks one of four frames; another value builds into the formation in force.
    static void TWO_COLUMNS(FoeKind kindA, FoeKind kindB, int variant = 0, double interval = 0.2, double delayA = 0,
                            double delayB = 0, double stayTime = 0, double moveTime = 2);
    static void SKEWED_COLUMNS(FoeKind kindA, FoeKind kindB, bool alt = false, double delayB = 0, double delayA = 0,
                               double interval = 0, double inTime = 1.5, double outTime = 1.5, double stayTime = 0);
    static void SKEWED_COLUMNS_DOUBLE(FoeKind kindA, FoeKind kindB, FoeKind kindC, FoeKind kindD, bool alt = false,
                                      double delayBD = 0, double interval = 0, double inTime = 1.5,
                                      double outTime = 1.5, double stayTime = 0);
    // Four rows of five. `middle` (may be null) replaces the centre foe of rows 2 and 3; `riders` are
    // container kinds (or nulls), one per row, each built around every foe of its row but the middle ones.
    static void SPACE_INVADERS(FoeKind row1, FoeKind row2, FoeKind row3, FoeKind row4, FoeKind middle = nullptr,
                               double interval = 0.2, double rowDelay = 0.5, Sway swayX = std::nullopt,
                               Sway swayY = std::nullopt, bool alt = false,
                               std::optional<std::array<FoeKind, 4>> riders = std::nullopt, double inTime = 2);
};
