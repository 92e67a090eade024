#pragma once
// Mini-bosses in the mini-boss slots of a formation, and rings of foes that circle a centre foe.
// Reached as Waves::MINIBOSS, Waves::makeOrbitals and Waves::core.
#include <optional>
#include <vector>

#include "combat/FoeKinds.h"
#include "platform/tween/WeakRef.h"
#include "spawning/Formations.h"

class Foe;

class WaveMinibosses {
public:
    using Sway = std::optional<Formations::Sway>;

    // A ring: its members' kind, radius (px), turning speed (degrees per frame unit of each member's
    // active age), angle between neighbours and angle added to every start angle (degrees).
    struct Ring {
        FoeKind kind = nullptr;
        double radius = 0;
        double speed = 0;
        double step = 0;
        double offset = 0;
    };

    // The centre rings built from now on circle. Weak: a removed centre reads as none.
    static inline pf::WeakRef<Foe> core;

    // One member for every multiple of the step below 360, circling `core` as it stands now; the members
    // in build order. `reverse` mirrors the ring about the horizontal axis.
    static std::vector<Foe*> makeOrbitals(const Ring& ring, bool reverse = false);

    // One mini-boss flying into the mini-boss slot (the lower one when `low`) with up to two rings; a
    // non-zero tweenX swings it side to side about the middle from 2 s on.
    static void MINIBOSS(FoeKind foe, bool low = false, double tweenX = 0, Sway swayY = std::nullopt,
                         std::optional<Ring> orbitals = std::nullopt, std::optional<Ring> orbitals2 = std::nullopt);
    // Two mini-bosses side by side, the second swaying and its ring turning as the mirror image of the first.
    static void MINIBOSS_DOUBLE(FoeKind kindA, FoeKind kindB, bool x2 = false, bool x2b = false,
                                Sway swayX = std::nullopt, Sway swayY = std::nullopt,
                                std::optional<Ring> orbitals = std::nullopt, bool x2d = false);
};
