#pragma once
// Sine, cosine and the angle of a vector for the simulation (bullet headings, orbits, sways, aiming,
// display rotations).
//
// Written out in plain IEEE arithmetic rather than taken from the C library, for two reasons: the library
// picks its code path by processor at load time and is free to differ between versions, while the
// simulation must give the same numbers on every machine; and the library's general routines cost several
// times these on the arguments a field of bullets produces (angles of a few turns).
//
// The argument is reduced by pi/2 held in three exact 33-bit parts and a tail (about 150 bits of pi/2), so
// the reduction is exact for the whole range served here; the kernels are the classic minimax polynomials
// on [-pi/4, pi/4], under one unit in the last place. Arguments beyond 2^20 * pi/2 or not finite go to the
// library.
#include <bit>
#include <cmath>
#include <cstdint>

namespace pf::trig {

namespace detail {

constexpr double INV_PIO2 = 6.36619772367581382433e-01;
constexpr double PIO2_1 = 1.57079632673412561417e+00;
constexpr double PIO2_2 = 6.07710050630396597660e-11;
constexpr double PIO2_3 = 2.02226624871116645580e-21;
constexpr double PIO2_3T = 8.47842766036889956997e-32;
constexpr double LIMIT = 1647099.0; // 2^20 * pi/2: k * PIO2_n stays exact below it

constexpr double S1 = -1.66666666666666324348e-01, S2 = 8.33333333332248946124e-03,
                 S3 = -1.98412698298579493134e-04, S4 = 2.75573137070700676789e-06,
                 S5 = -2.50507602534068634195e-08, S6 = 1.58969099521155010221e-10;
constexpr double C1 = 4.16666666666666019037e-02, C2 = -1.38888888888741095749e-03,
                 C3 = 2.48015872894767294178e-05, C4 = -2.75573143513906633035e-07,
                 C5 = 2.08757232129817482790e-09, C6 = -1.13596475577881948265e-11;

inline double kernelSin(double y) {
    const double z = y * y;
    const double v = z * y;
    const double r = S2 + z * (S3 + z * (S4 + z * (S5 + z * S6)));
    return y + v * (S1 + z * r);
}

inline double kernelCos(double y) {
    const double z = y * y;
    const double w = z * z;
    const double r = z * (C1 + z * (C2 + z * C3)) + w * w * (C4 + z * (C5 + z * C6));
    const double hz = 0.5 * z;
    const double one = 1.0 - hz;
    return one + (((1.0 - one) - hz) + z * r);
}

// x = k * pi/2 + y with |y| <= pi/4 (a hair more at the rounding edges); returns k mod 4.
inline unsigned reduce(double x, double& y) {
    // Round to nearest through the 2^52 + 2^51 trick: exact for the range served, no library call.
    constexpr double SHIFT = 6755399441055744.0;
    const double fk = (x * INV_PIO2 + SHIFT) - SHIFT;
    double r = x - fk * PIO2_1;
    r = r - fk * PIO2_2;
    r = r - fk * PIO2_3;
    y = r - fk * PIO2_3T;
    return unsigned(std::int64_t(fk)) & 3u;
}

} // namespace detail

struct SinCos {
    double sin, cos;
};

// Both at once, returned in registers (callers on hot paths keep them there).
[[gnu::always_inline]] inline SinCos sinCos(double x) {
    if (!(std::fabs(x) < detail::LIMIT)) return {std::sin(x), std::cos(x)};
    double y;
    const unsigned q = detail::reduce(x, y);
    const double ks = detail::kernelSin(y), kc = detail::kernelCos(y);
    switch (q) {
    case 0: return {ks, kc};
    case 1: return {kc, -ks};
    case 2: return {-ks, -kc};
    default: return {-kc, ks};
    }
}

inline double sin(double x) {
    if (!(std::fabs(x) < detail::LIMIT)) return std::sin(x);
    double y;
    const unsigned q = detail::reduce(x, y);
    switch (q) {
    case 0: return detail::kernelSin(y);
    case 1: return detail::kernelCos(y);
    case 2: return -detail::kernelSin(y);
    default: return -detail::kernelCos(y);
    }
}

inline double cos(double x) {
    if (!(std::fabs(x) < detail::LIMIT)) return std::cos(x);
    double y;
    const unsigned q = detail::reduce(x, y);
    switch (q) {
    case 0: return detail::kernelCos(y);
    case 1: return -detail::kernelSin(y);
    case 2: return -detail::kernelCos(y);
    default: return detail::kernelSin(y);
    }
}

// Float precision for what is drawn (display rotations): the quarter-turn reduction and series that are
// exact to well under a float's last place, at about half the cost of the double routines.
struct SinCosF {
    float sin, cos;
};

inline SinCosF sinCosF(float angle) {
    const double x = angle;
    if (!(std::fabs(x) < detail::LIMIT)) return {float(std::sin(x)), float(std::cos(x))};
    constexpr double SHIFT = 6755399441055744.0;
    const double fk = (x * detail::INV_PIO2 + SHIFT) - SHIFT;
    const double y = (x - fk * detail::PIO2_1) - fk * detail::PIO2_2;
    const double z = y * y;
    const double ks = y + y * z * (-1.0 / 6 + z * (1.0 / 120 + z * (-1.0 / 5040 + z * (1.0 / 362880))));
    const double kc =
        1.0 + z * (-0.5 + z * (1.0 / 24 + z * (-1.0 / 720 + z * (1.0 / 40320 + z * (-1.0 / 3628800)))));
    switch (unsigned(std::int64_t(fk)) & 3u) {
    case 0: return {float(ks), float(kc)};
    case 1: return {float(kc), float(-ks)};
    case 2: return {float(-ks), float(-kc)};
    default: return {float(-kc), float(ks)};
    }
}

// The angle of (x, y), as the library's atan2: the classic reduction of the ratio to one of five
// intervals around atan(0.5), atan(1), atan(1.5) and the far range, and an odd polynomial on what is
// left, under one unit in the last place. Every aim at a player goes through it, so it has to give the
// same bits everywhere.
namespace detail {

constexpr double ATAN_HI[] = {4.63647609000806093515e-01, 7.85398163397448278999e-01,
                              9.82793723247329054082e-01, 1.57079632679489655800e+00};
constexpr double ATAN_LO[] = {2.26987774529616870924e-17, 3.06161699786838301793e-17,
                              1.39033110312309984516e-17, 6.12323399573676603587e-17};
constexpr double AT[] = {3.33333333333329318027e-01,  -1.99999999998764832476e-01, 1.42857142725034663711e-01,
                         -1.11111104054623557880e-01, 9.09088713343650656196e-02,  -7.69187620504482999495e-02,
                         6.66107313738753120669e-02,  -5.83357013379057348645e-02, 4.97687799461593236017e-02,
                         -3.65315727442169155270e-02, 1.62858201153657823623e-02};
constexpr double PI = 3.1415926535897931160e+00, PI_LO = 1.2246467991473531772e-16;
constexpr double PI_O_2 = 1.5707963267948965580e+00, PI_O_4 = 7.8539816339744827900e-01;

inline std::uint32_t highWord(double x) { return std::uint32_t(std::bit_cast<std::uint64_t>(x) >> 32); }

inline double atan(double x) {
    const std::uint32_t hx = highWord(x), ix = hx & 0x7fffffffu;
    if (ix >= 0x44100000u) { // |x| >= 2^66, or not a number
        if (x != x) return x + x;
        return (hx >> 31) ? -ATAN_HI[3] - ATAN_LO[3] : ATAN_HI[3] + ATAN_LO[3];
    }
    int id;
    if (ix < 0x3fdc0000u) { // |x| < 0.4375
        if (ix < 0x3e400000u) return x; // |x| < 2^-27
        id = -1;
    } else {
        x = std::fabs(x);
        if (ix < 0x3ff30000u) {     // |x| < 1.1875
            if (ix < 0x3fe60000u) { // 7/16 <= |x| < 11/16
                id = 0;
                x = (2.0 * x - 1.0) / (2.0 + x);
            } else {
                id = 1;
                x = (x - 1.0) / (x + 1.0);
            }
        } else if (ix < 0x40038000u) { // |x| < 2.4375
            id = 2;
            x = (x - 1.5) / (1.0 + 1.5 * x);
        } else {
            id = 3;
            x = -1.0 / x;
        }
    }
    const double z = x * x, w = z * z;
    const double s1 = z * (AT[0] + w * (AT[2] + w * (AT[4] + w * (AT[6] + w * (AT[8] + w * AT[10])))));
    const double s2 = w * (AT[1] + w * (AT[3] + w * (AT[5] + w * (AT[7] + w * AT[9]))));
    if (id < 0) return x - x * (s1 + s2);
    const double r = ATAN_HI[id] - ((x * (s1 + s2) - ATAN_LO[id]) - x);
    return (hx >> 31) ? -r : r;
}

} // namespace detail

inline double atan2(double y, double x) {
    if (x != x || y != y) return x + y;
    if (x == 1.0) return detail::atan(y);
    const std::uint32_t hx = detail::highWord(x), hy = detail::highWord(y);
    const std::uint32_t ix = hx & 0x7fffffffu, iy = hy & 0x7fffffffu;
    unsigned m = ((hy >> 31) & 1u) | ((hx >> 30) & 2u); // 2 * sign(x) + sign(y)
    if (y == 0) {
        if (m < 2) return y; // +-0 to the right
        return m == 2 ? detail::PI : -detail::PI;
    }
    if (x == 0) return (hy >> 31) ? -detail::PI_O_2 : detail::PI_O_2;
    if (ix == 0x7ff00000u) { // x infinite
        if (iy == 0x7ff00000u) {
            constexpr double corner[] = {detail::PI_O_4, -detail::PI_O_4, 3 * detail::PI_O_4, -3 * detail::PI_O_4};
            return corner[m];
        }
        constexpr double edge[] = {0.0, -0.0, detail::PI, -detail::PI};
        return edge[m];
    }
    if (iy == 0x7ff00000u) return (hy >> 31) ? -detail::PI_O_2 : detail::PI_O_2;
    const int k = (int(iy) - int(ix)) >> 20; // the exponents' difference
    double z;
    if (k > 60) {
        z = detail::PI_O_2 + 0.5 * detail::PI_LO;
        m &= 1u;
    } else if ((hx >> 31) && k < -60) {
        z = 0.0;
    } else {
        z = detail::atan(std::fabs(y / x));
    }
    switch (m) {
    case 0: return z;
    case 1: return -z;
    case 2: return detail::PI - (z - detail::PI_LO);
    default: return (z - detail::PI_LO) - detail::PI;
    }
}

} // namespace pf::trig
