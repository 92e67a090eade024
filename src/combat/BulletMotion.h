#pragma once
// What a bullet's frame reads and writes besides its display transform, one record per pool slot in a
// table of its own: the level's walk goes through it in slot order, a few contiguous cache lines a bullet,
// instead of picking the same values out of the large pooled object. `MotionField` and `MotionParams`
// are the bullet's view of its record: members that read and write the record, so code holding a
// Bullet& keeps writing `b.speedX = ...` and `behavior(b, b.params)`.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "combat/Bullets.h"

struct alignas(64) BulletMotion {
    // First line: what every frame reads and writes.
    double age = 0;
    double speedX = 0, speedY = 0;
    double speed = 0;
    double angle = 0; // degrees
    double radius = 0;
    double radiusGraze = 0;   // radius + 20 + radius / 2
    double rotationSpeed = 0; // radians per step
    // Second line: the behaviour, the heading's trig, the removal limits and the flags the walk tests.
    BulletBehavior behavior = nullptr;
    // cos and sin of the angle they were taken for: behaviours re-derive the velocity every frame, mostly
    // from an angle that has not changed.
    double trigAngle = 0, cosAngle = 1, sinAngle = 0;
    int limitX = 0, limitY = 0, limitX2 = 0, limitY2 = 0;
    std::uint32_t serial = 0;
    bool pulsate = false;
    // The level walks only bullets with a second behaviour on the pattern tick.
    bool hasPattern2 = false;
    // Then the behaviour's list, its count and first values on the third line.
    BehaviorParams params;
};
static_assert(sizeof(BulletMotion) == 256);

// The record of the pooled bullet whose object holds `member` (an address inside it); the inert bullet's
// own record for anything outside the pool.
inline BulletMotion& bulletMotionOf(const void* member); // defined in combat/Bullet.h

// A field of the record, seen as a member of the bullet.
template <class T, T BulletMotion::*Field>
class MotionField {
public:
    MotionField() = default;
    MotionField(const MotionField&) = delete;
    MotionField& operator=(const MotionField& other) { return *this = T(other); }

    operator T() const { return ref(); }
    MotionField& operator=(T v) {
        ref() = v;
        return *this;
    }
    template <class U, U BulletMotion::*F>
    MotionField& operator=(const MotionField<U, F>& other) {
        return *this = T(U(other));
    }
    MotionField& operator+=(T v) requires std::is_arithmetic_v<T> {
        ref() += v;
        return *this;
    }
    MotionField& operator-=(T v) requires std::is_arithmetic_v<T> {
        ref() -= v;
        return *this;
    }
    MotionField& operator*=(T v) requires std::is_arithmetic_v<T> {
        ref() *= v;
        return *this;
    }
    MotionField& operator/=(T v) requires std::is_arithmetic_v<T> {
        ref() /= v;
        return *this;
    }
    MotionField& operator++() requires std::is_arithmetic_v<T> {
        ++ref();
        return *this;
    }
    T operator++(int) requires std::is_arithmetic_v<T> { return ref()++; }
    MotionField& operator--() requires std::is_arithmetic_v<T> {
        --ref();
        return *this;
    }
    T operator--(int) requires std::is_arithmetic_v<T> { return ref()--; }

    T& ref() const { return bulletMotionOf(this).*Field; }

private:
    // Keeps the field a byte of the bullet: its address is what finds the record.
    [[maybe_unused]] char at_ = 0;
};

// The behaviour's list of the record, seen as a member of the bullet.
class MotionParams {
public:
    MotionParams() = default;
    MotionParams(const MotionParams&) = delete;
    MotionParams& operator=(const MotionParams&) = delete;
    MotionParams& operator=(const BehaviorParams& list) {
        get() = list;
        return *this;
    }
    MotionParams& operator=(std::initializer_list<BehaviorParam> values) { return *this = BehaviorParams(values); }

    BehaviorParams& get() const { return bulletMotionOf(this).params; }
    operator BehaviorParams&() const { return get(); }

    std::size_t size() const { return get().size(); }
    bool empty() const { return get().empty(); }
    const BehaviorParam& operator[](std::size_t k) const { return get()[k]; }
    double num(std::size_t k) const { return get().num(k); }
    bool flag(std::size_t k) const { return get().flag(k); }
    void setNum(std::size_t k, double v) { get().setNum(k, v); }
    void push(BehaviorParam p) { get().push(p); }

private:
    [[maybe_unused]] char at_ = 0;
};
