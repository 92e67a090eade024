// Menu input and grid navigation: the step rule as a table, then the timing, device and
// mode cases of handleInputs, frame by frame.
#include <gtest/gtest.h>

#include "menus/MainMenu.h"
#include "menus/MenuFixture.h"
#include "platform/input/Controls.h"

namespace {

using Grid = std::vector<std::vector<std::string>>;
// Rows run top to bottom, so a cell is read as grid[y][x]. A name repeated along a row is one
// element spanning those columns: b3 covers columns 1 and 2 of row 1.
const Grid TITLE_GRID{{"b1", "b1", "b1", "b1"}, {"b2", "b3", "b3", "b4"}, {"b5", "b5", "b6", "b6"}};

// One row of the step table: the cursor starts at column x, row y, takes the moves in order and
// must end on (endX, endY), whose cell holds endName.
struct StepCase {
    const char* what;
    Grid grid;
    int x, y;
    std::string moves; // L R U D
    int endX, endY;
    const char* endName;
};

class Navigation : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        menu->transitionTo(BaseMenu::TITLE);
        // The switch to the title starts a 0.4 s wait on cursor steps; clearing it lets a test
        // step on its first frame.
        menu->inputCooldown = 0;
    }
    int pad(int id) { return Keys::binder->connect(id, "Pad"); }
    // Sets both axes on each call, so (v, 0) also centres the vertical axis and (0, 0) lets the
    // stick go.
    void stick(int slot, double x, double y) {
        Keys::binder->setControl(slot, pf::Control::LeftStickX, x);
        Keys::binder->setControl(slot, pf::Control::LeftStickY, y);
    }
    // The frames (0-based) on which the cursor column changed while `hold` ran for n frames.
    std::vector<int> stepFrames(int n) {
        std::vector<int> at;
        for (int i = 0; i < n; ++i) {
            const int before = menu->selectX;
            frame();
            if (menu->selectX != before) at.push_back(i);
        }
        return at;
    }
    // Distinct names make each step exactly one column. The 40 cells used by the repeat test leave
    // room for its 1 + 6 + 12 = 19 steps without wrapping.
    static Grid row(int n) {
        Grid g(1);
        for (int i = 0; i < n; ++i) g[0].push_back("x" + std::to_string(i));
        return g;
    }
};

} // namespace

