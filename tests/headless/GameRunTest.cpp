// The headless runner's game run: the real start-up chain, straight into a level, report and screenshot.
#include <gtest/gtest.h>

#include <algorithm>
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
    EXPECT_EQ(r["wave"], 1); // the reef's first wave is still being fought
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
    EXPECT_EQ(run("--frames 2 --dt 0x1p-4 2>/dev/null"), 2);
    EXPECT_EQ(run("--frames 2 --cheats invincibility,invincibility 2>/dev/null"), 2);
    std::ofstream(input) << "+5 pause down\n";
    EXPECT_EQ(run("--frames 2 --input " + input.string() + " 2>/dev/null"), 2);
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
    for (const char* bad : {"x fire down", "3 fire", "3 fire down now", "-1 fire down", "+5 fire down",
                            "0x5 fire down", "99999999999 fire down"}) {
        std::vector<headless::InputEvent> none;
        EXPECT_FALSE(headless::parseInputScript(bad, none, error)) << bad;
        EXPECT_NE(error.find("input line 1"), std::string::npos);
    }
}

namespace {
struct ScriptedRun {
    const char* name;
    std::string args;
    std::string script;
};
nlohmann::json runScript(const ScriptedRun& c) {
    const auto input = scratch(std::string(c.name) + ".txt"), report = scratch(std::string(c.name) + ".json");
    std::ofstream(input) << c.script;
    const int code = run(c.args + " --input " + input.string() + " --report " + report.string());
    nlohmann::json r = code == 0 ? readJson(report) : nlohmann::json{{"exit", code}};
    fs::remove(input);
    fs::remove(report);
    return r;
}
const nlohmann::json& playerInSlot(const nlohmann::json& r, int slot) {
    for (const auto& p : r["players"])
        if (p["slot"] == slot) return p;
    static const nlohmann::json none;
    return none;
}
} // namespace

// Scripted actions reach the player whatever its control kind: the lone player plays on the keys, a second
// player by default on controller 0.
TEST(GameRun, ScriptedBombsAndMovesActOnThePlayers) {
    const std::string level = "--world 1 --slot 1 --frames 300";
    const auto still = runScript({"still", level, ""});
    ASSERT_EQ(still["players"].size(), 1u);
    const double x0 = playerInSlot(still, 0)["x"], y0 = playerInSlot(still, 0)["y"];
    EXPECT_EQ(playerInSlot(still, 0)["bombs"], 3);

    const auto bomb = runScript({"bomb", level, "200 bomb0 down\n202 bomb0 up\n"});
    EXPECT_EQ(playerInSlot(bomb, 0)["bombs"], 2);

    const auto moved = runScript({"move", level, "200 left0 down\n230 left0 up\n220 up0 down\n240 up0 up\n"});
    EXPECT_LT(playerInSlot(moved, 0)["x"].get<double>(), x0);
    EXPECT_LT(playerInSlot(moved, 0)["y"].get<double>(), y0);
    EXPECT_EQ(playerInSlot(moved, 0)["bombs"], 3);

    const std::string two = level + " --players 2";
    const auto twoStill = runScript({"two-still", two, ""});
    const auto padMove = runScript({"pad-move", two, "200 right1 down\n230 right1 up\n"});
    EXPECT_GT(playerInSlot(padMove, 1)["x"].get<double>(), playerInSlot(twoStill, 1)["x"].get<double>());
    EXPECT_EQ(playerInSlot(padMove, 0)["x"], playerInSlot(twoStill, 0)["x"]);
    const auto padBomb = runScript({"pad-bomb", two, "200 bomb1 down\n202 bomb1 up\n"});
    EXPECT_EQ(playerInSlot(padBomb, 1)["bombs"], 2);
}

// Main fire on this edition is the touch fire toggle: main0 held stands in for it.
TEST(GameRun, ScriptedMainFireHoldsTheFireToggle) {
    const std::string level = "--world 1 --slot 1 --frames 260";
    EXPECT_EQ(runScript({"quiet", level, ""})["shots"], 0);
    EXPECT_GT(runScript({"firing", level, "200 main0 down\n"})["shots"].get<int>(), 0);
    EXPECT_EQ(runScript({"released", level, "200 main0 down\n210 main0 up\n"})["shots"], 0);
}

