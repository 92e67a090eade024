/*
 * Exercises the hub screen of the main menu through the real menu code. Nearly every test writes
 * static state in Options, SaveData or MainMenu, enters the hub with go(), and then reads elements
 * by name for visibility, text or frame. The settings are written before go(), and a test that
 * changes one enters the screen again before it checks the result. Navigation tests press buttons
 * and look at the current screen and the cursor cell, and the last test enters the controls screen
 * instead.
 */
#include <string>

#include "menus/MenuPictures.h"
#include "menus/ScreenFixture.h"
#include "platform/display/Quad.h"
#include "platform/storage/LocalStore.h"
#include "text/Strings.h"

class HubTest : public ScreenFixture {
protected:
    bool shown(const std::string& bubble) { return el(bubble).visible(); }
    // An element that is not a MenuBubble gives empty text, so a wrong element type shows up as a
    // failed comparison.
    std::string bubbleText(const std::string& bubble) {
        auto* b = dynamic_cast<MenuBubble*>(&el(bubble));
        return b ? b->text().text() : "";
    }
    // Needs a screen whose r3 is a PartyPanel, so call it after entering the hub.
    PartyPanel& panel() { return *dynamic_cast<PartyPanel*>(&el("r3")); }
};

TEST_F(HubTest, WaveBubbleShowsOnlyForALaterStartingWave) {
    struct Case {
        int wave;
        bool shown;
    } cases[] = {{1, false}, {4, true}};
    for (const Case& c : cases) {
        Options::startWave = c.wave;
        go(BaseMenu::HUB);
        EXPECT_EQ(shown("d7"), c.shown) << c.wave;
        const std::string t = bubbleText("d7");
        // The caption is checked for the hidden case too: with wave 1 the bubble is invisible, yet
        // its text still ends in 1.
        EXPECT_EQ(t, Strings::get(Strings::waveBubble()) + " " + std::to_string(c.wave));
    }
}

TEST_F(HubTest, WeaponsWinOverCostumesInTheOneBubble) {
    MainMenu::newCostumeFlag = true;
    go(BaseMenu::HUB);
    EXPECT_TRUE(shown("d4"));
    EXPECT_EQ(bubbleText("d4"), Strings::get(Strings::costumeBubble()));
    // The costume flag is still set here, so on the second entry both flags compete for d4 and the
    // weapon text has to win.
    MainMenu::newWeaponFlag = true;
    go(BaseMenu::HUB);
    EXPECT_TRUE(shown("d4"));
    EXPECT_EQ(bubbleText("d4"), Strings::get(Strings::weaponBubble()));
    for (const char* other : {"d1", "d2", "d3", "d5", "d6", "d7"}) EXPECT_FALSE(shown(other)) << other;
}

TEST_F(HubTest, CheatAndHandicapBubblesFollowTheSettings) {
    *Options::flag(Unlockables::CHEATS.front().id) = true;
    // Only a cheat is on at this entry, so d2 staying hidden shows that the two bubbles follow
    // separate settings.
    go(BaseMenu::HUB);
    EXPECT_TRUE(shown("d1"));
    EXPECT_FALSE(shown("d2"));
    *Options::flag(Unlockables::HANDICAPS.front().id) = true;
    go(BaseMenu::HUB);
    EXPECT_TRUE(shown("d2"));
}

TEST_F(HubTest, ShowsTheChosenLevelWithItsRank) {
    Options::startWorld = 2;
    Options::startLevel = 3;
    LevelData& d = SaveData::getLevelData(2, 3);
    d.rankNormal = LevelData::B_RANK; // never played: the rank fields do not count
    go(BaseMenu::HUB);
    // r1's frame number is the rank constant itself. It stays on NO_RANK although rankNormal is
    // set, until waveReached becomes 4 below.
    EXPECT_EQ(frameOf("r1"), LevelData::NO_RANK);
    EXPECT_EQ(frameOf("r2"), 10);
    // The title is world, dash, level and a space, then the level's name from the text row
    // level2_3.
    EXPECT_EQ(text("t1"), "2-3 " + Strings::at(*Strings::find("level2_3")));
    d.waveReached = 4;
    go(BaseMenu::HUB);
    EXPECT_EQ(frameOf("r1"), LevelData::B_RANK);
}

