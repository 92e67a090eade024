// The cheats and handicaps screens: revealed and unrevealed rows, the exclusions between the two tables,
// the multiplier line, the information box and the save on every change.
#include <nlohmann/json.hpp>

#include "menus/InfoBoxes.h"
#include "menus/MenuWidgets.h"
#include "menus/ScreenFixture.h"
#include "platform/storage/Files.h"
#include "text/Strings.h"

class CheatsScreen : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        SaveData::init();
        // With every row revealed, each one has a working button and a test can toggle any id.
        // This must come before a cheats or handicaps screen is entered, as the rows are built on
        // entry.
        for (auto* table : {&Unlockables::CHEATS, &Unlockables::HANDICAPS})
            for (auto& row : *table) row.unlocked = true;
        go(BaseMenu::HUB);
    }
    // The unlocked flags and the new-item flags are static, so without these resets one test's
    // rows would carry over into the next.
    void TearDown() override {
        ScreenFixture::TearDown();
        Unlockables::reset();
        MainMenu::reset();
    }
    // Row position of an id on its screen.
    static int rowOf(const std::vector<UnlockRow>& table, const std::string& id) {
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i].id == id) return int(i);
        ADD_FAILURE() << id;
        return 0;
    }
    void toggle(const std::vector<UnlockRow>& table, const std::string& id) {
        press("d" + std::to_string(rowOf(table, id)));
    }
    // The id must belong to the table whose screen is up: both screens use the same c names, so
    // the wrong table would read another row's tick without an error.
    bool tickOn(const std::vector<UnlockRow>& table, const std::string& id) {
        return static_cast<MenuTick&>(el("c" + std::to_string(rowOf(table, id)))).isOn();
    }
    std::string box(const char* name) { return static_cast<InfoText&>(el(name)).box().text(); }
    // Reads the file on disk and not the options in memory, so it proves that a save took place.
    // Without a file it returns a null value, on which at() throws and fails the test.
    nlohmann::json stored() {
        const auto text = pf::readWholeFile(pf::LocalStore::get(SaveData::STORE_NAME).file());
        return text ? nlohmann::json::parse(*text) : nlohmann::json();
    }
    // The cursor shown, as keys and pads move it.
    void cursorTo(int x, int y) {
        BaseMenu::selectorEnabled = true;
        menu->showSelector();
        menu->selectX = x;
        menu->selectY = y;
        menu->moveSelector(true);
    }
    const std::vector<UnlockRow>& cheats = Unlockables::CHEATS;
    const std::vector<UnlockRow>& handicaps = Unlockables::HANDICAPS;
};

TEST_F(CheatsScreen, RowsFillColumnsOfSevenAndOfSixAndTheCursorStartsOnBack) {
    go(BaseMenu::CHEATS);
    // The twenty cheats stand in columns d0 to d6, d7 to d13 and d14 to d19, with equal gaps
    // between the columns.
    EXPECT_EQ(el("d14").x() - el("d7").x(), el("d7").x() - el("d0").x());
    EXPECT_EQ(el("d0").x(), el("d6").x());
    EXPECT_LT(el("d6").x(), el("d7").x());
    EXPECT_EQ(el("d7").y(), el("d0").y());
    EXPECT_EQ(el("d19").x(), el("d14").x());
    // Seven rows of cheats and one for the back button. The third column has only six entries, so
    // the seventh row repeats its last one, d19, and the cursor always finds a button there.
    EXPECT_EQ(menu->buttonArray.size(), 8u);
    EXPECT_EQ(menu->buttonArray[6], std::vector<std::string>({"d6", "d13", "d19"}));
    EXPECT_EQ(menu->selectedButton.get(), &el("b1"));
    EXPECT_EQ(box("s0"), Unlockables::get(cheats[0]).name);
    go(BaseMenu::HANDICAPS);
    EXPECT_EQ(el("d6").y(), el("d0").y());
    EXPECT_LT(el("d5").x(), el("d6").x());
    EXPECT_EQ(menu->buttonArray.size(), 7u);
    // Each handicap takes two cells across, so the second column starts at x = 2. It ends at d9,
    // which fills the lower rows beside d5.
    EXPECT_EQ(menu->buttonArray[5], std::vector<std::string>({"d5", "d5", "d9", "d9"}));
    EXPECT_EQ(menu->selectedButton.get(), &el("b1"));
    press("b1");
    EXPECT_EQ(menu->currentScreen, BaseMenu::HUB);
}

