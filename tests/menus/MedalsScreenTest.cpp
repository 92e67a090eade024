// The medals screen reads every medal, earned or not, and the credits offer only what the edition allows.
#include "menus/ScreenFixture.h"
#include "progression/MedalClips.h"
#include "mobile/VerifyTool.h"
#include "progression/Links.h"
#include "text/Strings.h"

namespace {

// Adds readers for the medal panel and ways to hover over an icon or move the cursor to a cell, on
// top of the common screen fixture.
class MedalsScreen : public ScreenFixture {
protected:
    // Some tests turn mobile mode off. It is static, so it goes back to true here, the value the
    // other tests start from.
    void TearDown() override {
        Achievements::reset();
        VerifyTool::MobileMode = true;
        ScreenFixture::TearDown();
    }
    pf::Clip& panel() { return el("s1"); }
    // A missing field gives a marker text instead of a null access, so a comparison fails with a
    // readable message. For badges, 0 plays the same part.
    std::string panelText(const char* name) {
        auto* t = panel().elementAs<pf::TextField>(name);
        return t ? t->text() : "<none>";
    }
    int badge(const char* name) {
        auto* b = panel().elementAs<pf::Clip>(name);
        return b ? b->currentFrame() : 0;
    }
    void cursorTo(int x, int y) {
        BaseMenu::selectorEnabled = true;
        menu->showSelector();
        menu->selectX = x;
        menu->selectY = y;
        menu->moveSelector(true);
    }
    // fun2 is the action for the pointer coming over an icon and fills the panel; fun3, used
    // further down, is the one for leaving and hides it.
    void hover(const std::string& name) { BaseMenu::widget(el(name)).fun2(el(name)); }
};

} // namespace

TEST_F(MedalsScreen, WithNothingEarnedEveryIconIsLockedAndStillShowsItsWholePanel) {
    go(BaseMenu::MEDALS);
    for (int i = 1; i <= 75; ++i) {
        ASSERT_EQ(frameOf("d" + std::to_string(i)), MyMedals::LOCKED) << i;
        // The 75 icons stand in five rows of 15, spaced 52 pixels both ways. For icon 17 the
        // column is 16 % 15 = 1 and the row 16 / 15 = 1, which gives x 62 and y 132.
        EXPECT_EQ(el("d" + std::to_string(i)).x(), 10 + 52 * ((i - 1) % 15)) << i;
        EXPECT_EQ(el("d" + std::to_string(i)).y(), 80 + 52 * ((i - 1) / 15)) << i;
    }
    EXPECT_FALSE(panel().visible());

    struct Case {
        const char* id;
        int difficulty, cheats;
    };
    const Case cases[] = {{"brodinM", 1, 1}, {"drytumbixM", 2, 1}, {"noDamage1", 2, 2}, {"noScore", 1, 1}};
    for (const Case& c : cases) {
        const Medal& medal = Achievements::medal(c.id);
        // The lookup returns a reference into the table, so subtracting the table's start gives
        // the medal's index. Icon names count from 1 in table order, hence the + 1 below. A lookup
        // that returned a copy would break this.
        const size_t index = size_t(&medal - Achievements::MEDALS.data());
        hover("d" + std::to_string(index + 1));
        EXPECT_TRUE(panel().visible()) << c.id;
        EXPECT_EQ(panelText("t1"), Strings::get(medal.id)) << c.id;
        EXPECT_EQ(panelText("t2"), Strings::get(medal.id + "Desc")) << c.id;
        EXPECT_FALSE(panelText("t2").empty()) << c.id;
        EXPECT_EQ(panelText("t3"), "£" + Main::numberFormatter.format(medal.prize)) << c.id;
        EXPECT_EQ(badge("d1"), c.difficulty) << c.id;
        EXPECT_EQ(badge("d2"), c.cheats) << c.id;
    }
    // A Heavenly medal, if the table has one, takes the third badge.
    for (size_t i = 0; i < Achievements::MEDALS.size(); ++i)
        if (Achievements::MEDALS[i].difficulty == Options::HELL) {
            hover("d" + std::to_string(i + 1));
            EXPECT_EQ(badge("d1"), 3);
        }
    BaseMenu::widget(el("d5")).fun3(el("d5"));
    EXPECT_FALSE(panel().visible());
}

TEST_F(MedalsScreen, EarnedMedalsShowTheirOwnIcon) {
    Achievements::medal("star").unlocked = true;
    Achievements::medal("world3M").unlocked = true;
    go(BaseMenu::MEDALS);
    for (size_t i = 0; i < Achievements::MEDALS.size(); ++i) {
        const Medal& m = Achievements::MEDALS[i];
        // Frame 1 is the locked picture, so each unearned medal must be on it and only the earned
        // ones use their own icon number.
        EXPECT_EQ(frameOf("d" + std::to_string(i + 1)), m.unlocked ? m.icon : 1) << m.id;
    }
    EXPECT_NE(frameOf("d13"), 1); // star is the thirteenth
}

