// The runner through the start-up gate as a new player meets it (`--launcher --gate`): the privacy
// window, the health notice, the logo, the stand-in app's login overlay, the adult test account, the
// blank panel, then the launcher's start and the title.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "GateScript.h"
#include "mobile/StandInFixture.h"
#include "mobile/VerifyQimbo.h"
#include "support/FaultServer.h"

namespace fs = std::filesystem;

namespace {

class GateRun : public StandInFixture {
protected:
    // The runner for that many frames with the gate's script up to there; the report, or {"exit": code}.
    nlohmann::json run(long frames, const fs::path& screenshot) {
        const fs::path base = fs::temp_directory_path() / ("torvasse2-gate-" + std::to_string(::getpid()));
        const fs::path input = base.string() + ".txt", report = base.string() + ".json";
        std::ofstream(input) << gatescript::lines(frames);
        const std::string cmd = std::string(TORVASSE2_HEADLESS_BIN) + " --launcher --gate --frames " +
                                std::to_string(frames) + " --input " + input.string() + " --report " +
                                report.string() + " --screenshot " + screenshot.string();
        const int code = WEXITSTATUS(std::system(cmd.c_str()));
        nlohmann::json r = {{"exit", code}};
        if (code == 0) r = nlohmann::json::parse(std::ifstream(report));
        fs::remove(input);
        fs::remove(report);
        return r;
    }
};

TEST_F(GateRun, ANewPlayerPassesTheGateWithTheAdultAccountAndReachesTheTitle) {
    const fs::path shots = dir.path / "shots";
    fs::create_directories(shots);
    const struct {
        const char* name;
        long frames;
        std::string panel;
        bool overlay;
        nlohmann::json login;
        int startupStage;
    } steps[] = {
        {"privacy", 15, VerifyPanels::Lable_window_panel, false, nullptr, 0},
        {"health", 100, VerifyPanels::Lable_health_game_announcement, false, nullptr, 0},
        {"logo", 330, VerifyPanels::Lable_logo_panel, false, nullptr, 0},
        {"login", 425, VerifyPanels::Lable_logo_panel, true, nullptr, 0},
        {"logged-in", 460, VerifyPanels::Lable_blank_panel, false, "100", 0},
        {"title", 900, VerifyPanels::Lable_blank_panel, false, "100", 3},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        const fs::path shot = shots / (std::string(s.name) + ".png");
        const auto r = run(s.frames, shot);
        ASSERT_FALSE(r.contains("exit")) << r;
        EXPECT_EQ(r["platform"]["panel"], s.panel);
        EXPECT_EQ(r["platform"]["loginOverlay"], s.overlay);
        EXPECT_EQ(r["platform"]["login"], s.login);
        EXPECT_EQ(r["startupStage"], s.startupStage);
        EXPECT_GT(fs::file_size(shot), 0u);
        if (s.login == "100") {
            EXPECT_EQ(r["platform"]["nick"], StandInLoginActivity::adultAccount.nick);
        }
        if (s.startupStage == 3) {
            EXPECT_EQ(r["screens"], (std::vector<int>{1, 3}));
        }
    }
}

// A run whose settings point the version check at a host that takes the connection and never answers
// (the probe's host answers): each frame waits for the request a bounded while and goes on, so the gate's
// 5 s of game time open the retry window, and the request ends by the client's time-out meanwhile.
TEST_F(GateRun, AVersionHostThatNeverAnswersLeavesTheRunInTheRetryWindow) {
    FaultServer silent(FaultServer::Mode::Silence);
    pf::net::LoopbackServer probe;
    const fs::path settings = dir.path / "fault-settings.json", input = dir.path / "agree.txt",
                   report = dir.path / "report.json";
    std::ofstream(settings) << nlohmann::json{{"platform",
                                               {{"hosts", {{"probeSite", probe.host()}, {"activityApi", silent.host()}}},
                                                {"schemes", {{"probeSite", "http"}, {"activityApi", "http"}}}}}}
                                   .dump();
    std::ofstream(input) << gatescript::lines(gatescript::ADULT_AT);
    const std::string cmd = std::string(TORVASSE2_HEADLESS_BIN) + " --launcher --gate --settings " + settings.string() +
                            " --frames 3000 --input " + input.string() + " --report " + report.string();
    ASSERT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0);
    const auto r = nlohmann::json::parse(std::ifstream(report));
    EXPECT_EQ(r["frames"], 3000);
    EXPECT_EQ(r["platform"]["panel"], VerifyPanels::Lable_window_panel);
    EXPECT_EQ(r["platform"]["window"]["title"], VerifyQimbo::tipWindowTitle);
    EXPECT_EQ(r["platform"]["window"]["text"], VerifyQimbo::NetErrorTip);
    EXPECT_EQ(silent.requests(), 1u);
    EXPECT_EQ(silent.mostOpen(), 1u);
}

TEST_F(GateRun, ASettingsFileThatIsNotThereIsRefused) {
    const std::string cmd = std::string(TORVASSE2_HEADLESS_BIN) + " --gate --frames 1 --settings " +
                            (dir.path / "missing.json").string() + " 2>/dev/null";
    EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 2);
}

} // namespace
