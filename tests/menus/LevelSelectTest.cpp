/*
 * Builds a save record by record and checks what the level select screen makes of it: which worlds
 * and slots open, which ranks and scores are drawn, and how the difficulty and wave steppers move.
 * A test writes level records or options first, then enters the screen with go, and reads the
 * outcome from picture frames, texts and button actions. Presses go to the buttons' own actions,
 * and their effect is read both from the shared options and from the picture. Save data, options
 * and the number formatter are static, so each test states the records it depends on before it
 * enters the screen.
 */
#include <string>

#include "menus/MenuPictures.h"
#include "menus/MySelector.h"
#include "menus/ScreenFixture.h"

namespace {
std::string s(int n) { return std::to_string(n); }
} // namespace

class LevelSelectTest : public ScreenFixture {};

TEST_F(LevelSelectTest, FreshSaveOpensOnlyTheFirstWorldAndSlot) {
    go(BaseMenu::LEVEL_SELECT);
    EXPECT_EQ(frameOf("d1"), 1);
    EXPECT_TRUE(hasAction("d1"));
    for (int w = 2; w <= 10; ++w) {
        EXPECT_EQ(frameOf("d" + s(w)), LevelPicture::LOCKED_WORLD) << w;
        EXPECT_FALSE(hasAction("d" + s(w))) << w;
    }
    EXPECT_EQ(frameOf("s1"), 1);
    EXPECT_TRUE(hasAction("s1"));
    for (int i = 2; i <= 7; ++i) {
        EXPECT_EQ(frameOf("s" + s(i)), LevelPicture::LOCKED_LEVEL) << i;
        EXPECT_FALSE(hasAction("s" + s(i))) << i;
    }
    // The r pictures run in two groups: r1 to r10 are the world badges and r11 to r17 the ranks of
    // the seven slots of the chosen world, 17 in all.
    for (int r = 1; r <= 17; ++r) EXPECT_EQ(frameOf("r" + s(r)), LevelData::NO_RANK) << r;
    EXPECT_EQ(frameOf("d20"), LevelData::NO_RANK);
    EXPECT_EQ(text("t5"), "1. 0\n2. 0\n3. 0\n");
    EXPECT_EQ(text("t6"), "---");
    EXPECT_EQ(text("t3"), "1");
    // rfind with position 0 can only match at the very start, so this tests a prefix and leaves
    // the level's name after it free.
    EXPECT_EQ(text("t0").rfind("1 - ", 0), 0u);
    EXPECT_EQ(text("t1").rfind("1 - ", 0), 0u);
    // The cursor starts on the back button; the leaderboards button does nothing on this edition.
    EXPECT_EQ(menu->selectX, 0);
    EXPECT_EQ(menu->selectY, 3);
    EXPECT_FALSE(hasAction("b2"));
}

TEST_F(LevelSelectTest, CompletingSlotFiveOpensTheNextWorld) {
    for (int i = 1; i <= 5; ++i) rank(1, i, LevelData::A_RANK);
    go(BaseMenu::LEVEL_SELECT);
    EXPECT_EQ(frameOf("d2"), 2);
    EXPECT_TRUE(hasAction("d2"));
    EXPECT_EQ(frameOf("d3"), LevelPicture::LOCKED_WORLD);
    // World 1: slots open up to the one after the last completed, so 6 is open and 7 is not.
    EXPECT_EQ(frameOf("s6"), 6);
    EXPECT_EQ(frameOf("s7"), LevelPicture::LOCKED_LEVEL);
    press("d2");
    EXPECT_EQ(Options::startWorld, 2);
    // Slot icons are numbered on through the worlds: world 1 takes frames 1 to 7, so slot 1 of
    // world 2 is frame 8.
    EXPECT_EQ(frameOf("s1"), 8); // world 2's first icon
    EXPECT_EQ(frameOf("s2"), LevelPicture::LOCKED_LEVEL);
    EXPECT_EQ(text("t0").rfind("2 - ", 0), 0u);
}

