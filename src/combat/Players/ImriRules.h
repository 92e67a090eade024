/*
 * Turns a player's inputs and gauges into shots through static templates, with the memory between
 * calls kept in ImriState. shoot() settles the target first, then runs the main weapon, the sub
 * weapon and the bomb, so a volley can use the foe chosen in the same call. run() and hook() map
 * the numbers put on a shot to the function that steers it or answers its death. The leaf slots
 * and the aiming flag join both sides: subWeapon() sets them, leafDeath() and aim() clear them.
 */
#pragma once
// Imri's weapons: arrows at a foe locked while the main input is held, orbiting leaves, razor-leaf volleys,
// a blossom marker released by letting go, and three rings of arrows.
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "combat/Players/Arms.h"
#include "platform/system/Trig.h"

// Memory that outlasts one call: f is the locked foe and a the angle of the latest main volley,
// NaN until mainWeapon() first gets past its input and cooldown checks. The leaf references let a
// later use of the sub weapon find leaves already in orbit.
template <class FoeRef, class ShotRef> struct ImriState {
    FoeRef f{};
    double a = std::numeric_limits<double>::quiet_NaN();
    bool aiming = false;
    ShotRef leaf1{}, leaf2{}, leaf3{}, leaf4{};
};

struct ImriRules {
    // Armatures and costume parts.
    static constexpr std::string_view GRAPHIC = "!Players/PlayerImri";
    static constexpr std::string_view BOMB_GRAPHIC = "!Players/ImriBomb";
    static constexpr std::string_view BOMB_FACTORY = "imriBomb";
    static constexpr std::string_view SKIN_PATH = "!Players/Imri/";
    static constexpr std::array<std::string_view, 7> SKIN_PARTS = {"LeftHair", "RightHair", "Back",   "Skirt",
                                                                   "Leaf",     "RightArm",  "LeftArm"};

    enum Course { NONE, LEAF, CLUSTER, AIM };
    enum Hook { NO_HOOK, LEAF_DEATH };

    template <class P> static void shoot(P& p) {
        p.setShotOrigin(p.px(), p.py() - 20);
        // With the main input up, the nearest foe is chosen afresh in each call; with it down,
        // this line replaces the target only once it counts as dead, which is what makes the lock
        // hold.
        if (!p.mainDown() || p.foeDead(p.f)) p.f = p.nearestFoe(p.px(), p.py());
        mainWeapon(p);
        subWeapon(p);
        if (p.bombReady()) bomb(p);
    }

    template <class P> static void mainWeapon(P& p) {
        if (!p.mainDown() || p.cooldown > 0) return;
        const double x = p.px(), y = p.py() - 20;
        if (p.alive(p.f)) {
            p.a = p.angleToFoe(p.f);
        } else {
            // Without a living target the volley goes straight up, since y grows downwards; the
            // foe picked next can steer only a later volley.
            p.a = -90;
            p.f = p.nearestFoe(p.px(), p.py());
        }
        const double a = p.a;
        // The dearer volley is tested first, because a gauge that pays for it would also pass the
        // light test. Both tests are strict: 20 pays for the fan and leaves 1, while exactly 19
        // fires the light volley and leaves 12.4.
        if (p.mainCharge > 19) {
            p.mainCharge -= 19;
            p.playSound(67);
            if (p.swordOn)
                for (double d : {-10.0, 0.0, 10.0})
                    p.fire({.type = "arrow", .x = x, .y = y, .angle = a + d, .speed = 14});
            for (double d : {-7.0, 0.0, 7.0})
                p.fire({.type = "arrow", .x = x, .y = y, .angle = a + d, .speed = 19});
            p.cooldown = 4;
        } else if (p.mainCharge > 6.6) {
            p.mainCharge -= 6.6;
            p.playSound(67);
            if (p.swordOn) {
                p.fire({.type = "arrow", .x = x - 12, .y = y, .angle = a, .speed = 19});
                p.fire({.type = "arrow", .x = x + 12, .y = y, .angle = a, .speed = 19});
            } else {
                p.fire({.type = "arrow", .x = x, .y = y, .angle = a, .speed = 19});
            }
            p.cooldown = 3;
        }
    }

