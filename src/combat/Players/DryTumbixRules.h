/*
 * Weapon rules written as templates over a pilot P, which supplies input, charges, cooldowns and
 * the firing calls. shoot() sets the shot origin and the lock first, then runs the main weapon,
 * the sub-weapon and the bomb. Each weapon returns early unless its input is down, its cooldown
 * has run out and its charge suffices. The bomb is started here, but its damage and flames follow
 * from bombFrameEvent when the animation reaches its labels.
 */
#pragma once
// DryTumbix's weapons: knives at a foe locked while the main input is held, three sub-weapons that never
// consume the input, and a ring of flames from the field centre.
#include <array>
#include <cmath>
#include <limits>

#include "combat/Players/Arms.h"
#include "platform/system/Random.h"

// The reference type is a parameter so that play can use a weak reference and another pilot its
// own kind. NaN in the angle means no aim.
template <class FoeRef> struct DryTumbixState {
    FoeRef f{}; // the main weapon's locked foe
    double a = std::numeric_limits<double>::quiet_NaN();
};

struct DryTumbixRules {
    // Armatures and costume parts.
    static constexpr std::string_view GRAPHIC = "!Players/PlayerDryTumbix";
    static constexpr std::string_view BOMB_GRAPHIC = "!Players/BombDryTumbix";
    // The name bombSequence looks the animation up by; if no factory is found, no bomb starts.
    static constexpr std::string_view BOMB_FACTORY = "dryBomb";
    static constexpr std::string_view SKIN_PATH = "!Players/DryTumb/";
    static constexpr std::array<std::string_view, 4> SKIN_PARTS = {"Head", "Body", "Tail", "Leaf"};

    enum Course { NONE };

    template <class P> static void shoot(P& p) {
        // Has to come before mainWeapon, because angleToFoe measures from this origin.
        p.setShotOrigin(p.px(), p.py() - 20);
        // While the input is held the lock stays until its foe dies. An empty lock does not count
        // as dead, so mainWeapon fills it.
        if (!p.mainDown() || p.foeDead(p.f)) p.f = p.nearestFoe(p.px(), p.py());
        mainWeapon(p);
        subWeapon(p);
        if (p.bombReady()) bomb(p);
    }

    template <class P> static void mainWeapon(P& p) {
        if (!p.mainDown() || p.cooldown > 0) return;
        const double x = p.px(), y = p.py() - 20;
        p.a = std::numeric_limits<double>::quiet_NaN();
        if (p.alive(p.f)) p.a = p.angleToFoe(p.f);
        if (std::isnan(p.a)) {
            // Nothing locked yet: this volley flies up, the next one aims.
            p.a = -90;
            p.f = p.nearestFoe(p.px(), p.py());
        }
        const double a = p.a;
        // Strictly more than 25 is needed; exactly 25 falls through to the light shot.
        if (p.mainCharge > 25) {
            p.mainCharge -= 25;
            p.playSound(57);
            if (p.swordOn)
                for (double d : {-10.0, -5.0, 5.0, 10.0})
                    p.fire({.type = "knife", .x = x, .y = y, .angle = a + d, .speed = 17});
            // No knife flies along the aim itself: at -90 these go to -96, -93, -87 and -84. With
            // swordOn four slower ones join at 5 and 10 degrees either side.
            for (double d : {-6.0, -3.0, 3.0, 6.0})
                p.fire({.type = "knife", .x = x, .y = y, .angle = a + d, .speed = 19});
            p.cooldown = 6;
        } else if (p.mainCharge > 6.3) {
            p.mainCharge -= 6.3;
            p.playSound(56);
            if (p.swordOn) {
                p.fire({.type = "knife", .x = x - 5, .y = y, .angle = a, .speed = 19});
                p.fire({.type = "knife", .x = x + 5, .y = y, .angle = a, .speed = 19});
            } else {
                p.fire({.type = "knife", .x = x, .y = y, .angle = a, .speed = 19});
            }
            p.cooldown = 3;
        }
    }

