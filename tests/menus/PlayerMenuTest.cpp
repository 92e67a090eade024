// Join panels: each panel answers only its own device's actions, the steps skip choices with one entry,
// the character search wraps over locked rows, and the panels together decide the start and the return.
#include "menus/PartyFixture.h"

namespace {

class JoinPanel : public PartyFixture {
protected:
    void SetUp() override {
        PartyFixture::SetUp();
        menu->transitionTo(BaseMenu::PLAYER_SELECT);
        Keys::lastInputFrom = "";
        frame();
    }
};

} // namespace

TEST_F(JoinPanel, EachPanelStepsWithItsOwnDeviceOnlyAndIgnoresTheJoiningPress) {
    struct Case {
        const char* device;
        const char* suffix;
        const char* other; // another device's confirm, which must not move this panel
    } const cases[] = {{"gamepad_10", "10", "confirmk"}, {"keyboard", "k", "confirm"}, {"gamepad_0", "0", "confirmk"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        menu->transitionTo(BaseMenu::PLAYER_SELECT);
        menu->joinDelay = 0; // the previous case's leave
        const std::string s = c.suffix;
        InputActions::press("confirm" + s); // the joining press, still held
        PlayerMenu* p = join(c.device);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->gamepadNo, s);
        EXPECT_EQ(Options::controls[std::size_t(p->playerNo - 1)], c.device);
        EXPECT_TRUE(p->selector->visible());
        frames(30);
        EXPECT_EQ(p->currentFrame(), PlayerMenu::CONTROLS_STEP) << "the joining press acted on the panel";
        InputActions::release("confirm" + s);
        tap(c.other);
        EXPECT_EQ(p->currentFrame(), PlayerMenu::CONTROLS_STEP);
        tap("confirm" + s); // b1 on the device step
        EXPECT_EQ(p->currentFrame(), PlayerMenu::CHARACTER_STEP);
        EXPECT_FALSE(p->ready);
        // The row is kept: row 0 is the picture now, a counter; confirm, then right steps the character.
        Unlockables::PLAYERS[1].unlocked = true;
        Options::player[std::size_t(p->playerNo - 1)] = 0;
        tap("confirm" + s);
        frames(15);
        tap("right" + s);
        EXPECT_EQ(Options::player[std::size_t(p->playerNo - 1)], 1);
        tap("confirm" + s); // counter mode off
        frames(15);
        tap("down" + s);
        frames(15);
        tap("cancel" + s);
        EXPECT_EQ(p->currentFrame(), PlayerMenu::CONTROLS_STEP);
        tap("cancel" + s); // frees the seat; the panel goes with the screen
        EXPECT_EQ(menu->currentFrame(), BaseMenu::PLAYER_SELECT_2) << "the only player left";
        Unlockables::reset();
    }
}

TEST_F(JoinPanel, APointerPanelTakesNoKeysAndHidesItsCursor) {
    PlayerMenu* p = join("mouse");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gamepadNo, "");
    EXPECT_FALSE(p->selector->visible());
    frames(20);
    tap("confirm");
    tap("confirmk");
    EXPECT_EQ(p->currentFrame(), PlayerMenu::CONTROLS_STEP);
    press(*p, "b1");
    EXPECT_EQ(p->currentFrame(), PlayerMenu::CHARACTER_STEP);
}

TEST_F(JoinPanel, StepsWithOneUnlockedChoiceArePassedInTheDirectionOfTravel) {
    struct Case {
        const char* what;
        std::initializer_list<int> costumes, weapons;
        int afterCharacter; // where b1 on the character step lands
        int backToCharacter; // b2 presses from there back to the character step
    } const cases[] = {
        {"costume 1 only", {1}, {0, 1}, PlayerMenu::WEAPON_STEP, 1},
        {"costume 1 and weapon 0 only", {1}, {0}, PlayerMenu::READY_STEP, 1},
        {"two costumes, weapon 0 only", {1, 3}, {0}, PlayerMenu::COSTUME_STEP, 1},
        {"everything", {1, 2, 3, 4}, {0, 1, 2}, PlayerMenu::COSTUME_STEP, 1},
    };
    PlayerMenu* p = join("keyboard");
    ASSERT_NE(p, nullptr);
    press(*p, "b1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lockAllBut(Unlockables::PLAYERS[0], c.costumes, c.weapons);
        Options::player[0] = 0;
        ASSERT_EQ(p->currentFrame(), PlayerMenu::CHARACTER_STEP);
        press(*p, "b1");
        EXPECT_EQ(p->currentFrame(), c.afterCharacter);
        for (int i = 0; i < c.backToCharacter; ++i) press(*p, "b2");
        EXPECT_EQ(p->currentFrame(), PlayerMenu::CHARACTER_STEP);
    }
    // From the summary back: the skipped steps are passed going back too.
    lockAllBut(Unlockables::PLAYERS[0], {1}, {0});
    press(*p, "b1");
    ASSERT_EQ(p->currentFrame(), PlayerMenu::READY_STEP);
    press(*p, "b2");
    EXPECT_EQ(p->currentFrame(), PlayerMenu::CHARACTER_STEP);
}

