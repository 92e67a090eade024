// The screen base and its widgets on the code-built test menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "core/Game.h"
#include "platform/display/Quad.h"
#include "platform/input/Input.h"
#include "menus/LaunchMenu.h"
#include "menus/MainMenu.h"
#include "platform/scene/GpuScene.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Clock.h"
#include "menus/MenuFixture.h"

namespace {
using Screens = MenuFixture;
using Widgets = MenuFixture;
} // namespace

// ---- screens ----

TEST_F(Screens, AGotoRunsTheFramesScriptBeforeReturningAndRebuildsItsElements) {
    // No screen has been shown yet, so the lookup gives null instead of failing; this makes the
    // later finds of b1 proof that the goto itself built it.
    EXPECT_EQ(menu->element("b1"), nullptr);
    menu->gotoAndStop(BaseMenu::TITLE);
    EXPECT_EQ(menu->titleSetUps, 1); // the set-up ran inside the goto
    ASSERT_NE(menu->clipElement("b1"), nullptr);
    EXPECT_EQ(menu->widget(el("b1")).fun != nullptr, true);
    EXPECT_EQ(menu->selectedButton.get(), &el("b1"));
    menu->gotoAndStop(BaseMenu::OPTIONS);
    EXPECT_EQ(menu->optionsSetUps, 1);
    EXPECT_EQ(menu->element("b4")->name(), "b4");
    EXPECT_EQ(menu->element("r0"), nullptr) << "the title's animation left with the title";
    EXPECT_NE(menu->element("s0"), nullptr);
}

TEST_F(Screens, ASwitchToTheScreenShownRebuildsItAndRunsItsSetUpAgain) {
    menu->transitionTo(BaseMenu::TITLE);
    pf::DisplayObject* first = menu->element("b1");
    // These two hold the title's remembered cursor cell. Column 2 of row 1 is b3, so the second
    // switch must start the selection there and not on b1.
    menu->selectXmain = 2;
    menu->selectYmain = 1;
    // The target is the screen already shown. If a switch to the current frame were skipped as a
    // no-op, titleSetUps would stay at 1 and the selection would stay on b1.
    menu->transitionTo(BaseMenu::TITLE);
    EXPECT_EQ(menu->titleSetUps, 2);
    EXPECT_NE(menu->element("b1"), nullptr);
    EXPECT_EQ(menu->selectedButton.get(), &el("b3"));
    (void)first; // the first b1 is gone (its slot took the new one)
    EXPECT_EQ(menu->destination, BaseMenu::TITLE);
    EXPECT_EQ(menu->previousMenu, BaseMenu::TITLE);
    EXPECT_EQ(menu->confirmCooldown, 0);
    EXPECT_DOUBLE_EQ(menu->inputCooldown, BaseMenu::SWITCH_COOLDOWN);
    EXPECT_TRUE(menu->touchable());
    // A switch ends slider and counter modes and a drag; clearing drops what scripts placed in c, s, d.
    menu->transitionTo(BaseMenu::OPTIONS);
    // Both modes are set by hand, without a drag or a press, so what ends them below can only be
    // the switch to the hub.
    menu->scrolling = &el("s0");
    menu->counting = &el("s1");
    menu->place("d40", std::make_unique<MenuCell>("extra"));
    menu->transitionTo(BaseMenu::HUB);
    EXPECT_FALSE(menu->scrolling);
    EXPECT_FALSE(menu->counting);
    EXPECT_EQ(menu->element("d40"), nullptr);
    EXPECT_EQ(menu->currentFrame(), BaseMenu::HUB);
}

// The animation starts on its first frame, so three advances reach frame 4 and leave the log
// empty, and the fourth reaches frame 5, where the script runs. Five further advances must add
// exactly one more entry.
TEST_F(Screens, NestedClipScriptsFireOnTheirFrames) {
    menu->transitionTo(BaseMenu::TITLE);
    ASSERT_NE(menu->element("r0"), nullptr);
    frames(3);
    EXPECT_TRUE(menu->log.empty());
    frames(1); // the animation's fifth frame
    EXPECT_EQ(menu->log, (std::vector<std::string>{"animation frame 5"}));
    frames(5);
    EXPECT_EQ(menu->log.size(), 2u);
}

