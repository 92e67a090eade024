// The worlds' boss slots played by the headless runner from the hub's start, with the fire held and no hit
// taken: the boss is shot down to "LevelComplete" and its score is earned.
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

struct Slot {
    int world, slot;
    const char* boss;
    int bossScore;
};

fs::path scratch(const std::string& name) {
    return fs::temp_directory_path() / ("torvasse2-bossslot-" + std::to_string(::getpid()) + "-" + name);
}

// With the fire held unless told otherwise; `more` adds options.
nlohmann::json runSlot(const Slot& s, const std::string& difficulty, int frames, bool fire = true,
                       const std::string& more = "") {
    const std::string name = std::to_string(s.world) + "-" + std::to_string(s.slot) + difficulty;
    const auto input = scratch(name + ".txt"), report = scratch(name + ".json");
    std::ofstream(input) << (fire ? "0 main0 down\n" : "");
    const std::string cmd = std::string(TORVASSE2_HEADLESS_BIN) + " --world " + std::to_string(s.world) +
                            " --slot " + std::to_string(s.slot) + " --difficulty " + difficulty + more +
                            " --cheats invincibility --frames " + std::to_string(frames) + " --input " +
                            input.string() + " --report " + report.string();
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

class BossSlotRun : public testing::TestWithParam<Slot> {};

} // namespace

TEST_P(BossSlotRun, TheBossComesAndIsShotDown) {
    const Slot& s = GetParam();
    for (const std::string difficulty : {"Normal", "Heavenly"}) {
        SCOPED_TRACE(std::string(s.boss) + " " + difficulty);
        const auto r = runSlot(s, difficulty, 36000);
        ASSERT_FALSE(r.contains("exit")) << r.dump();
        EXPECT_TRUE(shows(r, "BossIncoming"));
        EXPECT_TRUE(shows(r, "LevelComplete")) << r["captions"].dump();
        EXPECT_GE(r["score"]["foes"].get<int>(), s.bossScore);
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, BossSlotRun,
                         testing::Values(Slot{2, 5, "BossTurtle", 8000}, Slot{2, 6, "BossTankB", 10000},
                                         Slot{3, 5, "BossProtector", 8500}, Slot{3, 6, "BossGodlyB", 11500},
                                         Slot{6, 5, "BossEyeball", 10000}, Slot{6, 6, "BossTurtleB", 13000},
                                         Slot{7, 5, "BossTank", 10500}, Slot{7, 6, "BossWaspB", 13500},
                                         Slot{8, 5, "BossSpider", 11000}, Slot{8, 6, "BossBigBushB", 14000},
                                         Slot{9, 5, "BossGodly", 11500}, Slot{9, 6, "BossEyeballB", 14500},
                                         Slot{10, 5, "BossVorgath", 12000}),
                         [](const testing::TestParamInfo<Slot>& info) { return std::string(info.param.boss); });

// A boss left to itself from its last pattern on (a start at wave 10 plays only pattern 8): the pattern's
// clock runs out, "TimeOut" shows once for it, and the level ends.
TEST(BossSlotTimeOut, ALastPatternThatRunsOutOfTimeShowsTimeOutOnce) {
    for (const Slot& s : {Slot{6, 5, "BossEyeball", 0}, Slot{7, 5, "BossTank", 0}, Slot{2, 5, "BossTurtle", 0}}) {
        SCOPED_TRACE(s.boss);
        const auto r = runSlot(s, "Normal", 9000, false, " --wave 10");
        ASSERT_FALSE(r.contains("exit")) << r.dump();
        const auto& c = r["captions"];
        EXPECT_EQ(std::count(c.begin(), c.end(), "TimeOut"), 1) << c.dump();
        EXPECT_EQ(std::count(c.begin(), c.end(), "LevelComplete"), 1) << c.dump();
    }
}
