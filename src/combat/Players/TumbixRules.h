/*
 * Spends two charge gauges on shots and runs the bomb as a chain of bursts. shoot() sets the shot
 * origin, then tries the main weapon, the sub weapon and the bomb in that order. A fired shot
 * carries a course number and parameters, and run() later picks cluster() or shooter() from that
 * number to steer it. The bomb keeps its remaining count and present centre in TumbixState, so
 * both must be set before a burst starts, because the frame events read the centre back.
 */
#pragma once
// Tumbix's weapons: a scattered star stream, bursting big stars, the Shooting Star and a bomb that bursts
// three times. Written against a pilot P (see Arms.h); S is the pilot's shot type.
#include <array>
#include <string_view>

#include "combat/Players/Arms.h"
#include "platform/system/Random.h"

// State of the bomb chain, mixed into the player so that the static functions of the rules can
// keep it between frames.
struct TumbixState {
    int bombCount = 0; // bursts still to come
    // Centre of the burst now playing; bombSplash() and the particle burst start from here, so it
    // has to agree with the place where the armature is shown.
    double bombX = 0, bombY = 0;
};

struct TumbixRules {
    // Armatures and costume parts.
    static constexpr std::string_view GRAPHIC = "!Players/PlayerTumbix";
    static constexpr std::string_view BOMB_GRAPHIC = "!Players/BombTumbix";
    static constexpr std::string_view BOMB_FACTORY = "tumbBomb";
    static constexpr std::string_view SKIN_PATH = "!Players/Tumbix/";
    static constexpr std::array<std::string_view, 4> SKIN_PARTS = {"Head", "Body", "Tail", "Star"};

    // NONE matches no branch in run(), so small stars simply fly on with their starting speed.
    enum Course { NONE, CLUSTER, SHOOTER };

    template <class P> static void shoot(P& p) {
        p.setShotOrigin(p.px(), p.py() - 20);
        mainWeapon(p);
        subWeapon(p);
        if (p.bombReady()) bomb(p);
    }

    template <class P> static void mainWeapon(P& p) {
        // The charge must be above 4, not equal to it, so the gauge stays above zero after paying.
        // The charge test is written with a negation, and a shot that is refused changes neither
        // gauge nor cooldown.
        if (!p.mainDown() || p.cooldown > 0 || !(p.mainCharge > 4)) return;
        p.mainCharge -= 4;
        p.playSound(265);
        const double x = p.px(), y = p.py() - 20;
        // The sword adds a second star with its own random lean, up to 7 degrees either way; its
        // lower speed of 17 against 19 keeps the two from flying as one.
        if (p.swordOn)
            p.fire(
                {.type = "tumbStar2", .x = x, .y = y, .angle = -90 + pf::Random::range(-7, 7), .speed = 17});
        p.fire({.type = "tumbStar2", .x = x, .y = y, .angle = -90 + pf::Random::range(-7, 7), .speed = 19});
        p.cooldown = 1;
    }

    // Each sub type tests its charge before it calls consumeSub(), pays or sets cooldown2, so an
    // attempt with too little charge leaves all three untouched.
    template <class P> static void subWeapon(P& p) {
        if (!p.subDown() || p.cooldown2 > 0) return;
        const double x = p.px(), y = p.py();
        if (p.subType == 0) {
            if (!(p.subCharge >= 33)) return;
            p.consumeSub();
            p.subCharge -= 33;
            p.cooldown2 = 3;
            // The two stars mirror each other: both start at x, then glide to x + 30 and x - 30.
            // Their speed is 0, so the glide alone moves them.
            for (double side : {1.0, -1.0}) {
                auto& s = p.fire({.type = "tumbStarBig",
                                  .x = x,
                                  .y = y - 10,
                                  .angle = -90,
                                  .speed = 0,
                                  .course = CLUSTER,
                                  .params = {10, 6},
                                  .dontHit = true});
                // The 0.1 s wait before the climb runs from the firing, so the climb follows the glide out
                // with no pause.
                p.glide(s, {.time = 0.1, .ease = pf::Transitions::EASE_OUT, .x = x + 30 * side, .y = y - 50},
                        {.time = 0.8,
                         .ease = pf::Transitions::EASE_IN_2,
                         .moveX = false,
                         .y = y - 650});
            }
            p.playSound(266);
        } else if (p.subType == 1) {
            if (!(p.subCharge >= 25)) return;
            p.consumeSub();
            p.subCharge -= 25;
            p.cooldown2 = 3;
            // Each star crosses to the other side as it rises.
            static constexpr double out[4][2] = {{60, 20}, {-60, 20}, {110, 40}, {-110, 40}};
            // Matched to the table above by index, with opposite signs: star 0 goes out to x + 60
            // and ends at x - 110, star 2 goes out to x + 110 and ends at x - 160.
            static constexpr double up[4] = {-110, 110, -160, 160};
            for (int k = 0; k < 4; ++k) {
                auto& s = p.fire({.type = "tumbStarMedium",
                                  .x = x,
                                  .y = y - 10,
                                  .angle = -90,
                                  .speed = 0,
                                  .course = CLUSTER,
                                  .params = {3, 4.5},
                                  .dontHit = true});
                // Positive y points down, so the first leg drops the star from y - 10 to y + 20 or
                // y + 40 before the second leg lifts it to y - 650.
                p.glide(
                    s,
                    {.time = 0.2, .ease = pf::Transitions::EASE_OUT, .x = x + out[k][0], .y = y + out[k][1]},
                    {.time = 0.83, // after the 0.2 s from the firing that the glide out takes
                     .ease = pf::Transitions::EASE_IN_2,
                     .x = x + up[k],
                     .y = y - 650});
            }
            p.playSound(266);
        } else {
            if (!(p.subCharge >= 25)) return;
            p.consumeSub();
            p.subCharge -= 25;
            p.cooldown2 = 3;
            // Without dontHit, and with speed 0: the glide lifts this star from y - 10 to y - 120,
            // and it then stays there while shooter() fires from it.
            auto& s = p.fire(
                {.type = "tumbStarBig2", .x = x, .y = y - 10, .angle = -90, .speed = 0, .course = SHOOTER});
            p.playSound(267);
            p.glide(s, {.time = 0.3, .ease = pf::Transitions::EASE_IN_OUT_2, .moveX = false, .y = y - 120});
        }
    }

