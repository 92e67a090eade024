// The dialogue screen in a running level: what it shows, how it ends, and what the memory skips.
#include "menus/InLevelFixture.h"

#include "menus/MySelector.h"
#include "platform/display/TextField.h"

namespace {

Dialogue::Scene joined(std::initializer_list<const Dialogue::Scene*> parts) {
    Dialogue::Scene all;
    for (const auto* s : parts) all.insert(all.end(), s->begin(), s->end());
    return all;
}

std::string shownText() {
    auto* t0 = Main::mainMenu->elementAs<pf::TextField>("t0");
    return t0 ? t0->text() : "<no t0>";
}

} // namespace

TEST_F(InLevelTest, OneOneWithTheSubWeaponHabitShowsItsTipTheFirstTipThenTheLines) {
    VerifyTool::MobileMode = false;
    Options::controls[0] = Options::KEYBOARD;
    Dialogue::subbflag = 12;
    Dialogue::focusflag = 10;
    start();
    ASSERT_TRUE(MainMenu::dialogueOn);
    EXPECT_EQ(screen(), BaseMenu::DIALOGUE);
    EXPECT_EQ(Main::gameMode, Main::MENU);
    EXPECT_EQ(Dialogue::subbflag, 0);
    EXPECT_EQ(Dialogue::focusflag, 10);
    const auto expected = joined({&Dialogue::noobtip_sub(), &Dialogue::TIPS()[0], &Dialogue::scene("level1_1A")});
    EXPECT_EQ(menu().currentDialogue, expected);
    EXPECT_EQ(menu().dialogueLength, int(expected.size()));
    // The first line is up, in the language's column; its portrait at value + 1.
    EXPECT_EQ(shownText(), Dialogue::rowAt(expected, 0)[0]);
    EXPECT_EQ(menu().clipElement("r0")->currentFrame(), Dialogue::portraitAt(expected, 0) + 1);
    EXPECT_EQ(menu().clipElement("b2")->currentFrame(), 3); // keyboard controls picture
    EXPECT_EQ(menu().dialogueIndex, 2);

    // The advance button steps through every line, then the level starts with its banner.
    const std::size_t lines = Dialogue::lineCount(expected);
    for (std::size_t i = 1; i < lines; ++i) {
        BaseMenu::widget(*menu().clipElement("b0")).fun(*menu().clipElement("b0"));
        EXPECT_EQ(shownText(), Dialogue::rowAt(expected, i)[0]) << "line " << i;
    }
    EXPECT_EQ(captions("LevelStart"), 0);
    BaseMenu::widget(*menu().clipElement("b0")).fun(*menu().clipElement("b0"));
    EXPECT_FALSE(MainMenu::dialogueOn);
    EXPECT_EQ(captions("LevelStart"), 1);
    EXPECT_EQ(screen(), BaseMenu::GAMEPLAY);
    EXPECT_EQ(Main::gameMode, Main::GAME);
}

TEST_F(InLevelTest, ControlsPictureByPlayerOnesControlAndNeverInMobileMode) {
    struct Case {
        bool mobile;
        std::string control;
        int frame;
    };
    for (const Case& c : {Case{false, Options::MOUSE, 2}, Case{false, Options::KEYBOARD, 3},
                          Case{false, "gamepad_0", 4}, Case{true, Options::KEYBOARD, 1}}) {
        VerifyTool::MobileMode = c.mobile;
        Options::controls[0] = c.control;
        menu().dialoguePlaylist = {false, false};
        menu().showDialogue("level1_1A", [] {}, 0);
        EXPECT_EQ(menu().clipElement("b2")->currentFrame(), c.frame) << c.control << " mobile " << c.mobile;
        menu().endDialogue();
    }
}

