// The options screen, the delete screen and its confirmation, and the score multiplier text.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "menus/MenuWidgets.h"
#include "menus/ScreenFixture.h"
#include "mobile/VerifyTool.h"
#include "platform/storage/Files.h"
#include "platform/system/StageRate.h"

namespace {

// Reads the save file back from disk and parses it, so a test sees what was really written and not
// the settings in memory. The result is empty when the file cannot be read, which after
// forgetStore() means that nothing has been saved since. Text that is not JSON makes parse throw
// and fails the test.
std::optional<nlohmann::json> stored() {
    const auto text = pf::readWholeFile(pf::LocalStore::get(SaveData::STORE_NAME).file());
    if (!text) return std::nullopt;
    return nlohmann::json::parse(*text);
}

} // namespace

// Base for the tests of the option controls and, through DeleteScreen, of the deletions. The
// settings, unlocks, medals and the mobile switch are static and outlive a test, so whatever a
// test changes here has to be put back in TearDown.
class OptionsScreen : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        SaveData::init();
        VerifyTool::MobileMode = true;
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        Unlockables::reset();
        Achievements::reset();
        VerifyTool::MobileMode = true;
    }
    static int sounds(int id) { return int(std::count(Main::soundsPlayed.begin(), Main::soundsPlayed.end(), id)); }
    // The cast is unchecked: the name must belong to a MenuTick, here the "c" elements. The "d"
    // elements are the buttons that get pressed.
    bool tickOn(const std::string& name) { return static_cast<MenuTick&>(el(name)).isOn(); }
    bool radio(const std::string& name) { return static_cast<MenuTick&>(el(name)).isRadio(); }
    // Closes the open stores before their directory goes, so that the next save has to create the
    // file again. The error code overload keeps remove_all from throwing, and its result is
    // deliberately not looked at.
    void forgetStore() {
        pf::LocalStore::closeAll();
        std::error_code ignored;
        std::filesystem::remove_all(storeDir, ignored);
    }
};

TEST_F(OptionsScreen, EntrySetsEveryControlFromTheSettingsAndPlacesTheCursorOnBack) {
    // The settings are changed before go(), because entering the screen is what copies them into
    // the controls. Each value picked here shows up in one of the checks below.
    Options::foeSounds = false;
    Options::showScore = true;
    Options::difficulty = Options::HARD;
    Options::sound = 0.25;
    go(BaseMenu::OPTIONS);
    EXPECT_TRUE(tickOn("c1"));
    EXPECT_FALSE(tickOn("c2"));
    EXPECT_TRUE(tickOn("c21"));
    EXPECT_FALSE(radio("c21"));
    // Radio rows: one entry on, each drawn as a ring.
    EXPECT_FALSE(tickOn("c5"));
    EXPECT_TRUE(tickOn("c6"));
    EXPECT_FALSE(tickOn("c7"));
    EXPECT_TRUE(tickOn("c11"));
    EXPECT_FALSE(tickOn("c8"));
    for (const char* r : {"c5", "c6", "c7", "c8", "c11"}) EXPECT_TRUE(radio(r)) << r;
    EXPECT_EQ(text("t2"), "25%");
    EXPECT_EQ(text("t3"), "40%");
    // The knob stands at its left end oX plus the value's share of the track: a sound of 0.25 puts
    // it a quarter of SLIDER_LENGTH to the right.
    EXPECT_EQ(el("s2").x(), BaseMenu::widget(el("s2")).oX + 0.25f * BaseMenu::SLIDER_LENGTH);
    EXPECT_EQ(menu->selectedButton.get(), &el("b1"));
    EXPECT_EQ(menu->backButton, "b1");
    // Entering writes the store once.
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->at("foeSounds"), false);
}