TEST_F(CheatsScreen, TheScreenInUseWinsTheExclusions) {
    // The handicap is set directly, as if left on earlier; switching on a heart cheat must then
    // clear it in the other table.
    Options::oneHP = true;
    go(BaseMenu::CHEATS);
    toggle(cheats, "extraHeart1");
    EXPECT_TRUE(Options::extraHeart1);
    EXPECT_FALSE(Options::oneHP);
    go(BaseMenu::HANDICAPS);
    EXPECT_FALSE(tickOn(handicaps, "oneHP"));
    go(BaseMenu::CHEATS);
    toggle(cheats, "extraHeart2");
    go(BaseMenu::HANDICAPS);
    toggle(handicaps, "oneHP");
    EXPECT_TRUE(Options::oneHP);
    EXPECT_FALSE(Options::extraHeart1);
    EXPECT_FALSE(Options::extraHeart2);

    // Families: any one row on clears the whole opposite family, never its own.
    Options::increaseAttack5 = Options::increaseAttack10 = true;
    Options::decreaseSpeed15 = true;
    toggle(handicaps, "decreaseAttack10");
    toggle(handicaps, "increaseSpeed5");
    EXPECT_FALSE(Options::increaseAttack5 || Options::increaseAttack10);
    EXPECT_FALSE(Options::decreaseSpeed15);
    toggle(handicaps, "decreaseAttack5");
    EXPECT_TRUE(Options::decreaseAttack5 && Options::decreaseAttack10);
    // Switching off runs the exclusions again and switches nothing on.
    toggle(handicaps, "decreaseAttack10");
    EXPECT_FALSE(Options::decreaseAttack10);
    EXPECT_TRUE(Options::decreaseAttack5);
    EXPECT_FALSE(Options::increaseAttack5 || Options::increaseAttack10 || Options::extraHeart1);
}

TEST_F(CheatsScreen, ASaveWithBothBombRowsOnLosesTheOtherScreensRowOnEntry) {
    for (int screen : {BaseMenu::CHEATS, BaseMenu::HANDICAPS}) {
        // Both are set again on every pass, since entering the first screen has already switched
        // one of them off. No row is pressed: the entry alone must settle the conflict and save
        // the result.
        Options::autoBombs = Options::disableDeathBombs = true;
        go(screen);
        EXPECT_EQ(Options::autoBombs, screen == BaseMenu::CHEATS);
        EXPECT_EQ(Options::disableDeathBombs, screen == BaseMenu::HANDICAPS);
        // The saved array follows the order of the cheats table, so a row's index there is also
        // its index in the file.
        EXPECT_EQ(stored().at("cheatsOn")[size_t(rowOf(cheats, "autoBombs"))], Options::autoBombs);
    }
}

TEST_F(CheatsScreen, TheMultiplierLineFollowsEveryChangeAndEachChangeIsSaved) {
    go(BaseMenu::CHEATS);
    EXPECT_EQ(text("t1"), "x 1.00");
    toggle(cheats, "increaseAttack5");
    toggle(cheats, "increaseAttack10");
    // The two rows take 0.05 and 0.10 off the 1.00, which leaves 0.85; switching the first off
    // again gives its 0.05 back, so the line reads 0.90.
    EXPECT_EQ(text("t1"), "x 0.85");
    EXPECT_TRUE(tickOn(cheats, "increaseAttack10"));
    const auto saved = stored().at("cheatsOn");
    EXPECT_EQ(saved[size_t(rowOf(cheats, "increaseAttack5"))], true);
    EXPECT_EQ(saved[size_t(rowOf(cheats, "increaseAttack10"))], true);
    // A row that was never touched is stored as false, so the array has a place for rows that are
    // off too.
    EXPECT_EQ(saved[size_t(rowOf(cheats, "heartDrops"))], false);
    toggle(cheats, "increaseAttack5");
    EXPECT_EQ(text("t1"), "x 0.90");
    EXPECT_FALSE(tickOn(cheats, "increaseAttack5"));
}

