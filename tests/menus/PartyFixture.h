/*
 * Drives the player select screens without a window: tests set Keys::lastInputFrom or press
 * actions, then run frames by hand and look at the panels. SetUp puts a MainMenu on the stage's
 * overlay and publishes it as Main::mainMenu, with a juggler for its tweens. Nothing moves between
 * calls to frame(), so a change that waits for input or a tween needs at least one. Most of the
 * state is static, which is why TearDown resets each table after taking the menu down.
 */
#pragma once
// The menu clip on a stage with the player select screens, the binder, the menu clock and fresh tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/InputActions.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/MainMenu.h"
#include "menus/MySelector.h"
#include "menus/PlayerMenu.h"
#include "mobile/VerifyTool.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"
#include "platform/input/SystemPointer.h"
#include "platform/tween/Juggler.h"
#include "progression/Unlockables.h"

class PartyFixture : public testing::Test {
protected:
    void SetUp() override {
        Keys::init();
        Main::gameMode = Main::MENU;
        Main::introDone = true;
        Main::menuJuggler = std::make_unique<pf::Juggler>();
        Options::frameRate = 60;
        menu = &stage.overlay().addChild(std::make_unique<MainMenu>());
        // Centres the 800 wide menu on the 1080 wide stage: (1080 - 800) / 2 = 140.
        menu->setX(140);
        Main::mainMenu = menu;
    }
    void TearDown() override {
        // The stage is a member and outlives TearDown, so the menu is taken off by hand before the
        // tables it uses are reset.
        if (menu) menu->removeFromParent();
        menu = nullptr;
        Main::mainMenu = nullptr;
        Main::reset();
        Keys::reset();
        Options::reset();
        BaseMenu::reset();
        Unlockables::reset();
        VerifyTool::MobileMode = true;
        pf::SystemPointer::reset();
        pf::BitmapFont::reset();
    }

    // One native frame: enter-frame handlers (panels' input, the join check), menu input, tweens.
    void frame() {
        // Cleared first, so sounds() counts only the latest frame. After tap() that is the frame
        // of the release, not of the press.
        Main::soundsPlayed.clear();
        pf::Clip::tickAll();
        menu->handleInputs();
        Main::menuJuggler->advanceTime(1.0 / Options::frameRate);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void tap(const std::string& action) {
        // Press and release get a frame each; without the second one the next tap would not count
        // as a new press.
        InputActions::press(action);
        frame();
        InputActions::release(action);
        frame();
    }
    PlayerMenu* panel(int n) { return menu->elementAs<PlayerMenu>("r" + std::to_string(n)); }
    // The device's first press on the multiplayer select.
    PlayerMenu* join(const std::string& device) {
        // The join check runs inside the frame and reads this device. The panel is then found by
        // its control, and the result is null if no panel took the device.
        Keys::lastInputFrom = device;
        frame();
        for (int n = 1; n <= 4; ++n)
            if (PlayerMenu* p = panel(n); p && p->control == device) return p;
        return nullptr;
    }
    // A step button of a panel, as the pointer presses it.
    static void press(PlayerMenu& p, const char* name) {
        pf::Clip* button = p.clipElement(name);
        ASSERT_NE(button, nullptr) << name << " on frame " << p.currentFrame();
        // A copy of the handler, so it stays valid if the press moves the panel to another step
        // and its button goes away.
        auto action = BaseMenu::widget(*button).fun;
        ASSERT_TRUE(action) << name;
        action(*button);
    }
    // Costumes are numbered from 1 and weapons from 0: {1} and {0} leave the first of each. An
    // empty list locks them all. The flags are changed in the shared tables, which TearDown
    // restores.
    static void lockAllBut(const UnlockRow& character, std::initializer_list<int> costumes,
                           std::initializer_list<int> weapons) {
        auto cs = Unlockables::getCostumes(character);
        for (std::size_t i = 0; i < cs.size(); ++i)
            cs[i]->unlocked = std::find(costumes.begin(), costumes.end(), int(i + 1)) != costumes.end();
        auto ws = Unlockables::getWeapons(character);
        for (std::size_t i = 0; i < ws.size(); ++i)
            ws[i]->unlocked = std::find(weapons.begin(), weapons.end(), int(i)) != weapons.end();
    }
    int sounds(int id) const { return int(std::count(Main::soundsPlayed.begin(), Main::soundsPlayed.end(), id)); }

    pf::Stage stage{1080, 600};
    MainMenu* menu = nullptr;
};