TEST_F(Screens, TheScreenConstantsAreThePartsAndTheCoresOwnKeepTheirValues) {
    EXPECT_EQ(BaseMenu::SPLASH, 1);
    EXPECT_EQ(BaseMenu::TITLE, 3);
    EXPECT_EQ(BaseMenu::HUB, 13);
    EXPECT_EQ(BaseMenu::PAUSE, 15);
    EXPECT_EQ(BaseMenu::END, 16);
    EXPECT_EQ(BaseMenu::COUNTDOWN, 17);
    EXPECT_EQ(BaseMenu::GAMEPLAY, 20);
    EXPECT_EQ(BaseMenu::DIALOGUE, 22);
    EXPECT_EQ(BaseMenu::EMPTY, 30);
    EXPECT_EQ(BaseMenu::LOAD, 34);
    EXPECT_EQ(BaseMenu::LEADERBOARDS, 36);
    // The frame count equals the highest screen constant checked above, LEADERBOARDS, so a screen
    // number is a frame number and a new last screen moves both.
    EXPECT_EQ(menu->totalFrames(), 36);
    // The fields' start values.
    EXPECT_EQ(menu->control, "any");
    EXPECT_EQ(menu->gamepadNo, "");
    EXPECT_EQ(menu->selectXhub, 1);
    EXPECT_EQ(menu->selectYhub, 2);
    EXPECT_EQ(menu->selectYshop, 2);
    ASSERT_NE(menu->selector, nullptr);
    EXPECT_FALSE(menu->selector->visible());
    // The cursor is kept above the other children, so if it took touches it would catch the
    // pointer before the button it frames.
    EXPECT_FALSE(menu->selector->touchable());
    EXPECT_EQ(menu->selector->x(), 400);
    EXPECT_EQ(menu->selector->y(), 300);
}

// ---- buttons ----

TEST_F(Widgets, ButtonsActOnThePressThenPlay287AndFollowThePointerWithTheirFrames) {
    menu->transitionTo(BaseMenu::TITLE);
    menu->selector->setVisible(true);
    BaseMenu::selectorEnabled = true;
    pf::Clip& b2 = el("b2");
    const pf::Point p = at("b2");
    stage.pointerMove(p.x, p.y);
    EXPECT_EQ(b2.currentFrame(), 2);
    EXPECT_EQ(menu->log.back(), "hover b2");
    EXPECT_TRUE(stage.wantsHandCursor());
    // 99 is a marker that no expected result uses: if the action never ran, the check for 0 below
    // would fail instead of passing by accident.
    std::size_t soundsAtAction = 99;
    // A second buttonize swaps the action for one that records how many sounds had been played
    // when it ran. The logging callbacks are passed again because the call sets hover and out as
    // well.
    menu->buttonize(&b2, [&](pf::Clip&) { soundsAtAction = Main::soundsPlayed.size(); }, menu->logs("hover"), menu->logs("out"));
    stage.pointerDown(p.x, p.y);
    EXPECT_EQ(b2.currentFrame(), 3);
    EXPECT_EQ(soundsAtAction, 0u) << "the action runs before the sound";
    EXPECT_EQ(Main::soundsPlayed, (std::vector<int>{287}));
    // A pointer press hands control to the mouse: it turns selectorEnabled off and hides the
    // cursor that was made visible above.
    EXPECT_FALSE(BaseMenu::selectorEnabled);
    EXPECT_FALSE(menu->selector->visible());
    stage.pointerUp(p.x, p.y);
    // The pointer is still over b2 after the release, so the button falls back to its hover frame
    // 2; it reaches the rest frame 1 when the pointer leaves for (5, 5).
    EXPECT_EQ(b2.currentFrame(), 2);
    EXPECT_TRUE(menu->widget(b2).isSelected);
    stage.pointerMove(5, 5);
    EXPECT_EQ(b2.currentFrame(), 1);
    EXPECT_EQ(menu->log.back(), "out b2");
}

