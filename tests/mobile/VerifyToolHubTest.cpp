// The platform hub: its start-up with and without a native extension, the device id, the quit path, the
// panels' placing, the age-rating window, the Base64 pair and the foreground reactions.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "core/BGM.h"
#include "core/Game.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/ScreenFixture.h"
#include "mobile/FakeNative.h"
#include "mobile/PanelArt.h"
#include "mobile/PanelTools.h"
#include "mobile/StandInFixture.h"
#include "mobile/TextStrings.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifyTool.h"
#include "platform/system/DebugConsole.h"
#include "platform/system/StageRate.h"

namespace {

// Each test starts with a fake native extension installed and the debug console redirected into a
// vector, so a hub built in the test body finds both in place. Static state of the hub, the panels
// and Main outlives a test, which is why TearDown resets it by hand.
class PlatformHubTest : public StandInFixture {
protected:
    std::vector<std::string> console;
    void SetUp() override {
        StandInFixture::SetUp();
        FakeNative::install();
        // The sink holds this fixture's pointer, so TearDown has to clear it before the fixture
        // goes away.
        pf::DebugConsole::sink = [this](const std::string& s) { console.push_back(s); };
    }
    void TearDown() override {
        pf::DebugConsole::sink = nullptr;
        pf::NativeExtension::opener = nullptr;
        VerifyTool::reset();
        VerifyPanels::reset();
        Main::reset();
        StandInFixture::TearDown();
    }
    // What the next start of the application sees.
    void restart() {
        // Closing the stores as well as resetting the preferences makes the next read start from
        // what was saved, not from what the last hub left in memory.
        PlayerPrefs::reset();
        pf::LocalStore::closeAll();
    }
};

TEST_F(PlatformHubTest, ConstructionBuildsTheLayerAndRestsOnTheBlankPanel) {
    VerifyTool hub;
    EXPECT_EQ(VerifyTool::Instance, &hub);
    ASSERT_NE(hub.verifyPanels, nullptr);
    EXPECT_EQ(VerifyPanels::Instance, hub.verifyPanels);
    EXPECT_NE(hub.javaContext, nullptr);
    EXPECT_NE(hub.gate(), nullptr);
    EXPECT_FALSE(VerifyPanels::UseOrbitVerify);
    EXPECT_EQ(TextStrings::LOGIN_FAIL_UNKNOWN, "网络链接失败。");
    EXPECT_EQ(TextStrings::REGIST_FAIL_UNKNOWN, "网络链接失败。");
    EXPECT_EQ(hub.verifyPanels->scaleX(), 1.6f);
    EXPECT_EQ(hub.verifyPanels->x(), 140.f);
    EXPECT_EQ(hub.verifyPanels->y(), 40.f);
    EXPECT_EQ(hub.verifyPanels->currentPanel(), VerifyPanels::Lable_blank_panel);
    EXPECT_EQ(hub.fpsTemp, 30);
}

// An absent id and an empty one both make the hub ask the native side, and the answer is kept
// without its hyphens: "a1b2-c3d4-e5f6" becomes "a1b2c3d4e5f6". A stored id wins over the native
// answer, so "keep1" stays and no call is made.
TEST_F(PlatformHubTest, DeviceIdAcrossStarts) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::string native;
        std::string expected;
        bool asks;
    } cases[] = {
        {"nothing stored", std::nullopt, "a1b2-c3d4-e5f6", "a1b2c3d4e5f6", true},
        {"empty stored", std::string(""), "9-8-7", "987", true},
        {"stored id kept", std::string("keep1"), "other", "keep1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::deleteAll();
        // With nullopt the key stays absent after deleteAll, while the empty row writes a key with
        // no text. Those are two different states of the store.
        if (c.stored) PlayerPrefs::setString("deviceId", *c.stored);
        PlayerPrefs::save();
        restart();
        // This replaces the opener from SetUp so that the fake has its answer before the hub's
        // constructor can ask for it.
        pf::NativeExtension::opener = [&c](const std::string&, const std::string&) -> std::unique_ptr<pf::NativeContext> {
            auto fake = std::make_unique<FakeNative>();
            fake->answers["GetDeviceId"] = c.native;
            // Ownership goes to the caller with the return, so installed() keeps only a raw
            // pointer for reading the recorded calls.
            FakeNative::installed() = fake.get();
            return fake;
        };
        {
            VerifyTool hub;
            bool asked = false;
            // The calls are read inside the hub's block, while the fake handed to it is still
            // alive.
            for (const auto& call : FakeNative::installed()->calls) asked |= call.function == "GetDeviceId";
            EXPECT_EQ(asked, c.asks);
            EXPECT_EQ(VerifyPanels::GetDeviceId(), c.expected);
        }
        restart();
        // The id has to read the same after a restart, with the hub and its fake already gone.
        EXPECT_EQ(VerifyPanels::GetDeviceId(), c.expected);
    }
}

