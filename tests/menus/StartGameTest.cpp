/*
 * Checks what starting a level does to the game's state and to the menu's backdrop. The first test
 * runs the hub's b1 action during a paused run; the second starts a level with a backdrop already
 * at alpha 0. Both lend Main::mainBackground a local sprite.
 */
#include "menus/MySelector.h"
#include "support/TestWorld.h"

class StartGameTest : public WorldTest {};

TEST_F(StartGameTest, PlayFromAPausedRunUnpausesThenStartsTheChosenLevel) {
    MainMenu& menu = *Main::mainMenu;
    start();
    Game::pause();
    ASSERT_TRUE(Game::paused);
    pf::Sprite backdrop;
    Main::mainBackground = &backdrop;
    Main::menuJuggler = std::make_unique<pf::Juggler>();
    // From a later wave no opening scene takes the menu over.
    Options::startWave = 2;
    menu.transitionTo(BaseMenu::HUB);
    auto play = BaseMenu::widget(*menu.clipElement("b1")).fun;
    ASSERT_TRUE(play);
    play(*menu.clipElement("b1"));
    EXPECT_FALSE(Game::paused);
    EXPECT_EQ(Main::gameMode, Main::GAME);
    EXPECT_NE(Game::level, nullptr);
    EXPECT_FALSE(menu.selectorVisible);
    EXPECT_EQ(menu.currentScreen, BaseMenu::GAMEPLAY);
    // The backdrop fades out, easing.
    Main::menuJuggler->advanceTime(0.5);
    // Halfway through a fade of length 1 a straight line would stand at 0.5; the eased one is
    // already below it. The next step brings the total to 1.1, past the end.
    EXPECT_GT(backdrop.alpha(), 0.0f);
    EXPECT_LT(backdrop.alpha(), 0.5f);
    Main::menuJuggler->advanceTime(0.6);
    EXPECT_FLOAT_EQ(backdrop.alpha(), 0.0f);
    // The sprite is local, so the shared pointer must be cleared before the test returns.
    Main::mainBackground = nullptr;
}

TEST_F(StartGameTest, AFullyTransparentBackdropIsLeftAlone) {
    pf::Sprite backdrop;
    backdrop.setAlpha(0);
    Main::mainBackground = &backdrop;
    Main::menuJuggler = std::make_unique<pf::Juggler>();
    start();
    Main::menuJuggler->advanceTime(0.5);
    EXPECT_FLOAT_EQ(backdrop.alpha(), 0.0f);
    Main::mainBackground = nullptr;
}
