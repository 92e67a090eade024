#pragma once
// The volley kit: the ring, fan, aimed and spread shapes the kinds, bosses and stock behaviours fire, and
// the difficulty tests with byDifficulty for per-difficulty values such as "14 / 6 / 3". Every helper fires from the
// class-level bullet origin (Bullet::setOrigin, or originAt below) in the order the loops below say, so a
// volley written with them makes exactly the bullets, in exactly the order, of the loop it replaces.
//
// Angles in degrees (0 to the right, 90 downward), speeds in px per step.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "combat/Bullet.h"
#include "combat/Bullets.h"

class Entity;
class Player;

namespace kit {

// ---- difficulty ----
bool isNormal();
// True on the two upper difficulties ("Hard" and "Heavenly").
bool isHard();
bool isHell();

// The value of the running difficulty: `byDifficulty(14, 6, 3)` is 14 on "Normal", 6 on "Hard" and 3 on
// "Heavenly".
template <class T>
T byDifficulty(const T& normal, const std::type_identity_t<T>& hard, const std::type_identity_t<T>& hell) {
    return isHell() ? hell : isHard() ? hard : normal;
}

// ---- where the next bullet is made ----
// The origin at the entity's position, or (dx, dy) from it.
void originAt(const Entity& e);
void originAt(const Entity& e, double dx, double dy);

// The angle at which `shooter` aims at the player (none: the one its rule picks), by the shooter's own
// rule: a foe aims from the bullet origin at the player nearest to it, a bullet from where it is.
double aimAngle(const Entity& shooter, const Player* target = nullptr);

// ---- shapes ----
// One bullet at the origin.
inline Bullet& fire(const ProjectileType& type, double angle, double speed, BulletBehavior behavior = nullptr,
                    const BehaviorParams& params = {}) {
    return Bullet::create(angle, speed, type, behavior, params);
}

// `count` bullets at `first`, `first + step`, `first + 2 step`, ... (a full ring when count x step = 360).
inline void ring(const ProjectileType& type, int count, double first, double step, double speed) {
    for (int k = 0; k < count; ++k)
        fire(type, first + k * step, speed);
}

// A ring of step `step` from `first`: one bullet at first + k x step for k = 0, 1, ... while k x step < 360
// (36 bullets for step 10, 15 for step 24), each with its own copy of the behaviour's list.
inline void ringFrom(const ProjectileType& type, double first, double step, double speed,
                     BulletBehavior behavior = nullptr, const BehaviorParams& params = {}) {
    if (step <= 0) return;
    for (int k = 0; k * step < 360; ++k)
        fire(type, first + k * step, speed, behavior, params);
}

// Orbiters round a carrier (fired just before from the same origin): one bullet at angle 0 and speed 0
// for each start angle 0, step, 2 step, ... below 360, circling the carrier at `radius` (reached over
// its first 30 frames) at `degreesPerFrame`; they stop and fade once the carrier is gone.
inline void orbiters(Bullet& carrier, const ProjectileType& type, double radius, double degreesPerFrame,
                     double step) {
    if (step <= 0) return;
    for (int k = 0; k * step < 360; ++k) {
        Bullet& o = fire(type, 0, 0, Bullets::orbit, {radius, degreesPerFrame, k * step});
        o.parentEntity = &carrier;
    }
}

// A bullet circling `carrier` with Bullets::orbit [radius, degrees per step, start angle, keep flying].
inline Bullet& orbiter(Bullet& carrier, const ProjectileType& type, double angle, double speed,
                       const BehaviorParams& orbit) {
    Bullet& b = fire(type, angle, speed, Bullets::orbit, orbit);
    if (!b.inert()) b.parentEntity = &carrier;
    return b;
}

// A fan swept from `first` by `step` while the angle stays short of `limit` (below it for a positive
// step, above it for a negative one): 90, 78, ..., 42 for first 90, step -12, limit 30.
inline void sweep(const ProjectileType& type, double first, double step, double limit, double speed,
                  BulletBehavior behavior = nullptr, const BehaviorParams& params = {}) {
    if (step == 0) return;
    for (double a = first; step > 0 ? a < limit : a > limit; a += step)
        fire(type, a, speed, behavior, params);
}

// A cluster round `centre`: one bullet per (offset, speed) pair, in the order given.
struct Ray {
    double offset, speed;
};
inline void cluster(const ProjectileType& type, double centre, std::initializer_list<Ray> shots) {
    for (const Ray& s : shots)
        fire(type, centre + s.offset, s.speed);
}

// `count` bullets at `angle` + 0..`angleRange` and `speed` + 0..`speedRange`, drawn angle first then
// speed for each bullet (a loose spray; a negative start with a doubled range centres it).
void scatter(const ProjectileType& type, int count, double angle, double angleRange, double speed,
             double speedRange, BulletBehavior behavior = nullptr, const BehaviorParams& params = {});

// A ring in whole degrees from 0 below 360: a fractional step is cut at every addition, and a step that
// cuts to no advance fires once (the explode behaviour's ring).
inline void wholeDegreeRing(const ProjectileType& type, double step, double speed) {
    for (int a = 0; a < 360;) {
        fire(type, a, speed);
        const int next = int(a + step);
        if (next <= a) break;
        a = next;
    }
}

// The mirrored pair `centre + offset`, then `centre - offset`.
inline void pair(const ProjectileType& type, double centre, double offset, double speed) {
    fire(type, centre + offset, speed);
    fire(type, centre - offset, speed);
}

// A fan round `centre`: for each j in turn the mirrored pair at offsets[j] with speeds[j] (the two lists
// as long as each other; the centre bullet itself, if any, is the caller's: it is often of another type).
inline void fan(const ProjectileType& type, double centre, std::span<const double> offsets,
                std::span<const double> speeds) {
    const std::size_t n = offsets.size() < speeds.size() ? offsets.size() : speeds.size();
    for (std::size_t j = 0; j < n; ++j)
        pair(type, centre, offsets[j], speeds[j]);
}

// `count` bullets evenly round `centre`, `step` degrees apart (an odd count has one on the centre).
inline void evenFan(const ProjectileType& type, int count, double centre, double step, double speed) {
    const double first = centre - (count - 1) * step / 2;
    ring(type, count, first, step, speed);
}

// An aimed fan: evenFan round aimAngle(shooter, target).
inline void aimedFan(const Entity& shooter, const ProjectileType& type, int count, double step, double speed,
                     const Player* target = nullptr) {
    evenFan(type, count, aimAngle(shooter, target), step, speed);
}

// `count` bullets at random angles 0..360 with speeds `base` + 0..`range`, drawn angle first then speed
// for each bullet (the foes' and bullets' explosion bursts: base 1.5, range 2).
void spread(const ProjectileType& type, int count, double base = 1.5, double range = 2);

// `count` flakes drifting down at `angle`, each at 0.8 + 0..1 px per step and swaying sideways with its own
// amplitude (Bullets::sway [0.5, -1..1]), drawn speed first then amplitude for each flake.
void snowfall(const ProjectileType& type, int count, double angle);

} // namespace kit