TEST_F(Navigation, TheStepRuleComparesNamesAndCrossesSpanningElementsInOneStep) {
    // A step moves on until the name changes, up to ten moves. Where one element fills the line
    // the ten moves run out: in a row of four columns 10 mod 4 = 2, so right from (0, 0) ends at
    // column 2, and left ends there too (-10 mod 4 = 2). In a column of two rows 10 mod 2 = 0
    // leaves the cursor in place.
    const StepCase cases[] = {
        {"title grid from (0, 0): left then down lands on b3", TITLE_GRID, 0, 0, "LD", 2, 1, "b3"},
        {"a row one element fills: ten moves, two columns over", TITLE_GRID, 0, 0, "R", 2, 0, "b1"},
        {"a spanning element is crossed in one step", TITLE_GRID, 0, 2, "R", 2, 2, "b6"},
        {"and back", TITLE_GRID, 2, 2, "L", 1, 2, "b5"},
        {"down keeps the hidden column", TITLE_GRID, 2, 0, "DD", 2, 2, "b6"},
        {"up wraps from the first row to the last", TITLE_GRID, 1, 0, "U", 1, 2, "b5"},
        {"right wraps from the last column", TITLE_GRID, 3, 1, "R", 0, 1, "b2"},
        {"a grid of one cell", Grid{{"b1"}}, 0, 0, "LRUD", 0, 0, "b1"},
        {"a column one element fills", Grid{{"b1", "b2"}, {"b1", "b3"}}, 0, 0, "D", 0, 0, "b1"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        menu->buttonArray = c.grid;
        menu->selectX = c.x;
        menu->selectY = c.y;
        for (char m : c.moves)
            menu->stepCursor(m == 'L' ? -1 : m == 'R' ? 1 : 0, m == 'U' ? -1 : m == 'D' ? 1 : 0);
        EXPECT_EQ(menu->selectX, c.endX);
        EXPECT_EQ(menu->selectY, c.endY);
        EXPECT_EQ(menu->cellName(menu->selectX, menu->selectY), c.endName);
    }
}

TEST_F(Navigation, KeysStepTheCursorShowItAndHighlightTheElement) {
    ASSERT_FALSE(menu->selector->visible());
    tap("left");
    release("left");
    tap("down");
    EXPECT_EQ(menu->selectedButton.get(), &el("b3"));
    EXPECT_TRUE(menu->selector->visible());
    EXPECT_TRUE(BaseMenu::selectorEnabled);
    EXPECT_EQ(el("b3").currentFrame(), 2);
    EXPECT_EQ(menu->log.back(), "hover b3"); // the cursor's landing runs the hover callback
    settle();
    EXPECT_NEAR(menu->selector->x(), 400, 0.01);
    EXPECT_NEAR(menu->selector->y(), 260, 0.01);
}

TEST_F(Navigation, AGridCellTheFrameLacksGetsTheCursorStepButNoHighlightAndConfirmRunsNothing) {
    // The cursor steps by the names in the grid, so b9 can be stepped onto though the frame has no
    // such element; selectedButton is then empty.
    menu->buttonArray = {{"b1", "b9"}};
    tap("right");
    EXPECT_EQ(menu->selectX, 1);
    EXPECT_FALSE(menu->selectedButton);
    tap("confirm");
    EXPECT_TRUE(menu->log.empty() || menu->log.back().rfind("action", 0) != 0);
    EXPECT_EQ(sounds(287), 1); // confirm sounds even with nothing to run
}

TEST_F(Navigation, StickValuesOfExactlyHalfDoNothing) {
    const int slot = pad(40);
    ASSERT_EQ(slot, 0);
    // Half has an exact binary form, so this tests the boundary itself: a tilt must exceed 0.5 to
    // count. Later 0.51 does, and the step over b1 ends at column 2.
    for (double v : {0.5, -0.5}) {
        SCOPED_TRACE(v);
        stick(slot, v, 0);
        frames(3);
        stick(slot, 0, v);
        frames(3);
        EXPECT_EQ(menu->selectX, 0);
        EXPECT_EQ(menu->selectY, 0);
        EXPECT_LE(menu->inputCooldown, 0) << "no repeat pause either";
    }
    stick(slot, 0.51, 0);
    frame();
    EXPECT_EQ(menu->selectX, 2);
}

TEST_F(Navigation, AHeldDPadStepsOnceAndAHeldStickEveryTenthFrameAtSixtyAndEveryFifthAtThirty) {
    menu->buttonArray = row(40);
    press("right");
    EXPECT_EQ(stepFrames(60), (std::vector<int>{0}));
    release("right");

    const int slot = pad(41);
    struct Case {
        int rate;
        std::vector<int> frames;
    };
    // Both rates give a step each 1/6 s: 10 frames at 60, 5 frames at 30. Sixty frames thus hold 6
    // steps at 60 and 12 at 30.
    for (const Case& c : {Case{60, {0, 10, 20, 30, 40, 50}}, Case{30, {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55}}}) {
        SCOPED_TRACE(c.rate);
        Options::frameRate = c.rate;
        menu->inputCooldown = 0;
        stick(slot, 1, 0);
        EXPECT_EQ(stepFrames(60), c.frames);
        stick(slot, 0, 0);
    }
}

TEST_F(Navigation, AHeldKeyStepsACounterEveryPointTwoSeconds) {
    menu->transitionTo(BaseMenu::OPTIONS);
    menu->inputCooldown = 0;
    pf::Clip& counter = el("s1");
    menu->widget(counter).fun(counter); // confirm on the counter's cell
    ASSERT_EQ(menu->counting.get(), &counter);
    press("right");
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(menu->counterValue, 3 + 3) << "frames 0, 12 and 24";
    EXPECT_EQ(sounds(290), 3);
    release("right");
    // The last step right came at frame 24 and its pause of 12 frames outlasts the run of 30, so
    // it is cleared. Left then steps on frames 0 and 12 of its 13, taking 6 to 4.
    menu->inputCooldown = 0;
    press("left");
    frames(13);
    EXPECT_EQ(menu->counterValue, 6 - 2);
    EXPECT_EQ(menu->selectX, 0) << "the cursor does not move in counter mode";
}

TEST_F(Navigation, TheSliderTrackTakesOnePointSixSevenSecondsAtThirtyAndAtSixty) {
    for (int rate : {60, 30}) {
        SCOPED_TRACE(rate);
        Options::frameRate = rate;
        menu->transitionTo(BaseMenu::OPTIONS);
        pf::Clip& knob = el("s0");
        // Knob and volume start together at the zero end, so the loop times the whole track.
        knob.setX(menu->widget(knob).oX);
        Options::music = 0;
        menu->widget(knob).fun(knob); // slider mode
        ASSERT_EQ(menu->scrolling.get(), &knob);
        press("right");
        int n = 0;
        while (Options::music < 1.0 && n < 1000) {
            frame();
            ++n;
        }
        release("right");
        // 100 frames at 60 and 50 at 30, which is 0.01 or 0.02 of the volume per frame. The
        // cooldown is not cleared after the switch, so the count also shows that the slider does
        // not sit out the 0.4 s wait.
        EXPECT_EQ(n, rate * 5 / 3) << "1.67 s";
        EXPECT_EQ(Options::music, 1.0);
        EXPECT_GT(sounds(291), 0);
        // Confirm leaves slider mode and the cursor takes the slider cell's shape again.
        tap("confirm");
        EXPECT_FALSE(menu->scrolling);
    }
}

TEST_F(Navigation, AfterASwitchCursorStepsWaitPointFourSecondsAtTheConfiguredRateButConfirmDoesNot) {
    for (int rate : {60, 30}) {
        SCOPED_TRACE(rate);
        Options::frameRate = rate;
        menu->transitionTo(BaseMenu::TITLE);
        menu->selectX = 0;
        menu->selectY = 1;
        menu->moveSelector(true);
        menu->log.clear();
        press("right");
        // The key is held from the first frame, and its step comes when the wait ends: index 23 at
        // 60 (24 frames) and index 11 at 30 (12 frames).
        const auto steps = stepFrames(rate);
        release("right");
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.front() + 1, rate * 2 / 5) << "on the frame that ends 0.4 s";
        // A new switch starts the wait again and puts the cursor back on b1, so confirm is tried
        // while steps would still be held back.
        menu->transitionTo(BaseMenu::TITLE);
        tap("confirm");
        EXPECT_EQ(menu->log.back(), "action b1") << "confirm acts on the first frame";
    }
}

