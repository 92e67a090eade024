// The menu loop through the real screens: build/torvasse2-headless with no --world and a scripted input
// plays start-up, title, hub, level select (1-1 on Hard), player select (Tumbix), the hub, play, the
// opening scene line by line, a pause and the countdown, the level's end, the closing scene, the results
// counted up, the hub button, the hub with 1-1's record, the money and the choices saved, and play again.
// On the way back the hub comes twice (the hub button's switch, then the level's teardown switches again)
// and so does play (the unpause of the run the results left paused, then the start's own switch).
//
// Every click lands where the screen's own layout puts the button: the positions are read from the real
// layouts below, not written down. The run is deterministic, so the loop is run in steps: each step
// replays the script so far with the next lines added, placed after the screen the previous step
// reached (the report's `screenFrames`), so a level that takes longer or shorter to play does not break
// the script.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "ScriptedRun.h"
#include "menus/GameplayScreen.h"
#include "text/Dialogue.h"

using scriptedrun::lastShown;
using scriptedrun::Point;
using scriptedrun::screensOf;
using scriptedrun::Script;

namespace {

// The runner on the loop's script, on the given stage.
nlohmann::json runLoop(const std::string& name, const Script& script, long frames, const std::string& stage) {
    return scriptedrun::run("loop-" + name, script, frames, "--stage " + stage + " --cheats invincibility");
}

std::vector<std::string> captionsOf(const nlohmann::json& r) { return r["captions"].get<std::vector<std::string>>(); }

} // namespace

// The fixture is the screens' own: it builds the real layouts to read the buttons' places from.
// The stage's format, and whether the run starts through the start-up gate as the game does.
struct LoopCase {
    bool widescreen;
    bool gate;
};

class MenuLoop : public scriptedrun::LayoutFixture, public testing::WithParamInterface<LoopCase> {
protected:
    int stageWidth() const override { return GetParam().widescreen ? 1080 : 800; }
    std::string stageName() const { return GetParam().widescreen ? "1080x600" : "800x600"; }

    // The centre of an element of a screen the menu shows (screens whose layout is not a member).
    Point on(int screen, const std::string& name) {
        go(screen);
        return centre(*menu, name);
    }
    // A gameplay touch button, where the gameplay frame's set-up puts it for the right-hand layout.
    Point gameplay(const std::string& name) {
        for (const auto& p : gameplayscreen::PLACES)
            if (name == p.name)
                return {menu->x() + gameplayscreen::placeX(p, false, GetParam().widescreen),
                        gameplayscreen::placeY(p, 1, GetParam().widescreen)};
        ADD_FAILURE() << name;
        return {};
    }

};

