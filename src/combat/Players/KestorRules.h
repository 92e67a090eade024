/*
 * Fires the guns, the chosen sub weapon and the bomb from one shoot() call, which updates the tilt
 * first so that both weapons use the current lean. Cluster bombs and cannon markers carry a course
 * number that run() turns into their movement and burst. The bomb is driven from two sides:
 * timeline labels switch bombOn, while updateBomb() moves the bomb and deals the beam's damage.
 * KestorState holds what must survive between calls.
 */
#pragma once
// Kestor's weapons: twin guns that spend the whole gauge at once, a cluster bomb, a cannon blast released by
// letting go, a plasma beam, and a bomb whose beam follows the player.
#include <array>
#include <string_view>

#include "combat/Players/Arms.h"

struct KestorState {
    double bo = 19;  // guns' distance from the centre
    double bo2 = 44; // guns' height above the centre
    // One number serves as both a sideways shift in pixels and a turn in degrees: at tilt 5 the
    // muzzles sit 5 px further right and the straight shots leave at -85 instead of -90.
    double tilt = 0;
    bool aiming = false;
    bool bombOn = false;
};

struct KestorRules {
    // Armatures and costume parts.
    static constexpr std::string_view GRAPHIC = "!Players/PlayerKestor";
    static constexpr std::string_view BOMB_GRAPHIC = "!Players/KestorBomb";
    static constexpr std::string_view BOMB_FACTORY = "kestorBomb";
    static constexpr std::string_view SKIN_PATH = "!Players/Kestor/";
    static constexpr std::array<std::string_view, 7> SKIN_PARTS = {
        "Legs", "Back", "Hat", "RightWing", "LeftWing", "RightFlap", "LeftFlap"};

    enum Course { NONE, CLUSTER, AIM };
    static constexpr double GXO = -2;

    template <class P> static void shoot(P& p) {
        p.setShotOrigin(p.px(), p.py() - 20);
        p.tilt = arms::leanTilt(p.tilt, p.movingLeft, p.movingRight, p.step(), 12);
        mainWeapon(p);
        subWeapon(p);
        if (p.bombReady()) bomb(p);
        updateBomb(p);
    }

    // Every volley the gauge can pay for leaves in the same frame, stacked on the same muzzles.
    template <class P> static void mainWeapon(P& p) {
        if (!p.mainDown() || p.cooldown > 0) return;
        const double t = p.tilt;
        const double lx = p.px() - p.bo + t + GXO, rx = p.px() + p.bo + t + GXO, y = p.py() - p.bo2;
        // A gauge of 20 pays for two volleys, going to 12.6 and then 5.2, where the loop stops.
        // The cooldown is set, not added, so it is 3 however many volleys left, and it stays
        // untouched when none could be paid for.
        while (p.mainCharge > 7.4) {
            p.playSound(61);
            p.mainCharge -= 7.4;
            if (p.swordOn) {
                p.fire({.type = "kestorBullet", .x = lx, .y = y, .angle = -100 + t, .speed = 20});
                p.fire({.type = "kestorBullet", .x = lx, .y = y, .angle = -90 + t, .speed = 20});
                p.fire({.type = "kestorBullet", .x = rx, .y = y, .angle = -80 + t, .speed = 20});
                p.fire({.type = "kestorBullet", .x = rx, .y = y, .angle = -90 + t, .speed = 20});
            } else {
                p.fire({.type = "kestorBullet", .x = lx, .y = y, .angle = -90 + t, .speed = 20});
                p.fire({.type = "kestorBullet", .x = rx, .y = y, .angle = -90 + t, .speed = 20});
            }
            p.cooldown = 3;
        }
    }

    template <class P> static void subWeapon(P& p) {
        if (!p.subDown() || p.cooldown2 > 0) return;
        // The height repeats the default of bo2 as a plain number, so changing bo2 moves the guns
        // but not these launches.
        const double cx = p.px() + p.tilt + GXO, cy = p.py() - 44;
        if (p.subType == 0) {
            if (!(p.subCharge >= 25)) return;
            p.consumeSub();
            p.subCharge -= 25;
            p.cooldown2 = 3;
            p.fire({.type = "kestorCluster",
                    .x = cx,
                    .y = cy,
                    .angle = -90 + p.tilt,
                    .speed = 9,
                    .course = CLUSTER,
                    .dontHit = true});
            p.playSound(62);
        } else if (p.subType == 1) {
            // While a marker is out, aiming refuses a second one before any gauge is spent; aim()
            // clears it at the burst.
            if (!(p.subCharge >= 33) || p.aiming) return;
            p.subCharge -= 33;
            p.cooldown2 = 10;
            p.aiming = true;
            p.fire(
                {.type = "kestorAim", .x = p.px() + GXO, .y = cy, .angle = -90, .speed = 6, .course = AIM});
        } else {
            if (!(p.subCharge > 4)) return;
            p.playSound(263);
            p.subCharge -= 4;
            p.fire({.type = "kestorLazor", .x = cx, .y = cy, .angle = -90 + p.tilt, .speed = 22});
            p.cooldown2 = 2;
        }
    }