TEST_F(MedalsScreen, TotalsShowPlayTimeKillsAndBestScores) {
    struct Case {
        double seconds;
        const char* shown;
    };
    // Hours are neither padded nor limited to two digits, and part seconds are cut. 3725 seconds
    // are 1 hour, 2 minutes and 5 seconds.
    const Case cases[] = {{0, "0:00:00"}, {59, "0:00:59"}, {59.9, "0:00:59"}, {3725, "1:02:05"}, {36000, "10:00:00"},
                          {360000, "100:00:00"}};
    for (const Case& c : cases) {
        SaveData::totalTime = c.seconds;
        // Going by way of the title makes the medals screen be entered afresh, so that it reads
        // the new total.
        go(BaseMenu::TITLE);
        go(BaseMenu::MEDALS);
        EXPECT_EQ(text("t0"), c.shown) << c.seconds;
    }
    Achievements::totalKills = 12345;
    SaveData::getLevelData(2, 3).highscores[0] = 1000;
    SaveData::getLevelData(9, 7).highscores[0] = 234;
    go(BaseMenu::TITLE);
    go(BaseMenu::MEDALS);
    EXPECT_EQ(text("t1"), Main::numberFormatter.format(12345));
    // The third total adds the top scores of the levels: 1000 + 234 = 1234.
    EXPECT_EQ(text("t2"), Main::numberFormatter.format(1234));
    EXPECT_EQ(MainMenu::leadingZero(7), "07");
    EXPECT_EQ(MainMenu::leadingZero(10), "10");
}

TEST_F(MedalsScreen, TheCursorStartsOnBackAndTheBottomRowSplitsBetweenBackAndLeaderboards) {
    go(BaseMenu::MEDALS);
    EXPECT_EQ(menu->backButton, "b1");
    EXPECT_EQ(menu->cellName(menu->selectX, menu->selectY), "b1");
    // Fifteen columns of icons meet two buttons in the row below. Stepping down from columns 0 to
    // 9 lands on back, and from 10 to 14 on the leaderboards button.
    for (int col = 0; col < 15; ++col) {
        menu->selectX = col;
        menu->selectY = 4;
        menu->stepCursor(0, 1);
        EXPECT_EQ(menu->cellName(menu->selectX, menu->selectY), col < 10 ? "b1" : "b2") << col;
    }
    // Onto back the panel goes; onto the leaderboards button it stays as it was.
    cursorTo(14, 4);
    EXPECT_TRUE(panel().visible());
    const std::string shown = panelText("t1");
    cursorTo(14, 5);
    EXPECT_TRUE(panel().visible());
    EXPECT_EQ(panelText("t1"), shown);
    cursorTo(0, 5);
    EXPECT_FALSE(panel().visible());
    // In mobile mode the leaderboards button does nothing; elsewhere it opens them.
    EXPECT_FALSE(hasAction("b2"));
    VerifyTool::MobileMode = false;
    // The button gets its action when the screen is entered, so a change of mode takes effect only
    // after leaving and coming back.
    go(BaseMenu::TITLE);
    go(BaseMenu::MEDALS);
    press("b2");
    EXPECT_EQ(menu->currentFrame(), BaseMenu::LEADERBOARDS);
}

TEST_F(MedalsScreen, HideMedalsRemovesEveryIcon) {
    go(BaseMenu::MEDALS);
    menu->hideMedals();
    // The icons must be gone from the screen's elements, not merely invisible, so a lookup by name
    // has to give null.
    for (int i = 1; i <= 75; ++i) EXPECT_EQ(menu->element("d" + std::to_string(i)), nullptr) << i;
    EXPECT_FALSE(panel().visible());
}

TEST_F(MedalsScreen, TitleButtonsOpenMedalsCreditsAndGalleryAndBackReturns) {
    struct Case {
        const char* button;
        int screen;
        const char* back;
    };
    const Case cases[] = {{"b4", BaseMenu::MEDALS, "b1"}, {"b5", BaseMenu::CREDITS, "b1"}, {"b3", BaseMenu::GALLERY, "b1"}};
    for (const Case& c : cases) {
        go(BaseMenu::TITLE);
        press(c.button);
        EXPECT_EQ(menu->currentFrame(), c.screen) << c.button;
        press(c.back);
        EXPECT_EQ(menu->currentFrame(), BaseMenu::TITLE) << c.button;
    }
    // From the hub the medals return to the hub.
    go(BaseMenu::HUB);
    press("b5");
    EXPECT_EQ(menu->currentFrame(), BaseMenu::MEDALS);
    press("b1");
    EXPECT_EQ(menu->currentFrame(), BaseMenu::HUB);
}

TEST_F(MedalsScreen, CreditsOfferOnlyBackInMobileModeAndTheLinksElsewhere) {
    go(BaseMenu::TITLE);
    go(BaseMenu::CREDITS);
    EXPECT_EQ(menu->buttonArray, (std::vector<std::vector<std::string>>{{"b1"}}));
    for (const char* link : {"b2", "b3", "b4", "b5", "b6"}) {
        EXPECT_FALSE(el(link).visible()) << link;
        EXPECT_FALSE(hasAction(link)) << link;
    }

    VerifyTool::MobileMode = false;
    std::vector<std::string> opened;
    // Replaces the launching of a program, so no browser opens during the test. The last argument
    // is the address to open, and returning true reports success.
    Links::spawn = [&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    };
    Links::vespinGames = "https://example.org/games";
    Links::quorlSoundtrack = "https://example.org/music";
    go(BaseMenu::TITLE);
    go(BaseMenu::CREDITS);
    // The links are now visible and can be pressed, yet the cursor grid still holds only back:
    // they are for the pointer.
    EXPECT_EQ(menu->buttonArray, (std::vector<std::vector<std::string>>{{"b1"}}));
    for (const char* link : {"b2", "b3", "b4", "b5", "b6"}) EXPECT_TRUE(el(link).visible()) << link;
    press("b2");
    press("b6");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0].find("example.org/games"), std::string::npos);
    EXPECT_NE(opened[1].find("example.org/music"), std::string::npos);
    // The lambda refers to a local vector and must not stay set after this test; the two addresses
    // are static as well and are emptied with it.
    Links::spawn = nullptr;
    Links::vespinGames.clear();
    Links::quorlSoundtrack.clear();
    press("b1");
    EXPECT_EQ(menu->currentFrame(), BaseMenu::TITLE);
}
