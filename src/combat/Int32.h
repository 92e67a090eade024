#pragma once
// The one number rule of the game's scripts that is not plain real arithmetic: a field or local declared
// as a 32-bit integer cuts the fraction of every value stored into it (toward zero) and wraps at 32 bits.
// Everything else is real: write `(p % 120) / 12.0`, not `/ 12`, for 10.25 at tick 99; `%` on integers
// and std::fmod on reals both keep the dividend's sign, as the scripts expect.
#include <cmath>
#include <cstdint>

// The value a 32-bit integer holds after `v` is stored into it. NaN and the infinities store as 0;
// nothing here is undefined, however large the value.
inline std::int32_t toInt32(double v) {
    if (!std::isfinite(v)) return 0;
    constexpr double TWO32 = 4294967296.0;
    double m = std::fmod(std::trunc(v), TWO32);
    if (m < 0) m += TWO32;
    // Modular conversion to the signed range (defined since C++20).
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(m));
}

// A 32-bit integer field: every store goes through toInt32, and counting past the top wraps to the
// bottom instead of overflowing. Reads as a plain int32_t.
class Int32 {
public:
    constexpr Int32() = default;
    Int32(double v) : v_(toInt32(v)) {}
    constexpr Int32(std::int32_t v) : v_(v) {}
    Int32& operator=(double v) {
        v_ = toInt32(v);
        return *this;
    }
    constexpr Int32& operator=(std::int32_t v) {
        v_ = v;
        return *this;
    }
    constexpr operator std::int32_t() const { return v_; }
    Int32& operator+=(double d) { return *this = double(v_) + d; }
    Int32& operator-=(double d) { return *this = double(v_) - d; }
    Int32& operator++() { return *this += 1; }
    Int32& operator--() { return *this -= 1; }
    Int32 operator++(int) {
        Int32 before = *this;
        ++*this;
        return before;
    }

private:
    std::int32_t v_ = 0;
};
static_assert(sizeof(Int32) == 4);
