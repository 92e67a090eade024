// Keys and controllers through the real menus in headless runs: a pointer click on PLAY the moment the
// title is up, then the hub, a level, its pause screen and back with keys alone; and the multiplayer
// select, whose last player's ready press must not also press the hub's button.
#include <gtest/gtest.h>

#include "ScriptedRun.h"

using scriptedrun::Point;
using scriptedrun::screensOf;
using scriptedrun::Script;

namespace {

nlohmann::json run(const std::string& name, const Script& script, long frames) {
    return scriptedrun::run("keys-" + name, script, frames, "--cheats invincibility");
}

class MenuKeysRun : public scriptedrun::LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        // The first frame on which the title takes a click, as a run with no input shows it.
        const auto idle = run("idle", Script{}, 400);
        ASSERT_FALSE(idle.contains("exit")) << idle;
        title = scriptedrun::firstShown(idle, BaseMenu::TITLE) + 1;
        ASSERT_GT(title, 0) << idle["screens"];
    }
    long title = 0;
};

} // namespace

TEST_F(MenuKeysRun, PlayClickedAtOnceThenALevelAndItsPauseWithKeysAlone) {
    using M = BaseMenu;
    Script s;
    s.click(title, at(&MainMenu::layoutTitle, "b1")); // the title's animation is still running
    s.press(title + 40, {"confirm"});                  // the hub's remembered button: play
    s.press(title + 100, {"skip"});                    // the opening scene
    s.press(title + 200, {"pause"});
    s.press(title + 260, {"confirm"}); // the pause screen's first button: resume
    const auto r = run("play", s, title + 450);
    ASSERT_FALSE(r.contains("exit")) << r;
    EXPECT_EQ(screensOf(r), (std::vector<int>{M::SPLASH, M::TITLE, M::HUB, M::GAMEPLAY, M::DIALOGUE, M::GAMEPLAY,
                                              M::PAUSE, M::COUNTDOWN, M::GAMEPLAY}));
    EXPECT_EQ(scriptedrun::firstShown(r, M::HUB), title);
    EXPECT_EQ(r["world"], 1);
    EXPECT_EQ(r["screen"], M::GAMEPLAY);
}

TEST_F(MenuKeysRun, TheControllerPressThatReadiesTheLastPlayerDoesNotAlsoPressPlay) {
    using M = BaseMenu;
    Script s;
    s.click(title, at(&MainMenu::layoutTitle, "b1"));
    s.click(title + 40, at(&MainMenu::layoutHub, "b7")); // one player: the single-player select
    // A controller from here on: its D-pad moves the menu's cursor from the back button over to the
    // multiplayer button, and the press that opens the multiplayer select seats it there too.
    s.press(title + 80, {"left", "left0"});
    s.press(title + 170, {"confirm0", "confirm"});
    s.press(title + 210, {"confirm0"}); // the device step's next button
    s.press(title + 250, {"down0"});    // the character step: from the picture to next
    s.press(title + 290, {"confirm0"}); // -> the summary (one costume, one weapon)
    // Its button reads as "confirm0" and as the plain "confirm", which the hub reads.
    const long ready = title + 330;
    s.press(ready, {"confirm0", "confirm"});
    const auto held = run("ready", s, ready + 60);
    ASSERT_FALSE(held.contains("exit")) << held;
    const std::vector<int> toHub{M::SPLASH, M::TITLE, M::HUB, M::PLAYER_SELECT_2, M::PLAYER_SELECT, M::HUB};
    EXPECT_EQ(screensOf(held), toHub);
    EXPECT_EQ(held["screen"], M::HUB);
    EXPECT_GE(held["screenFrames"].back().get<long>(), ready);

    // Pressed again, the same button plays.
    s.press(ready + 60, {"confirm0", "confirm"});
    const auto again = run("again", s, ready + 90);
    ASSERT_FALSE(again.contains("exit")) << again;
    auto screens = toHub;
    screens.push_back(M::GAMEPLAY);
    const auto shown = screensOf(again);
    ASSERT_GE(shown.size(), screens.size());
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + long(screens.size())), screens);
}
