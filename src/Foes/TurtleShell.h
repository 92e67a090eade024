#pragma once
// What the two turtles share: the huge body that keeps near the top of the field (its hit areas, size,
// sounds and home height), the stomps of its armature, and the edge reflection of their bouncing bullets.
// Each turtle brings its own look, twelve patterns and behaviours.
#include <span>
#include <string_view>

#include "combat/FoeKit.h"

class TurtleShell : public Boss {
public:
    // The frame event "bam" shakes the field; other labels do nothing.
    void shoot(const FrameEvent& event);

    // The bouncers' reflection off the field's edges, for a bullet outside the field: held on the edge it
    // crossed with its angle mirrored (through a corner on both axes in one step), its velocity and picture
    // turned along, and the bullet origin put on it for what the bounce fires. False (and nothing done)
    // while the bullet is inside.
    static bool reflect(Bullet& b);

protected:
    struct Look {
        std::string_view armature;  // the name under "!Armatures/!Bosses/"
        std::string_view particles; // death-particle texture
        const EffectColor* colour;  // and colour
        double patternHP;
        int score;
        std::string_view factory;
    };
    // Builds the turtle in its level's slot with `patterns` as its twelve patterns, then plays "idleAll".
    TurtleShell(SpawnParams& params, const Look& look, std::span<const Pattern> patterns);

    void flash(std::string_view texture, double scale) { bulletWave(texture, scale); }
};
