// The gameplay frame's touch layer on the main menu: buttons, toggles, the joystick's key mapping and
// both layouts on both stage widths, driven through the stage as fingers and the mouse drive it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/EntityFixture.h"
#include "core/Game.h"
#include "core/HUD.h"
#include "core/InputActions.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/GameplayScreen.h"
#include "menus/MainMenu.h"
#include "menus/MyEmotes.h"
#include "mobile/Joystick_522.h"
#include "mobile/Joystick_Fixed.h"
#include "mobile/VerifyTool.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/SystemPointer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GpuScene.h"
#include "platform/tween/Juggler.h"
#include "text/ChineseText.h"

namespace {

// Runs the menu on a stage of its own with no level behind it. The stage's overlay owns the menu,
// and menu here and Main::mainMenu are plain pointers to it, so both are cleared when it goes.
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
        // The field is 800 wide, so on the 1080 stage it starts at (1080 - 800) / 2 = 140 and the
        // menu is moved by the same amount. May be called again within a test to change the stage
        // or apply new options; the menu is built just the first time.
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
        // The global pointer is cleared before the menu is taken off the stage, so nothing can
        // reach the menu through it afterwards. The resets then put back the static state that the
        // tests write.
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
    // Gives the stage position of the element's own origin. The taps and clicks aim there, so a
    // button's origin has to lie inside the area that reacts.
    pf::Point at(const char* name) { return menu->element(name)->localToGlobal(pf::Point{0, 0}); }
    // Begins and ends with the same finger id at the same point, which makes it a press and not a
    // drag. The id just has to match between the two calls.
    void tap(const char* name, int id = 7) {
        const pf::Point p = at(name);
        stage.touchBegin(id, p.x, p.y);
        stage.touchEnd(id, p.x, p.y);
    }
    // Goes through the stage's mouse entry points, where tap goes through the touch ones, so that
    // both ways in are tested.
    void click(const char* name) {
        const pf::Point p = at(name);
        stage.pointerDown(p.x, p.y);
        stage.pointerUp(p.x, p.y);
    }
    bool tickOn(const char* name) { return menu->clipElement(name)->currentLabel() == "on"; }
    std::string label(const char* name) { return menu->elementAs<pf::TextField>(name)->text(); }
    // Asks for the state of a single key code, while the Keys::is...Down calls in the tests answer
    // for a kind of control.
    bool held(int code) { return VerifyTool::keyState(code); }

    pf::Stage stage{1080, 600};
    MainMenu* menu = nullptr;
};

} // namespace

TEST_F(TouchLayer, JoystickOffsetsBecomeDirectionAndFocusKeys) {
    enter();
    // An axis presses its direction key above 20: 20 gives none and 21 does, and a positive dy is
    // down. Focus is held while both offsets are below 50 in size, taken axis by axis: 49,49 still
    // focuses although it is 69 from the centre, but 60,30 does not.
    const struct {
        double dx, dy;
        bool left, right, up, down, focus;
    } cases[] = {
        {20, 0, false, false, false, false, true},    {0, -20, false, false, false, false, true},
        {21, 0, false, true, false, false, true},     {50, 0, false, true, false, false, false},
        {49, 49, false, true, false, true, true},     {60, 30, false, true, false, true, false},
        {30, -60, false, true, true, false, false},   {-87, -87, true, false, true, false, false},
    };
    // The cases follow each other without a release, so a move must also let go of keys it no
    // longer wants: the last case has to drop the right key pressed by the one before.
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
    // Picks a language other than the first to show that these labels do not follow it.
    Options::language = 3;
    enter();
    EXPECT_EQ(label("text_pause"), ChineseText::text_pause);
    EXPECT_EQ(label("text_skill"), ChineseText::text_skill);
    EXPECT_EQ(label("text_fire"), ChineseText::text_fire);
    EXPECT_EQ(label("text_bullet"), ChineseText::text_bullet);
    Options::autofire = true;
    // The label is chosen on arriving in the frame, so the changed option needs a second entry.
    enter();
    EXPECT_EQ(label("text_fire"), ChineseText::text_stopFire);
}

