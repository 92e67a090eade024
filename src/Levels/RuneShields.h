#pragma once
// The hand-built waves of the temple levels: foes under rune shields, which stand until every rune
// feeding them is down, and the rings of runes that feed them.
#include <array>
#include <vector>

#include "combat/FoeKit.h"

class RuneShields {
public:
    using Foes = std::vector<Foe*>;
    using Ring = Waves::Ring;

    // The frame of the ringed waves: one centre foe in the middle, low.
    static constexpr int RINGS = 48;

    // A shield over `foe` that holds while one of `sources` lives. Nothing for a refused foe.
    static void shield(Foe* foe, const Foes& sources);
    // A centre foe entering in 1.5 s that the rings built next circle.
    static Foe* centre(FoeKind kind);

    // The spike-ball frame: eight foes and four yellow runes held from firing for 99 s; the first two
    // runes feed the shields of the first five foes, the last two those of the last three.
    static void spikeBallSquad(const std::array<FoeKind, 8>& shielded);
    // Two centre foes side by side, each shielded by its own ring of runes (the second ring mirrored).
    static void twinShielded(FoeKind kind, const Ring& runes);
    // A centre foe in three rings: ring `runes` shields the centre and every member of ring `guarded`;
    // ring `open` is never shielded. The last two rings are mirrored.
    static void shieldedRings(FoeKind kind, const Ring& runes, const Ring& guarded, const Ring& open);
};
