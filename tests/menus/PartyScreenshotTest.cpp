// The player select screens drawn headless at both stage widths: the single-player grid, and the party
// with three panels on different steps beside an empty one. The pictures stay in the build folder
// (party-single-*.png, party-panels-*.png) for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "headless/Screenshot.h"
#include "menus/PartyFixture.h"
#include "platform/display/Quad.h"
#include "platform/render/Renderer.h"

namespace {

// The parameter chooses the stage width: true for 1080, false for 800. The stage is therefore
// built in SetUp and held by pointer.
class PartyScreenshot : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Keys::init();
        Main::gameMode = Main::MENU;
        Main::introDone = true;
        Main::menuJuggler = std::make_unique<pf::Juggler>();
        Options::frameRate = 60;
        widescreen = GetParam();
        // The menu is 800 wide, so the wide stage leaves 140 on each side and the narrow one
        // nothing.
        const float offset = widescreen ? 140.0f : 0.0f;
        stage = std::make_unique<pf::Stage>(widescreen ? 1080 : 800, 600, 0x05060C);
        // A backdrop exactly under the menu's area, in another colour than the stage, so the side
        // strips can be told apart in the wide pictures.
        stage->overlay().addChild(std::make_unique<pf::Quad>(800, 600, 0x1C2444)).setX(offset);
        menu = &stage->overlay().addChild(std::make_unique<MainMenu>());
        menu->setX(offset);
        Main::mainMenu = menu;
    }
    void TearDown() override {
        // Cleared before the stage goes, because the stage owns the menu and destroys it.
        Main::mainMenu = nullptr;
        stage.reset();
        Main::reset();
        Keys::reset();
        Options::reset();
        BaseMenu::reset();
        Unlockables::reset();
        pf::BitmapFont::reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            pf::Clip::tickAll();
            menu->handleInputs();
            Main::menuJuggler->advanceTime(1.0 / 60);
        }
    }
    pf::Bitmap shoot(const std::string& name) {
        // One second of frames lets the running tweens move on before the picture is taken.
        frames(60);
        // The pictures land beside the headless program. A failed write is reported but does not
        // stop the test, which still gets its own rendering of the stage to read pixels from.
        const auto path = std::filesystem::path(TORVASSE2_HEADLESS_BIN).parent_path() / name;
        std::string error;
        EXPECT_TRUE(headless::writeScreenshot(*stage, path.string(), &error)) << error;
        return pf::Renderer::renderToBitmap(*stage);
    }
    static void press(PlayerMenu& p, const char* name) {
        pf::Clip* b = p.clipElement(name);
        ASSERT_NE(b, nullptr);
        // Copied out of the widget before the call, since the press may change the panel's frame
        // and with it the button.
        auto f = BaseMenu::widget(*b).fun;
        f(*b);
    }
    PlayerMenu* panel(int n) { return menu->elementAs<PlayerMenu>("r" + std::to_string(n)); }
    // Part of the file name, so the run at one width does not overwrite the pictures of the other.
    const char* width() const { return widescreen ? "1080x600" : "800x600"; }

    bool widescreen = true;
    std::unique_ptr<pf::Stage> stage;
    MainMenu* menu = nullptr;
};

} // namespace

TEST_P(PartyScreenshot, TheSinglePlayerSelectShowsTheGridAndTheInformationPanel) {
    Unlockables::PLAYERS[4].unlocked = true;
    Unlockables::PLAYERS[4].unused = true;
    // Characters are indexed from 0 and the grid's cells named from 1, so character 4 belongs to
    // "s5".
    Options::player[0] = 4;
    menu->transitionTo(BaseMenu::PLAYER_SELECT_2);
    BaseMenu::widget(*menu->clipElement("s5")).fun2(*menu->clipElement("s5"));
    const pf::Bitmap shot = shoot(std::string("party-single-") + width() + ".png");
    // The highlight of the chosen character lies over its cell.
    const pf::Point c = menu->clipElement("s5")->localToGlobal(pf::Point{0, 0});
    EXPECT_NE(shot.at(int(c.x) + 1, int(c.y) + 40), 0x05060Cu);
}

TEST_P(PartyScreenshot, ThreePanelsOnDifferentStepsBesideAnEmptyOne) {
    menu->transitionTo(BaseMenu::PLAYER_SELECT);
    for (const char* device : {"keyboard", "gamepad_0", "gamepad_1"}) {
        // Only one device can be the last input at a time, so each needs a frame of its own to
        // join before the next is set. They take panels 1, 2 and 3 in this order.
        Keys::lastInputFrom = device;
        frames(1);
    }
    Unlockables::PLAYERS[1].unlocked = true;
    // Index 1 is the second player, whose panel is taken on to the summary below.
    Options::player[1] = 1;
    press(*panel(1), "b1"); // character step
    while (panel(2)->currentFrame() < PlayerMenu::READY_STEP) press(*panel(2), "b1"); // summary
    while (panel(3)->currentFrame() < PlayerMenu::WAITING_STEP) press(*panel(3), "b1");
    // Checked before the panels, since they are looked up on this screen and the presses must not
    // have led away from it.
    ASSERT_EQ(menu->currentFrame(), BaseMenu::PLAYER_SELECT);
    EXPECT_EQ(panel(1)->currentFrame(), PlayerMenu::CHARACTER_STEP);
    EXPECT_EQ(panel(2)->currentFrame(), PlayerMenu::READY_STEP);
    EXPECT_EQ(panel(4)->currentFrame(), PlayerMenu::EMPTY_STEP);
    shoot(std::string("party-panels-") + width() + ".png");
}

// Runs every test once per width and ends its name in Wide or Narrow, in place of a bare number.
INSTANTIATE_TEST_SUITE_P(BothWidths, PartyScreenshot, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Wide" : "Narrow"; });
