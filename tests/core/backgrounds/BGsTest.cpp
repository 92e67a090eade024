#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/backgrounds/BGs.h"
#include "core/backgrounds/BackgroundRows.h"
#include "core/textureAtlas/SpriteCatalog.h"
#include "platform/assets/VectorClip.h"

namespace {

int channel(uint32_t p, int shift) {
    return int((p >> shift) & 0xFF);
}

// Mean colour difference per pixel between two bitmap rows.
double rowDifference(const pf::Bitmap& b, int r1, int r2) {
    long total = 0;
    for (int x = 0; x < b.width; ++x) {
        uint32_t p = b.at(x, r1), q = b.at(x, r2);
        for (int s : {0, 8, 16, 24})
            total += std::abs(channel(p, s) - channel(q, s));
    }
    return double(total) / b.width;
}

// The scrolling copies lie one period apart: the art must repeat with that period or a seam shows.
void expectRepeatsWithPeriod(int frame, int period) {
    pf::Bitmap b = BGs::render(frame);
    ASSERT_EQ(b.width, 800);
    ASSERT_EQ(b.height, 1200);
    if (period >= b.height) return;
    double worst = 0;
    for (int r = 0; r + period < b.height; r += 7)
        worst = std::max(worst, rowDifference(b, r, r + period));
    EXPECT_LT(worst, 6.0) << "frame " << frame << " does not repeat every " << period << " px";
}

} // namespace

TEST(BGs, StageFramesAreOpaqueAndRepeatWithTheirPeriod) {
    for (const BgStageRow* row : bgrows::ALL_BGS_2) {
        SCOPED_TRACE(std::string(row->name));
        pf::Bitmap b = BGs::render(row->frame);
        int transparent = 0;
        for (uint32_t p : b.pixels)
            transparent += (p >> 24) != 0xFF;
        EXPECT_EQ(transparent, 0);
        expectRepeatsWithPeriod(row->frame, row->height);
    }
}

TEST(BGs, LayerFramesLeaveTheFieldVisibleAndRepeat) {
    for (const BgLayerRow* row : bgrows::ALL_LAYERS) {
        SCOPED_TRACE(std::string(row->name));
        pf::Bitmap b = BGs::render(row->frame);
        long covered = 0;
        for (uint32_t p : b.pixels)
            covered += (p >> 24) > 0x10;
        EXPECT_GT(covered, 0) << "an empty layer";
        EXPECT_LT(double(covered) / double(b.pixels.size()), 0.6) << "a layer hiding most of the stage";
        if (row->speed != 0) expectRepeatsWithPeriod(row->frame, row->height);
    }
}

TEST(BGs, EveryRowNamesAFrameTheClipHas) {
    for (const BgStageRow* row : bgrows::ALL_BGS_2) {
        EXPECT_TRUE(BGs::hasFrame(row->frame)) << row->name;
        if (row->layer) {
            EXPECT_TRUE(BGs::hasFrame(row->layer->frame)) << row->name;
        }
    }
    EXPECT_FALSE(BGs::hasFrame(50));
    pf::Bitmap none = BGs::render(50);
    for (uint32_t p : none.pixels)
        ASSERT_EQ(p >> 24, 0u);
}

