#include "menus/MainMenu.h"

#include <utility>

#include "core/Game.h"
#include "core/InputActions.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/BaseMenu.h"

MainMenu::MainMenu() {
    setName("mainMenu");
    createSelector();
    addInLevelScreens();
}

void MainMenu::transitionTo(int screen, bool sideways, bool reverse) {
    if (screen == BaseMenu::HUB) dialoguePlaylist = {false, false};
    currentScreen = screen;
    screenLog.push_back(screen);
    BaseMenu::transitionTo(screen, sideways, reverse);
}

void MainMenu::clearBG() {}

void MainMenu::startGame() {
    if (Game::paused) Game::unpause();
    selectorVisible = false;
    transitionTo(BaseMenu::GAMEPLAY);
    Main::gameMode = Main::GAME;
    if (Main::instance) Main::instance->startGame();
    if (Main::mainBackground && Main::mainBackground->visible()) {
        Main::mainBackground->setAlpha(1);
        if (Main::menuJuggler)
            Main::menuJuggler->tween(*Main::mainBackground, 1).to("alpha", 0);
        else
            Main::mainBackground->setAlpha(0);
    }
}

void MainMenu::handleInputs() {
    // Until the countdown clip is in, the countdown screen counts its own frames.
    if (currentScreen == BaseMenu::COUNTDOWN && ++countdownFrames_ >= COUNTDOWN_FRAMES) endCountdown();
    BaseMenu::handleInputs();
}
