#pragma once
// Sine and cosine for the simulation's hot paths (bullet headings, orbits, sways, display rotations).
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

} // namespace pf::trig
