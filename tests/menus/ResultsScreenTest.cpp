// The results screen: the final score, the record, the tally lines, the buttons and the level choice.
#include "menus/InLevelFixture.h"

#include "platform/display/TextField.h"
#include "text/ChineseText.h"
#include "text/Strings.h"

// The order is played(), then the run's figures, then results(), because entering END computes the
// score and writes the record. The lines of text are complete only after their counting has run or
// skipCounting() was called.
class ResultsTest : public InLevelTest {
protected:
    // A level played to its end; the test sets the run's figures, then the results open.
    void played(int world = 1, int slot = 1) {
        Options::startWorld = world;
        Options::startLevel = slot;
        start();
        passDialogue();
    }
    void results() {
        // Cleared before the transition, so the counts cover the results screen alone, including
        // sounds made while it opens.
        Main::soundsPlayed.clear();
        menu().transitionTo(BaseMenu::END);
    }
    std::string text(const char* name) {
        auto* t = menu().elementAs<pf::TextField>(name);
        return t ? t->text() : "<none>";
    }
    // Looks the record up by the current choice on every call. After exitGame2() or nextLevel()
    // has moved the choice, it refers to another level.
    LevelData& record() { return SaveData::getLevelData(Options::startWorld, Options::startLevel); }
    int sounds(int id) { return int(std::count(Main::soundsPlayed.begin(), Main::soundsPlayed.end(), id)); }
    static bool startsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }
};

// First row: 1000 + 500 + 200 = 1700, times 2 and 0.85 gives 2890. Second row: 1 + 0.15 is stored
// slightly below 1.15, so 3000 times it falls just short of 3450 and is cut to 3449. Last row:
// 6000 times -0.2 is negative and becomes 0.
TEST_F(ResultsTest, FinalScoreIsTheDoubleProductCutTowardZeroAndNeverBelowZero) {
    struct Case {
        int foes, coins, time, bullets, multiplier;
        double cheat;
        int expected;
    } cases[] = {
        {1000, 500, 0, 200, 2, 0.85, 2890},
        {3000, 0, 0, 0, 1, 1 + 15 / 100.0, 3449},
        {3000, 0, 0, 0, 1, 0, 0},
        {3000, 0, 0, 0, 2, 1 - 120 / 100.0, 0},
    };
    played();
    for (const Case& c : cases) {
        // Each round needs an empty record. Otherwise the third row would find the 3449 of the
        // second in the first place, where 0 is expected.
        record() = LevelData{};
        Game::foesScore = c.foes, Game::coinsScore = c.coins, Game::timeScore = c.time, Game::bulletScore = c.bullets;
        Game::multiplier = c.multiplier;
        Game::cheatMultiplier = c.cheat;
        Game::paused = false;
        results();
        EXPECT_EQ(Game::finalScore, c.expected) << c.cheat;
        EXPECT_EQ(menu().highscore, c.expected > 0);
        EXPECT_EQ(record().highscores[0], c.expected); // 0 never enters a fresh top three
        menu().skipCounting();
        if (c.expected == 0) {
            EXPECT_EQ(text("t12"), Strings::upperCase(Strings::get(Strings::highscore())) + ": 0");
        }
    }
}

// The multiplier is cut to hundredths, so tiny differences show: 1 + 0.15 lies just below 1.15 and
// gives 114 hundredths, while 1 + 0.05 + 0.10 lies just above and gives 115. A multiplier of
// exactly 1 leaves the line empty.
TEST_F(ResultsTest, CheatMultiplierShowsInHundredthsCutSoItsSumOrderMatters) {
    struct Case {
        double cheat;
        std::string shown;
    } cases[] = {{1 + 15 / 100.0, "x1.14 "}, {1 + 5 / 100.0 + 10 / 100.0, "x1.15 "}, {1, ""}, {0.5, "x0.5 "}};
    played();
    for (const Case& c : cases) {
        Game::cheatMultiplier = c.cheat;
        Game::paused = false;
        results();
        menu().skipCounting();
        // Every string starts with an empty prefix, so the second half is what makes the
        // multiplier of 1 demand an empty line. The trailing space in the other rows marks the end
        // of the number, so "x0.50" would not pass for "x0.5 ".
        EXPECT_TRUE(startsWith(text("t15"), c.shown) && (c.shown.empty() == text("t15").empty()))
            << c.cheat << ": " << text("t15");
    }
}

