// The placeholder look of the menus: the test menu's widget screen in every widget state, drawn headless
// at both stage widths. The pictures stay in the build folder (menu-widgets-1080x600.png,
// menu-widgets-800x600.png, menu-title-1080x600.png) for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "headless/Screenshot.h"
#include "menus/MenuFixture.h"
#include "platform/display/Quad.h"
#include "platform/render/Renderer.h"

namespace {

class MenuScreenshot : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Keys::init();
        Main::gameMode = Main::MENU;
        Main::menuJuggler = std::make_unique<pf::Juggler>();
        widescreen = GetParam();
        offset = widescreen ? 140.0f : 0.0f;
        stage = std::make_unique<pf::Stage>(widescreen ? 1080 : 800, 600, 0x05060C);
        // The menu backdrop over the 800-pixel field, as the main background lies under the menu.
        auto& backdrop = stage->overlay().addChild(std::make_unique<pf::Quad>(800, 600, 0x1C2444));
        backdrop.setX(offset);
        menu = &stage->overlay().addChild(std::make_unique<TestMenu>());
        menu->setX(offset);
    }
    void TearDown() override {
        stage.reset();
        Main::reset();
        Keys::reset();
        Options::reset();
        BaseMenu::reset();
        pf::BitmapFont::reset();
    }
    pf::Bitmap shoot(const std::string& name) {
        const auto path = std::filesystem::path(TORVASSE2_HEADLESS_BIN).parent_path() / name;
        std::string error;
        EXPECT_TRUE(headless::writeScreenshot(*stage, path.string(), &error)) << error;
        return pf::Renderer::renderToBitmap(*stage);
    }
    pf::Point at(const std::string& name) { return menu->element(name)->localToGlobal(pf::Point{0, 0}); }
    static bool gold(uint32_t px) {
        const int r = int((px >> 16) & 0xFF), g = int((px >> 8) & 0xFF), b = int(px & 0xFF);
        return r > 200 && g > 160 && b < 120;
    }
    static bool green(uint32_t px) {
        const int r = int((px >> 16) & 0xFF), g = int((px >> 8) & 0xFF), b = int(px & 0xFF);
        return g > 180 && r < 150 && b < 150;
    }
    static bool white(uint32_t px) { return (px & 0xFF) > 220 && ((px >> 8) & 0xFF) > 220 && ((px >> 16) & 0xFF) > 220; }
    template <class F> static int count(const pf::Bitmap& b, float x0, float y0, float x1, float y1, F is) {
        int n = 0;
        for (int y = std::max(0, int(y0)); y < std::min(b.height, int(y1)); ++y)
            for (int x = std::max(0, int(x0)); x < std::min(b.width, int(x1)); ++x) n += is(b.at(x, y));
        return n;
    }
    // Mean brightness of a button's face (its left quarter, away from the label).
    static double brightness(const pf::Bitmap& b, pf::Point c) {
        double sum = 0;
        int n = 0;
        for (int y = int(c.y) - 10; y < int(c.y) + 10; ++y)
            for (int x = int(c.x) - 130; x < int(c.x) - 110; ++x, ++n) {
                const uint32_t px = b.at(x, y);
                sum += double(((px >> 16) & 0xFF) + ((px >> 8) & 0xFF) + (px & 0xFF)) / 3;
            }
        return sum / n;
    }

    bool widescreen = true;
    float offset = 0;
    std::unique_ptr<pf::Stage> stage;
    TestMenu* menu = nullptr;
};

} // namespace

TEST_P(MenuScreenshot, TheWidgetScreenShowsRestHoverPressedTickedSliderAndCursorStates) {
    menu->transitionTo(BaseMenu::OPTIONS);
    // Cursor on the middle cell, as a key step would put it.
    menu->selector->setVisible(true);
    menu->selectX = 2;
    menu->selectY = 4;
    menu->moveSelector();
    Main::menuJuggler->advanceTime(1);
    // The pointer over b1 (hover); b2 held down (pressed).
    const pf::Point b1 = at("b1"), b2 = at("b2");
    stage->pointerMove(b1.x + 60, b1.y);
    menu->clipElement("b2")->gotoAndStop(MenuButton::PRESSED);
    const pf::Bitmap shot = shoot(widescreen ? "menu-widgets-1080x600.png" : "menu-widgets-800x600.png");
    ASSERT_EQ(shot.width, widescreen ? 1080 : 800);

    // Hover: a gold edge; rest: none; pressed: darker than rest.
    EXPECT_GT(count(shot, b1.x - 142, b1.y - 26, b1.x + 142, b1.y + 26, gold), 400);
    const pf::Point b3 = at("b3");
    EXPECT_LT(count(shot, b3.x - 142, b3.y - 26, b3.x + 142, b3.y + 26, gold), 20);
    EXPECT_LT(brightness(shot, b2), brightness(shot, b3));
    // Every language's label is drawn in white inside its button.
    for (const char* name : {"b3", "b6", "b7", "b8"}) {
        const pf::Point p = at(name);
        EXPECT_GT(count(shot, p.x - 130, p.y - 20, p.x + 130, p.y + 20, white), 80) << name;
    }
    // The ticked box shows its green mark; the other has none.
    const pf::Point c0 = at("c0"), c1 = at("c1");
    EXPECT_GT(count(shot, c0.x - 17, c0.y - 17, c0.x + 17, c0.y + 17, green), 40);
    EXPECT_EQ(count(shot, c1.x - 17, c1.y - 17, c1.x + 17, c1.y + 17, green), 0);
    // The knob stands at 0.7 along its track.
    EXPECT_NEAR(at("s0").x, offset + 560 + 0.7f * 150, 0.01);
    // The cursor frames the middle cell in gold.
    const pf::Point d1 = at("d1");
    EXPECT_GT(count(shot, d1.x - 8, d1.y - 8, d1.x + 118, d1.y + 88, gold), 600);
}

TEST_P(MenuScreenshot, TheTitleScreenIsReadableInSixLanguages) {
    menu->transitionTo(BaseMenu::TITLE);
    const pf::Bitmap shot = shoot(widescreen ? "menu-title-1080x600.png" : "menu-title-800x600.png");
    for (const char* name : {"b1", "b2", "b3", "b4", "b5", "b6"}) {
        auto* button = menu->elementAs<MenuButton>(name);
        ASSERT_NE(button, nullptr);
        // The label fits its button (shrunk where the words are long) and is drawn.
        const pf::Rect text = button->label().getBounds(stage->overlay().getChildAt(1));
        const pf::Rect box = button->getBounds(stage->overlay().getChildAt(1));
        EXPECT_GE(text.x, box.x) << name;
        EXPECT_LE(text.x + text.width, box.x + box.width) << name;
        const pf::Point p = at(name);
        EXPECT_GT(count(shot, p.x - 100, p.y - 18, p.x + 100, p.y + 18, white), 60) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(BothWidths, MenuScreenshot, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Widescreen" : "Narrow"; });
