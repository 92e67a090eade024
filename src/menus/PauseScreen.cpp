// The pause screen over the frozen field, and the countdown back into play.
#include <memory>
#include <string>

#include "core/Game.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/EditorClips.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "menus/MySelector.h"
#include "mobile/VerifyTool.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace {

// A null item is ignored, so the result of a failed lookup can be passed straight in. The item is
// made untouchable as well as invisible.
void hideFromPointer(pf::DisplayObject* item) {
    if (!item) return;
    item->setVisible(false);
    item->setTouchable(false);
}

} // namespace

void MainMenu::initPauseMenu() {
    Main::gameMode = Main::MENU;
    if (selectorEnabled && selector) selector->setVisible(true);
    backButton = "b1";
    // On mobile the full screen button is left out of buttonArray as well as hidden, so the
    // selector cannot stop on a button that does not show. Its F11 label and the line below go
    // with it.
    if (VerifyTool::MobileMode) {
        buttonArray = {{"b1"}, {"b2"}, {"b3"}, {"s1"}, {"s2"}};
        for (const char* name : {"b4", "d50", "d51"})
            if (pf::DisplayObject* item = element(name)) item->setVisible(false);
    } else {
        buttonArray = {{"b1"}, {"b2"}, {"b3"}, {"s1"}, {"s2"}, {"b4"}};
    }
    buttonize(clipElement("d22"), [this](pf::Clip&) { togglePauseOption("doubleSpeed"); });
    buttonize(clipElement("d23"), [this](pf::Clip&) { togglePauseOption("useJoystick"); });
    for (const char* name : {"t_left", "d30", "c30"}) hideFromPointer(element(name));
    setTickBox(clipElement("c22"), Options::doubleSpeed);
    setTickBox(clipElement("c23"), Options::useJoystick);
    buttonize(clipElement("b1"), [this](pf::Clip&) { countdown(); });
    buttonize(clipElement("b2"), [this](pf::Clip&) { restartGame(); });
    buttonize(clipElement("b3"), [this](pf::Clip&) { exitGame(); });
    buttonize(clipElement("b4"), [](pf::Clip&) { Main::fullscreen(); });
    listenForSliderRelease();
    sliderize(clipElement("s1"), "music");
    sliderize(clipElement("s2"), "sound");
    updateSoundOptions();
    selectX = 0;
    selectY = 0;
    moveSelector(true);
}

// Moves each knob and rewrites its percentage from the stored volume. A music value of 0.5 shifts
// the knob by half of SLIDER_LENGTH and reads "50%"; the cast drops the fraction, so 0.758 reads
// "75%".
void MainMenu::updateSoundOptions() {
    Options::setVolume();
    auto place = [this](const char* knob, const char* text, double value) {
        if (pf::Clip* k = clipElement(knob)) k->setX(widget(*k).oX + float(value * SLIDER_LENGTH));
        if (auto* t = elementAs<pf::TextField>(text)) t->setText(std::to_string(int(value * 100)) + "%");
    };
    place("s1", "t1", Options::music);
    place("s2", "t2", Options::sound);
}

// The flip comes first, so that updateMoveSpeed, updateControls and the save all run with the new
// value. Both ticks are set whichever option changed; a name that matches neither flips nothing.
void MainMenu::togglePauseOption(const std::string& setting) {
    if (setting == "doubleSpeed") Options::doubleSpeed = !Options::doubleSpeed;
    if (setting == "useJoystick") Options::useJoystick = !Options::useJoystick;
    setTickBox(clipElement("c22"), Options::doubleSpeed);
    Options::updateMoveSpeed();
    setTickBox(clipElement("c23"), Options::useJoystick);
    Options::updateControls();
    SaveData::saveData();
}

