#pragma once
// The base of the campaign scripts (Part 3.105): a world's script is one file with one function per
// slot, and a slot's function is its wave table, one line per row, in the order of the world Part:
//
//     // Level 1-1 (base 0.75)
//     void slot1(LevelScript& s) {
//         s.base(0.75);
//         s.row(0, {}, 25, [] { Waves::shooting = false; /* TWO_ROWS Kitten, Kitten; 0, 0.2, true */ });
//         s.row(1, {}, 17, [] { Waves::shooting = true; /* TWO_SPLIT_ROWS Kitten, Kitten; 0, 0.3 */ });
//         ...
//         s.row(10, 0.85, 22, [] { /* LINE_MOVING_DOWNWARDS ... */ });
//     }
//     const LevelScript::Slots SLOTS{&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};
//     Level1::Level1() : LevelScript(1, SLOTS) {}
//
// Columns as the Part's tables: Wave, Speed (blank `{}`: the base stays), Time (blank: no setTime), the
// spawns. The constructor takes the world's music from LevelScripts::WORLDS and the slot's background
// from the background table; the wave operation runs the function of the running slot (none: nothing).
// Scripts include this header (it brings the content kit) and nothing from core/.
#include <array>
#include <optional>
#include <utility>

#include "combat/FoeKit.h"
#include "core/Level.h"

class LevelScript : public Level {
public:
    // One slot's wave table.
    using Slot = void (*)(LevelScript&);
    // The slots 1 to 6 of a world (null or missing: a slot with no content).
    using Slots = std::array<Slot, 6>;

    LevelScript(int world, const Slots& slots);

    void spawnWaves() override;

    // The world and slot being played.
    int world() const { return world_; }
    int slot() const;

    // The slot's base enemy-speed multiplier, set first in every call (slots 1 to 4).
    void base(double multiplier) { kit::waveSpeed(multiplier); }
    // One row of the wave table: when `wave` is the wave being spawned, its own multiplier (if given),
    // then its time limit (if given), then its spawns.
    template <class F>
    void row(int waveIndex, std::optional<double> speed, std::optional<double> time, F&& spawns) {
        if (waveIndex != wave) return;
        if (speed) kit::waveSpeed(*speed);
        if (time) kit::waveTime(*time);
        std::forward<F>(spawns)();
    }

private:
    int world_;
    const Slots& slots_;
};