TEST_F(HubTest, PartyPanelFillsItsPlacesWithTheEnabledSlotsInOrder) {
    // Slots 0 and 2 are on, so they must land in places s1 and s2. Their skins 1 and 3 differ, as
    // do their characters 0 and 2: a panel that simply took slots 0 and 1 would show skin 1 in the
    // second place and fail.
    Options::players = 2;
    Options::playerEnabled = {true, false, true, false};
    Options::player = {0, 1, 2, 3};
    Options::playerSkin = {1, 1, 3, 1};
    Options::controls = {Options::KEYBOARD, Options::MOUSE, Options::GAMEPAD_0, Options::MOUSE};
    go(BaseMenu::HUB);
    PartyPanel& p = panel();
    EXPECT_EQ(p.currentFrame(), 2);
    auto* first = p.elementAs<MenuPortrait>("s1");
    auto* second = p.elementAs<MenuPortrait>("s2");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->currentFrame(), 1);
    EXPECT_EQ(second->currentFrame(), 3);
    // The usual portrait, or one of the two rare alternates of the same character.
    auto portraitOf = [](int character, int frame) {
        // Frames are one above the icon number in the table, so an icon of 5 would show on frame
        // 6.
        const UnlockRow& row = Unlockables::PLAYERS[size_t(character)];
        return frame == row.icon + 1 || frame == row.iconalt + 1 || frame == row.iconalt2 + 1;
    };
    EXPECT_TRUE(portraitOf(0, first->head().currentFrame())) << first->head().currentFrame();
    EXPECT_TRUE(portraitOf(2, second->head().currentFrame())) << second->head().currentFrame();
    // The keyboard of slot 0 gives frame 2 and the gamepad of slot 2 gives frame 3. This clip has
    // its own numbering: the picture on the controls screen shows the keyboard on frame 3.
    EXPECT_EQ(p.elementAs<pf::Clip>("c1")->currentFrame(), 2);
    EXPECT_EQ(p.elementAs<pf::Clip>("c2")->currentFrame(), 3);
    // With two slots enabled the third place has nobody to show.
    EXPECT_FALSE(p.element("s3")->visible());
}

TEST_F(HubTest, PortraitsAreMostlyTheUsualOne) {
    // Over many entries with one seed: about one in ten shows an alternate, never another character.
    int usual = 0;
    const UnlockRow& row = Unlockables::PLAYERS[0];
    for (int i = 0; i < 400; ++i) {
        go(BaseMenu::HUB);
        // The panel is looked up again after each entry, because the portrait is drawn anew every
        // time the hub opens.
        const int frame = panel().elementAs<MenuPortrait>("s1")->head().currentFrame();
        ASSERT_TRUE(frame == row.icon + 1 || frame == row.iconalt + 1 || frame == row.iconalt2 + 1) << frame;
        usual += frame == row.icon + 1;
    }
    // One alternate in ten means about 360 usual portraits out of 400. The lower bound leaves room
    // for chance, and the upper one demands at least one alternate.
    EXPECT_GT(usual, 320);
    EXPECT_LT(usual, 400);
}

TEST_F(HubTest, TextsOfPlayerCountAndFunds) {
    // The separator is fixed here so that 12345 must come out as 12,345.
    Main::numberFormatter = NumberFormatter(',');
    SaveData::money = 12345;
    go(BaseMenu::HUB);
    EXPECT_EQ(text("t2"), ""); // mobile mode
    EXPECT_EQ(text("t3"), Strings::at(Strings::funds()) + ": £12,345");
}