TEST_F(JoinPanel, CharacterStepsWrapOverLockedRowsAndResetCostumeAndWeapon) {
    struct Case {
        const char* what;
        std::initializer_list<int> unlocked;
        int from;
        bool next;
        int to;
    } const cases[] = {
        {"from the last unlocked to the first", {0, 4}, 4, true, 0},
        {"back from the first to the last", {0, 4}, 0, false, 4},
        {"over locked rows", {0, 4, 6}, 4, true, 6},
        {"wrapping 7 to 0", {0, 4, 7}, 7, true, 0},
        {"back over locked rows", {0, 4, 6}, 6, false, 4},
    };
    PlayerMenu* p = join("gamepad_2");
    ASSERT_NE(p, nullptr);
    press(*p, "b1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 8; ++i)
            Unlockables::PLAYERS[std::size_t(i)].unlocked =
                std::find(c.unlocked.begin(), c.unlocked.end(), i) != c.unlocked.end();
        Options::player[0] = c.from;
        Options::playerSkin[0] = 3;
        Options::playerSub[0] = 2;
        c.next ? p->nextCharacter() : p->prevCharacter();
        EXPECT_EQ(Options::player[0], c.to);
        EXPECT_EQ(Options::playerSkin[0], 1);
        EXPECT_EQ(Options::playerSub[0], 0);
        EXPECT_EQ(p->clipElement("s2")->currentFrame(), Unlockables::PLAYERS[std::size_t(c.to)].icon + 1);
    }
    // A store with every character locked leaves the choice where it is instead of searching forever.
    for (auto& row : Unlockables::PLAYERS) row.unlocked = false;
    Options::player[0] = 3;
    p->nextCharacter();
    EXPECT_EQ(Options::player[0], 3);
}

TEST_F(JoinPanel, CostumeAndWeaponStepsSkipLockedEntriesAndWrap) {
    lockAllBut(Unlockables::PLAYERS[0], {1, 3}, {0, 2});
    PlayerMenu* p = join("keyboard");
    ASSERT_NE(p, nullptr);
    Options::player[0] = 0;
    p->nextCostume();
    EXPECT_EQ(Options::playerSkin[0], 3);
    p->nextCostume();
    EXPECT_EQ(Options::playerSkin[0], 1);
    p->prevCostume();
    EXPECT_EQ(Options::playerSkin[0], 3);
    p->nextWeapon();
    EXPECT_EQ(Options::playerSub[0], 2);
    p->nextWeapon();
    EXPECT_EQ(Options::playerSub[0], 0);
    p->prevWeapon();
    EXPECT_EQ(Options::playerSub[0], 2);
}

TEST_F(JoinPanel, OneSeatedPlayerWaitingStartsTheGameAndStepsSound) {
    PlayerMenu* p = join("keyboard");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(sounds(PlayerMenu::SOUND_STEP), 1);
    EXPECT_LT(p->scaleX(), 0.5f) << "the step move pops";
    frames(30);
    EXPECT_EQ(p->scaleX(), 1.0f);
    while (menu->currentFrame() == BaseMenu::PLAYER_SELECT) press(*p, "b1");
    EXPECT_EQ(menu->currentFrame(), BaseMenu::HUB) << "empty panels count as ready";
}