namespace {

struct Shown {
    double r = 0, g = 0, b = 0;
};

// The mean colour a world's wave stages show under the default darkening of the background.
Shown shownGround(int world) {
    Shown sum;
    int n = 0;
    for (int frame = world * 5 + 1; frame <= world * 5 + 4; ++frame) {
        pf::Bitmap ground = BGs::render(frame);
        for (int y = 0; y < ground.height; y += 5)
            for (int x = 0; x < ground.width; x += 5, ++n) {
                const uint32_t p = ground.at(x, y);
                sum.r += channel(p, 16);
                sum.g += channel(p, 8);
                sum.b += channel(p, 0);
            }
    }
    const double shown = 0.4 / 255 / n; // the default background brightness
    return {sum.r * shown, sum.g * shown, sum.b * shown};
}

double distance(const Shown& a, const Shown& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

} // namespace

// Each world's ground has colours of its own and none fades to black under the default darkening: the
// swamp, the necropolis and the galaxy used to be three near-black grounds alike.
TEST(BGs, EveryWorldShowsAGroundOfItsOwnColour) {
    std::vector<Shown> worlds;
    for (int w = 0; w < 10; ++w) worlds.push_back(shownGround(w));
    for (int w = 0; w < 10; ++w) {
        const Shown& c = worlds[size_t(w)];
        EXPECT_GT(std::max({c.r, c.g, c.b}), 0.09) << "world " << w + 1 << " is near black";
        for (int o = 0; o < w; ++o)
            EXPECT_GT(distance(c, worlds[size_t(o)]), 0.085) << "worlds " << o + 1 << " and " << w + 1 << " look alike";
    }
}

namespace {

// A sprite drawn alone, as the atlas builder draws it.
pf::Bitmap sprite(const char* name) {
    const SpriteSpec s = SpriteCatalog::describe(name, 4);
    const int w = int(s.width) + 8, h = int(s.height) + 8;
    pf::CairoCanvas canvas(w, h);
    cairo_translate(canvas.cr(), w / 2.0, h / 2.0);
    pf::art::shapeFrame(s.shape, s.colour, s.width, s.height, pf::art::nameSeed(name), s.finish).draw(canvas.cr());
    return canvas.toBitmap();
}

// The mean colour of a sprite's solid pixels, or of its rim only: the solid pixels beside clear ones.
Shown colourOf(const pf::Bitmap& b, bool rim) {
    Shown sum;
    int n = 0;
    auto clear = [&](int x, int y) { return x < 0 || y < 0 || x >= b.width || y >= b.height || (b.at(x, y) >> 24) < 40; };
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const uint32_t p = b.at(x, y);
            if ((p >> 24) < 128) continue;
            bool edge = false;
            for (int dy = -2; dy <= 2 && !edge; ++dy)
                for (int dx = -2; dx <= 2 && !edge; ++dx) edge = clear(x + dx, y + dy);
            if (rim && !edge) continue;
            sum.r += channel(p, 16) / 255.0;
            sum.g += channel(p, 8) / 255.0;
            sum.b += channel(p, 0) / 255.0;
            ++n;
        }
    return n ? Shown{sum.r / n, sum.g / n, sum.b / n} : Shown{};
}

double hueOf(const Shown& c) {
    const double hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    if (hi - lo < 1e-9) return 0;
    double h = hi == c.r ? (c.g - c.b) / (hi - lo) : hi == c.g ? 2 + (c.b - c.r) / (hi - lo) : 4 + (c.r - c.g) / (hi - lo);
    h *= 60;
    return h < 0 ? h + 360 : h;
}

double saturationOf(const Shown& c) {
    const double hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi > 0 ? (hi - lo) / hi : 0;
}

double hueApart(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

} // namespace

// Bullets that players lose: world 1's leaves against the forest's greens, whose pale green rim was lost
// there, and world 9's long pale feathers among the players' pale-blue swords. Each stands apart by a
// hue of its own.
TEST(BGs, LeavesAndFeathersStandApartFromWhatTheyFlyAmong) {
    const double forest = hueOf(shownGround(0)), swords = hueOf(colourOf(sprite("Sword"), false));
    const struct {
        const char* bullet;
        bool rim;
        double among;
        const char* what;
    } cases[] = {
        {"Leaf", true, forest, "the forest"},
        {"BigLeaf", true, forest, "the forest"},
        {"Feather2", false, swords, "the swords"},
    };
    for (const auto& c : cases) {
        const Shown colour = colourOf(sprite(c.bullet), c.rim);
        EXPECT_GT(saturationOf(colour), 0.2) << c.bullet << " is too pale to tell from " << c.what;
        EXPECT_GT(hueApart(hueOf(colour), c.among), 40) << c.bullet << " is of the hue of " << c.what;
    }
}

namespace {

// Every world's first stage with foe bullets of many colours and a few players' shots drawn over it,
// written to the build folder for a look. The ground stays below the bullets' brightness everywhere:
// the brightest tenth of each ground is darker than a bullet's body.
TEST(BGs, BulletsStandOutOnEveryWorld) {
    const char* bullets[] = {"WhiteDot", "PaleBall", "SnowflakeWhite", "Snowflake", "CrystalSmall", "BlueBall",
                             "GreenDot", "Leaf", "RubySmall", "RedBall", "YellowStar", "PinkDot", "PurpleBall",
                             "OrangeBall", "Fireball", "IcicleBig"};
    const char* shots[] = {"Flame1", "Flame2", "BlueFire", "Sword", "Bullet"};
    const int cols = 5, cellW = 400, cellH = 300;
    pf::CairoCanvas sheet(cellW * cols, cellH * 2);
    for (int world = 0; world < 10; ++world) {
        const int frame = world * 5 + 1;
        pf::Bitmap ground = BGs::render(frame);
        std::vector<int> values;
        for (int y = 300; y < 900; y += 7)
            for (int x = 0; x < 800; x += 7) {
                uint32_t p = ground.at(x, y);
                values.push_back(std::max({channel(p, 16), channel(p, 8), channel(p, 0)}));
            }
        std::sort(values.begin(), values.end());
        EXPECT_LT(values[values.size() * 9 / 10], 215) << "world " << world + 1;

        cairo_t* cr = sheet.cr();
        cairo_save(cr);
        cairo_translate(cr, (world % cols) * cellW, (world / cols) * cellH);
        cairo_rectangle(cr, 0, 0, cellW, cellH);
        cairo_clip(cr);
        cairo_scale(cr, 0.5, 0.5);
        cairo_surface_t* g = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(ground.pixels.data()), CAIRO_FORMAT_ARGB32, ground.width, ground.height,
            ground.width * 4);
        cairo_set_source_surface(cr, g, 0, -300);
        cairo_paint(cr);
        cairo_surface_destroy(g);
        int k = 0;
        for (const char* name : bullets) {
            SpriteSpec s = SpriteCatalog::describe(name, 4);
            cairo_save(cr);
            cairo_translate(cr, 70 + (k % 8) * 90, 180 + (k / 8) * 110 + (k % 2) * 30);
            cairo_scale(cr, 1.4, 1.4);
            pf::art::shapeFrame(s.shape, s.colour, s.width, s.height, pf::art::nameSeed(name), s.finish).draw(cr);
            cairo_restore(cr);
            ++k;
        }
        for (int i = 0; i < 5; ++i) {
            SpriteSpec s = SpriteCatalog::describe(shots[i], 4);
            cairo_save(cr);
            cairo_translate(cr, 200 + i * 100, 480);
            cairo_scale(cr, 1.4, 1.4);
            pf::art::shapeFrame(s.shape, s.colour, s.width, s.height, pf::art::nameSeed(shots[i]), s.finish).draw(cr);
            cairo_restore(cr);
        }
        cairo_restore(cr);
    }
    cairo_surface_flush(sheet.surface());
    EXPECT_TRUE(sheet.toBitmap().savePng(std::string(TORVASSE2_BUILD_DIR) + "/bullets-on-worlds.png"));
}

} // namespace