TEST_F(PlatformHubTest, WithoutANativeExtensionTheStartCompletesWithAUuidAndAWorkingQuit) {
    pf::NativeExtension::opener = [](const std::string&, const std::string&) -> std::unique_ptr<pf::NativeContext> {
        return nullptr;
    };
    VerifyTool hub;
    EXPECT_EQ(hub.javaContext, nullptr);
    EXPECT_NE(hub.gate(), nullptr);
    // The pattern is that of a random (version 4) UUID: the third group starts with 4 and the
    // fourth with 8, 9, a or b. Unlike a native id, this one keeps its hyphens.
    EXPECT_TRUE(std::regex_match(VerifyPanels::GetDeviceId(),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_FALSE(hub.checkApkInstall("com.example.app"));
    hub.activeActivity("p", "a", 1, "x"); // nothing to start: no failure
    EXPECT_FALSE(hub.onKeyDown(0, 16777238)); // no toast without a wrapper: the key goes through
    // Cleared first, so that a true afterwards can only come from quitGame.
    Main::quitRequested = false;
    hub.quitGame();
    EXPECT_TRUE(Main::quitRequested);
}

TEST_F(PlatformHubTest, TheLogSaysAnIdIsStoredNeverTheId) {
    // Both switches and the stored id are set before the hub is built, because the line looked for
    // is written during its construction.
    VerifyPanels::AllowConsoleLog = true;
    VerifyPanels::DevelopMode = true;
    PlayerPrefs::setString("deviceId", "secret-id-42");
    VerifyTool hub;
    bool said = false;
    for (const auto& line : console) {
        // Checked on each line, so the id may not slip out in some other message than the expected
        // one. The panels' own debug text is a second output and is checked separately below.
        EXPECT_EQ(line.find("secret-id-42"), std::string::npos) << line;
        said |= line.find("a device id is stored") != std::string::npos;
    }
    EXPECT_TRUE(said);
    EXPECT_EQ(hub.verifyPanels->debugLogText().find("secret-id-42"), std::string::npos);
}

TEST_F(PlatformHubTest, QuitGameRunsTheHookFirstThenExits) {
    VerifyTool hub;
    std::vector<std::string> order;
    hub.verifyPanels->onQuit = [&] { order.push_back("exit"); };
    // With onQuitGame unset the hook is skipped and the exit still runs.
    hub.quitGame();
    EXPECT_EQ(order, (std::vector<std::string>{"exit"}));
    order.clear();
    // The hook has to come before the exit, since nothing can be reported once the application is
    // gone. The vector records the order, which two flags could not show.
    hub.onQuitGame = [&] { order.push_back("last report"); };
    hub.quitGame();
    EXPECT_EQ(order, (std::vector<std::string>{"last report", "exit"}));
    // Outside the own-server mode logging out is quitting.
    order.clear();
    hub.logout();
    EXPECT_EQ(order, (std::vector<std::string>{"last report", "exit"}));
}

TEST_F(PlatformHubTest, PlacingThePanels) {
    VerifyTool hub;
    // The two-value setter drops the fraction instead of rounding: 10.7 becomes 10, not 11. The
    // setter for y alone keeps it, so 150.5 stays 150.5.
    hub.setVerifyPanelPosition(10.7, 20.2);
    EXPECT_EQ(hub.verifyPanels->x(), 10.f);
    EXPECT_EQ(hub.verifyPanels->y(), 20.f);
    hub.setVerifyPanelPositionY(150.5);
    EXPECT_EQ(hub.verifyPanels->y(), 150.5f);
    // False undoes the scale of 1.6 and the offset of 140, 40 that the constructor gives, and also
    // the position set just above.
    hub.setVerifyPanelSize(false);
    EXPECT_EQ(hub.verifyPanels->scaleX(), 1.f);
    EXPECT_EQ(hub.verifyPanels->scaleY(), 1.f);
    EXPECT_EQ(hub.verifyPanels->x(), 0.f);
    EXPECT_EQ(hub.verifyPanels->y(), 0.f);
    pf::Sprite parent;
    VerifyPanels* panels = hub.verifyPanels;
    // takePanels hands over ownership, but the hub keeps its plain pointer and goes on moving the
    // panels through it.
    parent.addChild(hub.takePanels());
    parent.addChild(std::make_unique<pf::Sprite>());
    // The panels were added first and sit at index 0 under their sibling. Moving to the top means
    // the last index, 1 of two children.
    hub.moveVerifyPanelsToTop();
    EXPECT_EQ(parent.getChildIndex(*panels), 1);
    hub.verifyPanels = nullptr; // the parent owns the panels and goes first
}

TEST_F(PlatformHubTest, TheAgeTipButtonAlwaysLeavesTheBlankPanel) {
    VerifyTool hub;
    VerifyPanels& p = *hub.verifyPanels;
    // Each entry leaves a different panel open, so the notice is tried from the mask, the time
    // panel, the tip panel and the blank one.
    const std::vector<std::function<void()>> before{
        [&] { p.openMaskPanel(); }, [&] { p.openTimePanel("t", "c"); }, [&] { p.openTipPanel(nullptr, std::string("x")); },
        [&] { p.openBlankPanel(); }};
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        before[i]();
        hub.showAgeTip();
        EXPECT_EQ(p.currentPanel(), VerifyPanels::Lable_window_panel);
        auto* title = p.panelChildAs<pf::TextField>(VerifyPanels::Lable_window_panel, "window_title");
        EXPECT_EQ(title->text(), "适龄提示");
        // The notice's five lines stay five lines in the window.
        const std::string shown = p.panelChildAs<pf::TextField>(VerifyPanels::Lable_window_panel, "window_textArea")->text();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 4);
        EXPECT_FALSE(p.panelChild(VerifyPanels::Lable_window_panel, "window_button0")->visible());
        // With button0 hidden this is the only way out. It leads to the blank panel and not back
        // to the panel that was open before the notice, so a mask or tip opened earlier does not
        // return.
        click(p.panelChild(VerifyPanels::Lable_window_panel, "window_button1"));
        EXPECT_EQ(p.currentPanel(), VerifyPanels::Lable_blank_panel);
    }
}