TEST_F(OptionsScreen, SlidersShowTheirValueCutToAWholePercent) {
    go(BaseMenu::OPTIONS);
    const std::pair<const char*, const char*> sliders[] = {{"s1", "t1"}, {"s2", "t2"}, {"s3", "t3"}, {"s4", "t4"}};
    for (const auto& [knob, label] : sliders) {
        pf::Clip& k = el(knob);
        // The knob's widget carries the name of its setting, and Options::setting turns that name
        // into a pointer to the variable. The get<double*> throws if the setting is not a double.
        const std::string setting = BaseMenu::widget(k).val;
        k.setX(BaseMenu::widget(k).mX + 30); // past the right end
        // slide2 derives the value from the knob's position and has to cap it: 30 beyond the right
        // end still gives exactly 1.0.
        menu->slide2(k);
        EXPECT_EQ(std::get<double*>(*Options::setting(setting))[0], 1.0) << knob;
        EXPECT_EQ(text(label), "100%") << knob;
        *std::get<double*>(*Options::setting(setting)) = 0.999;
        // The other direction, from setting to control. 0.999 is cut to 99%, where rounding would
        // show 100%, while the knob keeps the exact value: 0.999 of a 150 long track is 149.85.
        menu->updateOptions();
        EXPECT_EQ(text(label), "99%") << knob;
        EXPECT_NEAR(k.x(), BaseMenu::widget(k).oX + 149.85f, 0.01) << knob;
    }
}

TEST_F(OptionsScreen, ATickWritesTheStoreAtOnceAndAPauseVolumeChangeDoesNot) {
    go(BaseMenu::OPTIONS);
    press("d1");
    EXPECT_FALSE(Options::playerSounds);
    EXPECT_FALSE(tickOn("c1"));
    EXPECT_EQ(stored()->at("playerSounds"), false);
    // On this screen too the button gives player one the mouse.
    press("d23");
    EXPECT_EQ(Options::controls[0], Options::MOUSE);
    // One press changes two things that must agree: the moveSpeed used in play and the doubleSpeed
    // flag that is saved.
    press("d22");
    EXPECT_EQ(Options::moveSpeed, 2);
    EXPECT_EQ(stored()->at("doubleSpeed"), true);

    // A slider move on the options screen is stored with the frame it happens in.
    el("s1").setX(BaseMenu::widget(el("s1")).oX + 75);
    // 75 along the 150 long track is 0.5. This value stays in the file and is the reference for
    // the pause check below.
    menu->slide2(el("s1"));
    EXPECT_DOUBLE_EQ(stored()->at("music").get<double>(), 0.5);

    // The same slider on the pause screen: 15 of 150 gives 0.1 in memory and on the label, while
    // the file must still hold the 0.5 from before.
    go(BaseMenu::PAUSE);
    el("s1").setX(BaseMenu::widget(el("s1")).oX + 15);
    menu->slide2(el("s1"));
    EXPECT_DOUBLE_EQ(Options::music, 0.1);
    EXPECT_EQ(text("t1"), "10%");
    EXPECT_DOUBLE_EQ(stored()->at("music").get<double>(), 0.5);
}

TEST_F(OptionsScreen, ThirtyFramesTakesEffectAtOnceAndTheChosenEntryChangesNothing) {
    go(BaseMenu::OPTIONS);
    ASSERT_EQ(pf::StageRate::get(), 60);
    press("d8");
    EXPECT_EQ(Options::frameRate, 30);
    EXPECT_EQ(pf::StageRate::get(), 30);
    EXPECT_TRUE(tickOn("c8"));
    EXPECT_FALSE(tickOn("c11"));
    EXPECT_EQ(stored()->at("frameRate"), 30);
    // Again on the chosen entries: no write at all.
    forgetStore();
    // With the file gone, a write of any kind would bring it back, so an empty stored() proves
    // that pressing a chosen radio entry saves nothing. The press on "d7" then shows that a real
    // change does write.
    press("d8");
    press("d5");
    EXPECT_FALSE(stored());
    press("d7");
    EXPECT_EQ(Options::difficulty, Options::HELL);
    EXPECT_TRUE(tickOn("c7"));
    EXPECT_FALSE(tickOn("c5"));
    EXPECT_EQ(stored()->at("difficulty"), Options::HELL);
}