TEST_P(MenuLoop, FromStartUpThroughALevelToTheHubAndPlayAgain) {
    // ---- the buttons, from the screens' layouts ----
    const Point titlePlay = at(&MainMenu::layoutTitle, "b1");
    const Point hubLevelSelect = at(&MainMenu::layoutHub, "b6"), hubCharacters = at(&MainMenu::layoutHub, "b7"),
                hubPlay = at(&MainMenu::layoutHub, "b1");
    const Point harder = at(&MainMenu::layoutLevelSelect, "s20"), levelBack = at(&MainMenu::layoutLevelSelect, "b1");
    int tumbix = 0;
    for (std::size_t i = 0; i < Unlockables::PLAYERS.size(); ++i)
        if (Unlockables::PLAYERS[i].id == "tumbix") tumbix = int(i) + 1;
    ASSERT_GT(tumbix, 0);
    ASSERT_TRUE(Unlockables::PLAYERS[std::size_t(tumbix - 1)].unlocked) << "Tumbix is owned from the start";
    const Point pickTumbix = on(BaseMenu::PLAYER_SELECT_2, "s" + std::to_string(tumbix));
    const Point playerBack = on(BaseMenu::PLAYER_SELECT_2, "b1");
    const Point nextLine = at(&MainMenu::layoutDialogue, "b0");
    const Point resume = at(&MainMenu::layoutPause, "b1");
    const Point fire = gameplay("button_fire");
    const Point resultsHub = at(&MainMenu::layoutEnd, "b2");

    // The opening scene of 1-1 from wave 1 on a fresh start: the list the dialogue screen shows.
    std::array<bool, 2> played{};
    Dialogue::Request opening;
    opening.scene = &Dialogue::scene("level1_1A");
    const auto openingLines = int(Dialogue::lineCount(Dialogue::buildList(opening, played).lines));
    Dialogue::reset();
    ASSERT_GT(openingLines, 1);

    using M = BaseMenu;
    // ---- start-up to the level's end ----
    Script s(GetParam().gate);
    s.click(400, titlePlay);      // title (after its animation) -> hub
    s.click(440, hubLevelSelect); // -> level select
    s.click(480, harder);         // Normal -> Hard
    s.click(520, levelBack);      // -> hub
    s.click(560, hubCharacters);  // -> player select (one player)
    s.click(600, pickTumbix);
    s.click(640, playerBack);     // -> hub
    s.click(680, hubPlay);        // -> play: the opening scene
    long f = 720;
    for (int line = 0; line < openingLines; ++line, f += 20) s.click(f, nextLine);
    const long pauseAt = f + 60;
    s.press(pauseAt, "pause");             // Escape: the pause screen
    s.click(pauseAt + 60, resume);         // -> countdown -> play
    s.click(pauseAt + 300, fire);          // the fire toggle on: fires until the level ends
    const auto toEnd = runLoop("to-end", s, 60000, stageName());
    ASSERT_FALSE(toEnd.contains("exit")) << toEnd;
    EXPECT_EQ(screensOf(toEnd), (std::vector<int>{M::SPLASH, M::TITLE, M::HUB, M::LEVEL_SELECT, M::HUB,
                                                  M::PLAYER_SELECT_2, M::HUB, M::GAMEPLAY, M::DIALOGUE,
                                                  M::GAMEPLAY, M::PAUSE, M::COUNTDOWN, M::GAMEPLAY, M::DIALOGUE}));
    EXPECT_EQ(toEnd["startupStage"], 3);
    // 1-1 on Hard with Tumbix, running to its end: the closing scene is up over the level.
    EXPECT_EQ(toEnd["world"], 1);
    EXPECT_EQ(toEnd["slot"], 1);
    EXPECT_EQ(toEnd["difficulty"], "Hard");
    ASSERT_EQ(toEnd["players"].size(), 1u);
    EXPECT_EQ(toEnd["players"][0]["character"], Unlockables::PLAYERS[std::size_t(tumbix - 1)].pno);
    const auto captions = captionsOf(toEnd);
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.front(), "LevelStart");
    EXPECT_EQ(captions.back(), "LevelComplete");
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "LevelStart"), 1);
    // The opening scene passed line by line, then the closing scene's first line.
    std::vector<std::string> lines;
    for (int i = 1; i <= openingLines; ++i)
        lines.push_back("level1_1A " + std::to_string(i) + "/" + std::to_string(openingLines));
    const auto shown = toEnd["dialogueLines"].get<std::vector<std::string>>();
    ASSERT_EQ(shown.size(), lines.size() + 1);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.end() - 1), lines);
    EXPECT_EQ(shown.back().rfind("level1_1B 1/", 0), 0u) << shown.back();
    const int closingLines = std::stoi(shown.back().substr(shown.back().find('/') + 1));
    // The countdown lasted its two seconds.
    const long countdown = lastShown(toEnd, M::COUNTDOWN);
    EXPECT_EQ(countdown, pauseAt + 60);
    EXPECT_NEAR(double(lastShown(toEnd, M::GAMEPLAY) - countdown), 120, 2);

    // ---- the closing scene, then the results count up ----
    const long closing = lastShown(toEnd, M::DIALOGUE);
    f = closing + 30;
    for (int line = 0; line < closingLines; ++line, f += 20) s.click(f, nextLine);
    const auto counting = runLoop("counting", s, f + 150, stageName());
    ASSERT_FALSE(counting.contains("exit")) << counting;
    const long results = lastShown(counting, M::END);
    ASSERT_GT(results, closing) << counting["screens"];
    EXPECT_EQ(counting["screen"], M::END);
    // Part way: the first lines are up, the total is not yet.
    EXPECT_FALSE(counting["menu"]["texts"]["t2"].get<std::string>().empty());
    EXPECT_TRUE(counting["menu"]["texts"]["t11"].get<std::string>().empty());
    EXPECT_TRUE(counting["menu"]["frames"].contains("b0")) << "the skip area is up while counting";
    const auto counted = runLoop("counted", s, results + 700, stageName());
    ASSERT_FALSE(counted.contains("exit")) << counted;
    EXPECT_EQ(counted["screen"], M::END);
    for (const char* line : {"t2", "t4", "t6", "t8", "t10", "t11", "t12", "t14"})
        EXPECT_FALSE(counted["menu"]["texts"][line].get<std::string>().empty()) << line;
    EXPECT_FALSE(counted["menu"]["frames"].contains("b0")) << "the buttons replace the skip area";

    // ---- the hub button: the hub, with 1-1's record, the money and the choices saved ----
    const long hubAgain = results + 700;
    s.click(hubAgain, resultsHub);
    const auto hub = runLoop("hub", s, hubAgain + 30, stageName());
    ASSERT_FALSE(hub.contains("exit")) << hub;
    EXPECT_EQ(hub["screen"], M::HUB);
    EXPECT_EQ(lastShown(hub, M::HUB), hubAgain);
    const auto& saved = hub["saved"];
    ASSERT_TRUE(saved.is_object()) << hub;
    ASSERT_TRUE(saved["levels"].contains("1-1")) << saved;
    const auto& record = saved["levels"]["1-1"];
    EXPECT_EQ(record["complete"], true);
    EXPECT_NE(record["rankHard"], LevelData::NO_RANK);
    EXPECT_EQ(record["waveReached"].get<int>(), 10);
    EXPECT_EQ(saved["levels"].size(), 1u) << saved["levels"];
    EXPECT_EQ(saved["difficulty"], "Hard");
    EXPECT_EQ(saved["player1"][0], Unlockables::PLAYERS[std::size_t(tumbix - 1)].pno);
    // A first completion: the hub button chose the next slot, which the hub shows.
    EXPECT_EQ(saved["startWorld"], 1);
    EXPECT_EQ(saved["startLevel"], 2);
    EXPECT_GT(saved["money"].get<int>(), 0);
    const std::string funds = hub["menu"]["texts"]["t3"];
    EXPECT_NE(funds.find("£" + std::to_string(saved["money"].get<int>())), std::string::npos) << funds;
    EXPECT_EQ(hub["menu"]["texts"]["t1"].get<std::string>().rfind("1-2 ", 0), 0u) << hub["menu"];

    // ---- play again from the hub; its opening scene passed at once with skip ----
    s.click(hubAgain + 60, hubPlay);
    s.press(hubAgain + 120, "skip");
    const auto again = runLoop("again", s, hubAgain + 400, stageName());
    ASSERT_FALSE(again.contains("exit")) << again;
    EXPECT_EQ(screensOf(again),
              (std::vector<int>{M::SPLASH, M::TITLE, M::HUB, M::LEVEL_SELECT, M::HUB, M::PLAYER_SELECT_2, M::HUB,
                                M::GAMEPLAY, M::DIALOGUE, M::GAMEPLAY, M::PAUSE, M::COUNTDOWN, M::GAMEPLAY,
                                M::DIALOGUE, M::END, M::HUB, M::HUB, M::GAMEPLAY, M::GAMEPLAY, M::DIALOGUE,
                                M::GAMEPLAY}));
    const auto twice = captionsOf(again);
    EXPECT_EQ(std::vector<std::string>(twice.begin(), twice.begin() + long(captions.size())), captions);
    EXPECT_EQ(std::vector<std::string>(twice.begin() + long(captions.size()), twice.end()),
              std::vector<std::string>{"LevelStart"});
    const nlohmann::json runs = {{{"world", 1}, {"slot", 1}, {"wave", 1}, {"difficulty", "Hard"}},
                                 {{"world", 1}, {"slot", 2}, {"wave", 1}, {"difficulty", "Hard"}}};
    EXPECT_EQ(again["runs"], runs);
    EXPECT_EQ(again["world"], 1);
    EXPECT_EQ(again["slot"], 2);
    EXPECT_EQ(again["difficulty"], "Hard");
    EXPECT_EQ(again["players"][0]["character"], Unlockables::PLAYERS[std::size_t(tumbix - 1)].pno);
}

INSTANTIATE_TEST_SUITE_P(BothStages, MenuLoop,
                         testing::Values(LoopCase{true, false}, LoopCase{false, false}, LoopCase{true, true}),
                         [](const auto& info) {
                             return std::string(info.param.widescreen ? "Widescreen" : "Narrow") +
                                    (info.param.gate ? "ThroughTheGate" : "");
                         });
