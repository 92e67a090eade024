/*
 * Puts a MainMenu on a new stage's overlay and points the game's shared state at it, so that a
 * test can drive one screen after another. SetUp redirects the local store before it resets the
 * save, and TearDown takes the menu down before the stage and the globals. The helpers find
 * elements by name on the screen now shown, and press runs the stored callback directly, with no
 * pointer event involved.
 */
#pragma once
// The game's menu clip on a stage's overlay, with a fresh save in a temporary store, for the screens'
// tests: go to a screen, look at its elements, press them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Game.h"
#include "core/InputActions.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/MainMenu.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/SystemPointer.h"
#include "platform/storage/LocalStore.h"
#include "platform/tween/Juggler.h"
#include "progression/Achievements.h"
#include "progression/LevelData.h"
#include "progression/Unlockables.h"

class ScreenFixture : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two test programs running at once out of each other's store.
        storeDir = std::filesystem::temp_directory_path() / ("torvasse2-screens-" + std::to_string(::getpid()));
        pf::LocalStore::setBaseDir(storeDir);
        Keys::init();
        SaveData::reset();
        Main::gameMode = Main::MENU;
        Main::menuJuggler = std::make_unique<pf::Juggler>();
        Options::frameRate = 60;
        stage = std::make_unique<pf::Stage>(stageWidth(), 600, 0x05060C);
        menu = &stage->overlay().addChild(std::make_unique<MainMenu>());
        // Centres the 800 wide menu on a wide stage: (1080 - 800) / 2 = 140.
        menu->setX(stageWidth() > 800 ? 140.f : 0.f);
        Main::mainMenu = menu;
    }
    void TearDown() override {
        if (menu) menu->removeFromParent();
        menu = nullptr;
        stage.reset();
        Game::reset();
        Main::reset();
        Keys::reset();
        Options::reset();
        BaseMenu::reset();
        SaveData::reset();
        pf::SystemPointer::reset();
        pf::BitmapFont::reset();
        // The stores are closed before their folder goes; the error code overload reports a failed
        // delete instead of throwing.
        pf::LocalStore::closeAll();
        std::error_code ignored;
        std::filesystem::remove_all(storeDir, ignored);
    }

    void go(int screen) { menu->transitionTo(screen); }
    // A missing name fails the test but still returns an empty clip, so the caller never follows a
    // null pointer.
    pf::Clip& el(const std::string& name) {
        pf::Clip* c = menu->clipElement(name);
        EXPECT_NE(c, nullptr) << name;
        static pf::Clip none;
        return c ? *c : none;
    }
    int frameOf(const std::string& name) { return el(name).currentFrame(); }
    std::string text(const std::string& name) {
        auto* t = menu->elementAs<pf::TextField>(name);
        EXPECT_NE(t, nullptr) << name;
        return t ? t->text() : "";
    }
    // The element's action, as a pointer press or confirm on its cell runs it.
    bool hasAction(const std::string& name) { return bool(BaseMenu::widget(el(name)).fun); }
    // The callback is copied first, because the action may switch screens and drop the element
    // that holds it. The ASSERT leaves only this helper, so the calling test goes on.
    void press(const std::string& name) {
        auto f = BaseMenu::widget(el(name)).fun;
        ASSERT_TRUE(f) << name << " has no action";
        f(el(name));
    }
    // A record that counts as played and ranked on every difficulty.
    static void rank(int world, int slot, int r, bool complete = true, int waves = 10) {
        LevelData& d = SaveData::getLevelData(world, slot);
        d.rankNormal = d.rankHard = d.rankHell = r;
        d.waveReached = waves;
        d.complete = complete;
    }

    // SetUp asks for this after construction, so a derived fixture's override takes effect.
    virtual int stageWidth() const { return 1080; }

    std::unique_ptr<pf::Stage> stage;
    MainMenu* menu = nullptr;
    std::filesystem::path storeDir;
};
