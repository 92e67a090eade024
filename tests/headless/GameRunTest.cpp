// The headless runner's game run: the real start-up chain, straight into a level, report and screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "headless/GameRun.h"
#include "platform/display/Bitmap.h"

namespace fs = std::filesystem;

namespace {
fs::path scratch(const std::string& name) {
    return fs::temp_directory_path() / ("torvasse2-run-" + std::to_string(::getpid()) + "-" + name);
}
int run(const std::string& args) { return WEXITSTATUS(std::system((std::string(TORVASSE2_HEADLESS_BIN) + " " + args).c_str())); }
nlohmann::json readJson(const fs::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}
} // namespace

TEST(GameRun, StraightIntoALevelPlaysItsWavesAndReportsWhatItReached) {
    const auto report = scratch("report.json");
    const auto shot = scratch("shot.png");
    ASSERT_EQ(run("--world 2 --slot 3 --frames 500 --seed 7 --players 2 --characters kestor,imri --difficulty Hard"
                  " --report " + report.string() + " --screenshot " + shot.string()),
              0);
    const auto r = readJson(report);
    EXPECT_EQ(r["frames"], 500);
    EXPECT_EQ(r["startupStage"], 3);
    ASSERT_FALSE(r["captions"].empty());
    EXPECT_EQ(r["captions"][0], "LevelStart");
    EXPECT_GE(r["wave"].get<int>(), 5); // the world scripts have no foes yet: each wave closes at once
    ASSERT_EQ(r["players"].size(), 2u);
    EXPECT_EQ(r["players"][0]["slot"], 1);
    EXPECT_EQ(r["players"][0]["character"], 3);
    EXPECT_EQ(r["players"][1]["character"], 2);
    EXPECT_EQ(r["players"][0]["bombs"], 3);
    EXPECT_EQ(r["score"]["multiplier"], 2);
    EXPECT_EQ(r["gameover"], false);
    auto picture = pf::Bitmap::loadPng(shot.string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1080);
    EXPECT_EQ(picture->height, 600);
    fs::remove(report);
    fs::remove(shot);
}

TEST(GameRun, SameSeedAndInputGiveTheSameReport) {
    const auto a = scratch("a.json"), b = scratch("b.json"), input = scratch("input.txt");
    std::ofstream(input) << "# pause at frame 300, resume later\n300 pause down\n301 pause up\n";
    const std::string args = "--world 1 --slot 7 --frames 700 --seed 3 --input " + input.string() + " --report ";
    ASSERT_EQ(run(args + a.string()), 0);
    ASSERT_EQ(run(args + b.string()), 0);
    EXPECT_EQ(readJson(a), readJson(b));
    fs::remove(a);
    fs::remove(b);
    fs::remove(input);
}

TEST(GameRun, BadInputScriptsAndUnknownNamesExitWithTwo) {
    const auto input = scratch("bad.txt");
    std::ofstream(input) << "12 fire sideways\n";
    EXPECT_EQ(run("--frames 2 --input " + input.string() + " 2>/dev/null"), 2);
    EXPECT_EQ(run("--frames 2 --input /nonexistent/file 2>/dev/null"), 2);
    EXPECT_EQ(run("--world 1 --slot 1 --characters nobody 2>/dev/null"), 2);
    EXPECT_EQ(run("--world 1 --slot 1 --cheats flyingPigs 2>/dev/null"), 2);
    fs::remove(input);
}

TEST(InputScript, LinesAreFrameActionAndState) {
    std::vector<headless::InputEvent> events;
    std::string error;
    ASSERT_TRUE(headless::parseInputScript("\n# comment\n20 fire down\n5 pause down\n  30 fire up\r\n", events, error));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].frame, 5); // sorted by frame
    EXPECT_EQ(events[1].action, "fire");
    EXPECT_FALSE(events[2].down);
    for (const char* bad : {"x fire down", "3 fire", "3 fire down now", "-1 fire down"}) {
        std::vector<headless::InputEvent> none;
        EXPECT_FALSE(headless::parseInputScript(bad, none, error)) << bad;
        EXPECT_NE(error.find("input line 1"), std::string::npos);
    }
}
