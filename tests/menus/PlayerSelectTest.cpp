// The player select screens: the single-player grid and its highlights, bubbles and locked cells, the
// controller check, and the multiplayer select's drop-in joins.
#include "menus/PartyFixture.h"
#include "menus/MenuPicture.h"

namespace {

// Opens no screen in a SetUp of its own, because the tests set unlock rows, choices or the device
// mode first and the transition to PLAYER_SELECT_2 then reads them. confirm() runs a cell's action
// directly, and expectOn() checks where the highlights ended up.
class SinglePlayerSelect : public PartyFixture {
protected:
    pf::Clip& el(const std::string& name) {
        pf::Clip* c = menu->clipElement(name);
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    // Where a highlight box of a cell of that size sits.
    static pf::Point centre(pf::Clip& cell, int size) { return {cell.x() + float(size) / 2, cell.y() + float(size) / 2}; }
    // The match is exact, so the size must be that of the cell's own kind: CHARACTER_CELL for the
    // s cells, ITEM_CELL for the d cells. centre() halves it as a float, so an odd size keeps its
    // half pixel.
    void expectOn(const pf::WeakRef<pf::Clip>& box, const std::string& cellName, int size) {
        ASSERT_TRUE(box.get());
        const pf::Point c = centre(el(cellName), size);
        EXPECT_EQ(box.get()->x(), c.x) << cellName;
        EXPECT_EQ(box.get()->y(), c.y) << cellName;
    }
    // Calls the stored action without any input or frame, so what a test reads next is the state
    // right after the pick. The action is copied out first, which keeps it alive if running it
    // rebinds the cell.
    static void confirm(pf::Clip& cell) {
        auto action = BaseMenu::widget(cell).fun;
        ASSERT_TRUE(action) << cell.name();
        action(cell);
    }
};

// Starts each test on the join screen with one frame already run and nobody seated. From there
// tests seat devices through join() and read the result from the panels and from Options.
class MultiplayerSelect : public PartyFixture {
protected:
    void SetUp() override {
        PartyFixture::SetUp();
        menu->transitionTo(BaseMenu::PLAYER_SELECT);
        // Must be cleared before the frame below: the join check reads the last input, and a
        // device left over there would take a seat before the test begins.
        Keys::lastInputFrom = "";
        frame();
    }
    // Panels are numbered from 1 and the array from 0, so panel 1 fills s[0]. A free seat reads
    // "none".
    std::array<std::string, 4> seats() {
        std::array<std::string, 4> s;
        for (int n = 1; n <= 4; ++n) s[std::size_t(n - 1)] = panel(n)->control;
        return s;
    }
};

} // namespace

// The cells count from 1 while the rows differ: character row 2 is cell s3, costume 2 is d2
// because costumes count from 1, and weapon 1 is d6 because weapons count from 0 and start at d5.
TEST_F(SinglePlayerSelect, EnteringShowsTheChosenCharacterAndItsCellsWithoutAFade) {
    Unlockables::PLAYERS[2].unlocked = true;
    Unlockables::getCostumes(Unlockables::PLAYERS[2])[1]->unlocked = true;
    Unlockables::getWeapons(Unlockables::PLAYERS[2])[1]->unlocked = true;
    Options::player[0] = 2;
    Options::playerSkin[0] = 2;
    Options::playerSub[0] = 1;
    // A count left from a party game; entering the single-player screen has to bring it back to 1
    // and leave only the first slot enabled.
    Options::players = 3;
    menu->joinDelay = 0;
    menu->transitionTo(BaseMenu::PLAYER_SELECT_2);
    EXPECT_EQ(Options::players, 1);
    EXPECT_EQ(Options::playerEnabled, (std::array<bool, 4>{true, false, false, false}));
    expectOn(menu->selector2, "s3", MainMenu::CHARACTER_CELL);
    expectOn(menu->selector3, "d2", MainMenu::ITEM_CELL);
    expectOn(menu->selector4, "d6", MainMenu::ITEM_CELL);
    // Entering keeps the stored costume and weapon. Only picking another character puts them back
    // to 1 and 0.
    EXPECT_EQ(Options::playerSkin[0], 2);
    EXPECT_EQ(Options::playerSub[0], 1);
    // Checked before any time passes, so a fade started by the entry would still show here as an
    // alpha below 1.
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(el("d" + std::to_string(i)).alpha(), 1.0f) << i;
    const auto costumes = Unlockables::getCostumes(Unlockables::PLAYERS[2]);
    EXPECT_EQ(el("d2").currentFrame(), costumes[1]->icon);
    // Only the second costume was unlocked above, so the third cell shows the lock in place of its
    // own icon.
    EXPECT_EQ(el("d3").currentFrame(), MenuPicture::LOCKED_ICON);
    EXPECT_EQ(menu->cellName(menu->selectX, menu->selectY), "b1");
}

TEST_F(SinglePlayerSelect, PickingAnotherCharacterResetsItsChoicesAndFadesTheCellsIn) {
    Unlockables::PLAYERS[4].unlocked = true;
    // Neither value is the one a pick resets to, so the 1 and 0 expected below can only come from
    // the reset.
    Options::playerSkin[0] = 3;
    Options::playerSub[0] = 2;
    menu->transitionTo(BaseMenu::PLAYER_SELECT_2);
    confirm(el("s5"));
    EXPECT_EQ(Options::player[0], 4);
    EXPECT_EQ(Options::playerSkin[0], 1);
    EXPECT_EQ(Options::playerSub[0], 0);
    expectOn(menu->selector2, "s5", MainMenu::CHARACTER_CELL);
    expectOn(menu->selector3, "d1", MainMenu::ITEM_CELL);
    expectOn(menu->selector4, "d5", MainMenu::ITEM_CELL);
    // No time has passed since the pick, so the fade is still at its start.
    EXPECT_EQ(el("d1").alpha(), 0.0f);
    EXPECT_EQ(el("d8").alpha(), 1.0f) << "the control cells do not fade";
    // The fade runs on the menu juggler and not on game frames; half a second of it is enough to
    // bring all seven item cells back to full alpha.
    Main::menuJuggler->advanceTime(0.5);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(el("d" + std::to_string(i)).alpha(), 1.0f) << i;
    EXPECT_EQ(el("d1").currentFrame(), Unlockables::getCostumes(Unlockables::PLAYERS[4])[0]->icon);
}

TEST_F(SinglePlayerSelect, LockedCellsShowTheirLockAndDoNothing) {
    menu->transitionTo(BaseMenu::PLAYER_SELECT_2);
    EXPECT_EQ(el("s2").currentFrame(), MenuPicture::LOCKED_PORTRAIT) << "character 1 costs money";
    // A locked cell carries no action at all, so a caller has to test fun before calling it. Its
    // hover action fun2 is still set, as the calls below show.
    EXPECT_FALSE(BaseMenu::widget(el("s2")).fun);
    // Portraits use the row's icon plus one as their frame, while the costume cells use the icon
    // number unchanged.
    EXPECT_EQ(el("s1").currentFrame(), Unlockables::PLAYERS[0].icon + 1);
    EXPECT_EQ(el("d2").currentFrame(), MenuPicture::LOCKED_ICON);
    EXPECT_FALSE(BaseMenu::widget(el("d2")).fun);
    // Hovering a locked cell clears the information panel; an open one fills it.
    BaseMenu::widget(el("s1")).fun2(el("s1"));
    EXPECT_TRUE(el("s11").visible());
    BaseMenu::widget(el("s2")).fun2(el("s2"));
    // The panel was filled by s1 just before, so this shows that hovering the locked cell really
    // clears it.
    EXPECT_FALSE(el("s11").visible());
    BaseMenu::widget(el("d1")).fun2(el("d1"));
    EXPECT_TRUE(el("s12").visible());
    EXPECT_FALSE(el("s11").visible());
}

TEST_F(SinglePlayerSelect, BoughtRowsWearANewBubbleUntilPicked) {
    UnlockRow& character = Unlockables::PLAYERS[4];
    // Set before the transition, since the bubbles are looked up straight after it with no frame
    // in between.
    character.unused = true;
    UnlockRow& costume = *Unlockables::getCostumes(Unlockables::PLAYERS[0])[0];
    costume.unused = true;
    menu->transitionTo(BaseMenu::PLAYER_SELECT_2);
    pf::Clip* bubble = BaseMenu::widget(el("s5")).bubble.get();
    ASSERT_NE(bubble, nullptr);
    // Character bubbles sit 20 to the right of the cell's position and 25 above it; costume
    // bubbles sit only 10 to the right.
    EXPECT_EQ(bubble->x(), el("s5").x() + 20);
    EXPECT_EQ(bubble->y(), el("s5").y() - 25);
    pf::Clip* costumeBubble = BaseMenu::widget(el("d1")).bubble.get();
    ASSERT_NE(costumeBubble, nullptr);
    EXPECT_EQ(costumeBubble->x(), el("d1").x() + 10);
    // The costume has to be picked before the character: confirming s5 refills the d cells with
    // the costumes of row 4, and d1 would no longer stand for this row.
    confirm(el("d1"));
    EXPECT_FALSE(costume.unused);
    EXPECT_FALSE(costumeBubble->visible());
    confirm(el("s5"));
    EXPECT_FALSE(character.unused);
    EXPECT_FALSE(bubble->visible());
}

TEST_F(SinglePlayerSelect, ControlCellsHideInMobileModeAndElseMarkTheInputKind) {
    Options::controls[0] = Options::KEYBOARD;
    VerifyTool::MobileMode = true;
    menu->transitionTo(BaseMenu::PLAYER_SELECT_2);
    for (const char* d : {"d8", "d9", "d10"}) {
        EXPECT_FALSE(el(d).visible()) << d;
        EXPECT_FALSE(el(d).touchable()) << d;
    }
    VerifyTool::MobileMode = false;
    // The mode is applied when the screen is entered, so the test leaves for the hub and comes
    // back to have the control cells set up again.
    menu->transitionTo(BaseMenu::HUB);
    menu->transitionTo(BaseMenu::PLAYER_SELECT_2);
    EXPECT_TRUE(el("d9").visible());
    expectOn(menu->selector5, "d9", MainMenu::ITEM_CELL);
    // The d10 cell only says "controller". Which one is stored comes from the device that gave the
    // last input, so this must be set before the confirm.
    Keys::lastInputFrom = "gamepad_3";
    confirm(el("d10"));
    EXPECT_EQ(Options::controls[0], "gamepad_3") << "chosen with controller 3";
    expectOn(menu->selector5, "d10", MainMenu::ITEM_CELL);
}

// The slot changes only when three things hold together: one player, a controller in the slot, and
// a controller as the last input. Each row that keeps its control breaks one of them, so a player
// on mouse or keyboard is not switched by touching a controller.
TEST_F(SinglePlayerSelect, TheControllerCheckFollowsTheControllerUsedLast) {
    struct Case {
        const char* control;
        const char* lastInput;
        int players;
        const char* result;
    } const cases[] = {
        {"gamepad_0", "gamepad_7", 1, "gamepad_7"},
        {"gamepad_0", "keyboard", 1, "gamepad_0"},
        {"gamepad_0", "", 1, "gamepad_0"},
        {"gamepad_2", "gamepad_11", 1, "gamepad_11"},
        {"mouse", "gamepad_7", 1, "mouse"},
        {"keyboard", "gamepad_7", 1, "keyboard"},
        {"gamepad_0", "gamepad_7", 2, "gamepad_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " / " + c.lastInput);
        Options::controls[0] = c.control;
        // checkController() is called directly because entering the screen would set the count
        // back to 1, and the last row needs 2.
        Options::players = c.players;
        Keys::lastInputFrom = c.lastInput;
        menu->checkController();
        EXPECT_EQ(Options::controls[0], c.result);
    }
}

TEST_F(SinglePlayerSelect, TheButtonsLeadToTheHubAndTheMultiplayerSelect) {
    menu->transitionTo(BaseMenu::PLAYER_SELECT_2);
    confirm(el("b2"));
    EXPECT_EQ(menu->currentFrame(), BaseMenu::PLAYER_SELECT);
    EXPECT_TRUE(menu->joinCheckRunning());
    // The count starts from 0 here, not 1, because every player has to take a seat by joining.
    EXPECT_EQ(Options::players, 0);
    menu->transitionTo(BaseMenu::PLAYER_SELECT_2);
    // The check must stop with the screen; left running, a device press on the single-player
    // select could seat another player.
    EXPECT_FALSE(menu->joinCheckRunning());
    confirm(el("b1"));
    EXPECT_EQ(menu->currentFrame(), BaseMenu::HUB);
}

TEST_F(MultiplayerSelect, DevicesJoinOnceIntoTheLowestFreeSlotAndAFifthFindsNone) {
    ASSERT_NE(join("keyboard"), nullptr);
    EXPECT_EQ(sounds(MainMenu::SOUND_JOIN), 1);
    join("keyboard");
    EXPECT_EQ(Options::players, 1) << "a second press of the same keyboard";
    join("gamepad_0");
    join("mouse");
    join("gamepad_5");
    EXPECT_EQ(seats(), (std::array<std::string, 4>{"keyboard", "gamepad_0", "mouse", "gamepad_5"}));
    EXPECT_EQ(Options::players, 4);
    // With four seats taken join() gives null and the count stays at 4. The refused press is used
    // up as well, as the last check shows.
    EXPECT_EQ(join("gamepad_6"), nullptr);
    EXPECT_EQ(Options::players, 4);
    EXPECT_EQ(Options::playerEnabled, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(Keys::lastInputFrom, "") << "the join check clears the last input";
}

TEST_F(MultiplayerSelect, AfterALeavePressesAreSwallowedForSixtyFramesThenTheFreedSlotFillsFirst) {
    join("keyboard");
    PlayerMenu* second = join("gamepad_0");
    join("gamepad_1");
    ASSERT_NE(second, nullptr);
    press(*second, "b2");
    EXPECT_EQ(second->control, "none");
    EXPECT_EQ(Options::players, 2);
    EXPECT_EQ(menu->joinDelay, PlayerMenu::JOIN_DELAY);
    // Runs one frame fewer than JOIN_DELAY, and the join after the loop then succeeds. The device
    // is set anew on each pass so that every frame has a press to swallow.
    for (int i = 1; i < PlayerMenu::JOIN_DELAY; ++i) {
        Keys::lastInputFrom = "gamepad_0";
        frame();
        ASSERT_EQ(second->control, "none") << "frame " << i;
    }
    // Seats 2 and 4 are free at this point, since the player in seat 3 does not move up. The same
    // panel object is used again with the new device.
    EXPECT_EQ(join("gamepad_9"), second) << "slot 2 is the lowest free one";
    EXPECT_EQ(second->playerNo, 2);
    EXPECT_EQ(Options::players, 3);
    EXPECT_EQ(Options::controls[1], "gamepad_9");
}

TEST_F(MultiplayerSelect, EnteringResetsTheSlotsButKeepsTheirCharacters) {
    // Two slots hold the same character on purpose of the check: the choices survive entry
    // unchanged, duplicates included. The costumes and weapons below avoid the reset values 1 and
    // 0, so a slot that was missed would show.
    Options::player = {0, 4, 4, 0};
    Options::playerSkin = {2, 3, 4, 2};
    Options::playerSub = {1, 2, 1, 2};
    menu->newPlayerFlag = menu->newCostumeFlag = menu->newWeaponFlag = true;
    menu->transitionTo(BaseMenu::PLAYER_SELECT);
    EXPECT_EQ(Options::players, 0);
    EXPECT_EQ(Options::playerEnabled, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(Options::playerSkin, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(Options::playerSub, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(Options::player, (std::array<int, 4>{0, 4, 4, 0}));
    EXPECT_FALSE(menu->newPlayerFlag || menu->newCostumeFlag || menu->newWeaponFlag);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(panel(n)->currentFrame(), PlayerMenu::EMPTY_STEP);
        // An empty panel counts as ready; otherwise a free seat would hold up the start for those
        // who joined.
        EXPECT_TRUE(panel(n)->ready);
    }
    // Cancel on the screen itself leaves nothing.
    tap("cancel");
    EXPECT_EQ(menu->currentFrame(), BaseMenu::PLAYER_SELECT);
}