TEST_F(LevelSelectTest, WorldBadgeIsTheWorstSlotOnceAllSevenAreRanked) {
    struct Case {
        const char* what;
        int slotsRanked;
        int oddRank;
        int expected;
    } cases[] = {
        {"six of seven ranked", 6, LevelData::TRIPLE_STAR_RANK, LevelData::NO_RANK},
        {"all triple stars", 7, LevelData::TRIPLE_STAR_RANK, LevelData::TRIPLE_STAR_RANK},
        {"one F among triple stars", 7, LevelData::F_RANK, LevelData::F_RANK},
    };
    for (const Case& c : cases) {
        // Without the reset a slot ranked in one case would still be ranked in the next, and the
        // badge would no longer depend on that case alone.
        SaveData::reset();
        for (int i = 1; i <= c.slotsRanked; ++i) rank(1, i, LevelData::TRIPLE_STAR_RANK);
        // Slot 4 is overwritten after the loop, so one slot in the middle differs. In the last
        // case six triple stars and one F must give F, while with six slots ranked slot 7 has no
        // rank and keeps the badge empty.
        if (c.slotsRanked == 7) rank(1, 4, c.oddRank);
        go(BaseMenu::LEVEL_SELECT);
        EXPECT_EQ(frameOf("r1"), c.expected) << c.what;
        EXPECT_EQ(frameOf("r2"), LevelData::NO_RANK) << c.what;
    }
}

TEST_F(LevelSelectTest, LockedSlotShowsNoRankWhateverItsRecordHolds) {
    // A rank can exist without completion. Slot 1 is open anyway and shows its B, but because it
    // is not complete slot 2 stays locked.
    rank(1, 1, LevelData::B_RANK, /*complete*/ false);
    rank(1, 3, LevelData::A_RANK); // slot 2 not complete: 3 stays locked
    go(BaseMenu::LEVEL_SELECT);
    EXPECT_EQ(frameOf("r11"), LevelData::B_RANK);
    EXPECT_EQ(frameOf("s2"), LevelPicture::LOCKED_LEVEL);
    EXPECT_EQ(frameOf("s3"), LevelPicture::LOCKED_LEVEL);
    EXPECT_EQ(frameOf("r13"), LevelData::NO_RANK);
}

TEST_F(LevelSelectTest, StartingWaveKeepsOnlyForTheSameSlot) {
    for (int i = 1; i <= 5; ++i) rank(1, i, LevelData::A_RANK);
    Options::startLevel = 2;
    go(BaseMenu::LEVEL_SELECT);
    struct Step {
        const char* press;
        int wave;
    } steps[] = {{"s2", 4}, {"s3", 1}, {"d1", 4}, {"d2", 1}};
    // The wave is put back to 4 before each press, so every step stands alone. Slot 2 is already
    // chosen and keeps 4; slot 3 is new and gives 1; world 1 is already chosen and keeps 4; world
    // 2 is new, gives 1 and moves the choice to its slot 1.
    for (const Step& st : steps) {
        Options::startWave = 4;
        press(st.press);
        EXPECT_EQ(Options::startWave, st.wave) << st.press;
    }
    EXPECT_EQ(Options::startWorld, 2);
    EXPECT_EQ(Options::startLevel, 1);
}

TEST_F(LevelSelectTest, WaveChooserCyclesOnlyOnACompletedLevel) {
    rank(1, 1, LevelData::A_RANK, true, 7);
    go(BaseMenu::LEVEL_SELECT);
    // The record's wave 7 is the top of the cycle. s18 steps up and wraps from 7 to 1; s17 steps
    // down, wrapping from 1 to 7 and then going to 6.
    Options::startWave = 7;
    press("s18");
    EXPECT_EQ(Options::startWave, 1);
    press("s17");
    EXPECT_EQ(Options::startWave, 7);
    EXPECT_EQ(text("t3"), "7");
    press("s17");
    EXPECT_EQ(Options::startWave, 6);

    // Played but not completed: the chooser stays on 1 both ways.
    rank(1, 1, LevelData::A_RANK, false, 7);
    Options::startWave = 1;
    press("s18");
    EXPECT_EQ(Options::startWave, 1);
    press("s17");
    EXPECT_EQ(Options::startWave, 1);
}

TEST_F(LevelSelectTest, WaveChooserDoesNothingOnSurvivalSlots) {
    for (auto [world, slot] : {std::pair{1, 7}, std::pair{10, 6}}) {
        // Completed with wave 9 reached, an ordinary slot would let the chooser move from 3, so a
        // wave that stays at 3 shows that the kind of slot decides.
        rank(world, slot, LevelData::A_RANK, true, 9);
        Options::startWorld = world;
        Options::startLevel = slot;
        Options::startWave = 3;
        go(BaseMenu::LEVEL_SELECT);
        press("s18");
        EXPECT_EQ(Options::startWave, 3) << world << "-" << slot;
        press("s17");
        EXPECT_EQ(Options::startWave, 3) << world << "-" << slot;
    }
}

