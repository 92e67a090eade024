/*
 * Spends the two gauges on flames and notes, and starts the bomb when it is ready, all from one
 * shoot() call. Only the sonic-boom marker has a course, so run() sends it to aim() and leaves
 * other shots alone. The aiming flag ties launch and burst together: subWeapon() sets it and aim()
 * clears it. The bomb's damage and notes wait for a label on its timeline.
 */
#pragma once
// Selvine's weapons: a row of blue flames, a cloud of slow notes, a sonic-boom marker released by letting
// go, two streams of notes, and a scatter of notes from the field centre.
#include <array>
#include <string_view>

#include "combat/Players/Arms.h"
#include "platform/system/Random.h"

struct SelvineState {
    bool aiming = false;
};

struct SelvineRules {
    // Armatures and costume parts.
    static constexpr std::string_view GRAPHIC = "!Players/PlayerSelvine";
    static constexpr std::string_view BOMB_GRAPHIC = "!Players/BombSelvine";
    static constexpr std::string_view BOMB_FACTORY = "selvineBomb";
    static constexpr std::string_view SKIN_PATH = "!Players/Selvine/";
    static constexpr std::array<std::string_view, 8> SKIN_PARTS = {
        "LeftWing", "RightWing", "Hair", "Phones", "Back", "RightArm", "LeftArm", "Skirt"};

    enum Course { NONE, AIM };

    template <class P> static void shoot(P& p) {
        p.setShotOrigin(p.px(), p.py() - 20);
        mainWeapon(p);
        subWeapon(p);
        if (p.bombReady()) bomb(p);
    }

    template <class P> static void mainWeapon(P& p) {
        if (!p.mainDown() || p.cooldown > 0) return;
        const double x = p.px(), y = p.py() - 20;
        // Tested before the cheaper shot, which the same gauge would also satisfy. The comparison
        // is strict: 25 pays for the full row and leaves 1, while exactly 24 falls through to the
        // light shot and leaves 18.5.
        if (p.mainCharge > 24) {
            p.mainCharge -= 24;
            p.playSound(64);
            // The sword's extra flames stand closer together and fly at 17 against 20, so they
            // trail the standard row instead of merging with it.
            if (p.swordOn)
                for (double dx : {-20.0, -10.0, 0.0, 10.0, 20.0})
                    p.fire({.type = "quorlFire", .x = x + dx, .y = y, .angle = -90, .speed = 17});
            for (double dx : {-30.0, -15.0, 0.0, 15.0, 30.0})
                p.fire({.type = "quorlFire", .x = x + dx, .y = y, .angle = -90, .speed = 20});
            p.cooldown = 5;
        } else if (p.mainCharge > 5.5) {
            p.mainCharge -= 5.5;
            p.playSound(64);
            if (p.swordOn) {
                p.fire({.type = "quorlFire", .x = x - 12, .y = y, .angle = -90, .speed = 20});
                p.fire({.type = "quorlFire", .x = x + 12, .y = y, .angle = -90, .speed = 20});
            } else {
                p.fire({.type = "quorlFire", .x = x, .y = y, .angle = -90, .speed = 20});
            }
            p.cooldown = 3;
        }
    }

    template <class P> static void subWeapon(P& p) {
        if (!p.subDown() || p.cooldown2 > 0) return;
        const double x = p.px(), y = p.py();
        if (p.subType == 0) {
            if (!(p.subCharge >= 2.8)) return;
            p.subCharge -= 2.8;
            p.playSound(270 + pf::Random::below(3));
            for (ShotName type : {ShotName("quorlNote"), ShotName("quorlNote2")}) {
                auto& s = p.fire({.type = type,
                                  .x = x + 12,
                                  .y = y - 20,
                                  .angle = -90,
                                  .speed = 1.6 + pf::Random::range(0, 0.2)});
                // Each note glides to its own random point, up to 25 px to either side and 140 to
                // 190 px above the player, so repeated pairs spread into a cloud rather than a
                // line.
                const double tx = x + pf::Random::range(-25, 25);
                const double ty = y - 140 - pf::Random::range(0, 50);
                p.glide(s, {.time = 0.4, .ease = pf::Transitions::EASE_OUT_2, .x = tx, .y = ty});
            }
            p.cooldown2 = 3;
        } else if (p.subType == 1) {
            // The price is taken once, at launch. Until aim() bursts the marker, aiming turns
            // further attempts away, even when the gauge could pay again.
            if (!(p.subCharge >= 33) || p.aiming) return;
            p.subCharge -= 33;
            p.cooldown2 = 10;
            p.aiming = true;
            auto& s = p.fire({.type = "quorlAim", .x = x, .y = y, .angle = -90, .speed = 0, .course = AIM});
            // The marker has no speed of its own; this rising number is the height that aim()
            // subtracts from the player's y. With the player at y 500 and the number at 280, the
            // marker stands at 220.
            p.riseTempNum(s, 280, 0.75, pf::Transitions::EASE_OUT_2);
        } else {
            if (!(p.subCharge >= 2.6)) return;
            p.subCharge -= 2.6;
            p.cooldown2 = 3;
            p.playSound(270);
            for (double dx : {26.0, -26.0}) {
                // Drawn inside the loop, so the left and right streams choose their note type
                // independently.
                const ShotName type = pf::Random::next() < 0.5 ? ShotName("quorlNote") : ShotName("quorlNote2");
                p.fire({.type = type, .x = x + dx, .y = y - 20, .angle = -90, .speed = 11});
            }
        }
    }

