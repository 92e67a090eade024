/*
 * Fires carrots and flames from two charge gauges and keeps a locked target between frames.
 * shoot() sets the shot origin and settles the target before the weapons run, since the aimed
 * flames read both. Slime balls are the one kind of shot with a course: run() sends them to
 * homing(), which also makes them burst. The bomb is a single burst whose damage and splash hang
 * on the frame label "shoot2".
 */
#pragma once
// ZerivEraza's weapons: a fast carrot stream, homing slime balls that burst into flames, a four-stream
// flame volley, flames aimed at a foe locked while the sub input is held, and a ring of flames and carrots.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "combat/Players/Arms.h"
#include "platform/system/Random.h"

template <class FoeRef> struct ZerivErazaState {
    FoeRef f{}; // the aimed flames' target
    // Not a number means that no aim was found; it has to be tested with std::isnan, because it
    // compares unequal even to itself.
    double a = std::numeric_limits<double>::quiet_NaN();
};

struct ZerivErazaRules {
    // Armatures and costume parts.
    static constexpr std::string_view GRAPHIC = "!Players/PlayerZerivEraza";
    static constexpr std::string_view BOMB_GRAPHIC = "!Players/BombBunny";
    static constexpr std::string_view BOMB_FACTORY = "bunnyBomb";
    static constexpr std::string_view SKIN_PATH = "!Players/Bunny/";
    static constexpr std::array<std::string_view, 7> SKIN_PARTS = {"Carrot", "LeftEar",  "RightEar", "Body",
                                                                   "Tail",   "LeftWing", "RightWing"};

    enum Course { NONE, HOMING };

    template <class P> static void shoot(P& p) {
        p.setShotOrigin(p.px(), p.py() - 20);
        // While the sub input is up the target follows the nearest foe. Holding it down freezes
        // the choice until that foe is dead, which is what makes the lock.
        if (p.subType == 2 && (!p.subDown() || p.foeDead(p.f))) p.f = p.nearestFoe(p.px(), p.py());
        mainWeapon(p);
        subWeapon(p);
        if (p.bombReady()) bomb(p);
    }

    template <class P> static void mainWeapon(P& p) {
        // The charge must exceed the price of 8.3, so the gauge never reaches zero by firing. The
        // sword's four extra carrots cost nothing more.
        if (!p.mainDown() || p.cooldown > 0 || !(p.mainCharge > 8.3)) return;
        p.playSound(64);
        p.mainCharge -= 8.3;
        const double x = p.px(), y = p.py();
        if (p.swordOn) {
            // The inner pair both lean left; the outer pair crosses.
            p.fire({.type = "carrotBunny", .x = x + 6, .y = y, .angle = -93, .speed = 20});
            p.fire({.type = "carrotBunny", .x = x - 6, .y = y, .angle = -93, .speed = 20});
            p.fire({.type = "carrotBunny", .x = x + 15, .y = y, .angle = -100, .speed = 20});
            p.fire({.type = "carrotBunny", .x = x - 15, .y = y, .angle = -80, .speed = 20});
        }
        for (double dx : {0.0, 18.0, -18.0})
            p.fire({.type = "carrotBunny", .x = x + dx, .y = y - 20, .angle = -90, .speed = 20});
        p.cooldown = 2;
    }

