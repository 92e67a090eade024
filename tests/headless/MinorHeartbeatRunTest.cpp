// A run through the start-up gate with the stand-in app's minor test account, the allowed play time cut
// short through the stand-in's knob: the heartbeat runs during play, its 202 brings the end-of-play window
// and bubble over the level, and the real-name overlay makes the account adult, which ends the countdown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "GateScript.h"
#include "mobile/StandInLoginActivity.h"
#include "mobile/StandInRealNameActivity.h"
#include "mobile/VerifyQimboAntiaddiction.h"

namespace fs = std::filesystem;

namespace {

// 330 s allowed: the first reply is 200, the one 60 s later has 270 s left and starts the countdown.
constexpr int ALLOWED = 330;
// The login answers at once, so the first reply comes on the frame of the account's press.
constexpr long COUNTDOWN_STARTED = gatescript::ADULT_AT + 60 * 60;

gatescript::Place minorButton() {
    pf::DesktopNative::ActivityStart start;
    start.requestCode = 2002;
    start.extraInfo = VerifyQimboLogin::extraInfo(PlatformSettings::secret(PlatformSettings::Secret::SignInfo));
    StandInLoginActivity::start(start);
    StandInLoginActivity* overlay = StandInLoginActivity::showing();
    const gatescript::Place p =
        overlay ? gatescript::centre(overlay->findByName("button_minor"), *overlay) : gatescript::Place{};
    StandInLoginActivity::reset();
    return p;
}

// On the panels as the hub places them over the level.
gatescript::Place onPanels(gatescript::Place p) { return {140 + 1.6f * p.x, 40 + 1.6f * p.y}; }

// The 202 window's second button ("实名认证"), and the real-name overlay's confirm button.
std::pair<gatescript::Place, gatescript::Place> realNameButtons() {
    pf::Sprite root;
    VerifyPanels& panels = root.addChild(std::make_unique<VerifyPanels>());
    panels.openWindowOfTwoButton("t", "x", "知道了", "实名认证", [] {}, [] {});
    const gatescript::Place open =
        onPanels(gatescript::centre(panels.panelChild(VerifyPanels::Lable_window_panel, "window_button2"), panels));
    pf::DesktopNative::ActivityStart start;
    start.requestCode = 1002;
    VerifyQimboUserInfo user;
    user.user_info_sdk_id = "x";
    start.extraInfo =
        VerifyQimboAntiaddiction::realNameExtra(user, PlatformSettings::secret(PlatformSettings::Secret::SignInfo));
    start.reply = [](const std::string&) {};
    StandInRealNameActivity::start(start);
    pf::DisplayObject* overlay = root.getChildByName("standInRealNameActivity");
    auto* sprite = dynamic_cast<pf::Sprite*>(overlay);
    const gatescript::Place confirm =
        sprite ? onPanels(gatescript::centre(sprite->getChildByName("button_confirm"), *sprite)) : gatescript::Place{};
    StandInRealNameActivity::reset();
    return {open, confirm};
}

nlohmann::json run(const std::string& name, const std::string& extraLines, long frames) {
    const fs::path base = fs::temp_directory_path() / ("torvasse2-minor-" + std::to_string(::getpid()) + "-" + name);
    const fs::path input = base.string() + ".txt", report = base.string() + ".json";
    {
        std::ostringstream lines;
        gatescript::click(lines, gatescript::AGREE_AT, gatescript::agreeButton());
        gatescript::click(lines, gatescript::ADULT_AT, minorButton());
        gatescript::click(lines, gatescript::START_AT, gatescript::LAUNCHER_START);
        std::ofstream(input) << lines.str() << extraLines;
    }
    const std::string cmd = "TORVASSE2_STANDIN_MINOR_SECONDS=" + std::to_string(ALLOWED) + " " +
                            std::string(TORVASSE2_HEADLESS_BIN) +
                            " --launcher --gate --world 1 --slot 1 --cheats invincibility --frames " +
                            std::to_string(frames) + " --input " + input.string() + " --report " + report.string();
    const int code = WEXITSTATUS(std::system(cmd.c_str()));
    nlohmann::json r = {{"exit", code}};
    if (code == 0) {
        std::ifstream in(report);
        r = nlohmann::json::parse(in);
    }
    fs::remove(input);
    fs::remove(report);
    return r;
}

} // namespace

TEST(MinorHeartbeatRun, TheEndOfPlayNoticesComeOverTheLevel) {
    const struct {
        long frames;
        std::string panel;
    } cases[] = {{COUNTDOWN_STARTED - 120, "blank_panel"}, {COUNTDOWN_STARTED + 60, "window_panel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        const nlohmann::json r = run("notices" + std::to_string(c.frames), "", c.frames);
        ASSERT_EQ(r.value("exit", 0), 0);
        EXPECT_EQ(r["platform"]["nick"], StandInLoginActivity::minorAccount.nick);
        EXPECT_EQ(r["platform"]["panel"], c.panel);
        EXPECT_GE(r["wave"].get<int>(), 1) << "the level is in play";
    }
}

TEST(MinorHeartbeatRun, TheRealNameStepEndsTheCountdown) {
    const auto [open, confirm] = realNameButtons();
    std::ostringstream lines;
    // After the 202's bubble has closed itself (it lies over the window's buttons).
    gatescript::click(lines, COUNTDOWN_STARTED + 400, open);
    gatescript::click(lines, COUNTDOWN_STARTED + 500, confirm);
    // Well past the end of the allowed time: no notice, the level plays on.
    const nlohmann::json r = run("realname", lines.str(), COUNTDOWN_STARTED + 60 * 300);
    ASSERT_EQ(r.value("exit", 0), 0);
    EXPECT_EQ(r["platform"]["panel"], "blank_panel");
}
