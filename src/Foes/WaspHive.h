#pragma once
// What the two giant wasps share: the body and its rings, the honeycomb rows they build across the
// field, and the walk along the top of the field from which they strike a pose at each end. Each wasp
// brings its own look, sounds, twelve patterns and death blast.
#include <span>
#include <string>
#include <string_view>

#include "Foes/WallTiles.h"
#include "combat/FoeKit.h"

class WaspHive : public Boss {
public:
    // Script state of the walk and the walls, kept from pattern to pattern unless a set-up says otherwise.
    Int32 honeyY = 0;       // y of the next honeycomb row
    bool movingLeft = true; // direction of the next walking leg
    bool posed = false;     // which pose comes next: "idle5" when set, else "idle6"
    bool ready = false;     // from 0.3 s into a pose until the next walk: the posing patterns fire only then
    pf::WeakRef<Bullet> core; // the carrier (or centre, or cage bullet) fired last

    // The skeleton's frame events mean nothing to the wasps.
    void shoot(const FrameEvent&) {}
    // The animation of a walking leg, "left" or "right" by `movingLeft`, which then names the leg after it.
    // Nothing once the boss is dead.
    void walk();
    // Strikes the next pose: `ready` 0.3 s later, and with `walkAfter` >= 0 the next walk that many seconds
    // later. Both are delayed calls on the boss, so a pattern change drops them. Nothing once dead (after
    // the wasp's own onPose, which runs first whatever).
    void pose(double walkAfter = -1);

protected:
    struct Look {
        std::string_view armature;  // the name under "!Armatures/!Bosses/"
        std::string_view particles; // death-particle texture
        const EffectColor* colour;  // and colour
        double patternHP;
        int score;
        int dieSound, hitSound, hitSound2, dieSound2, hurtSound, hurtSound2;
        int entrySound;
        std::string_view factory;
    };
    WaspHive(SpawnParams& params, const Look& look, std::span<const Pattern> patterns);

    // One row of 11 cells 80 px apart at honeyY (shifted 40 px right when `shifted`); then the stagger
    // flips and the next row comes 80 px lower.
    template <class Cell> void honeyRow(bool& shifted) {
        for (int cx = 0; cx <= kit::FIELD_WIDTH; cx += 80) {
            Formations::setManual(cx + (shifted ? 40 : 0), honeyY);
            Foe::spawn<Cell>(SpawnParams{});
        }
        shifted = !shifted;
        honeyY += 80;
    }

    // The walking movement: to x 200 in `first` s ("left"), then after `delay` s endless legs between 200
    // and 600 of `leg` s each ("right", ...). Posing, the boss strikes a pose on arriving at 200 and at
    // each end, and walks on 2 s later. Sets `movingLeft`; posing also `posed` and `ready`.
    void walkAbout(double first, double delay, double leg, bool posing);
    // The two walks of the posing patterns.
    void posingWalk() { walkAbout(1, 3, 2, true); }
    // Ease-in-out-2 moves on the game clock: a glide, a sweep (to `first`, then from `legsFrom` s, by
    // default when the glide ends, legs between `first` and `second` without end) and a bob (there and
    // back from where the boss is).
    void glide2(std::string_view property, double to, double seconds);
    void sweep2(std::string_view property, double first, double seconds, double second, double leg,
                double legsFrom = -1);
    void bob2(std::string_view property, double by, double leg);

    // Run first by every pose, dead or not.
    virtual void onPose() {}
    // The two firing points of a pose, the far one first: on the side of the field's middle.
    pf::Point posingPoint(double dx) const;

    void flash(std::string_view texture, double scale) { bulletWave(texture, scale); }
};
