#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>

#include "platform/system/Trig.h"

namespace {

// Distance in units of the last place between two doubles of the same sign region.
std::int64_t ulps(double a, double b) {
    auto key = [](double v) {
        const auto bits = std::bit_cast<std::int64_t>(v);
        return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
    };
    const std::int64_t d = key(a) - key(b);
    return d < 0 ? -d : d;
}

// Both within one unit of the exact value, so at most two apart from the library's; near a zero of the
// function the absolute error is what counts.
void expectClose(double mine, double lib, double x) {
    if (std::fabs(lib) < 1e-3)
        EXPECT_NEAR(mine, lib, 4e-19 + std::fabs(lib) * 1e-15) << "x = " << x;
    else
        EXPECT_LE(ulps(mine, lib), 2) << "x = " << x << " mine " << mine << " lib " << lib;
}

} // namespace

TEST(Trig, MatchesTheLibraryOverTheFieldsRange) {
    std::mt19937_64 gen(7);
    // The table's range, its edge, and the far range reduced by quarter turns.
    std::uniform_real_distribution<double> wide(-2e4, 2e4), narrow(-7, 7), edge(0.99e5, 1.01e5), far(1e5, 1.6e6);
    for (int k = 0; k < 200000; ++k) {
        const double x = k % 2 ? wide(gen) : k % 8 == 2 ? edge(gen) : k % 8 == 4 ? -far(gen) : narrow(gen);
        const auto [s, c] = pf::trig::sinCos(x);
        expectClose(s, std::sin(x), x);
        expectClose(c, std::cos(x), x);
        EXPECT_EQ(s, pf::trig::sin(x));
        EXPECT_EQ(c, pf::trig::cos(x));
    }
}

TEST(Trig, WholeDegreesAndQuadrantEdges) {
    // Headings in whole degrees are what patterns fire at; the quarter turns are the reduction's edges.
    constexpr double DEG = std::numbers::pi / 180.0;
    for (int d = -1080; d <= 1080; ++d) {
        const double x = d * DEG;
        const auto [s, c] = pf::trig::sinCos(x);
        expectClose(s, std::sin(x), x);
        expectClose(c, std::cos(x), x);
    }
    for (int q = -8; q <= 8; ++q)
        for (double x : {q * std::numbers::pi / 4, std::nextafter(q * std::numbers::pi / 4, 1e9),
                         std::nextafter(q * std::numbers::pi / 4, -1e9)}) {
            expectClose(pf::trig::sin(x), std::sin(x), x);
            expectClose(pf::trig::cos(x), std::cos(x), x);
        }
}

TEST(Trig, ExactAtZeroAndOutOfRangeArgumentsGoToTheLibrary) {
    EXPECT_EQ(pf::trig::sin(0.0), 0.0);
    EXPECT_EQ(pf::trig::cos(0.0), 1.0);
    for (double x : {1e7, -3e9, 1e300}) {
        EXPECT_EQ(pf::trig::sin(x), std::sin(x));
        EXPECT_EQ(pf::trig::cos(x), std::cos(x));
    }
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(pf::trig::sin(inf)));
    EXPECT_TRUE(std::isnan(pf::trig::cos(std::nan(""))));
}

TEST(Trig, FloatRotationsWithinAFloatsLastPlace) {
    // What display rotations use: as good as the float library, over several turns either way.
    std::mt19937 gen(3);
    std::uniform_real_distribution<float> turns(-40, 40);
    for (int k = 0; k < 100000; ++k) {
        const float x = k < 64 ? float(k) * float(std::numbers::pi) / 8 : turns(gen);
        const auto [s, c] = pf::trig::sinCosF(x);
        const double es = std::sin(double(x)), ec = std::cos(double(x));
        EXPECT_NEAR(s, es, 6e-8 * std::max(std::fabs(es), 0.25)) << x;
        EXPECT_NEAR(c, ec, 6e-8 * std::max(std::fabs(ec), 0.25)) << x;
    }
}
