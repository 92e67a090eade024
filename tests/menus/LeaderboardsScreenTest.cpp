// The leaderboards step through every level board and the total board, cycle three scopes, and show no
// scores in this edition.
#include "menus/ScreenFixture.h"
#include "menus/MenuPictures.h"
#include "text/Strings.h"

namespace {

class LeaderboardsScreen : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Set after the base setup; the captions expected below, such as Top Scores, are the
        // English ones.
        Options::language = 1;
    }
    // The start level decides which board opens. Going through the title first makes this a fresh
    // entry even when the leaderboards are already showing, as in the second call of a test.
    void openOn(int world, int slot) {
        Options::startWorld = world;
        Options::startLevel = slot;
        go(BaseMenu::TITLE);
        go(BaseMenu::LEADERBOARDS);
    }
    // Joins the caption, the frame of d11 and the name, so each board gives a different string and
    // can be counted in a set.
    std::string board() { return text("t1") + " #" + std::to_string(frameOf("d11")) + " " + text("t6"); }
};

} // namespace

TEST_F(LeaderboardsScreen, BoardsRunThroughEveryLevelThenTheTotalAndWrap) {
    // Level boards use frames 1 to 70, seven to a world, so 10-7 is 9 * 7 + 7 = 70. The total
    // board breaks the series with frame 75.
    const std::string total = "Total HiScore #75 Torvasse 2";
    const std::string first = "Level 1-1 #1 " + Strings::at(Strings::rowOrEmpty("level1_1"));
    const std::string last = "Level 10-7 #70 " + Strings::at(Strings::rowOrEmpty("level10_7"));

    openOn(10, 7);
    EXPECT_EQ(board(), last);
    menu->increaseLeaderboard();
    EXPECT_EQ(board(), total);
    menu->increaseLeaderboard();
    EXPECT_EQ(board(), first);

    openOn(1, 1);
    menu->decreaseLeaderboard();
    EXPECT_EQ(board(), total);
    menu->decreaseLeaderboard();
    EXPECT_EQ(board(), last);

    // A whole round each way visits all 71 boards once, and every one shows empty rows.
    for (bool on : {true, false}) {
        openOn(4, 3);
        std::set<std::string> seen;
        // 70 level boards and the total make 71 steps for a round. Each board is recorded after
        // its step, so the starting one, 4-3, is counted last.
        for (int i = 0; i < 71; ++i) {
            on ? menu->increaseLeaderboard() : menu->decreaseLeaderboard();
            seen.insert(board());
            for (const char* row : {"t3", "t4", "t5"}) ASSERT_EQ(text(row), "---") << board();
            for (int n = 1; n <= 8; ++n) {
                ASSERT_EQ(frameOf("d" + std::to_string(n)), 1);
                ASSERT_EQ(frameOf("r" + std::to_string(n)), 1);
            }
        }
        // 71 different boards in 71 steps means none was skipped or shown twice.
        EXPECT_EQ(seen.size(), 71u);
        EXPECT_EQ(menu->leaderWorld, 4);
        EXPECT_EQ(menu->leaderLevel, 3);
    }
}

TEST_F(LeaderboardsScreen, ScopesCycleThreeLabelsAndNeverTheFourth) {
    openOn(2, 2);
    EXPECT_EQ(text("t2"), "Top Scores");
    EXPECT_EQ(Main::leaderboardAction, "getTop");
    // The fourth step repeats the first label, which shows the wrap after three scopes.
    const char* on[] = {"Similar Scores", "Friends' Scores", "Top Scores", "Similar Scores"};
    for (const char* label : on) {
        menu->increaseScope();
        EXPECT_EQ(text("t2"), label);
        EXPECT_NE(Main::leaderboardAction, "getUserFriends");
    }
    // The steps above ended on scope 1, so this returns to the first scope, and one step back must
    // wrap to the third label.
    menu->scoreScope = 0;
    const char* back[] = {"Friends' Scores", "Similar Scores", "Top Scores"};
    for (const char* label : back) {
        menu->decreaseScope();
        EXPECT_EQ(text("t2"), label);
        EXPECT_NE(Main::leaderboardAction, "getUserFriends");
    }
}

TEST_F(LeaderboardsScreen, TheGridAndBackFollowTheScreenLeftLast) {
    openOn(1, 1);
    // b1 fills both cells of the lower row, so moving down from either counter reaches it.
    EXPECT_EQ(menu->buttonArray, (std::vector<std::vector<std::string>>{{"s1", "s2"}, {"b1", "b1"}}));
    EXPECT_EQ(menu->cellName(menu->selectX, menu->selectY), "b1");
    // The back button has no fixed target: it must return to whichever of these two screens was
    // left last.
    for (int from : {BaseMenu::LEVEL_SELECT, BaseMenu::MEDALS}) {
        go(from);
        go(BaseMenu::LEADERBOARDS);
        press("b1");
        EXPECT_EQ(menu->currentFrame(), from);
    }
    // Counters and arrows step the same way.
    openOn(1, 1);
    // Calls the counter's own right handler, then undoes the step with the arrow s10; s13 and the
    // left handler of s2 do the same for the scope.
    BaseMenu::widget(el("s1")).rightF(el("s1"));
    EXPECT_EQ(menu->leaderLevel, 2);
    press("s10");
    EXPECT_EQ(menu->leaderLevel, 1);
    press("s13");
    EXPECT_EQ(menu->scoreScope, 1);
    BaseMenu::widget(el("s2")).leftF(el("s2"));
    EXPECT_EQ(menu->scoreScope, 0);
}

TEST_F(LeaderboardsScreen, ClearingRowsOffTheScreenTouchesNothing) {
    go(BaseMenu::TITLE);
    // The title screen has none of the score rows, so this call must manage without them and leave
    // the current frame alone.
    menu->getScores(); // not on the leaderboards: only the scope is recorded
    EXPECT_EQ(Main::leaderboardAction, "getTop");
    EXPECT_EQ(menu->currentFrame(), BaseMenu::TITLE);
}
