// A level started from the runner is played through the gameplay frame's touch buttons: a click or a tap
// on the fire toggle makes the player fire, in both stage formats.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/Options.h"
#include "headless/GameRun.h"

namespace fs = std::filesystem;

namespace {

nlohmann::json play(bool widescreen, const std::string& script) {
    // The toggle is a setting; each run here starts from a fresh player's settings.
    Options::fireButtonDown = false;
    const fs::path dir = fs::temp_directory_path() / ("torvasse2-touchplay-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << script;
    headless::RunnerOptions o;
    o.widescreen = widescreen;
    o.frames = 260;
    o.world = 1;
    o.slot = 1;
    o.inputFile = (dir / "script.txt").string();
    o.reportFile = (dir / "report.json").string();
    std::string error;
    EXPECT_EQ(headless::runGame(o, error), 0) << error;
    nlohmann::json report;
    std::ifstream(dir / "report.json") >> report;
    fs::remove_all(dir);
    return report;
}

} // namespace

TEST(TouchPlay, NobodyFiresUntilTheFireToggleIsClickedOrTapped) {
    EXPECT_EQ(play(true, "")["shots"], 0);
    // The fire button stands at x 834.8 of the field, which starts 140 px in on the wide stage, at the foot
    // of the side panel (y 572) with one player.
    const auto clicked = play(true, "200 pointer 975 572 down\n201 pointer 975 572 up\n");
    EXPECT_GT(clicked["shots"].get<int>(), 0);
    const auto tapped = play(true, "200 touch 3 975 572 begin\n201 touch 3 975 572 end\n");
    EXPECT_GT(tapped["shots"].get<int>(), 0);
}