TEST_F(Widgets, ButtonizingTwiceKeepsTheFirstStyleAndTheNewCallbacksAct) {
    menu->transitionTo(BaseMenu::OPTIONS);
    pf::Clip& d0 = el("d0"); // made a glow-style button by the set-up
    auto* glow = dynamic_cast<pf::Clip*>(d0.getChildByName("glow"));
    ASSERT_NE(glow, nullptr);
    menu->buttonize(&d0, [this](pf::Clip&) { menu->log.push_back("second"); }, nullptr, nullptr, false);
    const pf::Point p = at("d0");
    stage.pointerDown(p.x + 20, p.y + 20);
    EXPECT_EQ(glow->currentFrame(), 3) << "still the glow style";
    // In the glow style the pressed look lives in the child clip, so the cell itself must stay on
    // frame 1 while its glow goes to 3.
    EXPECT_EQ(d0.currentFrame(), 1);
    // The list holds one entry, so the new action replaced the one from the set-up; if callbacks
    // piled up, a press would run both.
    EXPECT_EQ(menu->log, (std::vector<std::string>{"second"}));
}

TEST_F(Widgets, AfterUnbuttonizeAPressShowsFrameThreeAndPlays287Only) {
    menu->transitionTo(BaseMenu::TITLE);
    menu->selector->setVisible(true);
    pf::Clip& b4 = el("b4");
    // Taking the button role away removes the action, the hover callback and the hand cursor. The
    // frame changes, the press sound and the hiding of the cursor stay, as the checks below show
    // one by one.
    menu->unbuttonize(&b4);
    const pf::Point p = at("b4");
    stage.pointerMove(p.x, p.y);
    EXPECT_FALSE(stage.wantsHandCursor());
    EXPECT_EQ(b4.currentFrame(), 2);
    stage.pointerDown(p.x, p.y);
    EXPECT_EQ(b4.currentFrame(), 3);
    EXPECT_EQ(Main::soundsPlayed, (std::vector<int>{287}));
    EXPECT_FALSE(menu->selector->visible());
    EXPECT_TRUE(menu->log.empty()) << "no action, no hover";
    menu->buttonize(nullptr, [](pf::Clip&) {}); // a missing element is ignored
}

// ---- sliders ----

TEST_F(Widgets, ASliderDraggedPastItsTrackGivesExactlyZeroAndOneAndSoundsOnlyWhileMovingInside) {
    menu->transitionTo(BaseMenu::OPTIONS);
    pf::Clip& knob = el("s0");
    const MenuWidget& w = menu->widget(knob);
    // oX and mX are the two ends of the track, 150 pixels apart, and val names the option the knob
    // writes. The value is (x - oX) / (mX - oX).
    EXPECT_EQ(w.oX, 560);
    EXPECT_EQ(w.mX, 710);
    EXPECT_EQ(w.val, "music");
    const float y = at("s0").y;
    stage.pointerDown(at("s0").x, y);
    EXPECT_EQ(knob.currentFrame(), 3);
    EXPECT_EQ(menu->activeSlider.get(), &knob);
    // The press may have added sounds of its own, so the list is emptied to let the counts below
    // cover the drag alone.
    Main::soundsPlayed.clear();
    const int updatesBefore = menu->updates;

    // 400 lies left of oX = 560, so the knob is held at 560 and the value is (560 - 560) / 150 =
    // 0. The test asks for exact equality, since a tiny remainder would keep the music from being
    // fully off.
    stage.pointerMove(OFFSET + 400, y); // far left of the track
    frame();
    EXPECT_EQ(Options::music, 0.0);
    EXPECT_EQ(knob.x(), w.oX);
    EXPECT_EQ(sounds(291), 0);
    frame(); // held still outside
    EXPECT_EQ(sounds(291), 0);
    // Back inside the track the knob stands at 600, which gives (600 - 560) / 150 = 40 / 150,
    // about 0.267. The knob has moved, so sound 291 plays once, and the next frame without
    // movement adds none.
    stage.pointerMove(OFFSET + 600, y);
    frame();
    EXPECT_EQ(sounds(291), 1);
    EXPECT_NEAR(Options::music, 40.0 / 150, 1e-6);
    frame(); // held still inside
    EXPECT_EQ(sounds(291), 1);
    // 900 is past mX = 710, so the knob stops at 710 and the value is 150 / 150 = 1. The sound
    // count stays at 1 although the value has changed.
    stage.pointerMove(OFFSET + 900, y);
    frame();
    EXPECT_EQ(Options::music, 1.0);
    EXPECT_EQ(sounds(291), 1);
    EXPECT_GT(menu->updates, updatesBefore);
    EXPECT_EQ(menu->soundUpdates, 0);

    // A release anywhere over the menu ends the drag.
    stage.pointerUp(OFFSET + 300, 30);
    EXPECT_FALSE(menu->activeSlider);
    // If the drag were still on, this move would bring the value back to about 0.267; staying at
    // 1.0 shows that the release ended it.
    stage.pointerMove(OFFSET + 600, y);
    frame();
    EXPECT_EQ(Options::music, 1.0);
}