    // Cluster bomb: slows down, never leaves the field, bursts at age 40 or at the first touch.
    template <class S, class P> static void cluster(S& s, P& p) {
        p.keepShotInside(s);
        // At a step of 1 the bomb keeps 92 percent of its speed each time, so a launch speed of 9
        // is down to about 3.9 after ten steps.
        const double k = 1 - 0.08 * p.step();
        s.speedX *= k;
        s.speedY *= k;
        if (s.age >= 40 && !s.dead) {
            const double x = s.x(), y = s.y();
            // Nineteen bullets, 5 degrees apart from -45 to -135, centre the fan on straight up.
            for (int a = -45; a >= -135; a -= 5)
                p.fire({.type = "kestorBullet", .x = x, .y = y, .angle = double(a), .speed = 11});
            p.playSound(63);
            p.pulse(x, y, "OrangeDot", 6);
            p.ring(s, "FireWave", 0.7, 0.35);
            p.dropShot(s);
        }
    }

    // Cannon-blast marker: rises above the player's x and bursts into a ring once the sub input is let go.
    template <class S, class P> static void aim(S& s, P& p) {
        p.keepShotInside(s);
        // Only x is tied to the player; y keeps the marker's own climb, so he can steer the burst
        // sideways until he lets go or dies.
        p.place(s, p.px(), s.y());
        if ((!p.subDown() || p.dead) && !s.dead) {
            const double x = s.x(), y = s.y();
            for (int a = 0; a < 360; a += 30)
                p.fire({.type = "kestorLazor", .x = x, .y = y, .angle = double(a), .speed = 8});
            p.aiming = false;
            p.playSound(63, 0);
            p.pulse(x, y, "YellowDot", 12);
            p.ring(s, "FireWave", 1.1, 0.4);
            p.dropShot(s);
        }
    }

    template <class S, class P> static void run(int course, S& s, P& p) {
        if (course == CLUSTER)
            cluster(s, p);
        else if (course == AIM)
            aim(s, p);
    }
    template <class S, class P> static void hook(int, S&, P&) {}

    template <class P> static void bomb(P& p) {
        // The position uses the same offsets as updateBomb(), which runs later in the same shoot()
        // call; if they differed, the bomb would jump when first moved. The two lengths match
        // Kestor's roster row, 90 and 120.
        p.bombSequence({.clearSteps = 90,
                        .armorSteps = 120,
                        .scale = 0.675,
                        .x = p.px() - 4,
                        .y = p.py() - 380,
                        .startSound = 0,
                        .chained = false});
    }

    // The bomb follows the player; between "shoot3" and "shoot4" its beam hurts every foe it covers.
    template <class P> static void updateBomb(P& p) {
        if (!p.hasBomb()) return;
        p.moveBomb(p.px() - 4, p.py() - 380);
        p.moveEmitter(p.px());
        if (!p.bombOn) return;
        // Damage is scaled by the step length, so longer steps hurt proportionally more. The area
        // is 200 px wide, centred on the player, and runs from 650 px above him to 50 px below.
        // Stronger bombs apply it a second time, making 22 per step of 1.
        const double d = 11 * p.step();
        p.hurtFoesInRect(p.px() - 100, p.py() - 650, 200, 700, d);
        if (p.strongerBombs()) p.hurtFoesInRect(p.px() - 100, p.py() - 650, 200, 700, d);
    }

    // The bomb's timeline must carry both "shoot3" and "shoot4", since within these rules nothing
    // else switches bombOn on or off. Labels without a branch are ignored.
    template <class P> static void bombFrameEvent(P& p, std::string_view label) {
        if (label == "shoot1") {
            p.playSound(98, 0);
            p.shake(7);
        } else if (label == "shoot3") {
            p.playSound(99, 0);
            p.playSound(107, 0);
            bombSplash(p);
            p.shake(10);
            p.bombOn = true;
        } else if (label == "shoot4") {
            p.playSound(107, 0);
            p.bombOn = false;
            p.shake(6);
        }
    }

    template <class P> static void bombSplash(P& p) {
        const double x = p.px();
        // Each fan is two sets of 20 bullets covering the downward half circle from y = 0. The
        // second set starts at 4.5 degrees, halfway between bullets of the first, and flies
        // faster. The extra fan of stronger bombs reuses the same angles at 17 and 20 instead of
        // 11 and 14.
        const int fans = p.strongerBombs() ? 2 : 1;
        for (int k = 0; k < fans; ++k) {
            const double extra = k * 6;
            for (int i = 0; i < 20; ++i)
                p.fire({.type = "kestorBullet",
                        .x = x,
                        .y = 0,
                        .angle = i * 9.0,
                        .speed = 11 + extra,
                        .owned = false});
            for (int i = 0; i < 20; ++i)
                p.fire({.type = "kestorBullet",
                        .x = x,
                        .y = 0,
                        .angle = 4.5 + i * 9.0,
                        .speed = 14 + extra,
                        .owned = false});
        }
        p.startEmitter(x, 0, 300);
    }
};