TEST_F(TouchLayer, AClickOnTheFireToggleFiresEveryPlayerUntilClickedAgain) {
    enter();
    EXPECT_FALSE(tickOn("tick_fire"));
    // A press flips two flags together: the one in MainMenu that the layer works with and the one
    // in Options that remembers the choice.
    click("button_fire");
    EXPECT_TRUE(MainMenu::fireButtonDown);
    EXPECT_TRUE(Options::fireButtonDown);
    EXPECT_TRUE(tickOn("tick_fire"));
    // The toggle has to count as fire for every kind of control, not just for touch.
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
    // position_default_x and position_default_y are in the stick's own space, so they are
    // converted to the stage point where a finger meets the resting knob.
    const pf::Point c = j.localToGlobal(pf::Point{float(j.position_default_x), float(j.position_default_y)});
    stage.touchBegin(2, c.x, c.y);
    // Both offsets are above 20, so right and down are pressed; 80 is beyond the focus limit of
    // 50.
    stage.touchMove(2, c.x + 30, c.y + 80);
    EXPECT_TRUE(held(Keys::rightKey));
    EXPECT_TRUE(held(Keys::downKey));
    stage.touchEnd(2, c.x + 30, c.y + 80);
    // Checks all five keys and not just the two pressed, since a key left down would keep the
    // player moving with no finger on the stick.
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
    // Has to be set before enter, which switches the first player's control to the mouse and hides
    // both sticks.
    Options::useJoystick = false;
    enter();
    EXPECT_EQ(Options::controls[0], Options::MOUSE);
    EXPECT_FALSE(menu->joystick_fixed->visible());
    EXPECT_FALSE(menu->joystick->visible());
    tap("button_fire");
    tap("button_skill");
    // In this mode the buttons stand in for the mouse buttons: fire is the left one and the bomb
    // the right one. The key codes stay untouched.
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
    // Asking does not use the request up, so the same question a second time gets the same answer.
    EXPECT_TRUE(Keys::isBombDown(Options::KEYBOARD, 0));
    EXPECT_TRUE(Keys::isBombDown(Options::KEYBOARD, 0)) << "a request stays until a bomb can start";
    // Pausing clears the flags in MainMenu and drops the bomb request but leaves the Options
    // flags. Resuming enters the gameplay frame again and loads the two toggles from there; the
    // bomb was a single request, so it does not come back.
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
    // The fire key is held again without a new tap, because the reloaded toggle presses it.
    EXPECT_TRUE(held(Keys::mainKey));
    EXPECT_FALSE(Keys::isBombDown(Options::KEYBOARD, 0));
}

TEST_F(TouchLayer, InTheLeftLayoutTheStickStandsRightOfTheField) {
    Options::leftControl = true;
    enter();
    // The left layout moves the button 945 to the left in the menu's space: 870 - 945 = -75, which
    // is 140 - 75 = 65 on the wide stage. A negative x is therefore expected here.
    EXPECT_FLOAT_EQ(menu->element("button_pause")->x(), 870 - 945);
    EXPECT_FLOAT_EQ(menu->element("tick_bullet")->x(), 875.2f - 945);
    Joystick_Fixed& j = *menu->joystick_fixed;
    EXPECT_EQ(j.x(), 150);
    // The finger stays 60 below the stick's default height throughout. It never moves vertically,
    // so the down key at the end has to come from the distance to the stick's centre and not from
    // the finger's movement.
    const float y = float(j.position_default_y) + 60;
    // This side belonged to the stick in the other layout, and a touch there must not take hold of
    // it now.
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
        // The options outlast the first round with both toggles on. Without this the second entry
        // would load them switched on, and the taps below would switch them off.
        Options::fireButtonDown = Options::specialBullet = false;
        enter(false);
        for (const char* name : {"button_pause", "button_skill", "button_fire", "button_bullet"}) {
            // The overlay's space is the stage's, so the menu's offset is already included in
            // these bounds.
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
        // The pause button is tapped last because it leaves the gameplay frame; unpausing returns
        // to it for the next layout.
        tap("button_pause");
        EXPECT_TRUE(Game::paused) << left;
        Game::unpause();
    }
}

namespace {

// Takes one eight-bit colour channel from a pixel: shift 16 is red and shift 0 is blue.
int channel(uint32_t p, int shift) { return int((p >> shift) & 0xFF); }

} // namespace