TEST_F(Navigation, TwoControllersInOneFrameRecordTheHigherSlot) {
    const int a = pad(50), b = pad(51);
    ASSERT_EQ(b, a + 1);
    Keys::lastInputFrom = "mouse";
    Keys::binder->setControl(a, pf::Control::ActionDown, 1);
    Keys::binder->setControl(b, pf::Control::ActionDown, 1);
    frame();
    EXPECT_EQ(Keys::lastInputFrom, "gamepad_" + std::to_string(b));
    Keys::binder->setControl(a, pf::Control::ActionDown, 0);
    Keys::binder->setControl(b, pf::Control::ActionDown, 0);
    Keys::binder->setControl(a, pf::Control::RightTrigger, 1); // focus counts too
    frame();
    EXPECT_EQ(Keys::lastInputFrom, "gamepad_" + std::to_string(a));
}

TEST_F(Navigation, SuffixKIgnoresSticksAndAMouseMenuIgnoresKeysButRecordsTheController) {
    const int slot = pad(60);
    menu->gamepadNo = "k";
    stick(slot, -1, 0);
    frames(20);
    EXPECT_EQ(menu->selectX, 0) << "no stick for the keyboard alone";
    stick(slot, 0, 0);
    // A raw key goes through the binder's own bindings, unlike press(), which names an action
    // directly.
    Keys::binder->keyDown(Keys::leftKey);
    frame();
    Keys::binder->keyUp(Keys::leftKey);
    EXPECT_EQ(menu->selectX, 2) << "its arrow keys step";

    menu->gamepadNo = "";
    menu->control = Options::MOUSE;
    menu->inputCooldown = 0;
    tap("right");
    tap("confirm");
    EXPECT_EQ(menu->selectX, 2);
    EXPECT_EQ(sounds(287), 0);
    Keys::binder->setControl(slot, pf::Control::Start, 1);
    frame();
    EXPECT_EQ(Keys::lastInputFrom, "gamepad_" + std::to_string(slot));
}