    template <class P> static void subWeapon(P& p) {
        if (!p.subDown() || p.cooldown2 > 0) return;
        const double x = p.px(), y = p.py();
        if (p.subType == 0) {
            if (!(p.subCharge >= 33)) return;
            p.consumeSub();
            p.subCharge -= 33;
            p.cooldown2 = 3;
            p.playSound(65);
            // The balls leave to the upper right and upper left, and homing() bends them from
            // there. dontHit makes a touch force their age up instead of ending them, so they can
            // burst.
            for (double a : {-45.0, -135.0})
                p.fire({.type = "ballBunny",
                        .x = x,
                        .y = y - 10,
                        .angle = a,
                        .speed = 6,
                        .course = HOMING,
                        .dontHit = true});
        } else if (p.subType == 1) {
            // The volley and the aimed flames pay a small price per shot and do not call
            // consumeSub(), unlike the slime balls.
            if (!(p.subCharge > 3.3)) return;
            p.playSound(64);
            p.subCharge -= 3.3;
            for (double dx : {36.0, -36.0, 60.0, -60.0})
                p.fire({.type = "fireBunny", .x = x + dx, .y = y - 20, .angle = -90, .speed = 20});
            p.cooldown2 = 4;
        } else {
            // Aimed from the origin last set this frame: the main weapon's last carrot when it fired.
            p.a = std::numeric_limits<double>::quiet_NaN();
            if (p.alive(p.f)) p.a = p.angleToFoe(p.f);
            // With no aim the flame goes straight up, and the nearest foe becomes the target for
            // the next call. This stands before the charge test, so the target is renewed even
            // when there is too little charge to fire.
            if (std::isnan(p.a)) {
                p.a = -90;
                p.f = p.nearestFoe(p.px(), p.py());
            }
            if (!(p.subCharge > 2.2)) return;
            p.playSound(145);
            p.subCharge -= 2.2;
            p.fire({.type = "zelvOrange",
                    .x = p.shotOriginX(),
                    .y = p.shotOriginY(),
                    .angle = p.a + pf::Random::range(-3, 3),
                    .speed = 11});
            p.cooldown2 = 3;
        }
    }

    // Slime ball: homes on the nearest foe and bursts into flames at age 180 or at its first touch.
    template <class S, class P> static void homing(S& s, P& p) {
        s.targetFoe = p.nearestFoe(s.x(), s.y());
        if (p.alive(s.targetFoe)) {
            // Scaled by the frame's step, so the pull over time does not depend on the frame rate.
            const double push = 0.8 * p.step();
            s.speedX = arms::steer(s.speedX, s.x(), p.foeX(s.targetFoe), push);
            s.speedY = arms::steer(s.speedY, s.y(), p.foeY(s.targetFoe), push);
        }
        s.speedX = std::clamp(s.speedX, -6.0, 6.0);
        s.speedY = std::clamp(s.speedY, -6.0, 6.0);
        // A touch sets the age to 99999 and runs this at once, so one test covers both the time
        // limit and the hit.
        if (s.age >= 180 && !s.dead) {
            const double x = s.x(), y = s.y();
            // Ten flames, 9 degrees apart, from -45 to -126. They are fired before the ball is
            // dropped, while it still holds its own slot in the shot table.
            for (int k = 0; k < 10; ++k)
                p.fire({.type = "fireBunny", .x = x, .y = y, .angle = -45.0 - 9 * k, .speed = 6});
            p.playSound(65);
            p.pulse(x, y, "WhiteDot", 5);
            p.dropShot(s);
        }
    }

    template <class S, class P> static void run(int course, S& s, P& p) {
        if (course == HOMING) homing(s, p);
    }
    // No shot here is fired with a hook.
    template <class S, class P> static void hook(int, S&, P&) {}

    // Not chained: one burst, so the 60 damage of its frame event is dealt once.
    template <class P> static void bomb(P& p) {
        p.bombSequence({.clearSteps = 60,
                        .armorSteps = 120,
                        .scale = 0.78,
                        .x = 400,
                        .y = 300,
                        .startSound = 279,
                        .chained = false,
                        .soundFirst = true});
    }

    template <class P> static void bombFrameEvent(P& p, std::string_view label) {
        if (label == "shoot1") {
            p.shake(6);
        } else if (label == "shoot2") {
            p.playSound(278, 0);
            p.playSound(59, 0);
            p.hurtAllFoes(60);
            bombSplash(p);
            p.shake(9);
            p.particleBurst(400, 300);
        }
    }

    template <class P> static void bombSplash(P& p) {
        // 72 steps of 5 degrees give 72 flames and 72 carrots. The carrots are turned by 2.5
        // degrees into the gaps between the flames and run ahead at 10 against 8.
        for (int d = 0; d < 360; d += 5) {
            p.fire({.type = "fireBunny", .x = 400, .y = 300, .angle = double(d), .speed = 8, .owned = false});
            p.fire(
                {.type = "carrotBunny", .x = 400, .y = 300, .angle = d + 2.5, .speed = 10, .owned = false});
        }
    }
};