// What the runner cannot do is said and refused, never reported as success.
TEST(GameRun, RefusesWhatItCannotDoWithAClearExitCode) {
    const auto folder = scratch("folder");
    fs::create_directories(folder);
    const auto script = scratch("unknown.txt");
    std::ofstream(script) << "10 pause down\n20 jump0 down\n";
    const auto jpg = scratch("shot.jpg");
    const auto missingTmp = scratch("no-such-tmp");
    const auto fileTmp = scratch("tmp-file");
    std::ofstream(fileTmp) << "x";
    const auto fullPng = scratch("full.png"); // a full disk under a PNG name
    fs::create_symlink("/dev/full", fullPng);
    const struct {
        std::string args;
        int code;
    } cases[] = {
        {"--report /dev/full", 1},
        {"--report /proc/version", 1},
        {"--screenshot " + fullPng.string(), 1},
        {"--atlas-sheet /dev/full", 1},
        {"--input " + folder.string(), 2},
        {"--input /dev/zero", 2},
        {"--input " + script.string(), 2},
        {"--characters kestor", 2},
        {"--cheats nope", 2},
        {"--cheats invincibility", 0},
        {"--stage 640x480", 2},
        {"--players 2", 2},
        {"--world 1 --slot 1 --characters brodin,zelvia,kestor,imri,tumbix", 2},
        {"--screenshot " + jpg.string(), 2},
        {"--seed 3", 0},
        {"--frames 2", 2}, // the frame count given twice
    };
    for (const auto& c : cases) EXPECT_EQ(run("--frames 1 " + c.args + " 2>/dev/null"), c.code) << c.args;
    EXPECT_FALSE(fs::exists(jpg));
    // The stand-in's allowed play time from the environment: a value that does not read stops the run.
    const struct {
        const char* value;
        int code;
    } minorSeconds[] = {{"", 0}, {"0", 0}, {"120", 0}, {"86400", 0}, {"86401", 2}, {"-5", 2},
                        {"12x", 2}, {"1e3", 2}, {" 120", 2}, {"99999999999999999999", 2}};
    for (const auto& c : minorSeconds)
        EXPECT_EQ(WEXITSTATUS(std::system(("TORVASSE2_STANDIN_MINOR_SECONDS='" + std::string(c.value) + "' " +
                                           TORVASSE2_HEADLESS_BIN + " --frames 1 2>/dev/null").c_str())),
                  c.code)
            << "'" << c.value << "'";
    // A TMPDIR that is missing or no folder: the run's saves have nowhere to go.
    for (const auto& tmp : {missingTmp, fileTmp})
        EXPECT_EQ(WEXITSTATUS(std::system(("TMPDIR=" + tmp.string() + " " + TORVASSE2_HEADLESS_BIN +
                                           " --frames 1 2>/dev/null").c_str())),
                  1)
            << tmp;
    fs::remove_all(folder);
    fs::remove(script);
    fs::remove(fileTmp);
    fs::remove(fullPng);
}

// The run's save folder is fresh and private, and gone afterwards.
TEST(GameRun, KeepsItsSavesInAFreshFolderOfItsOwn) {
    const auto tmp = scratch("tmpdir");
    fs::create_directories(tmp);
    ASSERT_EQ(WEXITSTATUS(std::system(("TMPDIR=" + tmp.string() + " " + TORVASSE2_HEADLESS_BIN + " --frames 3").c_str())), 0);
    EXPECT_TRUE(fs::is_empty(tmp));
    fs::remove_all(tmp);
}

// World 1 from the command line: a wave level played to its end with main fire held, the kitten lines of
// 1-1's second bonus wave, and a wave no level reaches.
TEST(GameRun, WorldOnePlaysFromTheCommandLine) {
    const auto report = scratch("world1.json");
    const auto fire = scratch("fire.txt");
    std::ofstream(fire) << "0 main0 down\n";
    ASSERT_EQ(run("--world 1 --slot 1 --cheats invincibility --input " + fire.string() +
                  " --frames 30000 --report " + report.string()),
              0);
    auto r = readJson(report);
    EXPECT_EQ(r["captions"].back(), "LevelComplete");
    EXPECT_GT(r["score"]["foes"].get<int>(), 0);
    ASSERT_EQ(run("--world 1 --slot 1 --wave 11 --frames 400 --report " + report.string()), 0);
    r = readJson(report);
    EXPECT_EQ(r["foes"], 36);
    EXPECT_EQ(run("--world 1 --slot 1 --wave 14 --frames 400 2>/dev/null"), 2);
}