TEST_F(Widgets, ASliderOnThePauseScreenRunsTheSoundHook) {
    menu->transitionTo(BaseMenu::PAUSE);
    pf::Clip& knob = el("s0");
    knob.setX(600);
    // slide2 works from the knob's own position, so the test can set x and call it without a
    // pointer. On the pause screen it calls the sound hook in place of the update hook that the
    // options screen uses.
    menu->slide2(knob);
    EXPECT_EQ(menu->soundUpdates, 1);
    EXPECT_EQ(menu->updates, 0);
    EXPECT_NEAR(Options::music, 40.0 / 150, 1e-6);
    knob.setX(-50);
    menu->slide2(knob);
    EXPECT_EQ(Options::music, 0.0);
    EXPECT_EQ(knob.x(), 560);
    // slide() goes through activeSlider. With that empty it must return early, so the hook count
    // stays at the 2 left by the direct slide2 calls.
    menu->activeSlider.reset();
    menu->slide(); // no active slider: nothing
    EXPECT_EQ(menu->soundUpdates, 2);
}

// ---- counters and the cursor ----

TEST_F(Widgets, ACounterWidensAndNarrowsTheCursorByFiftyPixels) {
    menu->transitionTo(BaseMenu::OPTIONS);
    menu->selector->setVisible(true);
    menu->selectX = 2;
    menu->selectY = 3;
    menu->moveSelector(true);
    settle();
    const float w = menu->selector->width();
    // The select box is 110 wide and the cursor adds 10 in all, so 120 is the resting width that
    // the counter's change is measured against.
    EXPECT_NEAR(w, 110 + 10, 0.01);
    pf::Clip& counter = el("s1");
    // The same callback turns counting on and off: the first call sets counting and widens the
    // cursor to 170, the second clears it and brings the width back to 120. The width is tweened,
    // so settle() has to come before each reading.
    menu->widget(counter).fun(counter);
    EXPECT_EQ(menu->counting.get(), &counter);
    settle();
    EXPECT_NEAR(menu->selector->width(), w + 50, 0.01);
    menu->widget(counter).fun(counter);
    EXPECT_FALSE(menu->counting);
    settle();
    EXPECT_NEAR(menu->selector->width(), w, 0.01);
}

TEST_F(Widgets, MoveSelectorFramesTheSelectBoxOrTheElementAroundItsOrigin) {
    menu->transitionTo(BaseMenu::OPTIONS);
    menu->selector->setVisible(true);
    struct Case {
        int x, y;
        const char* name;
        float cx, cy, w, h;
    };
    // d1: a cell with `select` (110 x 80, origin top left at 545, 370); b3: a button centred on 170, 230.
    for (Case c : {Case{2, 4, "d1", 545 + 55, 370 + 40, 120, 90}, Case{0, 2, "b3", 170, 230, 290, 60}}) {
        SCOPED_TRACE(c.name);
        menu->selectX = c.x;
        menu->selectY = c.y;
        menu->moveSelector();
        EXPECT_EQ(menu->selectedButton.get(), &el(c.name));
        settle();
        EXPECT_NEAR(menu->selector->x(), c.cx, 0.01);
        EXPECT_NEAR(menu->selector->y(), c.cy, 0.01);
        EXPECT_NEAR(menu->selector->width(), c.w, 0.01);
        EXPECT_NEAR(menu->selector->height(), c.h, 0.01);
    }
    // The select box grows with the element's scale; the cell's glow is lit, the button left is at rest.
    el("d2").setScaleX(2);
    menu->selectX = 3;
    menu->selectY = 4;
    menu->moveSelector(true);
    settle();
    EXPECT_NEAR(menu->selector->x(), 670 + 110, 0.01);
    EXPECT_NEAR(menu->selector->width(), 230, 0.01);
    EXPECT_EQ(dynamic_cast<pf::Clip*>(el("d2").getChildByName("glow"))->currentFrame(), 2);
    EXPECT_EQ(el("b3").currentFrame(), 1);
    EXPECT_EQ(menu->getChildAt(-1), menu->selector) << "the cursor lies above everything";
    // The cursor's tweens are kept until they end.
    EXPECT_FALSE(Main::tweens.empty());
}

