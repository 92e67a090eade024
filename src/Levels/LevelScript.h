#pragma once
// The base of the campaign scripts: a world's script is one file with one function per
// slot, and a slot's function is its wave table, one line per row, in the order of the world's table:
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
// Columns of the wave tables: Wave, Speed (blank `{}`: the base stays), Time (blank: no setTime), the
// spawns. The constructor takes the world's music from LevelScripts::WORLDS and the slot's background
// from the background table; the wave operation runs the function of the running slot (none: nothing).
// Scripts include this header (it brings the content kit) and nothing from core/.
#include <array>
#include <optional>
#include <utility>

#include "combat/FoeKit.h"
#include "core/BGM.h"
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

    // Foes built by `spawns` never fire (hedges that only have to be cleared); the switch is back on after.
    template <class F> static void harmless(F&& spawns) {
        Waves::shooting = false;
        std::forward<F>(spawns)();
        Waves::shooting = true;
    }

    // The boss waves of slots 5 and 6: the "BossIncoming" banner (shown only in a run started at the
    // first wave), the boss track, then the boss's entry. The boss holds its fire while it enters.
    // Descending: built at (400, top) and eased down to `home` over `seconds` of game time.
    Foe* bossDescends(FoeKind boss, const std::string& track, double top, double home, double seconds);
    // Walking in: built at (x, y) left of the field; it walks in by itself, in 5 s of real time.
    Foe* bossWalksIn(FoeKind boss, const std::string& track, double x, double y);

private:
    Foe* announceBoss(FoeKind boss, const std::string& track, double x, double y, double seconds);

    int world_;
    const Slots& slots_;
};
