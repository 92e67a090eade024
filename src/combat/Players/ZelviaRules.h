/*
 * Turns input and charge into flames and orbs, and steers the orbs while they live. shoot()
 * updates the lean first, because the main weapon aims with it, then tries the main weapon, the
 * sub weapon and the bomb. Orbs and fireballs carry a course number that run() maps to their
 * steering function. Weak references in ZelviaState tie the sub weapon to its living orbs: they
 * decide whether a press summons or dismisses, and ballDeath() clears them.
 */
#pragma once
// Zelvia's weapons: a leaning flame stream, escort orbs, homing fireballs or a turret orb, and four diagonal
// sprays of flames.
#include <array>
#include <string_view>

#include "combat/Players/Arms.h"
#include "platform/system/Random.h"

// The reference type is a parameter, so these rules do not depend on one shot class; the player
// class supplies a weak reference to its own shot.
template <class ShotRef> struct ZelviaState {
    // Serves both as degrees added to the aim and as a sideways shift of the muzzle: at 10 the
    // stream starts 10 to the right and flies at -80 degrees.
    double tilt = 0;
    // Read through p.live() and tested before use, since an orb can end on its own between two
    // presses.
    ShotRef ball1{}, ball2{}; // right and left escort orb
    ShotRef ball3{};          // turret orb
};

struct ZelviaRules {
    // Armatures and costume parts.
    static constexpr std::string_view GRAPHIC = "!Players/PlayerZelv";
    static constexpr std::string_view BOMB_GRAPHIC = "!Players/ZelvBomb";
    static constexpr std::string_view BOMB_FACTORY = "zelvBomb";
    static constexpr std::string_view SKIN_PATH = "!Players/Zelv/";
    static constexpr std::array<std::string_view, 10> SKIN_PARTS = {
        "Dress",       "LeftArm",   "RightArm", "Ribbon",       "LeftRibbon",
        "RightRibbon", "RightWing", "LeftWing", "RightFeather", "LeftFeather"};

    enum Course { NONE, BALL, HOMING, TURRET };
    enum Hook { NO_HOOK, BALL_DEATH };

    template <class P> static void shoot(P& p) {
        p.setShotOrigin(p.px(), p.py() - 20);
        // Updated on every call, also while nothing is fired, so the lean is already right when
        // the stream starts.
        p.tilt = arms::leanTilt(p.tilt, p.movingLeft, p.movingRight, p.step(), 15);
        mainWeapon(p);
        subWeapon(p);
        if (p.bombReady()) bomb(p);
    }

    // A charge above 18 buys the wide volley, one above 6 the narrow one, and less fires nothing.
    // Without recharge, 40 gives two wide volleys, 40 to 22 to 4, and then silence.
    template <class P> static void mainWeapon(P& p) {
        if (!p.mainDown() || p.cooldown > 0) return;
        const double t = p.tilt, x = p.px() + t, y = p.py() - 20, a = -90 + t;
        if (p.mainCharge > 18) {
            p.mainCharge -= 18;
            p.playSound(64);
            // The sword's extra row starts at the same three places but flies at 14 against 18, so
            // it falls behind the main row instead of covering it.
            if (p.swordOn)
                for (double dx : {-20.0, 0.0, 20.0})
                    p.fire({.type = "zelvWhite", .x = x + dx, .y = y, .angle = a, .speed = 14});
            for (double dx : {-20.0, 0.0, 20.0})
                p.fire({.type = "zelvWhite", .x = x + dx, .y = y, .angle = a, .speed = 18});
            p.cooldown = 3;
        } else if (p.mainCharge > 6) {
            p.mainCharge -= 6;
            p.playSound(64);
            // At low charge the sword replaces the single flame with a pair 14 to each side, at
            // the same cost of 6.
            if (p.swordOn) {
                p.fire({.type = "zelvWhite", .x = x - 14, .y = y, .angle = a, .speed = 18});
                p.fire({.type = "zelvWhite", .x = x + 14, .y = y, .angle = a, .speed = 18});
            } else {
                p.fire({.type = "zelvWhite", .x = x, .y = y, .angle = a, .speed = 18});
            }
            p.cooldown = 3;
        }
    }