    template <class P> static auto leaves(P& p) { return std::array{&p.leaf1, &p.leaf2, &p.leaf3, &p.leaf4}; }

    template <class P> static void subWeapon(P& p) {
        if (!p.subDown() || p.cooldown2 > 0) return;
        const double x = p.px(), y = p.py();
        if (p.subType == 0) {
            bool any = false;
            for (auto* l : leaves(p))
                any = any || p.live(*l);
            // One input does two jobs: with no live leaf it launches four, and with even one left
            // it strikes the remaining ones instead, so a partly destroyed set is not topped up.
            if (!any) {
                if (!(p.subCharge >= 10)) return;
                p.cooldown2 = 3;
                p.subCharge -= 10;
                p.consumeSub();
                auto slots = leaves(p);
                for (int k = 0; k < 4; ++k) {
                    // The parameter is the leaf's starting angle, 0, 90, 180 or 270 degrees for k
                    // from 0 to 3. Speed is 0 because leaf() works out the position itself.
                    auto& s = p.fire({.type = "imriLeafBig",
                                      .x = x,
                                      .y = y,
                                      .angle = -90,
                                      .speed = 0,
                                      .course = LEAF,
                                      .params = {90.0 * k},
                                      .hook = LEAF_DEATH});
                    *slots[k] = p.ref(s);
                    p.ring(s, "Wave", 0.7, 0.3);
                    p.pulse(s.x(), s.y(), "GreenDot", 4);
                    p.fire({.type = "imriLeaf", .x = s.x(), .y = s.y() - 10, .angle = -100, .speed = 15});
                    p.fire({.type = "imriLeaf", .x = s.x(), .y = s.y() - 10, .angle = -80, .speed = 15});
                }
                p.playSound(69);
            } else {
                for (auto* l : leaves(p))
                    if (auto* s = p.live(*l)) p.shotHit(*s);
                p.cooldown2 = 3;
                p.consumeSub();
            }
        } else if (p.subType == 1) {
            if (!(p.subCharge >= 10)) return;
            p.subCharge -= 10;
            p.cooldown2 = 3;
            p.playSound(68);
            p.fire({.type = "imriLeafBig",
                    .x = x,
                    .y = y - 10,
                    .angle = -90,
                    .speed = 16,
                    .course = CLUSTER,
                    .dontHit = true});
            p.fire({.type = "imriLeaf", .x = x - 15, .y = y - 10, .angle = -96, .speed = 15});
            p.fire({.type = "imriLeaf", .x = x + 15, .y = y - 10, .angle = -84, .speed = 15});
        } else {
            // Only one marker may be out: aiming refuses another, and its cost, until aim() bursts
            // the current one.
            if (!(p.subCharge >= 20) || p.aiming) return;
            p.subCharge -= 20;
            p.cooldown2 = 10;
            p.aiming = true;
            p.fire({.type = "imriAim", .x = x, .y = y - 10, .angle = -90, .speed = 9, .course = AIM});
        }
    }

    // Orbiting leaf: 60 px from the player, a turn every 90 steps, firing up every 6 steps.
    template <class S, class P> static void leaf(S& s, P& p) {
        // The angle depends on age and the fixed offset alone, so the leaves keep their spacing:
        // at age 10 the leaf with offset 90 stands at 40 + 90 = 130 degrees.
        const double deg = s.age * 4 + p.param(s, 0);
        const double rad = deg * std::numbers::pi / 180;
        double lx = p.px() + 60 * pf::trig::cos(rad), ly = p.py() + 60 * pf::trig::sin(rad);
        arms::keepInside(lx, ly);
        p.place(s, lx, ly);
        // Each leaf takes its own share, so a full set of four drains 0.32 of the sub gauge per
        // step and a reduced set drains less.
        p.subCharge -= 0.08 * p.step();
        if (s.age >= s.age2 + 6) {
            p.playSound(68);
            s.age2 = s.age;
            p.fire({.type = "imriLeaf", .x = s.x(), .y = s.y() - 10, .angle = -90, .speed = 15});
        }
        if (p.subCharge <= 0 && !s.dead) p.shotHit(s);
    }