TEST_F(Navigation, SkipEndsADialogueAndUsesUpThePauseOfTheSameButton) {
    MainMenu main;
    Main::mainMenu = &main;
    bool ended = false;
    Options::startWave = 1;
    main.showDialogue("level1_1A", [&] { ended = true; }, 0);
    ASSERT_TRUE(MainMenu::dialogueOn);
    // handleInputs does nothing outside menu mode, so the mode is set here, after showDialogue has
    // run.
    Main::gameMode = Main::MENU;
    const int slot = pad(70);
    Keys::binder->setControl(slot, pf::Control::Start, 1); // bound to skip, pause and confirm
    menu->selectX = 0;
    menu->selectY = 0;
    frame();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(MainMenu::dialogueOn);
    EXPECT_FALSE(InputActions::active("pause")) << "the play that follows is not paused";
    EXPECT_FALSE(InputActions::active("skip"));
    EXPECT_TRUE(menu->log.empty()) << "the call ended there";
    // main is a local object, so the static pointer to it is cleared before it goes out of scope.
    Main::mainMenu = nullptr;
    MainMenu::dialogueOn = false;
}

TEST_F(Navigation, CancelRunsTheBackButtonAndEndsAdjustModesOrOnlySounds) {
    tap("cancel");
    EXPECT_EQ(sounds(293), 1) << "the title has no back button";
    EXPECT_TRUE(menu->log.empty());
    menu->transitionTo(BaseMenu::OPTIONS);
    pf::Clip& counter = el("s1");
    menu->widget(counter).fun(counter);
    tap("cancel");
    EXPECT_FALSE(menu->counting);
    EXPECT_EQ(menu->log.back(), "action b0");
}

TEST_F(Navigation, NothingHappensOutsideMenuModeOrBeforeTheTitleAnimationEnds) {
    // Each pass breaks one condition: first game mode with the intro done, then menu mode with the
    // intro unfinished.
    for (int k = 0; k < 2; ++k) {
        Main::gameMode = k == 0 ? Main::GAME : Main::MENU;
        Main::introDone = k != 0 ? false : true;
        // An exact match afterwards shows that the cooldown is not even counted down while input
        // is off.
        const double cooldown = menu->inputCooldown = 0.3;
        tap("right");
        tap("confirm");
        EXPECT_EQ(menu->selectX, 0);
        EXPECT_EQ(menu->inputCooldown, cooldown);
        EXPECT_TRUE(Main::soundsPlayed.empty());
    }
}

TEST_F(Navigation, ConfirmHidesThePointerWhenNoPlayerUsesTheMouse) {
    Options::controls = {Options::KEYBOARD, Options::GAMEPAD_0, Options::GAMEPAD_0, Options::GAMEPAD_0};
    tap("confirm");
    EXPECT_EQ(menu->log.back(), "action b1");
    EXPECT_TRUE(pf::SystemPointer::hidden());
    Main::enterFunction(10, 10); // moving the mouse shows it again
    EXPECT_FALSE(pf::SystemPointer::hidden());
}