// A run through the menus: the start-up frames are logged as screens with the run frame each came on, the
// shown screen's texts are reported, and the save store is read back from its file.
// With --launcher the script drives the launcher: its pointer lines are window pixels (1080 x 600) while
// no stage exists. Its start button stands at (400, 310) of the launcher, shown 1.8 times larger.
TEST(GameRun, TheLauncherWaitsForItsStartButtonWhenTheScriptDrivesIt) {
    const auto waiting = runScript({"launcher-wait", "--launcher --frames 300", ""});
    ASSERT_FALSE(waiting.contains("exit")) << waiting;
    EXPECT_EQ(waiting["startupStage"], 0);
    EXPECT_EQ(waiting["screens"], nlohmann::json::array());
    const auto started = runScript({"launcher-start", "--launcher --frames 400", "100 pointer 720 558 down\n101 pointer 720 558 up\n"});
    ASSERT_FALSE(started.contains("exit")) << started;
    EXPECT_EQ(started["startupStage"], 3);
    EXPECT_EQ(started["screens"], (std::vector<int>{1, 3}));
}

TEST(GameRun, ReportsTheScreensShownTheirFramesTheScreenAndTheSaveOnDisk) {
    for (const char* stage : {"1080x600", "800x600"}) {
        SCOPED_TRACE(stage);
        const float dx = std::string(stage) == "1080x600" ? 140 : 0;
        // The title's play button stands at (400, 330) of the menu.
        const auto r = runScript({"menus", std::string("--frames 460 --stage ") + stage,
                                  "400 pointer " + std::to_string(dx + 400) + " 330 down\n401 pointer " +
                                      std::to_string(dx + 400) + " 330 up\n"});
        ASSERT_FALSE(r.contains("exit")) << r;
        EXPECT_EQ(r["screens"], (std::vector<int>{1, 3, 13}));
        ASSERT_EQ(r["screenFrames"].size(), 3u);
        EXPECT_EQ(r["screenFrames"][2], 400);
        EXPECT_EQ(r["screen"], 13);
        EXPECT_EQ(r["world"], nullptr);
        EXPECT_EQ(r["runs"], nlohmann::json::array());
        EXPECT_EQ(r["dialogueLines"], nlohmann::json::array());
        // The hub: the level the play button starts and the money, as shown; every entry saves.
        EXPECT_EQ(r["menu"]["texts"]["t1"].get<std::string>().rfind("1-1 ", 0), 0u) << r["menu"];
        EXPECT_NE(r["menu"]["texts"]["t3"].get<std::string>().find("£0"), std::string::npos) << r["menu"];
        EXPECT_EQ(r["menu"]["frames"]["r1"], 10); // never played: no rank
        EXPECT_EQ(r["saved"]["money"], 0);
        EXPECT_EQ(r["saved"]["startWorld"], 1);
        EXPECT_EQ(r["saved"]["levels"], nlohmann::json::object());
    }
    // The launcher writes the store as it sets up, before any menu: the settings, and no progress yet.
    const auto title = runScript({"title", "--frames 200", ""})["saved"];
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title["money"], 0);
    EXPECT_EQ(title["levels"], nlohmann::json::object());
}

// Four players left to the Heavenly survival waves fall close together: each one's death fade ends after
// the last has fallen, and the run still ends with one "LevelComplete".
TEST(GameRun, FourPlayersFallingInSurvivalEndTheRunWithOneBanner) {
    for (int world : {3, 4, 9}) {
        SCOPED_TRACE(world);
        const auto report = scratch("survival.json");
        ASSERT_EQ(run("--world " + std::to_string(world) +
                      " --slot 7 --difficulty Heavenly --players 4 --frames 40000 --report " + report.string()),
                  0);
        const auto r = readJson(report);
        fs::remove(report);
        EXPECT_EQ(r["gameover"], true);
        for (const auto& p : r["players"]) EXPECT_EQ(p["dead"], true);
        const auto& c = r["captions"];
        EXPECT_EQ(std::count(c.begin(), c.end(), "LevelComplete"), 1) << c.dump();
    }
}