TEST(HubAgeTip, FiveLinesFourNumberedParagraphs) {
    const std::string& t = VerifyTool::AgeTip;
    std::vector<std::string> lines;
    // Splits at line breaks and keeps an empty last line, which is why the test is at <= size. For
    // "a\nb" the pieces start at 0 and 2; the missing break is then taken as the end, 3, so at
    // becomes 4 and the loop stops.
    for (size_t at = 0, next; at <= t.size(); at = next + 1) {
        next = t.find('\n', at);
        if (next == std::string::npos) next = t.size();
        lines.push_back(t.substr(at, next - at));
    }
    ASSERT_EQ(lines.size(), 5u);
    // rfind with position 0 can match only at the start, so this is a test for a prefix.
    EXPECT_EQ(lines[0].rfind("1）", 0), 0u);
    EXPECT_EQ(lines[1].rfind("2）", 0), 0u);
    EXPECT_EQ(lines[2].rfind("3）", 0), 0u);
    // The fourth line continues the third paragraph and carries no number, hence five lines but
    // four paragraphs.
    EXPECT_EQ(lines[3].find("）"), std::string::npos);
    EXPECT_EQ(lines[4].rfind("4）", 0), 0u);
}

TEST(HubBase64, RoundTripsAndFailuresReturnTheInput) {
    // The text is encoded as UTF-8: two characters of three bytes each make six bytes, which gives
    // eight Base64 digits without padding.
    EXPECT_EQ(VerifyTool::encryptData("玩家"), "546p5a62");
    EXPECT_EQ(VerifyTool::decryptData("546p5a62"), "玩家");
    EXPECT_EQ(VerifyTool::encryptData(""), "");
    // The second input is well-formed Base64, but it decodes to the single byte 0x80, which is not
    // valid UTF-8. Such a result counts as a failure too, and the input comes back unchanged.
    for (const char* bad : {"not base64!", "gA=="}) EXPECT_EQ(VerifyTool::decryptData(bad), bad) << bad;
}

