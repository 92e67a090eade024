#pragma once
// What the two hover tanks share: the body (hit and contact radii, shadow, sounds, entry), the ring of
// catalogue foes they raise round themselves, their eased moves along the top of the field, and the empty
// frame-event handler (the tanks fire only on pattern ticks). Each tank brings its look and its patterns.
#include <span>
#include <string_view>

#include "combat/FoeKit.h"

class HoverTank : public BossTemplate {
public:
    // `count` foes of kind K circling the tank at `radius`, `spacing` degrees apart from `startDeg`, turning
    // `degPerFrame` a frame of their own age. They score nothing and die silently with the pattern.
    template <class K>
    void spawnOrbitals(int count, double spacing, double radius, double degPerFrame, double startDeg = 0) {
        for (int i = 0; i < count; ++i)
            orbitPart<K>(radius, degPerFrame, spacing * i + startDeg);
    }

protected:
    struct Look {
        std::string_view armature; // the name under "!Armatures/!Bosses/"
        const EffectColor* colour; // of the death particles
        double patternHP;
        std::string_view factory;
        std::string_view blastRow;
    };
    // Builds the tank in its level's slot with `patterns` as its twelve patterns; the armature keeps the
    // "idle" it starts with.
    HoverTank(SpawnParams& params, const Look& look, std::span<const Pattern> patterns);

    void deathBlast() override;

    void flash(std::string_view texture, double scale) { bulletWave(texture, scale); }
    void originHere(double dx, double dy) { Bullet::setOrigin(x() + dx, y() + dy); }
    // The origin at (x + dx + r rx, y + dy + r ry), the x's r drawn first.
    void originAround(double dx, double rx, double dy, double ry) {
        const double ox = dx + kit::random() * rx;
        Bullet::setOrigin(x() + ox, y() + dy + kit::random() * ry);
    }

    // A callback of the moves: a member of the tank run when a leg starts.
    using Walk = void (HoverTank::*)();
    // An eased (in-out, quadratic) move of `property` to `to` over `seconds` on the game clock, after
    // `delay`; `onStart` runs when it starts.
    void ease(std::string_view property, double to, double seconds, double delay = 0, Walk onStart = nullptr);
    // y up by `dy` from where the tank is now.
    void lift(double dy, double seconds) { ease("y", y() + dy, seconds); }
    // The first move of x to `turn` in `seconds`, then, `delay` s after the set-up, legs between `turn` and
    // 800 - `turn` of `leg` s each without end; `walk` at the start of the first move, of the legs and at
    // every reversal.
    void sway(double turn, double seconds, double leg, double delay, Walk walk = nullptr);

private:
    std::string_view blastRow_;
};