TEST_F(InLevelTest, SkipOnTheThirdOfEightLinesRunsTheCompletionAtOnce) {
    Options::startWorld = 3; // no tips before world 3
    Options::startLevel = 2;
    Dialogue::Scene eight;
    for (int i = 0; i < 8; ++i) eight.insert(eight.end(), Dialogue::scene("level1_1A").begin(), Dialogue::scene("level1_1A").begin() + 2);
    int completions = 0;
    menu().showDialogue("level3_2A", [&] { ++completions; }, 0);
    menu().currentDialogue = eight; // eight lines, whatever the scene's length
    menu().dialogueLength = int(eight.size());
    menu().dialogueIndex = 6;       // the third line is up
    Main::gameMode = Main::MENU;
    step(60); // past the switch cool-down
    InputActions::press("skip");
    InputActions::press("pause"); // Ctrl and a pad's start: the pause must not act on it
    step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(MainMenu::dialogueOn);
    EXPECT_FALSE(InputActions::active("pause"));
}

TEST_F(InLevelTest, RunFromALaterWaveHasNoScenesAndNoBannerAndTheResultsFollowAtOnce) {
    Options::startWave = 4;
    start();
    EXPECT_FALSE(MainMenu::dialogueOn);
    EXPECT_EQ(captions("LevelStart"), 0);
    int completions = 0;
    menu().showDialogue("level1_1B", [&] { ++completions; }, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(MainMenu::dialogueOn);
}

TEST_F(InLevelTest, EmptyClosingSceneGoesStraightToTheResults) {
    Options::startWorld = 7;
    Options::startLevel = 4;
    ASSERT_TRUE(Dialogue::hasScene("level7_4B"));
    ASSERT_TRUE(Dialogue::scene("level7_4B").empty());
    start();
    passDialogue();
    menu().showDialogue("level7_4B", [] { Game::level->endLevelText(); }, 1);
    EXPECT_FALSE(MainMenu::dialogueOn);
    EXPECT_EQ(screen(), BaseMenu::END);
}

TEST_F(InLevelTest, RetryShowsNeitherSceneAgainAndNextLevelShowsItsOwn) {
    Options::startWorld = 2;
    Options::startLevel = 3;
    start();
    ASSERT_TRUE(MainMenu::dialogueOn);
    passDialogue();
    menu().showDialogue("level2_3B", [] { Game::level->endLevelText(); }, 1);
    ASSERT_TRUE(MainMenu::dialogueOn);
    passDialogue();
    ASSERT_EQ(screen(), BaseMenu::END);

    const int banners = captions("LevelStart");
    menu().restartGame(); // retry
    EXPECT_FALSE(MainMenu::dialogueOn);
    EXPECT_EQ(captions("LevelStart"), banners + 1); // the banner at once
    EXPECT_EQ(screen(), BaseMenu::GAMEPLAY);
    int completions = 0;
    menu().showDialogue("level2_3B", [&] { ++completions; }, 1);
    EXPECT_EQ(completions, 1);

    menu().transitionTo(BaseMenu::END);
    menu().nextLevel();
    EXPECT_EQ(Options::startLevel, 4);
    EXPECT_TRUE(MainMenu::dialogueOn);
    EXPECT_EQ(menu().dialogueScene(), "level2_4A");
}

// The keys show the cursor on the dialogue's button; once the level plays it is gone, however the scene
// ended.
TEST_F(InLevelTest, TheCursorShownOnTheDialogueIsHiddenWhenPlayBegins) {
    for (const char* end : {"skip", "confirm"}) {
        SCOPED_TRACE(end);
        BaseMenu::selectorEnabled = true;
        menu().dialoguePlaylist = {}; // the second start is a fresh one, not a retry
        start();
        ASSERT_EQ(screen(), BaseMenu::DIALOGUE);
        ASSERT_TRUE(menu().selector->visible());
        if (std::string(end) == "skip")
            tap("skip");
        else
            for (int line = 0; line < 50 && MainMenu::dialogueOn; ++line) tap("confirm"), step();
        EXPECT_FALSE(MainMenu::dialogueOn);
        EXPECT_EQ(screen(), BaseMenu::GAMEPLAY);
        EXPECT_FALSE(menu().selector->visible());
    }
}