// Over the field the layer lets what lies under it show: drawn once over red and once over blue, the
// buttons on the narrow stage (and beside four portraits) and the fixed stick on either stage change
// with the ground under them by at least a third of the difference.
TEST_F(TouchLayer, WhatLiesUnderTheButtonsOverTheFieldAndUnderTheStickStaysVisible) {
    // On the wide stage with one player the buttons stand beside the field with nothing under
    // them, so there just the stick is measured.
    const struct {
        bool widescreen;
        int players;
        bool buttons; // whether the buttons lie over something too
    } cases[] = {{false, 1, true}, {true, 4, true}, {true, 1, false}};
    for (const auto& c : cases) {
        Options::players = c.players;
        enter(c.widescreen);
        std::vector<std::pair<std::string, pf::Point>> spots;
        if (c.buttons)
            for (const char* name : {"button_pause", "button_skill", "button_fire", "button_bullet"})
                // The face beside the picture and above the label.
                spots.emplace_back(name, menu->element(name)->localToGlobal(pf::Point{-17, -2}));
        Joystick_Fixed& j = *menu->joystick_fixed;
        const pf::Point knob = j.localToGlobal(pf::Point{float(j.position_default_x), float(j.position_default_y)});
        spots.emplace_back("knob", knob);
        // A point 60 to the left of the knob's centre, where the stick's base is seen without the
        // knob.
        spots.emplace_back("base", pf::Point{knob.x - 60, knob.y});
        pf::Bitmap shots[2];
        for (int k = 0; k < 2; ++k) {
            // The coloured ground goes in at index 0, below the menu, and is removed after each
            // shot so that the next colour does not lie over or under it.
            auto& ground = stage.overlay().addChildAt(
                std::make_unique<pf::Quad>(float(stage.width()), 600.f, k == 0 ? 0xFF0000 : 0x0000FF), 0);
            shots[k] = pf::Renderer::renderToBitmap(stage);
            ground.removeFromParent(true);
        }
        for (const auto& [what, at] : spots) {
            const uint32_t a = shots[0].at(int(at.x), int(at.y)), b = shots[1].at(int(at.x), int(at.y));
            // Bare ground would change by 255 in red and 255 in blue, 510 together. A layer at
            // half opacity lets 255 of that through, and the limit of 2 * 255 / 3 = 170 is a third
            // of the whole.
            const int change = std::abs(channel(a, 16) - channel(b, 16)) + std::abs(channel(a, 0) - channel(b, 0));
            EXPECT_GE(change, 2 * 255 / 3) << what << " wide " << c.widescreen << " players " << c.players;
        }
    }
}

