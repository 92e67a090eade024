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
    initGameplayScreen();
}

void MainMenu::transitionTo(int screen, bool sideways, bool reverse) {
    if (screen == BaseMenu::HUB) playedSinceHub_.clear();
    currentScreen = screen;
    screenLog.push_back(screen);
    BaseMenu::transitionTo(screen, sideways, reverse);
}

void MainMenu::showDialogue(const std::string& scene, std::function<void()> callback, int slot) {
    if (Options::startWave != 1) {
        if (slot == 1 && callback) callback();
        return;
    }
    if (playedSinceHub_.count(slot)) {
        if (callback) callback();
        return;
    }
    playedSinceHub_.insert(slot);
    scene_ = scene;
    dialogueCallback_ = std::move(callback);
    Main::gameMode = "";
    dialogueOn = true;
    transitionTo(BaseMenu::DIALOGUE);
}

void MainMenu::closeDialogue() {
    if (!dialogueOn) return;
    auto callback = std::move(dialogueCallback_);
    dialogueCallback_ = nullptr;
    if (callback) callback();
    dialogueOn = false;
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

void MainMenu::resumeFromPause() {
    transitionTo(BaseMenu::COUNTDOWN);
    Options::setFPS(60);
    countdown_ = 0;
}

void MainMenu::handleInputs() {
    if (countdown_ >= 0 && ++countdown_ >= COUNTDOWN_FRAMES) {
        countdown_ = -1;
        Options::setFPS();
        Game::unpause();
    }
    // Until the pause screen is in, a fresh pause press there resumes through the countdown.
    if (currentScreen == BaseMenu::PAUSE && Game::paused && countdown_ < 0 && InputActions::active("pause")) {
        InputActions::consume("pause");
        resumeFromPause();
    }
    // Until the dialogue screen is in, a skip press passes the whole dialogue.
    if (dialogueOn && InputActions::active("skip")) {
        InputActions::consume("skip");
        closeDialogue();
    }
    BaseMenu::handleInputs();
}