void MainMenu::countdown() {
    Options::setFPS(60);
    if (Main::mainBackground && Main::mainBackground->alpha() > 0) {
        // The fade starts from full opacity even if an earlier one left the background half
        // transparent. A background already at alpha 0 is skipped, so it does not flash up.
        Main::mainBackground->setAlpha(1);
        if (Main::menuJuggler)
            Main::menuJuggler->tween(*Main::mainBackground, 0.3).to("alpha", 0);
        else
            Main::mainBackground->setAlpha(0);
    }
    if (selector) selector->setVisible(false);
    Main::gameMode = "";
    // Straight to the frame: no screen switch, the countdown clip plays there.
    enterScreen(COUNTDOWN);
}

// A countdown that ends after the player has moved to another screen must not start play again.
void MainMenu::endCountdown() {
    if (currentScreen != COUNTDOWN) return;
    resumeGame();
}

// Jumps with gotoAndStop, so it has to set currentScreen itself. The frame rate that countdown()
// fixed at 60 is set again before the game is unpaused.
void MainMenu::resumeGame() {
    currentScreen = GAMEPLAY;
    gotoAndStop(GAMEPLAY);
    Options::setFPS();
    if (selector) selector->setVisible(false);
    Game::unpause();
}

// The running level is finished before startGame begins a new one. With no level, the restart is
// simply a start.
void MainMenu::restartGame() {
    if (Game::level) Game::level->finishLevel(false);
    startGame();
}

// Here the switch to the hub is requested first and the level finished after it, the reverse of
// restartGame.
void MainMenu::exitGame() {
    transitionTo(HUB);
    if (Game::level) Game::level->finishLevel();
}

void MainMenu::layoutPause(pf::Clip& m) {
    {
        m.place("t0", menuText("Paused", 800, 60, 40), 0, 40);
        m.place("b1", std::make_unique<MenuButton>("Resume"), 400, 140);
        m.place("b2", std::make_unique<MenuButton>("Restart"), 400, 205);
        m.place("b3", std::make_unique<MenuButton>("Hub"), 400, 270);
        // Track and knob share one starting point, and updateSoundOptions slides the knob along
        // from there, so a change to one position needs the same change to the other. The
        // percentage texts start empty and are filled by that method.
        m.place("tr1", std::make_unique<MenuTrack>(), 330, 335);
        m.place("s1", std::make_unique<MenuKnob>(), 330, 335);
        m.place("t1", menuText("", 100, 34, 22, menuart::TEXT_COLOUR, pf::HAlign::Left), 500, 318);
        m.place("tm1", menuText("Music", 140, 34, 22, menuart::TEXT_COLOUR, pf::HAlign::Right), 180, 318);
        m.place("tr2", std::make_unique<MenuTrack>(), 330, 390);
        m.place("s2", std::make_unique<MenuKnob>(), 330, 390);
        m.place("t2", menuText("", 100, 34, 22, menuart::TEXT_COLOUR, pf::HAlign::Left), 500, 373);
        m.place("tm2", menuText("Sound", 140, 34, 22, menuart::TEXT_COLOUR, pf::HAlign::Right), 180, 373);
        m.place("b4", std::make_unique<MenuButton>("Full screen"), 400, 450);
        m.place("d50", menuText("F11", 80, 30, 18), 540, 435);
        m.place("d51", std::make_unique<pf::Quad>(240, 2, 0x808080), 280, 480);
        m.place("d22", std::make_unique<MenuButton>("Double drag speed", 260, 40, 20), 170, 530);
        m.place("c22", std::make_unique<MenuTick>(), 320, 530);
        m.place("d23", std::make_unique<MenuButton>("Joystick", 200, 40, 20), 560, 530);
        m.place("c23", std::make_unique<MenuTick>(), 680, 530);
        // This row is laid out but hidden by initPauseMenu each time the screen is set up.
        m.place("t_left", menuText("Left hand", 140, 30, 18), 40, 580);
        m.place("d30", std::make_unique<MenuButton>("Left", 80, 30, 16), 200, 580);
        m.place("c30", std::make_unique<MenuTick>(), 260, 580);
    }
}

void MainMenu::layoutCountdown(pf::Clip& m) { m.place("countdown", std::make_unique<Symbol112_510>()); }