TEST_F(ResultsTest, ScoreEqualToTheBestIsNotNewAndNoFoesShowZeroPercent) {
    played();
    record().highscores = {2000, 100, 0};
    Game::foesScore = 2000;
    // With no foes there is nothing to divide by, and the line has to read 0%.
    Game::foesMax = 0;
    results();
    EXPECT_FALSE(menu().highscore);
    EXPECT_EQ(record().highscores[0], 2000);
    // The equal score still enters the list, below the old one: 2000, 100, 0 becomes 2000, 2000,
    // 100.
    EXPECT_EQ(record().highscores[1], 2000);
    menu().skipCounting();
    EXPECT_TRUE(text("t1").ends_with(" 0 - 0%")) << text("t1");
    EXPECT_EQ(text("t2"), "+2,000" + std::string(ChineseText::pts));
}

TEST_F(ResultsTest, FailedWaveLevelGetsFAndOnlyRetryAndHubMovedAcross) {
    played();
    // Has to be set before results(), which decides the rank and completion on entry.
    MainMenu::levelComplete = false;
    results();
    // Read while the lines are still counting, because the buttons move by 170 only when the
    // counting ends.
    const float b1 = menu().element("b1")->x(), b2 = menu().element("b2")->x(), b4 = menu().element("b4")->x();
    EXPECT_EQ(menu().rank, LevelData::F_RANK);
    EXPECT_FALSE(menu().newLevelComplete);
    EXPECT_EQ(record().rankNormal, LevelData::F_RANK);
    EXPECT_FALSE(record().complete);
    menu().skipCounting();
    EXPECT_FALSE(menu().countingUp());
    EXPECT_EQ(menu().buttonArray, (std::vector<std::vector<std::string>>{{"b1", "b2"}}));
    EXPECT_FLOAT_EQ(menu().element("b1")->x(), b1 + 170);
    EXPECT_FLOAT_EQ(menu().element("b2")->x(), b2 + 170);
    // b4 moves along with the buttons although buttonArray, which lists the choices for keys, does
    // not contain it.
    EXPECT_FLOAT_EQ(menu().element("b4")->x(), b4 + 170);
    EXPECT_FALSE(menu().element("b3")->visible());
    EXPECT_FALSE(menu().element("b0")->visible());
}

TEST_F(ResultsTest, FirstCompletionMovesTheHubChoiceOnAndNextLevelStartsItWithItsScene) {
    played(2, 3);
    results();
    EXPECT_TRUE(menu().newLevelComplete);
    EXPECT_TRUE(record().complete);
    menu().skipCounting();
    EXPECT_EQ(menu().buttonArray, (std::vector<std::vector<std::string>>{{"b1", "b2", "b3"}}));
    // Columns count from 0, so 2 puts the cursor on b3, the next-level button.
    EXPECT_EQ(menu().selectX, 2);
    menu().exitGame2();
    EXPECT_EQ(screen(), BaseMenu::HUB);
    EXPECT_EQ(Options::startWorld, 2);
    // Only the first completion moves the choice, here from slot 3 to 4.
    EXPECT_EQ(Options::startLevel, 4);

    // A second completion leaves the choice where it is.
    played(2, 3);
    results();
    EXPECT_FALSE(menu().newLevelComplete);
    menu().exitGame2();
    EXPECT_EQ(Options::startLevel, 3);
}

// Slot 5 is the last in the order of a world, so 1-5 leads to 2-1. After 10-5 nothing follows: the
// choice stays and the same level opens with its dialogue. Slot 6 stands outside the order and
// returns to the hub.
TEST_F(ResultsTest, NextLevelFollowsTheOrderAndStopsAtTheLastAndAtSlotSix) {
    struct Case {
        int world, slot, nextWorld, nextSlot;
        int screen;
    } cases[] = {
        {1, 4, 1, 5, BaseMenu::DIALOGUE},
        {1, 5, 2, 1, BaseMenu::DIALOGUE},
        {10, 5, 10, 5, BaseMenu::DIALOGUE},
        {3, 6, 3, 6, BaseMenu::HUB},
    };
    for (const Case& c : cases) {
        played(c.world, c.slot);
        results();
        menu().skipCounting();
        menu().nextLevel();
        EXPECT_EQ(Options::startWorld, c.nextWorld) << c.world << "-" << c.slot;
        EXPECT_EQ(Options::startLevel, c.nextSlot) << c.world << "-" << c.slot;
        EXPECT_EQ(screen(), c.screen) << c.world << "-" << c.slot;
        // A dialogue opened by nextLevel() is finished here, so the next round does not start its
        // level in the middle of one.
        if (MainMenu::dialogueOn) passDialogue();
    }
}