// The press that readies the last player sends the menu to the hub and is used up there: a key or a
// controller button also reads as the plain confirm, which the hub's remembered button would take in the
// same frame. It acts again once released and pressed anew.
TEST_F(JoinPanel, ThePressThatReadiesTheLastPlayerActsOnNothingElse) {
    struct Case {
        const char* device;
        bool key; // Return on the keyboard; otherwise a controller button, bound to "confirm0" and "confirm"
    } const cases[] = {{"keyboard", true}, {"gamepad_0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        menu->transitionTo(BaseMenu::PLAYER_SELECT);
        menu->joinDelay = 0;
        // The hub's remembered cell: its back button, which leaves for the title.
        menu->selectXhub = 0;
        menu->selectYhub = 2;
        PlayerMenu* p = join(c.device);
        ASSERT_NE(p, nullptr);
        while (p->currentFrame() < PlayerMenu::READY_STEP) press(*p, "b1");
        frames(30);
        auto hold = [&](bool down) {
            if (c.key) {
                down ? Keys::binder->keyDown(Keys::enterKey) : Keys::binder->keyUp(Keys::enterKey);
                return;
            }
            for (const char* action : {"confirm0", "confirm"})
                down ? InputActions::press(action) : InputActions::release(action);
        };
        hold(true);
        frame();
        EXPECT_EQ(menu->currentFrame(), BaseMenu::HUB);
        frames(30);
        EXPECT_EQ(menu->currentFrame(), BaseMenu::HUB) << "the readying press ran the hub's button";
        hold(false);
        frame();
        hold(true);
        frame();
        EXPECT_EQ(menu->currentFrame(), BaseMenu::TITLE) << "a new press acts";
        hold(false);
        frame();
    }
}

TEST_F(JoinPanel, TwoPlayersDecideTogetherWhetherTheGameGoesOn) {
    struct Case {
        const char* what;
        bool secondWaits; // else the second leaves
    } const cases[] = {{"the second reaches its waiting step", true}, {"the second steps back to empty", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        menu->transitionTo(BaseMenu::PLAYER_SELECT);
        PlayerMenu* first = join("keyboard");
        PlayerMenu* second = join("gamepad_1");
        ASSERT_TRUE(first && second);
        // Both share character 0 in costume 1: no panel checks the others' choices.
        while (first->currentFrame() < PlayerMenu::WAITING_STEP) press(*first, "b1");
        EXPECT_TRUE(first->ready);
        EXPECT_EQ(menu->currentFrame(), BaseMenu::PLAYER_SELECT) << "the second holds the start";
        if (c.secondWaits) {
            while (menu->currentFrame() == BaseMenu::PLAYER_SELECT) press(*second, "b1");
            EXPECT_EQ(Options::players, 2);
        } else {
            press(*second, "b2");
            EXPECT_EQ(Options::players, 1);
            EXPECT_FALSE(Options::playerEnabled[1]);
        }
        EXPECT_EQ(menu->currentFrame(), BaseMenu::HUB);
    }
}

TEST_F(JoinPanel, AWaitingPlayerSteppingBackHoldsTheStart) {
    PlayerMenu* first = join("keyboard");
    PlayerMenu* second = join("gamepad_1");
    ASSERT_TRUE(first && second);
    while (first->currentFrame() < PlayerMenu::WAITING_STEP) press(*first, "b1");
    press(*first, "b2");
    EXPECT_EQ(first->currentFrame(), PlayerMenu::READY_STEP);
    EXPECT_FALSE(first->ready);
    while (second->currentFrame() < PlayerMenu::WAITING_STEP) press(*second, "b1");
    EXPECT_EQ(menu->currentFrame(), BaseMenu::PLAYER_SELECT);
    press(*first, "b1");
    EXPECT_EQ(menu->currentFrame(), BaseMenu::HUB);
    EXPECT_EQ(Options::player[0], Options::player[1]);
    EXPECT_EQ(Options::playerSkin[0], Options::playerSkin[1]);
}

TEST_F(JoinPanel, TheOnlyPlayerLeavingReturnsToTheSinglePlayerSelect) {
    PlayerMenu* p = join("gamepad_4");
    ASSERT_NE(p, nullptr);
    frames(2);
    press(*p, "b2");
    EXPECT_EQ(menu->currentFrame(), BaseMenu::PLAYER_SELECT_2);
    EXPECT_EQ(Options::players, 1);
    EXPECT_EQ(Options::playerEnabled, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_FALSE(menu->joinCheckRunning());
}
