// The sea world's boss slots played by the headless runner from the hub's start, with the fire held and
// no hit taken: a boss that fights is shot down to "LevelComplete", one still standing in for its fight
// holds its wave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path scratch(const std::string& name) {
    return fs::temp_directory_path() / ("torvasse2-level2-" + std::to_string(::getpid()) + "-" + name);
}

nlohmann::json runSlot(int slot, const std::string& difficulty, int frames) {
    const std::string name = std::to_string(slot) + difficulty;
    const auto input = scratch(name + ".txt"), report = scratch(name + ".json");
    std::ofstream(input) << "0 main0 down\n";
    const std::string cmd = std::string(TORVASSE2_HEADLESS_BIN) + " --world 2 --slot " + std::to_string(slot) +
                            " --difficulty " + difficulty + " --cheats invincibility --frames " +
                            std::to_string(frames) + " --input " + input.string() + " --report " + report.string();
    const int code = WEXITSTATUS(std::system(cmd.c_str()));
    nlohmann::json r = nlohmann::json{{"exit", code}};
    if (code == 0) {
        std::ifstream in(report);
        r = nlohmann::json::parse(in);
    }
    fs::remove(input);
    fs::remove(report);
    return r;
}

bool shows(const nlohmann::json& r, const std::string& caption) {
    if (!r.contains("captions")) return false;
    const auto& c = r["captions"];
    return std::find(c.begin(), c.end(), caption) != c.end();
}

} // namespace

// 2-5: the turtle is fought through all its phases and its score is earned.
TEST(Level2Run, TheTurtleIsShotDownToTheLevelsEnd) {
    for (const std::string difficulty : {"Normal", "Heavenly"}) {
        SCOPED_TRACE(difficulty);
        const auto r = runSlot(5, difficulty, 36000);
        ASSERT_FALSE(r.contains("exit")) << r.dump();
        EXPECT_TRUE(shows(r, "BossIncoming"));
        EXPECT_TRUE(shows(r, "LevelComplete")) << r["captions"].dump();
        EXPECT_GE(r["score"]["foes"].get<int>(), 8000);
    }
}

// 2-6: the hover tank comes down after the warm-up and holds the boss wave (it stands in for its fight
// until that is written; then it too must be shot down to the end, as the turtle is).
TEST(Level2Run, TheHoverTankComesDownAndHoldsItsWave) {
    for (const std::string difficulty : {"Normal", "Heavenly"}) {
        SCOPED_TRACE(difficulty);
        const auto r = runSlot(6, difficulty, 4000);
        ASSERT_FALSE(r.contains("exit")) << r.dump();
        EXPECT_TRUE(shows(r, "BossIncoming"));
        EXPECT_EQ(r["wave"], 2);
        EXPECT_GE(r["foes"].get<int>(), 1);
        EXPECT_FALSE(shows(r, "LevelComplete"));
    }
}
