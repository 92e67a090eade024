#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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

// The source text without comments and string or character literals.
std::string code(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string src = text.str();
    std::string out;
    for (std::size_t i = 0; i < src.size(); ++i) {
        if (src.compare(i, 2, "//") == 0) {
            while (i < src.size() && src[i] != '\n') ++i;
            out += '\n';
        } else if (src.compare(i, 2, "/*") == 0) {
            const std::size_t end = src.find("*/", i + 2);
            i = end == std::string::npos ? src.size() : end + 1;
            out += ' ';
        } else if (src[i] == '"' || src[i] == '\'') {
            const char quote = src[i];
            for (++i; i < src.size() && src[i] != quote; ++i)
                if (src[i] == '\\') ++i;
            out += "\"\"";
        } else {
            out += src[i];
        }
    }
    return out;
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

TEST(Trig, AngleOfAVectorMatchesTheLibrary) {
    // Aims across the field (pixel offsets, tiny and huge ratios) and every octant's edges.
    std::mt19937_64 gen(11);
    std::uniform_real_distribution<double> field(-1200, 1200), unit(-1, 1), expo(-80, 80);
    for (int k = 0; k < 200000; ++k) {
        double y, x;
        if (k % 3 == 0) {
            y = field(gen), x = field(gen);
        } else if (k % 3 == 1) {
            y = unit(gen) * std::pow(2.0, expo(gen)), x = unit(gen) * std::pow(2.0, expo(gen));
        } else {
            y = std::round(field(gen)), x = std::round(field(gen)) / 8;
        }
        const double mine = pf::trig::atan2(y, x), lib = std::atan2(y, x);
        EXPECT_LE(ulps(mine, lib), 1) << "y = " << y << " x = " << x << " mine " << mine << " lib " << lib;
    }
    for (double y : {-3.0, -1.0, -0.5, 0.5, 1.0, 3.0})
        for (double x : {-3.0, -1.5, -1.0, -0.5, 0.5, 1.0, 1.5, 3.0}) {
            for (double yy : {y, std::nextafter(y, 0.0)})
                EXPECT_LE(ulps(pf::trig::atan2(yy, x), std::atan2(yy, x)), 1) << yy << " " << x;
        }
}

TEST(Trig, AngleOfAVectorAtZerosInfinitiesAndNaN) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const double cases[][2] = {{0.0, 1.0},  {-0.0, 1.0},  {0.0, -1.0}, {-0.0, -1.0}, {0.0, 0.0},   {-0.0, -0.0},
                               {0.0, -0.0}, {1.0, 0.0},   {-1.0, 0.0}, {1.0, -0.0},  {inf, inf},   {-inf, inf},
                               {inf, -inf}, {-inf, -inf}, {1.0, inf},  {-1.0, inf},  {1.0, -inf},  {-1.0, -inf},
                               {inf, 1.0},  {-inf, -1.0}, {1e300, 1e-300}, {1e-300, -1e300}, {-1e-300, -1e300},
                               {5e-324, 1.0}, {1.0, 5e-324}};
    for (const auto& c : cases) {
        const double mine = pf::trig::atan2(c[0], c[1]), lib = std::atan2(c[0], c[1]);
        EXPECT_EQ(mine, lib) << c[0] << " " << c[1];
        EXPECT_EQ(std::signbit(mine), std::signbit(lib)) << c[0] << " " << c[1];
    }
    EXPECT_TRUE(std::isnan(pf::trig::atan2(nan, 1.0)));
    EXPECT_TRUE(std::isnan(pf::trig::atan2(1.0, nan)));
}

// What moves, aims or times anything on the field is worked out with the functions above, never with the
// C library's (which may give other bits on another machine): the simulation's sources call none of them.
// Drawing (backgrounds, atlases, art, menus) may.
TEST(Trig, TheSimulationCallsNoLibraryTrigonometry) {
    namespace fs = std::filesystem;
    const fs::path src = fs::path(TORVASSE2_TEST_DIR).parent_path() / "src";
    const std::vector<fs::path> simulation = {src / "combat", src / "Foes",         src / "Levels",
                                              src / "spawning", src / "core",        src / "platform/tween",
                                              src / "platform/system"};
    const std::vector<fs::path> drawing = {src / "core/backgrounds", src / "core/textureAtlas",
                                           src / "platform/system/Trig.h"};
    const std::string names = "(sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh|hypot)[fl]?";
    const std::regex call("(std::|(^|[^\\w:.>])(::)?)" + names + "\\s*\\(");
    int files = 0;
    for (const fs::path& dir : simulation) {
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const fs::path& file = entry.path();
            if (!entry.is_regular_file() || (file.extension() != ".cpp" && file.extension() != ".h")) continue;
            if (std::any_of(drawing.begin(), drawing.end(), [&](const fs::path& d) {
                    return file == d || file.string().starts_with(d.string() + "/");
                }))
                continue;
            ++files;
            const std::string text = code(file);
            std::smatch m;
            if (std::regex_search(text, m, call))
                ADD_FAILURE() << file.lexically_relative(src).string() << " calls " << m.str();
        }
    }
    EXPECT_GT(files, 100);
}