TEST_F(Widgets, AnInstantMoveWithTheCursorHiddenRecordsTheElementAndConfirmActsOnIt) {
    menu->transitionTo(BaseMenu::TITLE);
    ASSERT_FALSE(menu->selector->visible());
    // The position is kept for comparison: with the cursor hidden, moveSelector must change
    // selectedButton but neither move the cursor nor light the button.
    const pf::Point before{menu->selector->x(), menu->selector->y()};
    menu->selectX = 3;
    menu->selectY = 1;
    menu->moveSelector(true);
    settle();
    EXPECT_EQ(menu->selectedButton.get(), &el("b4"));
    EXPECT_EQ(menu->selector->x(), before.x);
    EXPECT_EQ(menu->selector->y(), before.y);
    EXPECT_EQ(el("b4").currentFrame(), 1) << "nothing is highlighted";
    // Confirm acts on the recorded element although no cursor was shown, and afterwards
    // selectorEnabled is on, the opposite of what a pointer press leaves.
    tap("confirm");
    EXPECT_EQ(menu->log, (std::vector<std::string>{"action b4"}));
    EXPECT_EQ(Main::soundsPlayed, (std::vector<int>{287}));
    EXPECT_TRUE(BaseMenu::selectorEnabled);
    EXPECT_TRUE(pf::SystemPointer::hidden() == false) << "player 1 uses the mouse: the pointer stays";
}

TEST_F(Widgets, OutsideMenuModeTheCursorDoesNotMove) {
    menu->transitionTo(BaseMenu::TITLE);
    menu->selector->setVisible(true);
    // Column 3 of row 1 is b4, but outside MENU mode moveSelector returns without effect, so the
    // selection keeps the b1 it got when the title was shown.
    Main::gameMode = Main::GAME;
    menu->selectX = 3;
    menu->selectY = 1;
    menu->moveSelector(true);
    EXPECT_EQ(menu->selectedButton.get(), &el("b1"));
}

TEST_F(Widgets, ClearingDropsScriptElementsAndBubblesAndDisableMouseSilencesASubtree) {
    menu->transitionTo(BaseMenu::OPTIONS);
    auto& bubble = menu->addChild(std::make_unique<pf::Clip>());
    // The bubble is known both to the shared newBubbles list and to d1's widget. Clearing has to
    // empty the list, or it would keep an entry for a bubble of a screen that is gone.
    BaseMenu::newBubbles.emplace_back(&bubble);
    menu->widget(el("d1")).bubble = &bubble;
    auto& keep = menu->place("r5", std::make_unique<pf::Clip>());
    // The menu is hidden first so that the visible() check proves that clearing shows it again.
    menu->setVisible(false);
    menu->clearMovieClips();
    EXPECT_TRUE(menu->visible());
    EXPECT_EQ(menu->currentFrame(), BaseMenu::EMPTY);
    EXPECT_TRUE(BaseMenu::newBubbles.empty());
    EXPECT_EQ(menu->element("r5"), &keep) << "r slots are not cleared";
    BaseMenu::disableMouse(&keep);
    EXPECT_FALSE(keep.touchable());
    BaseMenu::disableMouse(nullptr);
}

// ---- the native frame ----

