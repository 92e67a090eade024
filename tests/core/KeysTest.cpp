/*
 * Feeds made-up SDL key and controller events through pf::Input, and clicks straight into
 * Keys::mouseDown, then asks Keys and its binder which actions are on. Each question names a
 * player kind and a slot, and the answer also depends on the player count, autofire and the mobile
 * setting. This state is static and shared between tests, so the fixture resets it before and
 * after each one.
 */
#include <gtest/gtest.h>

#include "core/Keys.h"
#include "core/Options.h"
#include "menus/MainMenu.h"
#include "mobile/VerifyTool.h"
#include "platform/system/Clock.h"

namespace {

SDL_Event keyEvent(SDL_Keycode sym, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event buttonEvent(SDL_JoystickID id, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    // Controller events carry the id that connect() was given, such as 41, and not the player slot
    // it returned, such as 1.
    e.cbutton.which = id;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

class KeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Input::reset();
        Options::reset();
        Keys::reset();
        VerifyTool::MobileMode = false;
        MainMenu::fireButtonDown = MainMenu::specialBullet = false;
        pf::Clock::useManual(10'000);
        Keys::init();
        // The stage handlers as the shell installs them.
        pf::Input::keyDown.add(Keys::keyDownGet);
        pf::Input::keyUp.add(Keys::keyUpGet);
    }
    void TearDown() override {
        pf::Input::reset();
        Keys::reset();
        Options::reset();
        // Leaves the mobile setting on, the opposite of SetUp, so later code in this process
        // starts from true unless it sets its own value.
        VerifyTool::MobileMode = true;
        pf::Clock::reset();
    }
    static void key(SDL_Keycode sym, bool down, bool repeat = false) { pf::Input::handleEvent(keyEvent(sym, down, repeat)); }
    static void pad(SDL_JoystickID id, SDL_GameControllerButton b, bool down) {
        pf::Input::handleEvent(buttonEvent(id, b, down));
    }
    static void pressMouseAt(double ms) {
        pf::Clock::useManual(ms);
        Keys::mouseDown();
    }
};

TEST_F(KeysTest, KeyboardEventsReachTheKeyTableAndTheBinder) {
    Keys::lastInputFrom = "";
    key(SDLK_z, true);
    // The table is not indexed by SDL codes: SDLK_z is 122, while its entry is 90, the ASCII code
    // of capital Z. Likewise X is 88, C is 67 and space is 32.
    EXPECT_TRUE(Keys::keyIsDown[90]);
    EXPECT_EQ(Keys::lastInputFrom, "keyboard");
    EXPECT_TRUE(Keys::binder->isActivated("confirm"));
    EXPECT_TRUE(Keys::binder->isActivated("confirmk"));
    key(SDLK_z, false);
    EXPECT_FALSE(Keys::keyIsDown[90]);
    key(SDLK_p, true);
    EXPECT_TRUE(Keys::binder->isActivated("pause"));
    key(SDLK_LEFT, true);
    EXPECT_TRUE(Keys::binder->isActivated("left"));
    EXPECT_TRUE(Keys::binder->isActivated("leftk"));
    // A key turns on the plain action and its "k" form only. The "0" form belongs to the pad in
    // slot 0, as bomb0 and confirm0 show in the next test.
    EXPECT_FALSE(Keys::binder->isActivated("left0"));
    // Codes outside the table are harmless.
    Keys::keyDownGet({999, false});
    Keys::keyDownGet({-1, false});
    EXPECT_FALSE(Keys::keyIsDown[999]);
}

TEST_F(KeysTest, ControllerPlayersUseTheirOwnSlot) {
    Options::players = 2;
    ASSERT_EQ(Keys::binder->connect(40, "Xbox Wireless Controller"), 0);
    ASSERT_EQ(Keys::binder->connect(41, "PS5 Controller"), 1);
    pad(41, SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_FALSE(Keys::isMainDown("gamepad_0", 0));
    EXPECT_TRUE(Keys::isMainDown("gamepad_1", 1));
    pad(41, SDL_CONTROLLER_BUTTON_X, true);
    EXPECT_TRUE(Keys::isSubDown("gamepad_1", 1));
    pad(40, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    EXPECT_TRUE(Keys::isBombDown("gamepad_0", 0));
    EXPECT_FALSE(Keys::isBombDown("gamepad_1", 1));
    EXPECT_TRUE(Keys::binder->isActivated("bomb0"));
    pad(40, SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(Keys::binder->isActivated("confirm0"));
    EXPECT_TRUE(Keys::binder->isActivated("pause"));

    // A used sub-weapon needs a fresh press.
    Keys::consumeKey("gamepad_1", 1, "sub");
    EXPECT_FALSE(Keys::isSubDown("gamepad_1", 1));
    pad(41, SDL_CONTROLLER_BUTTON_X, false);
    pad(41, SDL_CONTROLLER_BUTTON_X, true);
    EXPECT_TRUE(Keys::isSubDown("gamepad_1", 1));
}

TEST_F(KeysTest, KeysServeASinglePlayerOfAnyKindAndOnlyKeyboardPlayersInAGroup) {
    key(SDLK_z, true);
    key(SDLK_x, true);
    key(SDLK_SPACE, true);
    Options::players = 1;
    EXPECT_TRUE(Keys::isMainDown("mouse", -1));
    EXPECT_TRUE(Keys::isSubDown("mouse", -1));
    EXPECT_TRUE(Keys::isBombDown("mouse", -1));
    // The same keys are still held, so only the player count changes the answers. Without this
    // rule one held Z would fire for the mouse and pad players of a group too.
    Options::players = 2;
    EXPECT_FALSE(Keys::isMainDown("mouse", -1));
    EXPECT_FALSE(Keys::isSubDown("gamepad_0", 0));
    EXPECT_FALSE(Keys::isBombDown("gamepad_0", 0));
    EXPECT_TRUE(Keys::isMainDown("keyboard", -1));
    EXPECT_TRUE(Keys::isBombDown("keyboard", -1));
    // Mouse players bomb with the secondary button, also under the touch kind.
    Keys::rightMouseIsDown = true;
    EXPECT_TRUE(Keys::isBombDown("mouse", -1));
    EXPECT_TRUE(Keys::isBombDown("touch", -1));
    EXPECT_FALSE(Keys::isBombDown("gamepad_0", 0));
}

TEST_F(KeysTest, ConsumingAndClearingBombs) {
    key(SDLK_z, true);
    key(SDLK_x, true);
    key(SDLK_c, true);
    Keys::consumeKey("keyboard", -1, "sub");
    EXPECT_FALSE(Keys::keyIsDown[88]);
    EXPECT_TRUE(Keys::keyIsDown[90]);
    EXPECT_TRUE(Keys::keyIsDown[67]);
    // The system's auto-repeat does not bring the consumed key back; a real press does.
    key(SDLK_x, true, true);
    EXPECT_FALSE(Keys::isSubDown("keyboard", -1));
    key(SDLK_x, false);
    key(SDLK_x, true);
    EXPECT_TRUE(Keys::isSubDown("keyboard", -1));

    ASSERT_EQ(Keys::binder->connect(50, "Pad"), 0);
    ASSERT_EQ(Keys::binder->connect(51, "Pad"), 1);
    pad(51, SDL_CONTROLLER_BUTTON_B, true);
    key(SDLK_SPACE, true);
    Keys::rightMouseIsDown = true;
    Keys::clearBombKeys();
    EXPECT_FALSE(Keys::keyIsDown[67]);
    EXPECT_FALSE(Keys::keyIsDown[32]);
    EXPECT_FALSE(Keys::rightMouseIsDown);
    EXPECT_FALSE(Keys::isBombDown("gamepad_1", 1));
    EXPECT_FALSE(Keys::isBombDown("keyboard", -1));
    // C has had no release since its first press, yet this event counts, because it is not marked
    // as a repeat.
    key(SDLK_c, true);
    EXPECT_TRUE(Keys::isBombDown("keyboard", -1));
    pad(51, SDL_CONTROLLER_BUTTON_B, false);
    pad(51, SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(Keys::isBombDown("gamepad_1", 1));

    // A pending double click is the pointer player's sub-weapon; "sub" clears it.
    Keys::doubleClickDown = true;
    // X is still held from its last press above, and in a single-player game it would answer for
    // the mouse as well. With two players only the double click can give true.
    Options::players = 2;
    EXPECT_TRUE(Keys::isSubDown("mouse", -1));
    Keys::consumeKey("mouse", -1, "sub");
    EXPECT_FALSE(Keys::isSubDown("mouse", -1));
}

TEST_F(KeysTest, DoubleClicks) {
    struct Case {
        double first, second, third;
        bool doubleAfterSecond, doubleAfterThird;
    };
    // Two clicks pair when they are less than 350 ms apart: 349 does, 350 does not. A pair uses up
    // both clicks, so a third one 100 ms later is not a double click. A second click that comes
    // too late starts a new pair instead, which the third completes 10 ms later.
    const Case cases[] = {
        {10'000, 10'349, 10'449, true, false},
        {10'000, 10'350, 10'360, false, true},
        {10'000, 10'100, 10'200, true, false},
    };
    for (const auto& c : cases) {
        // Forgets the previous case's last click, which would otherwise be measured against this
        // case's first.
        Keys::reset();
        pressMouseAt(c.first);
        EXPECT_FALSE(Keys::doubleClickDown);
        EXPECT_EQ(Keys::lastInputFrom, "mouse");
        pressMouseAt(c.second);
        EXPECT_EQ(Keys::doubleClickDown, c.doubleAfterSecond) << c.second - c.first;
        Keys::doubleClickDown = false;
        pressMouseAt(c.third);
        EXPECT_EQ(Keys::doubleClickDown, c.doubleAfterThird) << c.third - c.second;
    }
}

TEST_F(KeysTest, AutofireInvertsMainFire) {
    Options::autofire = true;
    EXPECT_TRUE(Keys::isMainDown("keyboard", -1));
    key(SDLK_z, true);
    EXPECT_FALSE(Keys::isMainDown("keyboard", -1));
    key(SDLK_z, false);
    // Under autofire a held pointer fires only with the touch fire toggle.
    Options::players = 2;
    Keys::leftMouseIsDown = true;
    EXPECT_TRUE(Keys::isMainDown("mouse", -1));
    // Held button and toggle together count as fire being pressed, which autofire turns into
    // false. With the toggle off, the held button left the answer true.
    MainMenu::fireButtonDown = true;
    EXPECT_FALSE(Keys::isMainDown("mouse", -1));
}

TEST_F(KeysTest, MobileEditionFollowsTheTouchToggles) {
    VerifyTool::MobileMode = true;
    key(SDLK_z, true);
    key(SDLK_x, true);
    for (const char* kind : {"mouse", "keyboard", "gamepad_3"}) {
        EXPECT_FALSE(Keys::isMainDown(kind, -1)) << kind;
        EXPECT_FALSE(Keys::isSubDown(kind, -1)) << kind;
    }
    MainMenu::fireButtonDown = true;
    MainMenu::specialBullet = true;
    for (const char* kind : {"mouse", "keyboard", "gamepad_3"}) {
        EXPECT_TRUE(Keys::isMainDown(kind, 3)) << kind;
        // Consuming does not switch the touch toggle off, so the sub-weapon stays on, unlike a
        // consumed key or pad button.
        Keys::consumeKey(kind, 3, "sub");
        EXPECT_TRUE(Keys::isSubDown(kind, 3)) << kind;
    }
    Options::autofire = true;
    EXPECT_FALSE(Keys::isMainDown("keyboard", -1));
}

} // namespace