// Back has no fixed target: the screen has to remember where it was entered from, so both origins
// are tried on the same menu.
TEST_F(OptionsScreen, BackReturnsToTheTitleOrTheHubWhicheverWasLeft) {
    for (int from : {BaseMenu::TITLE, BaseMenu::HUB}) {
        go(from);
        go(BaseMenu::OPTIONS);
        press("b1");
        EXPECT_EQ(menu->currentScreen, from);
    }
}

TEST_F(OptionsScreen, MobileModeHidesFullScreenAndItsNotesAndLetsTransferFillTheirCells) {
    for (bool mobile : {true, false}) {
        VerifyTool::MobileMode = mobile;
        go(BaseMenu::OPTIONS);
        for (const char* name : {"d19", "d50", "d51", "d52"}) EXPECT_EQ(menu->element(name)->visible(), !mobile) << name;
        // In mobile mode the cells of the hidden full screen button are taken over by "d25", so
        // the cursor cannot land on something invisible. The grid keeps its 16 rows either way.
        EXPECT_EQ(menu->cellName(0, 13), mobile ? "d25" : "d19");
        EXPECT_EQ(menu->cellName(0, 14), mobile ? "d25" : "d19");
        EXPECT_EQ(menu->buttonArray.size(), 16u);
        // The left-hand layout is pointer only.
        for (const auto& row : menu->buttonArray)
            for (const auto& cell : row) EXPECT_NE(cell, "d30");
    }
    // The loop ended in desktop mode. The button works when pressed directly although no grid cell
    // leads to it.
    press("d30");
    EXPECT_TRUE(Options::leftControl);
}

// Gives every kind of saved data a value that differs from its default, so each deletion can be
// checked both for what it clears and for what it must leave alone.
class DeleteScreen : public OptionsScreen {
protected:
    void SetUp() override {
        OptionsScreen::SetUp();
        SaveData::money = 5000;
        Unlockables::zelvia.unlocked = true;
        Unlockables::heartDrops.unlocked = Unlockables::moreMagnet.unlocked = true;
        Options::heartDrops = Options::moreMagnet = true;
        Options::player[0] = 1;
        rank(2, 3, 7);
        Achievements::MEDALS[0].unlocked = true;
        Achievements::totalKills = 321;
        SaveData::totalTime = 999;
        // The start position is moved off 1 in all three parts, which lets the progress test tell
        // a part that is reset from one that is kept.
        Options::startWorld = 2;
        Options::startLevel = 4;
        Options::startWave = 4;
    }
    // From the options screen: the deletion button, then the delete screen's button.
    void choose(const char* deletion, const char* button) {
        // A failed ASSERT here leaves only this helper; the calling test goes on with its own
        // checks.
        go(BaseMenu::OPTIONS);
        press(deletion);
        ASSERT_EQ(menu->currentScreen, BaseMenu::DELETE);
        press(button);
    }
};

TEST_F(DeleteScreen, EachDeletionShowsItsWarningAndCancelDeletesNothing) {
    const std::pair<const char*, int> kinds[] = {{"d9", 1}, {"d10", 2}, {"d18", 3}};
    for (const auto& [button, warning] : kinds) {
        choose(button, "b1");
        // deleteType counts from 0 and the warning's frames from 1: "d18" is type 2 and shows
        // frame 3.
        EXPECT_EQ(menu->deleteType, warning - 1);
        EXPECT_EQ(menu->currentScreen, BaseMenu::OPTIONS) << button;
    }
    // The loop has cancelled every time, so the screen is opened once more and left open to look
    // at the warning and the cursor, which starts on cancel.
    go(BaseMenu::OPTIONS);
    press("d18");
    EXPECT_EQ(frameOf("s1"), 3);
    EXPECT_EQ(menu->selectedButton.get(), &el("b1"));
    EXPECT_EQ(SaveData::money, 5000);
    EXPECT_TRUE(Unlockables::zelvia.unlocked);
    EXPECT_TRUE(Options::heartDrops);
    EXPECT_EQ(SaveData::getLevelData(2, 3).rankNormal, 7);
    EXPECT_TRUE(Achievements::MEDALS[0].unlocked);
    EXPECT_EQ(Achievements::totalKills, 321);
    // Sound 109 goes with a carried out deletion; the items test expects it exactly once.
    EXPECT_EQ(sounds(109), 0);
}