    template <class P> static void subWeapon(P& p) {
        if (!p.subDown() || p.cooldown2 > 0) return;
        const double x = p.px(), y = p.py() - 20;
        if (p.subType == 0) {
            if (!(p.subCharge > 4)) return;
            p.subCharge -= 4;
            p.playSound(57);
            p.fire({.type = "knife2", .x = x, .y = y, .angle = -90, .speed = 18});
            p.fire({.type = "knife2", .x = x + 18, .y = y, .angle = -86, .speed = 18});
            p.fire({.type = "knife2", .x = x - 18, .y = y, .angle = -94, .speed = 18});
            p.cooldown2 = 3;
        } else if (p.subType == 1) {
            if (!(p.subCharge > 10)) return;
            p.subCharge -= 10;
            p.playSound(145);
            // Thirteen flames from -150 to -30, an upward fan, each nudged at random so the gaps
            // vary.
            for (int d = -150; d <= -30; d += 10)
                p.fire(
                    {.type = "dryFlame", .x = x, .y = y, .angle = d + pf::Random::range(-3, 3), .speed = 7});
            p.cooldown2 = 5;
        } else {
            // Unlike the other two sub-weapons, a charge exactly equal to the cost fires.
            if (!(p.subCharge >= 8)) return;
            p.subCharge -= 8;
            p.playSound(264);
            for (double dx : {12.0, -12.0}) {
                auto& s = p.fire({.type = "sword3", .x = x + dx, .y = y, .angle = -90, .speed = 2});
                // The swords start at py - 20 and rise 140 px, easing out. moveX is off because x
                // would otherwise be tweened to its default of 0.
                p.glide(s, {.time = 0.3, .ease = pf::Transitions::EASE_OUT_2, .moveX = false, .y = p.py() - 160});
            }
            p.cooldown2 = 6;
        }
    }

    // FieldPilot names run and hook, so both must exist. They stay empty because no shot here sets
    // a course or a hook.
    template <class S, class P> static void run(int, S&, P&) {}
    template <class S, class P> static void hook(int, S&, P&) {}

    template <class P> static void bomb(P& p) {
        // In play FieldPilot does not read the two step counts, which come from the roster;
        // changing them here has no effect there. Unchained, so no end handler is set.
        p.bombSequence({.clearSteps = 90,
                        .armorSteps = 150,
                        .scale = 0.72,
                        .x = 400,
                        .y = 300,
                        .startSound = 276,
                        .chained = false});
    }

    // "shoot1" is a warning shake, "shoot2" the blast: 65 damage to foes, or 130 in two hits with
    // stronger bombs, then the flame ring.
    template <class P> static void bombFrameEvent(P& p, std::string_view label) {
        if (label == "shoot1") {
            p.shake(6);
        } else if (label == "shoot2") {
            p.playSound(275, 0);
            p.playSound(277, 0);
            p.hurtAllFoes(65);
            if (p.strongerBombs()) p.hurtAllFoes(65);
            bombSplash(p);
            p.shake(9);
            p.particleBurst(400, 300);
        }
    }

    template <class P> static void bombSplash(P& p) {
        const bool stronger = p.strongerBombs();
        // Sixty directions 6 degrees apart, with two flames each, make 120 shots. Stronger bombs
        // add two slower rings for 240. None has an owner, so no damage multiplier applies.
        for (int a = 0; a < 360; a += 6) {
            const double d = a;
            p.fire({.type = "dryFlame2", .x = 400, .y = 300, .angle = d, .speed = 7, .owned = false});
            p.fire({.type = "dryFlame", .x = 400, .y = 300, .angle = d, .speed = 9, .owned = false});
            if (stronger) {
                p.fire({.type = "dryFlame2", .x = 400, .y = 300, .angle = d, .speed = 5, .owned = false});
                p.fire({.type = "dryFlame", .x = 400, .y = 300, .angle = d, .speed = 3, .owned = false});
            }
        }
    }
};