namespace {

// A rectangle in stage pixels with the name used in failure messages.
struct Area {
    pf::Rect r;
    std::string what;
};

// Gives the shared area in square pixels: spans 0 to 10 and 8 to 20 share a width of 10 - 8 = 2.
// Both sides must be positive, since for rectangles apart in both directions two negative numbers
// would multiply to a positive area. Rectangles that just touch give 0.
float overlap(const pf::Rect& a, const pf::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

pf::Rect shifted(pf::Rect r, float dx) {
    r.x += dx;
    return r;
}

// The touch layer and the HUD of a level together, in stage pixels.
struct TouchLayerBesideHud : entitytest::LevelFixture {
    void SetUp() override {
        LevelFixture::SetUp();
        // The HUD's texts are measured by their glyphs, so the fonts have to be in place before
        // the HUD is built.
        ASSERT_TRUE(pf::BitmapFont::registerGameFonts());
        Keys::init();
        Main::gameMode = Main::GAME;
        Main::introDone = true;
        Main::menuJuggler = std::make_unique<pf::Juggler>();
        Options::survivalMode = false;
        // A full set of three bombs, so that the HUD has bomb icons for the controls to avoid.
        Game::maxBombs = 3;
        Game::bombs = 3;
        // The portraits and the menu are measured on this scene's overlay, so it has to exist
        // before either is built.
        Main::renderer = std::make_unique<pf::GpuScene>(1080, 600, [] { return std::make_unique<pf::Sprite>(); });
        menu = &Main::renderer->overlay().addChild(std::make_unique<MainMenu>());
        Main::mainMenu = menu;
    }
    void TearDown() override {
        // The portraits are taken down through the HUD while it still exists. The menu then leaves
        // the overlay before the renderer that owns the overlay is destroyed, and the level
        // fixture goes last.
        if (hud) hud->teardownEmotes();
        hud.reset();
        Main::mainMenu = nullptr;
        menu->removeFromParent();
        Main::renderer.reset();
        MainMenu::reset();
        Main::reset();
        Keys::reset();
        Options::reset();
        BaseMenu::reset();
        pf::BitmapFont::reset();
        LevelFixture::TearDown();
    }
    // Sets up one combination of stage, players and layout, and can be called repeatedly. The
    // options and the offset are written first because the HUD and the gameplay frame are both
    // laid out from them when they are built or entered.
    void build(bool widescreen, int players, bool left) {
        if (hud) hud->teardownEmotes();
        Options::widescreenMode = widescreen;
        Options::players = players;
        Options::leftControl = left;
        Main::centerOffsetX = widescreen ? 140 : 0;
        // The new HUD is constructed before the assignment destroys the old one, so the old
        // portraits must already be gone by this point.
        hud = std::make_unique<HUD>();
        menu->setX(float(Main::centerOffsetX));
        // Entering the frame that is already showing would not lay it out again, so the menu
        // leaves it first.
        if (menu->currentFrame() == BaseMenu::GAMEPLAY) menu->gotoAndStop(BaseMenu::EMPTY);
        menu->transitionTo(BaseMenu::GAMEPLAY);
    }
    // What the HUD shows that a control must leave in sight: every text, heart and bomb icon.
    std::vector<Area> readouts() {
        std::vector<Area> out;
        // These rectangles are measured in the HUD's own space and moved by the field's offset to
        // become stage pixels: x 10 becomes 150 on the wide stage.
        const float dx = float(Main::centerOffsetX);
        // Walks the tree with a stack in place of recursion. The order of the results does not
        // matter, as every one is compared with every control.
        std::vector<const pf::DisplayObject*> todo{hud.get()};
        while (!todo.empty()) {
            const pf::DisplayObject* o = todo.back();
            todo.pop_back();
            // An empty text shows nothing and cannot be covered, so it is left out.
            if (auto* t = dynamic_cast<const pf::TextField*>(o); t && !t->text().empty()) {
                // Uses the box of the written text and not that of the whole field, whose empty
                // margins a control may overlap. The two opposite corners are enough because the
                // result is taken as an upright rectangle.
                const pf::Rect local = t->textBounds();
                const pf::Matrix m = t->getTransformationMatrix(hud.get());
                const pf::Point a = m.apply(local.x, local.y), b = m.apply(local.x + local.width, local.y + local.height);
                out.push_back({pf::Rect{a.x + dx, a.y, b.x - a.x, b.y - a.y}, "text " + t->text()});
            }
            if (auto* s = dynamic_cast<const pf::Sprite*>(o))
                for (int i = 0; i < s->numChildren(); ++i) todo.push_back(s->getChildAt(i));
        }
        for (pf::Image* heart : hud->hearts) out.push_back({shifted(heart->getBounds(hud.get()), dx), "heart"});
        for (pf::Image* bomb : hud->bombs) out.push_back({shifted(bomb->getBounds(hud.get()), dx), "bomb"});
        return out;
    }
    std::vector<Area> faces() {
        std::vector<Area> out;
        // The portraits are measured directly against the overlay, so unlike the readouts they
        // need no offset added.
        for (auto& face : hud->emotes) out.push_back({face->getBounds(&Main::renderer->overlay()), "portrait"});
        return out;
    }
    std::vector<Area> controls() {
        std::vector<Area> out;
        // Goes through the layout's own table, so a control added there is checked without a
        // change here.
        for (const auto& p : gameplayscreen::PLACES) {
            pf::DisplayObject* e = menu->element(p.name);
            // Labels are measured by their written text, as in readouts, and the other controls by
            // their full bounds.
            if (auto* t = dynamic_cast<pf::TextField*>(e)) {
                const pf::Rect local = t->textBounds();
                const pf::Point a = t->localToGlobal(pf::Point{local.x, local.y});
                const pf::Point b = t->localToGlobal(pf::Point{local.x + local.width, local.y + local.height});
                out.push_back({pf::Rect{a.x, a.y, b.x - a.x, b.y - a.y}, p.name});
            } else {
                out.push_back({e->getBounds(&Main::renderer->overlay()), p.name});
            }
        }
        return out;
    }

    std::unique_ptr<HUD> hud;
    MainMenu* menu = nullptr;
};

// Writes position and size as in "65,10 40x20". Fractions are cut off, so a very small overlap may
// not be visible in the numbers.
std::string describe(const pf::Rect& r) {
    return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
           std::to_string(int(r.height));
}

} // namespace

// With one and two players the buttons, labels and ticks leave every counter, heart, bomb icon and
// portrait in sight, in both layouts and on both stages, and stay on the stage.
TEST_F(TouchLayerBesideHud, WithOneOrTwoPlayersNoControlCoversTheHud) {
    // Runs all eight combinations of stage, player count and layout, rebuilding the HUD and the
    // gameplay frame for each.
    for (bool wide : {true, false})
        for (int players : {1, 2})
            for (bool left : {false, true}) {
                build(wide, players, left);
                const std::string at = std::string(wide ? "wide" : "narrow") + " players " +
                                       std::to_string(players) + (left ? " left" : " right");
                std::vector<Area> hudAreas = readouts();
                for (const Area& f : faces()) hudAreas.push_back(f);
                // With empty lists the comparisons below would pass without testing anything, so a
                // minimum number of HUD areas is demanded first.
                ASSERT_GE(hudAreas.size(), 10u) << at;
                for (const Area& c : controls()) {
                    // The ticks' x lies half off the stage in the left-hand layout; buttons and labels are
                    // whole on it.
                    if (c.what.starts_with("tick_")) {
                        EXPECT_GE(c.r.y, 0) << c.what << " " << at;
                    } else {
                        EXPECT_GE(c.r.x, 0) << c.what << " " << at;
                        EXPECT_LE(c.r.x + c.r.width, wide ? 1080 : 800) << c.what << " " << at;
                        EXPECT_GE(c.r.y, 0) << c.what << " " << at;
                    }
                    EXPECT_LE(c.r.y + c.r.height, 600) << c.what << " " << at;
                    // Even a sliver counts here: the shared area must be exactly 0, which still
                    // allows a control to stand edge to edge with a readout.
                    for (const Area& h : hudAreas)
                        EXPECT_EQ(overlap(c.r, h.r), 0)
                            << c.what << " " << describe(c.r) << " covers " << h.what << " " << describe(h.r) << " "
                            << at;
                }
            }
}

// With three and four players the portraits fill the side column: the controls still leave every
// counter, heart and bomb icon clear and hide at most a quarter of any portrait (its edges, where the seam
// between two portraits runs), which shows through them.
TEST_F(TouchLayerBesideHud, WithThreeOrFourPlayersTheControlsKeepToThePortraitsEdges) {
    for (int players : {3, 4})
        for (bool left : {false, true}) {
            // These player counts are checked on the wide stage, where the side columns exist.
            build(true, players, left);
            const std::string at = "players " + std::to_string(players) + (left ? " left" : " right");
            const std::vector<Area> cs = controls();
            for (const Area& c : cs)
                for (const Area& h : readouts())
                    EXPECT_EQ(overlap(c.r, h.r), 0)
                        << c.what << " " << describe(c.r) << " covers " << h.what << " " << describe(h.r) << " " << at;
            const std::vector<Area> fs = faces();
            // A missing portrait would pass the check below unnoticed, so there has to be one for
            // each player.
            ASSERT_EQ(fs.size(), size_t(players));
            for (const Area& f : fs) {
                // Adds up what the controls hide of one portrait. Where two of them overlap, the
                // shared part is counted twice, so the sum can be too high but not too low.
                float hidden = 0;
                for (const Area& c : cs)
                    if (!c.what.starts_with("text_")) hidden += overlap(c.r, f.r); // labels lie on their buttons
                // A portrait of 100 by 80 may lose at most 2000 of its 8000 square pixels.
                EXPECT_LE(hidden, 0.25f * f.r.width * f.r.height) << describe(f.r) << " " << at;
            }
            // Below full opacity the portrait still shows through the part that the button covers.
            EXPECT_LT(menu->element("button_pause")->alpha(), 1) << at;
        }
}