TEST_F(PlatformHubTest, TheBackKeyAsksForASecondPressWithinTwoSeconds) {
    VerifyTool hub;
    // Counted from the first press, the others come at 1500 and 4000 ms. The second is inside the
    // two seconds and goes through; the third is 2500 ms after the second, so it asks again, which
    // makes two toasts.
    pf::Clock::advance(5000);
    EXPECT_TRUE(hub.onKeyDown(0, 16777238));
    pf::Clock::advance(1500);
    EXPECT_FALSE(hub.onKeyDown(0, 16777238));
    pf::Clock::advance(2500);
    EXPECT_TRUE(hub.onKeyDown(0, 16777238));
    int toasts = 0;
    for (const auto& call : FakeNative::installed()->calls) toasts += call.function == "ShowToastMessage";
    EXPECT_EQ(toasts, 2);
}

// The foreground reactions over the real menu clip.
class HubForeground : public ScreenFixture {
protected:
    std::unique_ptr<VerifyTool> hub;
    void SetUp() override {
        ScreenFixture::SetUp();
        PlayerPrefs::reset();
        FakeNative::install();
        // The fake is installed first because the hub takes its native context while it is being
        // built.
        hub = std::make_unique<VerifyTool>();
        BGM::paus = false;
        pf::StageRate::set(60);
    }
    void TearDown() override {
        hub.reset();
        pf::NativeExtension::opener = nullptr;
        VerifyTool::reset();
        VerifyPanels::reset();
        BGM::reset();
        pf::StageRate::set(60);
        ScreenFixture::TearDown();
    }
};

TEST_F(HubForeground, DeactivationAndActivationByWhereThePlayerIs) {
    struct Case {
        const char* name;
        std::function<void()> place;
        // A 60 here means the rate stays as it was before leaving, whatever the screen had set;
        // the comparison below swaps in the measured value. Any other number is taken literally.
        int rateWhileAway;
        bool musicPausedWhileAway;
        int screenWhileAway; // 0: unchanged
        int rateBack;
        // Music comes back only if leaving was what stopped it. On the pause screen it was paused
        // already, and in play the player returns to the pause screen, so in both it stays paused.
        bool musicPausedBack;
    } cases[] = {
        {"menus", [&] { go(BaseMenu::TITLE); }, 0, true, 0, 60, false},
        {"pause screen",
         [&] {
             go(BaseMenu::PAUSE);
             BGM::pause();
         },
         60, true, 0, 60, true},
        {"in play",
         [&] {
             go(BaseMenu::GAMEPLAY);
             Main::gameMode = Main::GAME;
         },
         60, true, BaseMenu::PAUSE, 60, true},
        {"before the menu",
         [&] {
             Main::mainMenu = nullptr;
             pf::StageRate::set(45);
         },
         0, false, 0, 45, false},
        // Nothing happens at game over; on return the setting's rate comes back, not the stale 30.
        {"game over in play",
         [&] {
             go(BaseMenu::GAMEPLAY);
             Main::gameMode = Main::GAME;
             Game::gameover = true;
         },
         60, false, 0, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows change shared statics, down to a null mainMenu, so each one starts from the
        // same state again.
        Main::mainMenu = menu;
        Main::gameMode = Main::MENU;
        Game::gameover = false;
        Game::paused = false;
        BGM::paus = false;
        pf::StageRate::set(60);
        c.place();
        const int screenBefore = menu->currentFrame();
        const int rateBefore = pf::StageRate::get();
        hub->deactivate();
        EXPECT_EQ(pf::StageRate::get(), c.rateWhileAway == 60 ? rateBefore : c.rateWhileAway);
        EXPECT_EQ(BGM::paus, c.musicPausedWhileAway);
        EXPECT_EQ(menu->currentFrame(), c.screenWhileAway ? c.screenWhileAway : screenBefore);
        hub->activate();
        EXPECT_EQ(pf::StageRate::get(), c.rateBack);
        EXPECT_EQ(BGM::paus, c.musicPausedBack);
    }
}

TEST_F(HubForeground, TheBackgroundPollPausesOnceAndResumesOnReturn) {
    go(BaseMenu::TITLE);
    FakeNative& native = *FakeNative::installed();
    native.answers["CheckBackground"] = true;
    hub->onFrame();
    EXPECT_TRUE(BGM::paus);
    EXPECT_TRUE(VerifyTool::isBackground);
    // Cleared by hand while still away, so that a second pause would show. The poll must react to
    // the change of state, not to each frame's answer.
    BGM::paus = false;
    hub->onFrame(); // still away: no second pause
    EXPECT_FALSE(BGM::paus);
    // Paused again, because otherwise the resume on return would have nothing to change.
    BGM::pause();
    native.answers["CheckBackground"] = false;
    hub->onFrame();
    EXPECT_FALSE(BGM::paus);
    EXPECT_FALSE(VerifyTool::isBackground);
}

} // namespace