TEST_F(CheatsScreen, AnUnrevealedRowShowsQuestionMarksAndIgnoresConfirmAndTheCursor) {
    // The flag is lowered before the screen is entered, because the row gets its name, tick and
    // action while the screen is being built.
    Unlockables::moreMagnet.unlocked = false;
    Options::moreMagnet = true; // a flag left on from an older save shows nowhere but stays
    go(BaseMenu::CHEATS);
    const std::string n = std::to_string(rowOf(cheats, "moreMagnet"));
    EXPECT_EQ(box(("s" + n).c_str()), "???");
    EXPECT_EQ(frameOf("s" + n), InfoText::UNREVEALED);
    EXPECT_FALSE(el("c" + n).visible());
    // The tick holds the option's real state although it is hidden.
    EXPECT_TRUE(static_cast<MenuTick&>(el("c" + n)).isOn());
    EXPECT_FALSE(hasAction("d" + n));

    cursorTo(0, 0); // heartDrops
    // The score part follows the name in the same box, so only the beginning is compared.
    EXPECT_EQ(box("b5").substr(0, Unlockables::get(cheats[0]).name.size()), Unlockables::get(cheats[0]).name);
    const std::string shown = box("b5");
    cursorTo(0, rowOf(cheats, "moreMagnet"));
    EXPECT_EQ(menu->selectedButton.get(), &el("d" + n));
    // The cursor may rest on the row, but the box keeps the text of the row visited before, so the
    // hidden name does not leak out.
    EXPECT_EQ(box("b5"), shown);
    InputActions::press("confirm");
    menu->handleInputs();
    InputActions::release("confirm");
    EXPECT_TRUE(Options::moreMagnet);
    EXPECT_EQ(menu->currentScreen, BaseMenu::CHEATS);
}

TEST_F(CheatsScreen, TheInformationBoxShowsTheRowAndEmptiesOnBack) {
    go(BaseMenu::HANDICAPS);
    cursorTo(2, 0); // the second column starts with oneHP
    const UnlockDisplay oneHP = Unlockables::get(Unlockables::oneHP);
    EXPECT_EQ(box("b5"), oneHP.name + "   (" + Strings::at(Strings::score()) + ": +10%)");
    EXPECT_EQ(box("b6"), oneHP.desc);
    EXPECT_EQ(frameOf("b4"), oneHP.icon);
    // Six rows of handicaps make row 6 the back button's, which has nothing to describe, so both
    // texts and the icon are cleared.
    cursorTo(0, 6);
    EXPECT_EQ(box("b5"), "");
    EXPECT_EQ(box("b6"), "");
    EXPECT_EQ(el("b4").currentLabel(), "null");
    EXPECT_EQ(frameOf("b6"), InfoText::TEXT);
    go(BaseMenu::CHEATS);
    // Calling showCheat directly checks the text for a large negative value without finding its
    // row; the number is printed in full with its own sign.
    menu->showCheat(Unlockables::get(Unlockables::invincibility));
    EXPECT_EQ(box("b5"), Unlockables::get(Unlockables::invincibility).name + "   (" + Strings::at(Strings::score()) +
                             ": -999%)");
}

TEST_F(CheatsScreen, EachScreenLowersItsOwnNewItemFlag) {
    // Both flags are up at the start, so a screen that lowered the wrong one, or both, would be
    // caught.
    MainMenu::newCheatFlag = MainMenu::newHandicapFlag = true;
    go(BaseMenu::CHEATS);
    EXPECT_FALSE(MainMenu::newCheatFlag);
    EXPECT_TRUE(MainMenu::newHandicapFlag);
    go(BaseMenu::HANDICAPS);
    EXPECT_FALSE(MainMenu::newHandicapFlag);
}
