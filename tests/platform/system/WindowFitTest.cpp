// Window placement on made-up displays: the window never leaves the usable area, keeps the proportions
// it was asked for and stands in the middle of the room it has.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/system/WindowFit.h"

using pf::WindowFrame;
using pf::WindowRect;

TEST(WindowFit, AWindowLargerThanTheDisplayShrinksKeepingItsProportionsAndIsCentred) {
    const struct {
        const char* what;
        int w, h;
        WindowRect usable;
        WindowFrame frame;
        WindowRect expected;
    } cases[] = {
        {"1920x1080 display", 1920, 1100, {0, 0, 1920, 1080}, {}, {17, 0, 1885, 1080}},
        {"1280x720 display", 1920, 1100, {0, 0, 1280, 720}, {}, {12, 0, 1256, 720}},
        {"1366x768 with a panel and a title bar", 1920, 1100, {0, 0, 1366, 728}, {30, 2, 2, 2},
         {76, 30, 1214, 696}},
        {"narrow stage on 1280x720", 1000, 770, {0, 0, 1280, 720}, {}, {172, 0, 935, 720}},
        {"upright display: the width decides", 1920, 1100, {0, 0, 1080, 1920}, {}, {0, 651, 1080, 618}},
        {"fits: kept, centred", 800, 620, {0, 0, 1920, 1080}, {}, {560, 230, 800, 620}},
        {"fits on a second display", 1280, 740, {1920, 24, 1920, 1056}, {}, {2240, 182, 1280, 740}},
        {"exactly the room", 1280, 720, {0, 0, 1280, 720}, {}, {0, 0, 1280, 720}},
    };
    for (const auto& c : cases) {
        const WindowRect r = pf::fitWindow(c.w, c.h, c.usable, c.frame);
        EXPECT_EQ(r, c.expected) << c.what << ": " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        // With its frame the window stays inside the usable area.
        EXPECT_GE(r.x - c.frame.left, c.usable.x) << c.what;
        EXPECT_GE(r.y - c.frame.top, c.usable.y) << c.what;
        EXPECT_LE(r.x + r.width + c.frame.right, c.usable.x + c.usable.width) << c.what;
        EXPECT_LE(r.y + r.height + c.frame.bottom, c.usable.y + c.usable.height) << c.what;
        // Within a pixel of the wanted proportions.
        EXPECT_NEAR(double(r.width) / r.height, double(c.w) / c.h, 2.0 / r.height) << c.what;
    }
}

TEST(WindowFit, ADisplayWithoutRoomLeavesTheWantedSize) {
    EXPECT_EQ(pf::fitWindow(1920, 1100, {0, 0, 0, 0}), (WindowRect{0, 0, 1920, 1100}));
    EXPECT_EQ(pf::fitWindow(800, 620, {10, 20, 40, 30}, {30, 0, 0, 0}), (WindowRect{10, 50, 800, 620}));
}
