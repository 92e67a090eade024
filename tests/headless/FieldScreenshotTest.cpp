/*
 * Plays level 1-1 for 240 frames in each stage format inside the test process, saves a PNG and
 * reads it back. The picture is judged by shares and counts of pixels in fixed rectangles, not
 * against a stored reference, so scenery and counters may change in detail without failing the
 * tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Options.h"
#include "headless/GameRun.h"
#include "platform/display/Bitmap.h"

// A level field with its background and HUD in both stage formats. The pictures stay in the build
// folder (field-widescreen.png, field-800x600.png) for a look.
namespace {

pf::Bitmap shootField(bool widescreen, const std::string& name) {
    headless::RunnerOptions o;
    o.widescreen = widescreen;
    o.world = 1;
    o.slot = 1;
    o.frames = 240;
    o.screenshot = (std::filesystem::path(TORVASSE2_HEADLESS_BIN).parent_path() / name).string();
    std::string error;
    EXPECT_EQ(headless::runGame(o, error), 0) << error;
    auto shot = pf::Bitmap::loadPng(o.screenshot);
    // An unreadable picture comes back as a default Bitmap, so callers assert the size before they
    // read pixels.
    return shot ? *shot : pf::Bitmap();
}

// All three channels must exceed 200: white counts, pure yellow (255, 255, 0) does not. The top
// byte is ignored.
bool bright(uint32_t px) {
    const int r = int((px >> 16) & 0xFF), g = int((px >> 8) & 0xFF), b = int(px & 0xFF);
    return r > 200 && g > 200 && b > 200;
}

// Share of pixels in a rectangle that are not black.
double covered(const pf::Bitmap& b, int x0, int y0, int x1, int y1) {
    long n = 0, lit = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n)
            lit += (b.at(x, y) & 0xFFFFFF) != 0;
    // The right and bottom edges are excluded, and the rectangle must not be empty or this divides
    // zero by zero. For 800 x 600, a share above 0.99 needs more than 475200 of 480000 pixels.
    return double(lit) / double(n);
}

int brightIn(const pf::Bitmap& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += bright(b.at(x, y));
    return n;
}

} // namespace

TEST(FieldScreenshot, WidescreenPutsTheCountersInTheMargins) {
    pf::Bitmap shot = shootField(true, "field-widescreen.png");
    ASSERT_EQ(shot.width, 1080);
    ASSERT_EQ(shot.height, 600);
    // The 800 pixel field starts at x = 140, which leaves 140 on each side of 1080.
    EXPECT_GT(covered(shot, 140, 0, 940, 600), 0.99) << "the scenery fills the field";
    EXPECT_GT(brightIn(shot, 0, 0, 140, 400), 200) << "left panel counters";
    EXPECT_GT(brightIn(shot, 940, 0, 1080, 100), 50) << "frame rate and rank";
    EXPECT_GT(covered(shot, 955, 215, 1080, 325), 0.9) << "the face";
}

TEST(FieldScreenshot, NarrowStageKeepsTheHudInTheTopBand) {
    pf::Bitmap shot = shootField(false, "field-800x600.png");
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 600);
    EXPECT_GT(covered(shot, 0, 0, 800, 600), 0.99);
    EXPECT_GT(brightIn(shot, 0, 0, 800, 60), 300) << "counters along the top";
}
