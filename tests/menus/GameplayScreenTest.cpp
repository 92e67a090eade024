// The gameplay frame's touch layer on the main menu: buttons, toggles, the joystick's key mapping and
// both layouts on both stage widths, driven through the stage as fingers and the mouse drive it.
#include <gtest/gtest.h>

#include <string>

#include "core/Game.h"
#include "core/InputActions.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/GameplayScreen.h"
#include "menus/MainMenu.h"
#include "mobile/Joystick_522.h"
#include "mobile/Joystick_Fixed.h"
#include "mobile/VerifyTool.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/SystemPointer.h"
#include "platform/tween/Juggler.h"
#include "text/ChineseText.h"

namespace {

class TouchLayer : public testing::Test {
protected:
    void SetUp() override {
        Keys::init();
        Main::gameMode = Main::GAME;
        Main::introDone = true;
        Main::menuJuggler = std::make_unique<pf::Juggler>();
        Options::frameRate = 60;
    }
    // The menu on the overlay as the third start-up step puts it, showing the gameplay frame.
    void enter(bool widescreen = true) {
        Main::centerOffsetX = widescreen ? 140 : 0;
        stage.setSize(widescreen ? 1080 : 800, 600);
        if (!menu) {
            menu = &stage.overlay().addChild(std::make_unique<MainMenu>());
            Main::mainMenu = menu;
        }
        menu->setX(float(Main::centerOffsetX));
        // The frame is set up on arriving in it, so a second entry passes through another frame first.
        if (menu->currentFrame() == BaseMenu::GAMEPLAY) menu->gotoAndStop(BaseMenu::EMPTY);
        menu->transitionTo(BaseMenu::GAMEPLAY);
    }
    void TearDown() override {
        Main::mainMenu = nullptr;
        if (menu) menu->removeFromParent();
        menu = nullptr;
        Game::paused = false;
        Game::gameover = false;
        MainMenu::reset();
        Main::reset();
        Keys::reset();
        Options::reset();
        BaseMenu::reset();
        pf::SystemPointer::reset();
        pf::BitmapFont::reset();
    }
    pf::Point at(const char* name) { return menu->element(name)->localToGlobal(pf::Point{0, 0}); }
    void tap(const char* name, int id = 7) {
        const pf::Point p = at(name);
        stage.touchBegin(id, p.x, p.y);
        stage.touchEnd(id, p.x, p.y);
    }
    void click(const char* name) {
        const pf::Point p = at(name);
        stage.pointerDown(p.x, p.y);
        stage.pointerUp(p.x, p.y);
    }
    bool tickOn(const char* name) { return menu->clipElement(name)->currentLabel() == "on"; }
    std::string label(const char* name) { return menu->elementAs<pf::TextField>(name)->text(); }
    bool held(int code) { return VerifyTool::keyState(code); }

    pf::Stage stage{1080, 600};
    MainMenu* menu = nullptr;
};

} // namespace

TEST_F(TouchLayer, JoystickOffsetsBecomeDirectionAndFocusKeys) {
    enter();
    const struct {
        double dx, dy;
        bool left, right, up, down, focus;
    } cases[] = {
        {20, 0, false, false, false, false, true},    {0, -20, false, false, false, false, true},
        {21, 0, false, true, false, false, true},     {50, 0, false, true, false, false, false},
        {49, 49, false, true, false, true, true},     {60, 30, false, true, false, true, false},
        {30, -60, false, true, true, false, false},   {-87, -87, true, false, true, false, false},
    };
    for (const auto& c : cases) {
        menu->playerMove(c.dx, c.dy);
        const std::string at = std::to_string(int(c.dx)) + "," + std::to_string(int(c.dy));
        EXPECT_EQ(held(Keys::leftKey), c.left) << at;
        EXPECT_EQ(held(Keys::rightKey), c.right) << at;
        EXPECT_EQ(held(Keys::upKey), c.up) << at;
        EXPECT_EQ(held(Keys::downKey), c.down) << at;
        EXPECT_EQ(held(Keys::focusKey), c.focus) << at;
    }
}

TEST_F(TouchLayer, LabelsAreTheTouchTextsInEveryLanguage) {
    Options::language = 3;
    enter();
    EXPECT_EQ(label("text_pause"), ChineseText::text_pause);
    EXPECT_EQ(label("text_skill"), ChineseText::text_skill);
    EXPECT_EQ(label("text_fire"), ChineseText::text_fire);
    EXPECT_EQ(label("text_bullet"), ChineseText::text_bullet);
    Options::autofire = true;
    enter();
    EXPECT_EQ(label("text_fire"), ChineseText::text_stopFire);
}

TEST_F(TouchLayer, AClickOnTheFireToggleFiresEveryPlayerUntilClickedAgain) {
    enter();
    EXPECT_FALSE(tickOn("tick_fire"));
    click("button_fire");
    EXPECT_TRUE(MainMenu::fireButtonDown);
    EXPECT_TRUE(Options::fireButtonDown);
    EXPECT_TRUE(tickOn("tick_fire"));
    for (const char* kind : {"keyboard", "mouse", "touch", "gamepad_3"}) EXPECT_TRUE(Keys::isMainDown(kind, 1)) << kind;
    tap("button_fire"); // a finger does the same
    EXPECT_FALSE(MainMenu::fireButtonDown);
    EXPECT_FALSE(Options::fireButtonDown);
    EXPECT_FALSE(tickOn("tick_fire"));
    tap("button_bullet");
    EXPECT_TRUE(MainMenu::specialBullet);
    EXPECT_TRUE(Options::specialBullet);
    EXPECT_TRUE(tickOn("tick_bullet"));
    EXPECT_TRUE(Keys::isSubDown("keyboard", 0));
}