    template <class S, class P> static void leafDeath(S& s, P& p) {
        p.playSound(6);
        p.ring(s, "Wave", 0.7, 0.3);
        p.pulse(s.x(), s.y(), "GreenDot", 4);
        // Empties only the slot that refers to this leaf, so the others stay tracked; subWeapon()
        // can launch a new set once none is live.
        for (auto* l : leaves(p))
            if (p.same(*l, s)) *l = {};
    }

    // Razor-leaf centre leaf: bursts into a fan at age 40 or at its first touch.
    template <class S, class P> static void cluster(S& s, P& p) {
        if (s.age < 40 || s.dead) return;
        const double x = s.x(), y = s.y();
        for (int a = -50; a >= -130; a -= 10)
            p.fire({.type = "imriLeaf", .x = x, .y = y, .angle = double(a), .speed = 8});
        p.pulse(x, y, "GreenDot", 4.5);
        p.ring(s, "Wave", 0.6, 0.3);
        p.dropShot(s);
    }

    // Blossom marker: rises from where it was launched and bursts into a ring once the sub input is let go.
    template <class S, class P> static void aim(S& s, P& p) {
        p.keepShotInside(s);
        // The player's death releases the marker too, so it does not wait for an input to be let
        // go.
        if ((!p.subDown() || p.dead) && !s.dead) {
            const double x = s.x(), y = s.y();
            for (int a = 0; a < 360; a += 9)
                p.fire({.type = "imriLeaf", .x = x, .y = y, .angle = double(a), .speed = 11});
            p.aiming = false;
            p.playSound(69);
            p.pulse(x, y, "GreenDot", 1);
            p.ring(s, "Wave", 1, 0.4);
            p.dropShot(s);
        }
    }

    template <class S, class P> static void run(int course, S& s, P& p) {
        if (course == LEAF)
            leaf(s, p);
        else if (course == CLUSTER)
            cluster(s, p);
        else if (course == AIM)
            aim(s, p);
    }
    template <class S, class P> static void hook(int id, S& s, P& p) {
        if (id == LEAF_DEATH) leafDeath(s, p);
    }

    template <class P> static void bomb(P& p) {
        p.bombSequence({.clearSteps = 120,
                        .armorSteps = 210,
                        .scale = 0.675,
                        .x = 400,
                        .y = 300,
                        .startSound = 102,
                        .chained = false});
    }

    template <class P> static void bombFrameEvent(P& p, std::string_view label) {
        if (label == "shoot1") {
            p.playSound(105, 0);
            p.shake(6);
        } else if (label == "shoot2") {
            bombSplash(p);
            p.playSound(103, 0);
            p.shake(9);
            p.hurtAllFoes(40);
            p.particleBurst(400, 300);
        }
    }

    template <class P> static void bombSplash(P& p) {
        // Start angle and speed of each ring. Arrows in a ring are 9 degrees apart, so starts of
        // 0, 3 and 6 interleave into 120 directions 3 degrees apart; the second arrow of the
        // middle ring leaves at 3 + 9 = 12.
        static constexpr double rings[3][2] = {{0, 15}, {3, 11}, {6, 11}};
        for (const auto& r : rings)
            for (int i = 0; i < 40; ++i)
                p.fire({.type = "arrow",
                        .x = 400,
                        .y = 300,
                        .angle = r[0] + 9.0 * i,
                        .speed = r[1],
                        .owned = false});
    }
};
