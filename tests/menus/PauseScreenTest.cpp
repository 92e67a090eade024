// The pause screen and the countdown back into play, in a running level.
#include "menus/InLevelFixture.h"

#include <nlohmann/json.hpp>

#include "menus/MenuWidgets.h"
#include "platform/storage/LocalStore.h"

namespace {

// Calls the element's handler directly, past the cursor and the key handling, and runs no frame. A
// failed ASSERT leaves only this function.
void pressElement(const char* name) {
    pf::Clip* e = Main::mainMenu->clipElement(name);
    ASSERT_NE(e, nullptr) << name;
    BaseMenu::widget(*e).fun(*e);
}

} // namespace

class PauseTest : public InLevelTest {
protected:
    // Brings a level past its opening dialogue and a few frames into play, the state in which the
    // pause action is tested.
    void playing() {
        start();
        passDialogue();
        step(10);
    }
};

TEST_F(PauseTest, EscapeOrAPadsStartOpensThePauseScreenAndItStaysOpen) {
    playing();
    // Escape is pause and cancel; a pad's start is pause, confirm and skip.
    for (const auto& keys : {std::vector<std::string>{"pause", "cancel"},
                             std::vector<std::string>{"pause", "confirm", "skip"}}) {
        for (const auto& k : keys) InputActions::press(k);
        // The keys that open the screen also mean cancel or confirm on it. Held on, they must not
        // count as a new press there, or the pause screen would close again by itself.
        step(120); // held well past the screen's cool-down
        EXPECT_EQ(screen(), BaseMenu::PAUSE) << keys.back();
        EXPECT_TRUE(Game::paused);
        EXPECT_EQ(Main::gameMode, Main::MENU);
        for (const auto& k : keys) InputActions::release(k);
        // Back into play for the next case.
        tap("cancel");
        // Cancel only starts the countdown; the level is back in play once all its frames have
        // run.
        step(MainMenu::COUNTDOWN_FRAMES);
        ASSERT_EQ(screen(), BaseMenu::GAMEPLAY);
    }
}

TEST_F(PauseTest, CancelStartsATwoSecondCountdownAtSixtyWhateverTheSetting) {
    Options::frameRate = 30;
    Options::setFPS();
    playing();
    tap("pause");
    step(60);
    ASSERT_EQ(screen(), BaseMenu::PAUSE);
    tap("cancel");
    EXPECT_EQ(screen(), BaseMenu::COUNTDOWN);
    // The countdown is counted in frames, so the rate is raised to 60 while it runs; at the chosen
    // 30 it would last twice as long.
    EXPECT_EQ(pf::StageRate::get(), 60);
    EXPECT_EQ(Main::gameMode, "");
    EXPECT_TRUE(Game::paused);
    // Neither the pause action nor a menu key acts while it runs.
    for (const char* k : {"pause", "cancel", "confirm", "down", "skip"}) tap(k);
    // The taps have already used up part of the countdown. This leaves exactly one frame, so the
    // single step after the checks is the one that ends it.
    step(MainMenu::COUNTDOWN_FRAMES - 7);
    EXPECT_EQ(screen(), BaseMenu::COUNTDOWN);
    EXPECT_TRUE(Game::paused);
    step();
    EXPECT_FALSE(Game::paused);
    EXPECT_EQ(screen(), BaseMenu::GAMEPLAY);
    EXPECT_EQ(Main::gameMode, Main::GAME);
    // The player's own rate comes back only with the return to play.
    EXPECT_EQ(pf::StageRate::get(), 30);
}

TEST_F(PauseTest, ResumeButtonCountsDownLikeCancel) {
    playing();
    tap("pause");
    pressElement("b1");
    EXPECT_EQ(screen(), BaseMenu::COUNTDOWN);
    // pressElement() runs no frame, so here the full count is needed.
    step(MainMenu::COUNTDOWN_FRAMES);
    EXPECT_EQ(screen(), BaseMenu::GAMEPLAY);
}

TEST_F(PauseTest, JoystickToggleOffSetsPlayerOneToMouseAndSaves) {
    playing();
    tap("pause");
    ASSERT_TRUE(Options::useJoystick);
    EXPECT_TRUE(static_cast<MenuTick*>(menu().clipElement("c23"))->isOn());
    pressElement("d23");
    // One press turns the joystick off and hands player one to the mouse, since some control has
    // to be left. Unlike a volume change on this screen, it is saved at once.
    EXPECT_FALSE(Options::useJoystick);
    EXPECT_EQ(Options::controls[0], Options::MOUSE);
    EXPECT_FALSE(static_cast<MenuTick*>(menu().clipElement("c23"))->isOn());
    const auto stored = pf::readWholeFile(pf::LocalStore::get(SaveData::STORE_NAME).file());
    ASSERT_TRUE(stored);
    EXPECT_EQ(nlohmann::json::parse(*stored).at("useJoystick"), false);
    pressElement("d22");
    EXPECT_TRUE(Options::doubleSpeed);
    EXPECT_EQ(Options::moveSpeed, 2);
}

TEST_F(PauseTest, RestartSkipsTheSceneShownAndShowsTheBannerAtOnce) {
    playing();
    // Counted beforehand because starting the level may have shown the banner already; only the
    // difference belongs to the restart.
    const int banners = captions("LevelStart");
    tap("pause");
    pressElement("b2");
    EXPECT_FALSE(MainMenu::dialogueOn);
    // No step has run since the press, so the banner must come from the restart itself and not
    // from a later frame.
    EXPECT_EQ(captions("LevelStart"), banners + 1);
    EXPECT_FALSE(Game::paused);
    EXPECT_EQ(screen(), BaseMenu::GAMEPLAY);
    ASSERT_NE(Game::level, nullptr);
}

TEST_F(PauseTest, ExitGoesToTheHubWithTheRunStillPaused) {
    playing();
    tap("pause");
    pressElement("b3");
    EXPECT_EQ(screen(), BaseMenu::HUB);
    EXPECT_EQ(Game::level, nullptr);
    // Game::paused is no sign of a live level: after the exit it stays true although Game::level
    // is null.
    EXPECT_TRUE(Game::paused);
    EXPECT_EQ(Main::gameMode, Main::MENU);
}

TEST_F(PauseTest, GridHasFiveRowsInMobileModeAndSixOnTheDesktop) {
    for (bool mobile : {true, false}) {
        VerifyTool::MobileMode = mobile;
        // The grid is built on entry, so the mode has to be set before each transition. No level
        // is needed for this.
        menu().transitionTo(BaseMenu::PAUSE);
        EXPECT_EQ(menu().buttonArray.size(), mobile ? 5u : 6u);
        EXPECT_EQ(menu().element("b4")->visible(), !mobile);
        EXPECT_FALSE(menu().element("c30")->visible());
        // The desktop's extra row is the last one and holds "b4"; in mobile mode that button is
        // hidden and the grid ends with the slider "s2".
        EXPECT_EQ(menu().buttonArray.back().front(), mobile ? "s2" : "b4");
    }
}