TEST_F(ResultsTest, SurvivalEndsCompleteWithoutANextButton) {
    played(1, 7);
    ASSERT_TRUE(Options::survivalMode);
    results();
    EXPECT_TRUE(record().complete);
    menu().skipCounting();
    EXPECT_EQ(menu().buttonArray, (std::vector<std::vector<std::string>>{{"b1", "b2"}}));
    EXPECT_FALSE(menu().element("b3")->visible());
    menu().exitGame2();
    // The choice stays on slot 7 even though the run counts as complete, unlike an ordinary level,
    // where a first completion moves it on.
    EXPECT_EQ(Options::startLevel, 7);
}

TEST_F(ResultsTest, AtThirtyALineCountsThirtyFramesAndHoldsThirty) {
    Options::frameRate = 30;
    played();
    Game::foesScore = 600;
    Game::foesKilled = 30;
    Game::foesMax = 60;
    results();
    // One frame short of the full count: 29 ticks and no end sound yet. The thirtieth frame brings
    // the last tick and the end sound together, and 30 foes of 60 make the 50%.
    step(29);
    EXPECT_EQ(sounds(291), 29);
    EXPECT_EQ(sounds(292), 0);
    step();
    EXPECT_EQ(sounds(292), 1);
    EXPECT_TRUE(text("t1").ends_with(" 30 - 50%")) << text("t1");
    step(30); // held: no ticks, still line 0
    EXPECT_EQ(sounds(291), 30);
    EXPECT_EQ(menu().t, 1);
}

TEST_F(ResultsTest, TimeLineTicksEveryCountingFrameEvenWithoutATimeScore) {
    played();
    Game::timeScore = 0;
    results();
    step(120); // lines 0 and 1: nothing scored, no ticks
    EXPECT_EQ(sounds(291), 0);
    step(60);
    EXPECT_EQ(sounds(291), 60);
    // The time line ticks and yet ends with sound 3, the one for a line without a score; 292 is
    // for lines that scored.
    EXPECT_EQ(sounds(3), 3); // each of the three lines ended with nothing
    // Five lines of 60 frames remain, as a line that scored nothing is not held afterwards; one
    // further frame ends the counting.
    step(5 * 60 + 1);
    EXPECT_FALSE(menu().countingUp());
    EXPECT_EQ(menu().buttonArray.size(), 1u);
}

TEST_F(ResultsTest, MedalsAreGrantedInTheChecksOrder) {
    played();
    Game::grazeCount = 1500;   // graze100, graze1000
    Game::foesScore = 1000000; // score1
    results();
    ASSERT_GE(Achievements::achievementsToDisplay.size(), 3u);
    std::vector<std::string> ids;
    for (const Medal* m : Achievements::achievementsToDisplay) ids.push_back(m->id);
    // A medal that was not granted gives ids.size(), which is below nothing in the list. The chain
    // of comparisons ending in the check against the size therefore proves that all three are
    // present, as well as their order.
    const auto at = [&](const std::string& id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    EXPECT_LT(at("graze100"), at("graze1000"));
    EXPECT_LT(at("graze1000"), at("score1"));
    EXPECT_LT(at("score1"), std::ptrdiff_t(ids.size()));
    EXPECT_TRUE(Achievements::graze100.unlocked && Achievements::graze1000.unlocked && Achievements::score1.unlocked);
}

// While the lines count up, the skip area lies over the whole screen: a press where a button will show
// skips the counting and does not leave; once the buttons are up, the same press is the button's.
TEST_F(ResultsTest, APressOnAButtonNotYetShownSkipsTheCountingInsteadOfLeaving) {
    played();
    results();
    step(90);
    ASSERT_TRUE(menu().countingUp());
    pf::DisplayObject* hub = menu().element("b2");
    ASSERT_NE(hub, nullptr);
    const pf::Rect b = hub->getBounds(nullptr);
    // The point is worked out once and used for both presses, so the only difference between them
    // is whether the counting is still running.
    const float x = b.x + b.width / 2, y = b.y + b.height / 2;
    pf::Stage& stage = Main::renderer->stage();
    stage.pointerDown(x, y);
    stage.pointerUp(x, y);
    EXPECT_EQ(screen(), BaseMenu::END);
    EXPECT_FALSE(menu().countingUp());
    EXPECT_FALSE(text("t14").empty()); // every line is up
    step(2);
    stage.pointerDown(x, y);
    stage.pointerUp(x, y);
    EXPECT_EQ(screen(), BaseMenu::HUB);
}
