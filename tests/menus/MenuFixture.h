#pragma once
// The test menu on a stage's overlay (shifted as the widescreen menu is), with the input binder, the menu
// tween clock and the settings the menus read, reset after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/InputActions.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/MySelector.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"
#include "platform/input/SystemPointer.h"
#include "platform/tween/Juggler.h"
#include "menus/TestMenu.h"

class MenuFixture : public testing::Test {
protected:
    static constexpr float OFFSET = 140;

    void SetUp() override {
        Keys::init();
        Main::gameMode = Main::MENU;
        Main::introDone = true;
        Main::menuJuggler = std::make_unique<pf::Juggler>();
        Options::frameRate = 60;
        menu = &stage.overlay().addChild(std::make_unique<TestMenu>());
        menu->setX(OFFSET);
    }
    void TearDown() override {
        if (menu) menu->removeFromParent();
        menu = nullptr;
        Main::reset();
        Keys::reset();
        Options::reset();
        BaseMenu::reset();
        pf::SystemPointer::reset();
        pf::BitmapFont::reset();
    }

    // The cursor's motion to its end.
    void settle() { Main::menuJuggler->advanceTime(1); }
    // One native frame as the document runs it: timelines and enter-frame handlers, menu input, tweens.
    void frame() {
        pf::Clip::tickAll();
        menu->handleInputs();
        Main::menuJuggler->advanceTime(1.0 / Options::frameRate);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // An element's origin on the stage.
    pf::Point at(const std::string& name) {
        pf::DisplayObject* e = menu->element(name);
        EXPECT_NE(e, nullptr) << name;
        return e ? e->localToGlobal(pf::Point{0, 0}) : pf::Point{};
    }
    pf::Clip& el(const std::string& name) {
        pf::Clip* c = menu->clipElement(name);
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    int sounds(int id) const { return int(std::count(Main::soundsPlayed.begin(), Main::soundsPlayed.end(), id)); }
    void press(const std::string& action) { InputActions::press(action); }
    void release(const std::string& action) { InputActions::release(action); }
    void tap(const std::string& action) {
        press(action);
        frame();
        release(action);
    }

    pf::Stage stage{1080, 600};
    TestMenu* menu = nullptr;
};