    template <class P> static void subWeapon(P& p) {
        if (!p.subDown() || p.cooldown2 > 0) return;
        const double x = p.px(), y = p.py();
        if (p.subType == 0) {
            auto* right = p.live(p.ball1);
            auto* left = p.live(p.ball2);
            // One living orb is enough to make the press a dismissal; a new pair is summoned only
            // when both are gone.
            if (!right && !left) {
                // Summoning spends nothing: the orbs drain the gauge while they live.
                if (!(p.subCharge >= 5)) return;
                p.cooldown2 = 3;
                p.consumeSub();
                // Parameter 0 is the lean of the orb's flames and parameter 2 its distance from
                // the player. The right orb has -17 and 80, so it fires at -107 degrees, toward
                // the middle; the left one mirrors it.
                auto& a = p.fire({.type = "zelvBall",
                                  .x = x + 80,
                                  .y = y,
                                  .angle = -90,
                                  .speed = 0,
                                  .course = BALL,
                                  .params = {-17, 0, 80},
                                  .hook = BALL_DEATH});
                // Stored as soon as the orb exists: without the reference the next press could not
                // find the orb to dismiss it, and would summon another pair.
                p.ball1 = p.ref(a);
                auto& b = p.fire({.type = "zelvBall",
                                  .x = x - 80,
                                  .y = y,
                                  .angle = -90,
                                  .speed = 0,
                                  .course = BALL,
                                  .params = {17, 0, -80},
                                  .hook = BALL_DEATH});
                p.ball2 = p.ref(b);
                p.ring(a, "FireWave", 0.8, 0.4);
                p.ring(b, "FireWave", 0.8, 0.4);
                p.playSound(65);
            } else {
                if (right) p.shotHit(*right);
                // The left orb is looked up again, since ending the right one runs other code
                // first and the earlier pointer might no longer hold.
                if (auto* l = p.live(p.ball2)) p.shotHit(*l);
                p.cooldown2 = 3;
                p.consumeSub();
            }
        } else if (p.subType == 1) {
            if (!(p.subCharge >= 33)) return;
            p.consumeSub();
            p.subCharge -= 33;
            p.cooldown2 = 20;
            p.playSound(65);
            // Pairs of angle and speed: the inner two leave 15 degrees off vertical at 7, the
            // outer two 45 degrees off at 3, and homing() then bends all four.
            static constexpr double shots[4][2] = {{-75, 7}, {-105, 7}, {-45, 3}, {-135, 3}};
            for (const auto& s : shots)
                p.fire({.type = "zelvBall2",
                        .x = x,
                        .y = y - 10,
                        .angle = s[0],
                        .speed = s[1],
                        .course = HOMING});
        } else {
            // Comes before the charge test, so the turret can be dismissed however low the gauge
            // is.
            if (auto* turret = p.live(p.ball3)) {
                p.shotHit(*turret);
                p.cooldown2 = 3;
                p.consumeSub();
                return;
            }
            // A threshold and not a price: 5 must be there, but only turret() takes charge away,
            // step by step.
            if (!(p.subCharge >= 5)) return;
            p.cooldown2 = 3;
            p.consumeSub();
            auto& s = p.fire({.type = "zelvBall3",
                              .x = x,
                              .y = y - 20,
                              .angle = -90,
                              .speed = 0,
                              .course = TURRET,
                              .hook = BALL_DEATH});
            // Kept so that the next press finds this orb and ends it instead of placing a second
            // one.
            p.ball3 = p.ref(s);
            p.glide(s, {.time = 0.3, .ease = pf::Transitions::EASE_IN_OUT_2, .moveX = false, .y = y - 100});
            p.ring(s, "FireWave", 0.8, 0.4);
            p.playSound(65);
        }
    }

    // Escort orb: rides beside the player, fires leaning toward the middle, drains the sub gauge.
    template <class S, class P> static void ball(S& s, P& p) {
        // The place is worked out anew from the player on each run, so the orb follows without any
        // speed of its own. keepInside() can then hold it in the field when the player is near an
        // edge.
        double bx = p.px() + p.param(s, 2), by = p.py();
        arms::keepInside(bx, by);
        p.place(s, bx, by);
        // Each orb drains by itself, so a pair takes 0.34 per step, as much as one turret. Without
        // recharge, the least charge of 5 lasts a pair about 15 steps.
        p.subCharge -= 0.17 * p.step();
        if (s.age >= s.age2 + 6) {
            p.playSound(64);
            s.age2 = s.age;
            p.fire({.type = "zelvOrange",
                    .x = s.x(),
                    .y = s.y() - 20,
                    .angle = -90 + p.param(s, 0),
                    .speed = 18});
        }
        // Both orbs make this test on their own run, so an empty gauge ends the pair without
        // either knowing of the other.
        if (p.subCharge <= 0 && !s.dead) p.shotHit(s);
    }

