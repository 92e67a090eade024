#pragma once
// A level run on the real menu clip, stepped as the native frame steps it: clip timelines and
// enter-frame handlers first (the results count-up runs there, also while the run is paused).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/InputActions.h"
#include "core/SaveData.h"
#include "mobile/VerifyTool.h"
#include "platform/display/Clip.h"
#include "platform/storage/Files.h"
#include "platform/system/StageRate.h"
#include "progression/Achievements.h"
#include "support/TestWorld.h"
#include "text/Dialogue.h"

class InLevelTest : public WorldTest {
protected:
    void TearDown() override {
        WorldTest::TearDown();
        Options::reset();
        Dialogue::reset();
        Achievements::reset();
        MainMenu::dialogueOn = false;
        MainMenu::levelComplete = true;
        VerifyTool::MobileMode = true;
        InputActions::reset();
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            pf::Clip::tickAll();
            frame();
        }
    }
    MainMenu& menu() { return *Main::mainMenu; }
    int screen() { return Main::mainMenu->currentScreen; }
    static int captions(const std::string& name) { return count(Level::captionsShown, name); }
    // A press held for one frame, then let go.
    void tap(const std::string& action) {
        InputActions::press(action);
        step();
        InputActions::release(action);
    }
};