namespace {
// Runs the real Main on a manual clock, so a test decides how many frames pass. Set-up steps the
// program until start-up stage 3 is reached; after that each step() is one native frame of 1/60 s.
class NativeFrame : public testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder's name keeps test processes that run at the same time out
        // of each other's stores. Folder and clock are set before Main exists, so start-up already
        // uses them.
        storeDir = std::filesystem::temp_directory_path() / ("torvasse2-menus-" + std::to_string(::getpid()));
        pf::LocalStore::setBaseDir(storeDir);
        pf::Clock::useManual(0);
        app = std::make_unique<Main>();
        app->init();
        step();
        app->launchMenu->start();
        // The limit of 20 steps turns a start-up that stalls into a failed assertion instead of an
        // endless loop.
        for (int i = 0; i < 20 && app->startupStage() < 3; ++i) step();
        ASSERT_EQ(app->startupStage(), 3);
    }
    // The application goes before the static state it uses is reset, and the stores are closed
    // before their folder is removed. The error code keeps a failed removal from throwing.
    void TearDown() override {
        Game::reset();
        app.reset();
        Main::reset();
        Keys::reset();
        BaseMenu::reset();
        pf::Clock::reset();
        pf::LocalStore::closeAll();
        std::error_code ignored;
        std::filesystem::remove_all(storeDir, ignored);
    }
    void step() {
        pf::Clock::advance(1000.0 / 60);
        app->nativeFrame();
    }
    std::filesystem::path storeDir;
    std::unique_ptr<Main> app;
};
} // namespace

TEST_F(NativeFrame, EnterFrameHandlersAndNestedClipsTickWhileTheGpuSceneIsStopped) {
    auto& menu = Main::renderer->overlay().addChild(std::make_unique<TestMenu>());
    menu.transitionTo(BaseMenu::TITLE);
    int ticks = 0;
    menu.addEnterFrame([&] { ++ticks; });
    Main::renderer->stop(); // as a pause does
    // The counter is read after the stop; if it is unchanged after five native frames, the five
    // ticks came from the menu's own path and not from the scene.
    const auto sceneFrames = Main::renderer->frames();
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(menu.log, (std::vector<std::string>{"animation frame 5"}));
    EXPECT_EQ(Main::renderer->frames(), sceneFrames) << "the GPU scene's own frame did not run";
    // The menus' tween clock runs on too: the cursor lands.
    menu.selector->setVisible(true);
    menu.selectX = 0;
    menu.selectY = 1;
    menu.moveSelector();
    // Ten steps are about 167 ms of manual time, enough for the cursor's tween to end on b1, whose
    // centre is at x = 150.
    for (int i = 0; i < 10; ++i) step();
    EXPECT_NEAR(menu.selector->x(), 150, 0.01);
    // The main menu is a menu of its own, with its cursor.
    ASSERT_NE(Main::mainMenu, nullptr);
    EXPECT_NE(Main::mainMenu->selector, nullptr);
}

TEST_F(NativeFrame, FingersArriveInWindowFractionsAndReachClipsInStageCoordinates) {
    // The stage (1080 x 600) is fitted into an 800 x 600 window: 0.74 times, 78 pixels from the top.
    auto& pad = Main::renderer->overlay().addChild(std::make_unique<pf::Clip>());
    // The clip has no picture of its own; the quad gives it an area as large as the stage, so a
    // touch anywhere on the stage finds it.
    pad.addChild(std::make_unique<pf::Quad>(1080, 600));
    std::vector<std::string> got;
    for (pf::ClipEvent t : {pf::ClipEvent::TouchBegin, pf::ClipEvent::TouchMove, pf::ClipEvent::TouchEnd})
        pad.on(t, [&](pf::ClipEventInfo& e) {
            got.push_back(std::to_string(e.touchId) + "@" + std::to_string(int(std::lround(e.stageX))) + "," +
                          std::to_string(int(std::lround(e.stageY))));
        });
    auto finger = [](pf::TouchEvent::Phase phase, double x, double y) {
        pf::TouchEvent e;
        e.finger = 4;
        e.x = x;
        e.y = y;
        e.phase = phase;
        pf::Input::touch.fire(e);
    };
    // Half of 800 x 600 is window point (400, 300): 400 / 0.7407 = 540 and (300 - 77.8) / 0.7407 =
    // 300. A quarter across is 200 / 0.7407 = 270. Without the top margin taken off, y would come
    // out as 405.
    finger(pf::TouchEvent::Phase::Begin, 0.5, 0.5);
    finger(pf::TouchEvent::Phase::Move, 0.25, 0.5);
    finger(pf::TouchEvent::Phase::End, 0.25, 0.5);
    EXPECT_EQ(got, (std::vector<std::string>{"4@540,300", "4@270,300", "4@270,300"}));
}