    // Big star: bursts into small stars once its age is forced up by a touch.
    template <class S, class P> static void cluster(S& s, P& p) {
        // Shot::hitAnimation() sets the age of a dontHit shot to 99999 and runs its behavior at
        // once, which is what passes this test. The check of dead keeps a star that is already
        // spent from bursting again.
        if (s.age < 999 || s.dead) return;
        // Parameter 0 is the number of small stars and parameter 1 the size of the pulse: 10 and 6
        // for the big star, 3 and 4.5 for the medium one.
        const int n = int(p.param(s, 0));
        const double x = s.x(), y = s.y();
        for (int k = 0; k < n; ++k)
            p.fire({.type = "tumbStar",
                    .x = x,
                    .y = y,
                    .angle = pf::Random::range(-100, -80),
                    .speed = 12 + pf::Random::range(0, 6)});
        p.playSound(266);
        p.pulse(x, y, "YellowDot", p.param(s, 1));
        // Dropped last, so that the star still holds its slot in the shot table while the small
        // stars look for free ones and none of them can take over its object.
        p.dropShot(s);
    }

    // Shooting Star: fires upward every 4.5 steps of its age, ends at age 170.
    template <class S, class P> static void shooter(S& s, P& p) {
        // age2 holds the age at the last star fired. It is set to the present age and not raised
        // by 4.5, so overshoot is not made up: after a star at age 10 the next is due at 14.5,
        // which with whole steps means age 15.
        if (s.age >= s.age2 + 4.5) {
            p.playSound(265);
            s.age2 = s.age;
            p.fire({.type = "tumbStar",
                    .x = s.x(),
                    .y = s.y() - 20,
                    .angle = -90 + pf::Random::range(-4, 4),
                    .speed = 20});
        }
        p.keepShotInside(s);
        if (s.age >= 170 && !s.dead) {
            p.playSound(266);
            p.setBulletOrigin(s.x(), s.y());
            p.ring(s, "FireWave", 0.7, 0.5);
            p.shotHit(s);
        }
    }

    template <class S, class P> static void run(int course, S& s, P& p) {
        if (course == CLUSTER)
            cluster(s, p);
        else if (course == SHOOTER)
            shooter(s, p);
    }
    // No shot fired here names a hook, so there is nothing to do.
    template <class S, class P> static void hook(int, S&, P&) {}

    // Two bursts remain after this first one. The centre is stored by hand because bombSequence()
    // gets its own copy of the same numbers; change both together.
    template <class P> static void bomb(P& p) {
        p.bombCount = 2;
        p.bombX = 400;
        p.bombY = 300;
        p.bombSequence({.clearSteps = 90,
                        .armorSteps = 150,
                        .scale = 0.675,
                        .x = 400,
                        .y = 300,
                        .startSound = 267,
                        .chained = true});
    }

    // End of a burst: the next one, at a random place, while any is left.
    template <class P> static void moreBomb(P& p) {
        // Zero ends the chain. Otherwise the count goes down before the next burst starts, so a
        // start of 2 gives exactly two calls that go on.
        if (p.bombCount == 0) return;
        p.playSound(267, 0);
        p.bombCount -= 1;
        // The centre falls between 175 and 625 across and between 150 and 350 down, and is stored
        // before startBurst() so that the splash comes from the same place.
        p.bombX = 400 + pf::Random::range(-225, 225);
        p.bombY = 350 - pf::Random::range(0, 200);
        p.startBurst(p.bombX, p.bombY);
    }

    template <class P> static void bombFrameEvent(P& p, std::string_view label) {
        if (label == "shoot1") {
            p.shake(3);
        } else if (label == "shoot2") {
            p.playSound(268, 0);
            p.hurtAllFoes(20);
            // A second hit of 20 makes 40 per burst. Over three bursts that each raise this label
            // once, that is 60, or 120 with stronger bombs.
            if (p.strongerBombs()) p.hurtAllFoes(20);
            bombSplash(p);
            p.shake(7);
            p.particleBurst(p.bombX, p.bombY, 0.4);
        }
    }

    template <class P> static void bombSplash(P& p) {
        const bool stronger = p.strongerBombs();
        // Steps of 10 degrees from 0 to 350 give 36 stars; stronger bombs add 36 more at the same
        // angles, which trail behind at speed 2.5.
        for (int a = 0; a < 360; a += 10) {
            p.fire({.type = "tumbStar",
                    .x = p.bombX,
                    .y = p.bombY,
                    .angle = double(a),
                    .speed = 3.5,
                    .owned = false});
            if (stronger)
                p.fire({.type = "tumbStar2",
                        .x = p.bombX,
                        .y = p.bombY,
                        .angle = double(a),
                        .speed = 2.5,
                        .owned = false});
        }
    }
};