    template <class S, class P> static void homing(S& s, P& p) {
        // The target is chosen afresh on every run, so a ball turns to whichever foe is nearest
        // now. With no living foe it keeps its present speed.
        s.targetFoe = p.nearestFoe(s.x(), s.y());
        if (p.alive(s.targetFoe)) {
            const double push = 0.9 * p.step();
            s.speedX = arms::steer(s.speedX, s.x(), p.foeX(s.targetFoe), push);
            s.speedY = arms::steer(s.speedY, s.y(), p.foeY(s.targetFoe), push);
        }
        // Each axis is limited on its own, so a diagonal flight can reach about 14.1, not 10.
        s.speedX = std::clamp(s.speedX, -10.0, 10.0);
        s.speedY = std::clamp(s.speedY, -10.0, 10.0);
        if (s.age >= 180 && !s.dead) p.shotHit(s);
    }

    // Turret orb: stays where it was put, sprays upward, drains the gauge twice as fast as an escort orb.
    template <class S, class P> static void turret(S& s, P& p) {
        p.keepShotInside(s);
        p.subCharge -= 0.34 * p.step();
        // Twice as often as an escort orb, every 3 steps of age, with a random spread of 9 degrees
        // to either side.
        if (s.age >= s.age2 + 3) {
            p.playSound(64);
            s.age2 = s.age;
            p.fire({.type = "zelvOrange",
                    .x = s.x(),
                    .y = s.y() - 20,
                    .angle = -90 + pf::Random::range(-9, 9),
                    .speed = 18});
        }
        if (p.subCharge <= 0 && !s.dead) p.shotHit(s);
    }

    // Shared by all three orbs, hence the three comparisons. Only the reference that names this
    // shot is cleared, so the other escort orb stays known to the sub weapon.
    template <class S, class P> static void ballDeath(S& s, P& p) {
        p.playSound(66);
        p.ring(s, "FireWave", 1.1, 0.4);
        if (p.same(p.ball1, s)) p.ball1 = {};
        if (p.same(p.ball2, s)) p.ball2 = {};
        if (p.same(p.ball3, s)) p.ball3 = {};
    }

    template <class S, class P> static void run(int course, S& s, P& p) {
        if (course == BALL)
            ball(s, p);
        else if (course == HOMING)
            homing(s, p);
        else if (course == TURRET)
            turret(s, p);
    }
    template <class S, class P> static void hook(int id, S& s, P& p) {
        if (id == BALL_DEATH) ballDeath(s, p);
    }

    // The armature is placed at (416, 340), while the flames and particles start from (400, 300);
    // moving the bomb means changing both.
    template <class P> static void bomb(P& p) {
        p.bombSequence({.clearSteps = 90,
                        .armorSteps = 180,
                        .scale = 0.6,
                        .x = 416,
                        .y = 340,
                        .startSound = 106,
                        .chained = false});
    }

    template <class P> static void bombFrameEvent(P& p, std::string_view label) {
        if (label == "shoot1") {
            p.playSound(103, 0);
            p.shake(6);
        } else if (label == "shoot2") {
            p.playSound(59, 0);
            p.playSound(107, 0);
            p.hurtAllFoes(65);
            bombSplash(p);
            p.shake(9);
            p.particleBurst(400, 300);
        }
    }

    template <class P> static void bombSplash(P& p) {
        // Four sprays of 30 make 120 flames. Each spray covers 20 degrees to either side, 25 to 65
        // for the first, which leaves gaps of 50 degrees between them; speeds from 5 to 15 spread
        // the flames in depth.
        for (double dir : {45.0, 135.0, 225.0, 315.0})
            for (int k = 0; k < 30; ++k)
                p.fire({.type = "zelvOrange",
                        .x = 400,
                        .y = 300,
                        .angle = dir + pf::Random::range(-20, 20),
                        .speed = 5 + pf::Random::range(0, 10),
                        .owned = false});
    }
};