TEST_F(TouchLayer, ReleasingTheStickAfterADragReleasesAllFiveKeys) {
    enter();
    Joystick_Fixed& j = *menu->joystick_fixed;
    EXPECT_TRUE(j.visible());
    EXPECT_FALSE(menu->joystick->visible());
    const pf::Point c = j.localToGlobal(pf::Point{float(j.position_default_x), float(j.position_default_y)});
    stage.touchBegin(2, c.x, c.y);
    stage.touchMove(2, c.x + 30, c.y + 80);
    EXPECT_TRUE(held(Keys::rightKey));
    EXPECT_TRUE(held(Keys::downKey));
    stage.touchEnd(2, c.x + 30, c.y + 80);
    for (int code : {Keys::leftKey, Keys::rightKey, Keys::upKey, Keys::downKey, Keys::focusKey})
        EXPECT_FALSE(held(code)) << code;
    // The mouse drives it as well.
    stage.pointerDown(c.x, c.y);
    stage.pointerMove(c.x - 60, c.y);
    EXPECT_TRUE(held(Keys::leftKey));
    stage.pointerUp(c.x - 60, c.y);
    EXPECT_FALSE(held(Keys::leftKey));
}

TEST_F(TouchLayer, WithoutTheJoystickNoStickShowsAndFireAndBombWriteThePointerFlags) {
    Options::useJoystick = false;
    enter();
    EXPECT_EQ(Options::controls[0], Options::MOUSE);
    EXPECT_FALSE(menu->joystick_fixed->visible());
    EXPECT_FALSE(menu->joystick->visible());
    tap("button_fire");
    tap("button_skill");
    EXPECT_TRUE(Keys::leftMouseIsDown);
    EXPECT_TRUE(Keys::rightMouseIsDown);
    EXPECT_FALSE(held(Keys::mainKey));
    EXPECT_FALSE(held(Keys::bombKey));
}

TEST_F(TouchLayer, ThePauseButtonStopsFireAndTheBombRequestAndResumingReloadsTheToggles) {
    enter();
    tap("button_fire");
    tap("button_bullet");
    tap("button_skill");
    EXPECT_TRUE(Keys::isBombDown(Options::KEYBOARD, 0));
    EXPECT_TRUE(Keys::isBombDown(Options::KEYBOARD, 0)) << "a request stays until a bomb can start";
    tap("button_pause");
    EXPECT_TRUE(Game::paused);
    EXPECT_EQ(menu->currentFrame(), BaseMenu::PAUSE);
    EXPECT_FALSE(MainMenu::fireButtonDown);
    EXPECT_FALSE(MainMenu::specialBullet);
    EXPECT_FALSE(Keys::isBombDown(Options::KEYBOARD, 0));
    EXPECT_TRUE(Options::fireButtonDown) << "the settings keep the player's choice";
    Game::unpause();
    EXPECT_EQ(menu->currentFrame(), BaseMenu::GAMEPLAY);
    EXPECT_TRUE(MainMenu::fireButtonDown);
    EXPECT_TRUE(MainMenu::specialBullet);
    EXPECT_TRUE(tickOn("tick_fire"));
    EXPECT_TRUE(tickOn("tick_bullet"));
    EXPECT_TRUE(held(Keys::mainKey));
    EXPECT_FALSE(Keys::isBombDown(Options::KEYBOARD, 0));
}

TEST_F(TouchLayer, InTheLeftLayoutTheStickStandsRightOfTheField) {
    Options::leftControl = true;
    enter();
    EXPECT_FLOAT_EQ(menu->element("button_pause")->x(), 870 - 945);
    EXPECT_FLOAT_EQ(menu->element("tick_bullet")->x(), 875.2f - 945);
    Joystick_Fixed& j = *menu->joystick_fixed;
    EXPECT_EQ(j.x(), 150);
    const float y = float(j.position_default_y) + 60;
    stage.touchBegin(1, 140 + 100, y);
    EXPECT_FALSE(j.mouseDown);
    stage.touchEnd(1, 140 + 100, y);
    stage.touchBegin(1, 140 + 700, y);
    EXPECT_TRUE(j.mouseDown);
    stage.touchMove(1, 140 + 700 - 40, y);
    EXPECT_TRUE(held(Keys::leftKey));
    EXPECT_TRUE(held(Keys::downKey));
}

TEST_F(TouchLayer, OnTheNarrowStageEveryButtonLiesOnTheStageAndReactsInBothLayouts) {
    for (bool left : {false, true}) {
        Options::leftControl = left;
        Options::fireButtonDown = Options::specialBullet = false;
        enter(false);
        for (const char* name : {"button_pause", "button_skill", "button_fire", "button_bullet"}) {
            const pf::Rect b = menu->element(name)->getBounds(&stage.overlay());
            EXPECT_GE(b.x, 0) << name << " left " << left;
            EXPECT_LE(b.x + b.width, 800) << name << " left " << left;
            EXPECT_GE(b.y, 0) << name;
            EXPECT_LE(b.y + b.height, 600) << name;
        }
        tap("button_fire");
        tap("button_bullet");
        tap("button_skill");
        EXPECT_TRUE(MainMenu::fireButtonDown) << left;
        EXPECT_TRUE(MainMenu::specialBullet) << left;
        EXPECT_TRUE(held(Keys::bombKey)) << left;
        tap("button_pause");
        EXPECT_TRUE(Game::paused) << left;
        Game::unpause();
    }
}