TEST_F(LevelSelectTest, DifficultyStepsCycleAndChangeTheRanksShown) {
    LevelData& d = SaveData::getLevelData(1, 1);
    // Each difficulty has a rank of its own, while the completion flag belongs to the whole
    // record. That is why slot 2 stays open below while the rank pictures change.
    d.rankNormal = LevelData::A_RANK;
    d.rankHard = LevelData::C_RANK;
    d.rankHell = LevelData::NO_RANK;
    d.waveReached = 10;
    d.complete = true;
    go(BaseMenu::LEVEL_SELECT);
    EXPECT_EQ(frameOf("r11"), LevelData::A_RANK);
    press("s20");
    EXPECT_EQ(Options::difficulty, Options::HARD);
    EXPECT_EQ(frameOf("r11"), LevelData::C_RANK);
    EXPECT_EQ(frameOf("d20"), LevelData::C_RANK);
    EXPECT_EQ(frameOf("s2"), 2); // what is open does not depend on the difficulty
    press("s20");
    EXPECT_EQ(Options::difficulty, Options::HELL);
    EXPECT_EQ(frameOf("r11"), LevelData::NO_RANK);
    press("s20");
    EXPECT_EQ(Options::difficulty, Options::NORMAL);
    // s19 runs the cycle backwards from Normal, so the first step wraps to the hardest setting.
    for (const char* order : {"Heavenly", "Hard", "Normal"}) {
        press("s19");
        EXPECT_EQ(Options::difficulty, order);
    }
}

TEST_F(LevelSelectTest, ScoresShowWhoMadeThemWithGrouping) {
    Main::numberFormatter = NumberFormatter(',');
    LevelData& d = SaveData::getLevelData(1, 1);
    d.highscores = {1234567, 89000, 5};
    // The numbers stored beside the scores are used directly as frames of d31 to d33, in the same
    // order as the scores.
    d.highplayers = {3, 11, 9};
    d.waveReached = 10;
    go(BaseMenu::LEVEL_SELECT);
    EXPECT_EQ(text("t5"), "1. 1,234,567\n2. 89,000\n3. 5\n");
    EXPECT_EQ(frameOf("d31"), 3);
    EXPECT_EQ(frameOf("d32"), 11);
    EXPECT_EQ(frameOf("d33"), 9);
}

TEST_F(LevelSelectTest, HighlightsFollowTheChoices) {
    for (int i = 1; i <= 5; ++i) rank(1, i, LevelData::A_RANK);
    go(BaseMenu::LEVEL_SELECT);
    press("s3");
    pf::Clip& slot = el("s3");
    auto* box2 = dynamic_cast<HighlightBox*>(menu->selector2.get());
    ASSERT_NE(box2, nullptr);
    EXPECT_FLOAT_EQ(box2->x(), slot.x());
    // The slot box follows the size of its icon with 10 added to the width, while the world box
    // further down has a fixed width of 84.
    EXPECT_FLOAT_EQ(box2->boxWidth(), slot.width() + 10);
    press("d2");
    auto* box3 = dynamic_cast<HighlightBox*>(menu->selector3.get());
    ASSERT_NE(box3, nullptr);
    EXPECT_FLOAT_EQ(box3->x(), el("d2").x());
    EXPECT_FLOAT_EQ(box3->boxWidth(), 84);
    // The box lies at the place of the button it marks, so it must not take pointer hits itself.
    EXPECT_FALSE(box3->touchable());
}

TEST_F(LevelSelectTest, BackLeadsToTheHubAndEveryEntryRunsTheSurvivalSweep) {
    // Slot 7 of all ten worlds and slot 6 of world 10 get a huge score. Writing them unlocks
    // nothing; the achievement is only granted when the screen is entered.
    for (int w = 1; w <= 10; ++w) SaveData::getLevelData(w, 7).highscores = {1e9, 0, 0};
    SaveData::getLevelData(10, 6).highscores = {1e9, 0, 0};
    EXPECT_FALSE(Achievements::survivalScore.unlocked);
    go(BaseMenu::LEVEL_SELECT);
    EXPECT_TRUE(Achievements::survivalScore.unlocked);
    press("b1");
    EXPECT_EQ(menu->currentScreen, BaseMenu::HUB);
}