    // Sonic-boom marker: rides tempNum px above the player and bursts into a ring once the sub input is let
    // go.
    template <class S, class P> static void aim(S& s, P& p) {
        double mx = p.px(), my = p.py() - s.tempNum;
        // The point is held inside before the shot is placed, and the burst below reads the shot's
        // position, so the ring starts from the adjusted point.
        arms::keepInside(mx, my);
        p.place(s, mx, my);
        // Death counts as letting go, so a marker does not outlast its player's control; the dead
        // test keeps a finished marker from bursting again.
        if ((!p.subDown() || p.dead) && !s.dead) {
            const double x = s.x(), y = s.y();
            // The two note types alternate every 10 degrees, 36 notes in all: i = 1 sends one at
            // 20 and the other at 30.
            for (int i = 0; i < 18; ++i) {
                p.fire({.type = "quorlNote", .x = x, .y = y, .angle = 20.0 * i, .speed = 3});
                p.fire({.type = "quorlNote2", .x = x, .y = y, .angle = 10 + 20.0 * i, .speed = 3});
            }
            p.aiming = false;
            p.playSound(269);
            p.pulse(x, y, "BlueDot", 12);
            p.ring(s, "Wave", 1.3, 2);
            p.dropShot(s);
        }
    }

    template <class S, class P> static void run(int course, S& s, P& p) {
        if (course == AIM) aim(s, p);
    }
    template <class S, class P> static void hook(int, S&, P&) {}

    template <class P> static void bomb(P& p) {
        // Both lengths equal Selvine's roster row, 120 and 180, but are written out here, so a
        // change has to be made in both places.
        p.bombSequence({.clearSteps = 120,
                        .armorSteps = 180,
                        .scale = 0.63,
                        .x = 400,
                        .y = 300,
                        .startSound = 280,
                        .chained = false});
    }

    template <class P> static void bombFrameEvent(P& p, std::string_view label) {
        if (label == "shoot1") {
            p.shake(6);
        } else if (label == "shoot2") {
            p.playSound(59, 0);
            // Stronger bombs add this hit to the normal one below, for 110 in total.
            if (p.strongerBombs()) p.hurtAllFoes(60);
            p.hurtAllFoes(50);
            bombSplash(p);
            p.shake(9);
            p.particleBurst(400, 300);
        }
    }

    template <class P> static void bombSplash(P& p) {
        const bool stronger = p.strongerBombs();
        // There are 45 directions, 8 degrees apart, with two notes in each, or four when bombs are
        // stronger: 90 or 180 notes. The random turn of up to 3 degrees is smaller than the
        // spacing, so neighbouring directions stay apart: 8 gives 8 to 11, and the next begins at
        // 16.
        for (int d = 0; d < 360; d += 8) {
            p.fire({.type = "quorlNote",
                    .x = 400,
                    .y = 300,
                    .angle = d + pf::Random::range(0, 3),
                    .speed = 5 + pf::Random::range(0, 4),
                    .owned = false});
            p.fire({.type = "quorlNote2",
                    .x = 400,
                    .y = 300,
                    .angle = d + pf::Random::range(0, 3),
                    .speed = 4 + pf::Random::range(0, 4),
                    .owned = false});
            if (stronger) {
                p.fire({.type = "quorlNote",
                        .x = 400,
                        .y = 300,
                        .angle = d + pf::Random::range(0, 3),
                        .speed = 3 + pf::Random::range(0, 5),
                        .owned = false});
                p.fire({.type = "quorlNote2",
                        .x = 400,
                        .y = 300,
                        .angle = d + pf::Random::range(0, 3),
                        .speed = 2 + pf::Random::range(0, 5),
                        .owned = false});
            }
        }
    }
};
