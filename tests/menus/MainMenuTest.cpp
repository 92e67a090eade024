// The main menu on its own: the start-up frames, the title, the switch and the class-level helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/InputActions.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/EditorClips.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "mobile/TextStrings.h"
#include "menus/MySelector.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/SystemPointer.h"
#include "platform/tween/Juggler.h"

namespace {

// Runs the menu on a bare stage without ScreenFixture, so that the start-up itself can be tested.
// A test sets its options and failure flags, calls start, and then moves time on by hand with
// frame or frames.
class MainMenuTest : public testing::Test {
protected:
    void SetUp() override {
        Keys::init();
        Main::gameMode = Main::MENU;
        Main::introDone = false; // as after the launcher's start
        Main::menuJuggler = std::make_unique<pf::Juggler>();
        Options::frameRate = 60;
    }
    // The stage is a member and outlives this method, so the menu is taken off it first; otherwise
    // it would still hang there while the static state it uses is reset. The resets keep one
    // test's options, keys and flags from reaching the next.
    void TearDown() override {
        if (menu) menu->removeFromParent();
        menu = nullptr;
        Main::reset();
        Keys::reset();
        Options::reset();
        BaseMenu::reset();
        MainMenu::reset();
        pf::SystemPointer::reset();
        pf::BitmapFont::reset();
    }
    // The first screen is chosen in here from the options and the renderer flags, so those have to
    // be set before the call.
    void start() {
        menu = &stage.overlay().addChild(std::make_unique<MainMenu>());
        menu->refreshFrame();
    }
    // One game frame in a fixed order: clips advance, then input is read, then the tweens move by
    // a sixtieth of a second at 60 frames. Input therefore sees the screen the clips reached in
    // this same frame.
    void frame() {
        pf::Clip::tickAll();
        menu->handleInputs();
        Main::menuJuggler->advanceTime(1.0 / Options::frameRate);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // The stage owns the menu through its overlay; the pointer below only refers to it and is null
    // until start has run.
    pf::Stage stage{1080, 600};
    MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, SplashWaitsForTheIntroThenTheTitleAnimationLetsKeysIn) {
    start();
    EXPECT_EQ(menu->currentFrame(), BaseMenu::SPLASH);
    frames(Zarnintro12fps_312::RELEASE_FRAME);
    EXPECT_EQ(menu->currentFrame(), BaseMenu::TITLE);
    EXPECT_FALSE(menu->selector->visible());
    // The title's own animation holds the keys back. Two frames before its full length introDone
    // must still be false, and two frames later it must be true.
    frames(Symbol107_322::FRAMES - 2);
    EXPECT_FALSE(Main::introDone);
    frames(2);
    EXPECT_TRUE(Main::introDone);
}

// A pointer player may leave the title while its animation still plays: the animation goes with the
// title, and keys and controllers work on the next screen all the same.
TEST_F(MainMenuTest, LeavingTheTitleBeforeItsAnimationEndsLetsKeysIn) {
    start();
    frames(Zarnintro12fps_312::RELEASE_FRAME + 10);
    ASSERT_EQ(menu->currentFrame(), BaseMenu::TITLE);
    ASSERT_FALSE(Main::introDone);
    pf::Clip& options = *menu->clipElement("b2");
    // The button's action is called directly, as a pointer would do it, because keys are not let
    // in before introDone is set.
    BaseMenu::widget(options).fun(options);
    ASSERT_EQ(menu->currentFrame(), BaseMenu::OPTIONS);
    EXPECT_TRUE(Main::introDone);
    // Half a second at 60 frames passes before the key, since a screen switch sets an input
    // cooldown.
    frames(30);
    // The action is held for one frame only, so the input code sees a single press and the release
    // cannot count as a second one.
    InputActions::press("cancel");
    frame();
    InputActions::release("cancel");
    EXPECT_EQ(menu->currentFrame(), BaseMenu::TITLE) << "cancel on the options returns to the title";
}

TEST_F(MainMenuTest, SkipIntrosReachesTheTitleAtOnceAndKeysWorkOneFrameLater) {
    Options::skipIntros = true;
    start();
    EXPECT_EQ(menu->currentFrame(), BaseMenu::TITLE);
    EXPECT_FALSE(Main::introDone);
    frame();
    EXPECT_TRUE(Main::introDone);
}

// The title's age button names the age its notice gives.
TEST_F(MainMenuTest, TheAgeButtonNamesTheAgeOfTheAgeNotice) {
    Options::skipIntros = true;
    start();
    auto* age = menu->elementAs<MenuButton>("b_age");
    ASSERT_NE(age, nullptr);
    const std::string label = age->label().text();
    ASSERT_EQ(label, "8+");
    // Dropping the last character turns 8+ into 8, which is then set into the notice's wording.
    // Changing the age in only one of the two places makes the search fail.
    EXPECT_NE(TextStrings::AGE_TIP.find("本游戏适合" + label.substr(0, label.size() - 1) + "岁以上"), std::string::npos);
}

TEST_F(MainMenuTest, RendererFailureAndNoGpuBranch) {
    struct Case {
        bool failed, noGPU;
        int frame;
    };
    // The third case sets both flags and expects the renderer failure, so that check takes
    // precedence over the missing GPU.
    for (const Case c : {Case{true, false, MainMenu::RENDERER_FAILURE}, Case{false, true, MainMenu::GPU_ERROR},
                         Case{true, true, MainMenu::RENDERER_FAILURE}}) {
        Main::rendererFailed = c.failed;
        Main::noGPU = c.noGPU;
        Options::skipIntros = true;
        start();
        EXPECT_EQ(menu->currentFrame(), c.frame);
        // The loop starts a new menu on the same stage for each case, so the old one has to leave
        // first.
        menu->removeFromParent();
        menu = nullptr;
    }
}

TEST_F(MainMenuTest, GpuErrorButtonAppliesSoftwareDefaultsAndGoesToTheTitleWithoutASwitch) {
    Main::noGPU = true;
    Main::driverInfo = "Hw_disabled";
    Options::skipIntros = true;
    start();
    ASSERT_EQ(menu->currentFrame(), MainMenu::GPU_ERROR);
    auto* t1 = menu->elementAs<pf::TextField>("t1");
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->text(), "GPU Error: Hw_disabled");
    // No switch: none of its cooldowns are set (the title is still logged as a screen shown).
    menu->inputCooldown = 0;
    BaseMenu::widget(*menu->clipElement("b1")).fun(*menu->clipElement("b1"));
    EXPECT_EQ(menu->currentFrame(), BaseMenu::TITLE);
    EXPECT_EQ(menu->inputCooldown, 0);
    EXPECT_EQ(menu->currentScreen, BaseMenu::TITLE);
    EXPECT_EQ(menu->screenLog.back(), BaseMenu::TITLE);
    // SetUp chose 60 frames a second, so 30 can only come from the button's software defaults.
    EXPECT_EQ(Options::frameRate, 30);
    // Finding b6 shows that the title's elements were built, and that it was not only the frame
    // number that changed.
    EXPECT_NE(menu->element("b6"), nullptr);
}

TEST_F(MainMenuTest, TitleArrivalAfterIntroNeverHidesTheCursor) {
    Options::skipIntros = true;
    start();
    frame();
    ASSERT_TRUE(Main::introDone);
    // The cursor is switched on by hand, since without it a hidden selector would say nothing
    // about the title. With introDone already true, coming back to the title must leave it shown
    // both at once and a frame later.
    BaseMenu::selectorEnabled = true;
    menu->transitionTo(BaseMenu::OPTIONS);
    menu->transitionTo(BaseMenu::TITLE);
    EXPECT_TRUE(menu->selector->visible());
    frame();
    EXPECT_TRUE(menu->selector->visible());
}

TEST_F(MainMenuTest, SwitchSetsCooldownsAndPreviousMenus) {
    Options::skipIntros = true;
    start();
    struct Case {
        int from, to, previous, previous2;
    };
    // The value 1 is put in both fields beforehand and means untouched. Leaving the title or the
    // hub writes previousMenu, leaving the level select or the medals writes previousMenu2, and
    // leaving the options writes neither. So from the hub to the options the pair ends as the hub
    // and 1.
    for (const Case c : {Case{BaseMenu::TITLE, BaseMenu::OPTIONS, BaseMenu::TITLE, 1},
                         Case{BaseMenu::HUB, BaseMenu::OPTIONS, BaseMenu::HUB, 1},
                         Case{BaseMenu::LEVEL_SELECT, BaseMenu::PLAYER_SELECT, 1, BaseMenu::LEVEL_SELECT},
                         Case{BaseMenu::MEDALS, BaseMenu::LEADERBOARDS, 1, BaseMenu::MEDALS},
                         Case{BaseMenu::OPTIONS, BaseMenu::GAMEPLAY, 1, 1},
                         Case{BaseMenu::TITLE, BaseMenu::GAMEPLAY, BaseMenu::TITLE, 1}}) {
        menu->previousMenu = menu->previousMenu2 = 1;
        // The menu is set on the starting frame without a switch, so cooldowns and previous
        // screens are written by transitionTo alone.
        menu->gotoAndStop(c.from);
        menu->transitionTo(c.to);
        EXPECT_EQ(menu->currentFrame(), c.to) << c.from << " -> " << c.to;
        EXPECT_EQ(menu->confirmCooldown, 0);
        EXPECT_DOUBLE_EQ(menu->inputCooldown, BaseMenu::SWITCH_COOLDOWN);
        EXPECT_EQ(menu->previousMenu, c.previous) << c.from;
        EXPECT_EQ(menu->previousMenu2, c.previous2) << c.from;
    }
}

TEST_F(MainMenuTest, SwitchToTheTitleRebuildsItAndCancelThereOnlyPlaysTheCancelSound) {
    Options::skipIntros = true;
    start();
    frame();
    // Kept to compare identity only: a switch to the screen already shown must still build its
    // elements anew.
    pf::DisplayObject* before = menu->element("b1");
    menu->saveSelection("main");
    menu->transitionTo(BaseMenu::TITLE);
    EXPECT_NE(menu->element("b1"), nullptr);
    EXPECT_NE(menu->element("b1"), before);
    EXPECT_EQ(menu->backButton, "");
}

TEST_F(MainMenuTest, TitleButtonsRememberTheCellAndQuitRequestsTheExit) {
    Options::skipIntros = true;
    start();
    // The buttons of screens not in this build yet do nothing; the others leave and remember the cell.
    for (const char* name : {"b2", "b3", "b4", "b5"}) {
        auto& b = *menu->clipElement(name);
        const int screen = std::string(name) == "b2"   ? BaseMenu::OPTIONS
                           : std::string(name) == "b3" ? BaseMenu::GALLERY
                           : std::string(name) == "b4" ? BaseMenu::MEDALS
                                                       : BaseMenu::CREDITS;
        // A button carries an action exactly when its screen is ready, so the check adapts to the
        // screens the build has.
        EXPECT_EQ(bool(BaseMenu::widget(b).fun), menu->screenReady(screen)) << name;
    }
    // The cell (2, 0) is chosen before leaving. The button's action stores it in the main menu's
    // own pair, and the next arrival at the title puts the cursor back there.
    menu->selectX = 2;
    menu->selectY = 0;
    auto& b1 = *menu->clipElement("b1");
    BaseMenu::widget(b1).fun(b1);
    EXPECT_EQ(menu->currentFrame(), BaseMenu::HUB);
    EXPECT_EQ(menu->selectXmain, 2);
    EXPECT_EQ(menu->selectYmain, 0);
    menu->transitionTo(BaseMenu::TITLE);
    EXPECT_EQ(menu->selectX, 2);
    EXPECT_EQ(menu->selectY, 0);
    auto& b6 = *menu->clipElement("b6");
    BaseMenu::widget(b6).fun(b6);
    // Quitting only raises a flag; the action itself does not end the program, so the test can go
    // on to read it.
    EXPECT_TRUE(Main::quitRequested);
}

TEST(MainMenuHelpers, TimesAndDigits) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Minutes are not folded into hours, whatever the function's name suggests: 3725 seconds are
    // 62 minutes and 5 seconds. Fractions are cut, so 59.9 still reads 59.
    for (const Case c : {Case{59.9, "00:59"}, Case{600, "10:00"}, Case{3725, "62:05"}, Case{0, "00:00"}})
        EXPECT_EQ(MainMenu::convertToHHMMSS(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(MainMenu::doubleDigitFormat(7), "07");
    // Two digits are the least width, not the most, so longer numbers pass through whole.
    EXPECT_EQ(MainMenu::doubleDigitFormat(123), "123");
}

TEST(MainMenuHelpers, PlayerUsedWithoutALevel) {
    Options::players = 2;
    EXPECT_EQ(MainMenu::playerUsed(), 10);
    Options::players = 1;
    EXPECT_EQ(MainMenu::playerUsed(), 0);
    // There is no fixture here, so the test puts the options back itself; otherwise its player
    // count would reach later tests.
    Options::reset();
}

TEST(EditorClips, CountdownStopsOnItsLastFrame) {
    pf::Clip parent;
    auto& countdown = parent.addChild(std::make_unique<Symbol112_510>());
    countdown.refreshFrame();
    // The clip already stands on frame 1 after refreshFrame, so one tick fewer than its length
    // brings it to the last frame.
    for (int i = 1; i < Symbol112_510::FRAMES; ++i) pf::Clip::tickAll();
    EXPECT_EQ(countdown.currentFrame(), Symbol112_510::FRAMES);
    EXPECT_FALSE(countdown.isPlaying());
}

TEST(EditorClips, LoadingClipRunsEachStepOnceInOrder) {
    std::string log;
    Symbol136_58 loading([&] { log += "2"; }, [&] { log += "3"; });
    loading.play();
    // Twelve ticks would carry a looping clip of five frames round more than twice and repeat the
    // steps. A log of 23 shows that it stopped on frame 5.
    for (int i = 0; i < 12; ++i) pf::Clip::tickAll();
    EXPECT_EQ(log, "23");
    EXPECT_EQ(loading.currentFrame(), 5);
}

} // namespace