TEST_F(HubTest, EveryEntrySavesAndForgetsDialoguesAndTweens) {
    pf::Quad target(1, 1);
    // A live tween is registered by its handle, so the empty list checked after go() shows that
    // the entry dropped it.
    Main::tweens.push_back(Main::menuJuggler->tween(target, 1).to("alpha", 0).handle());
    Options::startWorld = 1;
    Options::startLevel = 4;
    Options::difficulty = Options::HARD;
    go(BaseMenu::HUB);
    EXPECT_TRUE(Main::tweens.empty());
    // The store holds the choices made behind the hub.
    Options::reset();
    // The reset wiped the choices in memory, so level 4 and HARD can only come back from what the
    // hub entry saved.
    SaveData::loadData();
    EXPECT_EQ(Options::startLevel, 4);
    EXPECT_EQ(Options::difficulty, Options::HARD);

    // An opening scene shown once plays again after the next hub entry.
    Options::startWave = 1;
    int played = 0;
    menu->showDialogue("level1_1A", [&] { ++played; }, 0);
    EXPECT_TRUE(MainMenu::dialogueOn);
    menu->endDialogue();
    menu->showDialogue("level1_1A", [&] { ++played; }, 0);
    EXPECT_FALSE(MainMenu::dialogueOn); // already shown: straight to the callback
    // Runs the hub's setup directly, without a screen change, to show that this step is what
    // clears the record of dialogues already shown.
    menu->initHubMenu();
    menu->showDialogue("level1_1A", [&] { ++played; }, 0);
    EXPECT_TRUE(MainMenu::dialogueOn);
}

TEST_F(HubTest, ButtonsLeadToTheirScreensAndReturnsLandOnTheButtonThatLeft) {
    // x and y are the button's cell in the hub grid, which is where the cursor must be again after
    // coming back.
    struct Case {
        const char* button;
        int x, y;
        int screen;
    } cases[] = {
        {"b6", 0, 0, BaseMenu::LEVEL_SELECT}, {"b7", 1, 0, BaseMenu::PLAYER_SELECT_2}, {"b8", 3, 0, BaseMenu::SHOP},
        {"b2", 0, 1, BaseMenu::OPTIONS},      {"b3", 1, 1, BaseMenu::CHEATS},         {"b4", 2, 1, BaseMenu::HANDICAPS},
        {"b5", 3, 1, BaseMenu::MEDALS},       {"b9", 0, 2, BaseMenu::TITLE},
    };
    for (const Case& c : cases) {
        go(BaseMenu::HUB);
        // The cursor is put on the button's cell by hand, since press() is given only the name and
        // the return is judged by this cell.
        menu->selectX = c.x;
        menu->selectY = c.y;
        // A screen not in this build yet: its button does nothing rather than leave an empty frame.
        if (!menu->screenReady(c.screen)) {
            EXPECT_FALSE(hasAction(c.button)) << c.button;
            continue;
        }
        press(c.button);
        EXPECT_EQ(menu->currentScreen, c.screen) << c.button;
        go(BaseMenu::HUB);
        EXPECT_EQ(menu->selectX, c.x) << c.button;
        EXPECT_EQ(menu->selectY, c.y) << c.button;
    }
    // With three players the same button b7 opens PLAYER_SELECT, where the table above expects
    // PLAYER_SELECT_2.
    Options::players = 3;
    go(BaseMenu::HUB);
    press("b7");
    EXPECT_EQ(menu->currentScreen, BaseMenu::PLAYER_SELECT);
}

TEST_F(HubTest, FirstEntryPutsTheCursorOnPlay) {
    go(BaseMenu::HUB);
    // Cell (1, 2) shares the bottom row with b9 at (0, 2), the button that leads back to the
    // title.
    EXPECT_EQ(menu->selectX, 1);
    EXPECT_EQ(menu->selectY, 2);
    EXPECT_EQ(menu->backButton, "b9");
}

TEST_F(HubTest, ControlsPictureFollowsPlayerOnesControl) {
    // The picture depends on the kind of control: gamepad_5 stands for a pad with a number other
    // than 0 and still gives frame 4.
    struct Case {
        std::string control;
        int frame;
    } cases[] = {{Options::MOUSE, 2}, {Options::KEYBOARD, 3}, {"gamepad_5", 4}};
    for (const Case& c : cases) {
        Options::controls[0] = c.control;
        go(BaseMenu::CONTROLS);
        EXPECT_EQ(frameOf("b2"), c.frame) << c.control;
    }
    press("b1");
    EXPECT_EQ(menu->currentScreen, BaseMenu::PLAYER_SELECT_2);
}