TEST_F(DeleteScreen, DeletingItemsKeepsOnlyTheFreeRowsAndLeavesRecordsAndMedals) {
    choose("d10", "b2");
    EXPECT_EQ(SaveData::money, 0);
    // Rows that cost nothing are the starting set and must stay unlocked, or no character would be
    // left to choose.
    for (const UnlockRow& row : Unlockables::PLAYERS) EXPECT_EQ(row.unlocked, row.cost == 0) << row.id;
    EXPECT_FALSE(Unlockables::heartDrops.unlocked);
    // Locking the item is not enough: its switch in the options must go off too, and the chosen
    // character falls back to index 0.
    EXPECT_FALSE(Options::heartDrops);
    EXPECT_FALSE(Options::moreMagnet);
    EXPECT_EQ(Options::player[0], 0);
    EXPECT_EQ(SaveData::getLevelData(2, 3).rankNormal, 7);
    EXPECT_TRUE(Achievements::MEDALS[0].unlocked);
    EXPECT_EQ(sounds(109), 1);
    EXPECT_EQ(menu->currentScreen, BaseMenu::DELETED);
    // Saved as part of the deletion itself, before the player leaves the confirmation.
    EXPECT_EQ(stored()->at("money"), 0);
    press("b1");
    EXPECT_EQ(menu->currentScreen, BaseMenu::OPTIONS);
}

TEST_F(DeleteScreen, DeletingProgressKeepsTheStartWave) {
    choose("d9", "b2");
    // Compared with a fresh LevelData, so the check follows the default rank if that ever changes.
    EXPECT_EQ(SaveData::getLevelData(2, 3).rankNormal, LevelData().rankNormal);
    EXPECT_FALSE(SaveData::getLevelData(2, 3).complete);
    EXPECT_EQ(Options::startWorld, 1);
    EXPECT_EQ(Options::startLevel, 1);
    EXPECT_EQ(Options::startWave, 4);
    EXPECT_EQ(SaveData::money, 5000);
    EXPECT_TRUE(Achievements::MEDALS[0].unlocked);
}

TEST_F(DeleteScreen, DeletingMedalsZeroesPlayTimeAndTheSavedCounters) {
    choose("d18", "b2");
    EXPECT_EQ(SaveData::totalTime, 0);
    for (const auto& medal : Achievements::MEDALS) EXPECT_FALSE(medal.unlocked) << medal.id;
    // Goes through varsToSave, so a counter added to that list is covered without touching this
    // test.
    for (const char* name : Achievements::varsToSave) EXPECT_EQ(*Achievements::counter(name), 0) << name;
    EXPECT_EQ(stored()->at("totalKills"), 0);
    EXPECT_EQ(SaveData::money, 5000);
    EXPECT_EQ(SaveData::getLevelData(2, 3).rankNormal, 7);
}

TEST(ScoreModifier, TwoDecimalsOfTheSumOfTheRowsSwitchedOn) {
    struct Case {
        std::vector<const char*> on;
        const char* text;
    };
    // The sum starts at 1 and each row adds its own share, which may be negative. The two attack
    // rows together take off 0.15 and give 0.85; invincibility alone takes off 9.99 and gives
    // -8.99, so the result is not held at zero.
    const Case cases[] = {{{}, "x 1.00"},
                          {{"moreDrops", "increaseSpeed5"}, "x 0.95"},
                          {{"invincibility"}, "x -8.99"},
                          {{"increaseAttack5", "increaseAttack10"}, "x 0.85"},
                          {{"noClearScreen", "increaseSpeed15", "decreaseAttack15"}, "x 1.60"}};
    for (const Case& c : cases) {
        // Clears the flags of the case before, which would otherwise add to this sum.
        Options::reset();
        for (const char* id : c.on) *Options::flag(id) = true;
        EXPECT_EQ(MainMenu::countScoreModifier(), c.text);
    }
    Options::reset();
}
