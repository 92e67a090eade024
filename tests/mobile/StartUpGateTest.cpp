// The start-up gate's sequence: the network step, the privacy consent, the notices between the version
// check and the login, the gate's one timer, and the desktop test run.
#include <gtest/gtest.h>

#include "GateFixture.h"
#include "mobile/NetChecker.h"
#include "mobile/PlayerPrefs.h"
#include "mobile/PlatformSettings.h"
#include "platform/system/BuildInfo.h"

namespace {

// Cases run against a booted hub whose native side answers that the platform's app is installed
// and that the version is 300. The gate itself stays idle until a case calls startVerify(), so a
// case can first store a consent, set a server fault or swap the debug seam.
class StartUpGate : public GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        boot();
        native().answers["CheckApkInstall"] = true;
        native().answers["CheckApkVersion"] = 300;
    }
    std::size_t probes() { return requestsTo(pf::net::LoopbackServer::PROBE_PATH); }
    std::size_t versionRequests() { return requestsTo(VerifyQimbo::VersionCheckPath); }
    // Reads the store as the next start of the application would.
    bool consentOnDisk() {
        // The cached preferences go first and the open stores second, so the read below has to
        // come from the file. The false default makes a missing key count as no consent.
        PlayerPrefs::reset();
        pf::LocalStore::closeAll();
        return PlayerPrefs::getBoolean(VerifyQimbo::AgreePolicyKey, false);
    }
};

TEST_F(StartUpGate, StartsOnTheMaskAndReadsTheGamesOwnVersion) {
    gate().startVerify();
    EXPECT_EQ(panels().currentPanel(), VerifyPanels::Lable_mask_panel);
    EXPECT_TRUE(maskShows());
    EXPECT_EQ(maskText(), VerifyQimbo::maskTip);
    const auto asked = calls("CheckApkVersion");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::get<std::string>(asked[0].args.at(0)), pf::build::packageId);
    EXPECT_EQ(VerifyQimbo::gameVersion, 300);
    // No build of the game is a debug build: the real steps run.
    EXPECT_FALSE(VerifyQimbo::isTest);
}

TEST_F(StartUpGate, StoredConsentSkipsThePrivacyWindow) {
    PlayerPrefs::setBoolean(VerifyQimbo::AgreePolicyKey, true);
    PlayerPrefs::save();
    gate().startVerify();
    settle();
    // The probe answered: the version request went straight out.
    EXPECT_EQ(versionRequests(), 1u);
    // The version request has gone out but its reply is not handled yet. The second settle() lets
    // the reply in, and that moves the gate on to the health notice.
    EXPECT_FALSE(windowShows());
    settle();
    EXPECT_EQ(panels().currentPanel(), VerifyPanels::Lable_health_game_announcement);
}

TEST_F(StartUpGate, AgreeingIsStoredAndSavedBeforeTheVersionRequest) {
    gate().startVerify();
    settle();
    ASSERT_TRUE(windowShows());
    EXPECT_EQ(windowTitle(), "个人信息保护政策");
    EXPECT_EQ(windowButtons(), (std::vector<std::string>{"拒绝", "同意"}));
    EXPECT_EQ(versionRequests(), 0u);
    press("同意");
    // On disk already, with the request only now on its way.
    EXPECT_TRUE(panels().hasRequest());
    // press() does not poll the client, so the request is pending in the panels while the server
    // has counted nothing. This gap proves that the consent was saved before the request went out
    // and not on its reply.
    EXPECT_EQ(versionRequests(), 0u);
    EXPECT_TRUE(consentOnDisk());
    settle();
    EXPECT_EQ(versionRequests(), 1u);
    EXPECT_FALSE(Main::quitRequested);
}

TEST_F(StartUpGate, RejectingQuitsAndStoresNothing) {
    gate().startVerify();
    settle();
    press("拒绝");
    EXPECT_TRUE(Main::quitRequested);
    EXPECT_FALSE(panels().hasRequest());
    EXPECT_FALSE(consentOnDisk());
}

TEST_F(StartUpGate, ThePolicyLinksOpenTheirPagesAndTheWindowStays) {
    gate().startVerify();
    settle();
    pf::TextField* area = field("window_textArea");
    // Every link of the document, followed where it first shows.
    std::vector<std::string> links;
    // Scans the text area row by row in steps of 3 pixels, so the links are collected in reading
    // order. A link covers many of these points, and the search in the list keeps it from being
    // followed more than once, which would add extra entries to the opened pages.
    for (float y = 0; y < area->height(); y += 3)
        for (float x = 0; x < area->width(); x += 3) {
            const std::string link = area->linkAtPoint({x, y});
            if (link.empty() || std::find(links.begin(), links.end(), link) != links.end()) continue;
            links.push_back(link);
            area->followLinkAt({x, y});
        }
    EXPECT_EQ(links, (std::vector<std::string>{"event:用户服务协议", "event:隐私协议"}));
    const std::string site = PlatformSettings::address(PlatformSettings::Host::PolicyPages);
    EXPECT_EQ(opened, (std::vector<std::string>{site + "/a4.html", site + "/a3.html"}));
    EXPECT_EQ(windowTitle(), "个人信息保护政策");
    // The stand-in platform serves both pages.
    const std::vector<std::string> titles{"用户服务协议", "隐私协议"};
    // Both sizes bound the loop because the expectations above do not end the test when they fail.
    // A missing page must not lead to an index past the end.
    for (std::size_t i = 0; i < opened.size() && i < titles.size(); ++i) {
        pf::net::HttpRequest get;
        get.url = opened[i];
        std::optional<pf::net::HttpResult> got;
        // The callback writes into a local of this iteration, so the wait below must see the reply
        // before the loop goes on.
        pf::net::HttpClient::shared().send(get, [&](pf::net::HttpResult& r) { got = r; });
        ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
        EXPECT_EQ(got->status, 200);
        EXPECT_NE(got->body.find("<h1>" + titles[i] + "</h1>"), std::string::npos);
    }
}

TEST_F(StartUpGate, AProbeThatFailsOpensTheRetryWindowAtOnceAndRetryProbesAgain) {
    server().setFault(pf::net::LoopbackServer::Fault::ErrorCode, 503);
    gate().startVerify();
    settle();
    // No virtual time has passed: the report alone opened it.
    ASSERT_TRUE(windowShows());
    EXPECT_EQ(windowTitle(), VerifyQimbo::tipWindowTitle);
    EXPECT_EQ(windowText(), VerifyQimbo::NetErrorTip);
    EXPECT_EQ(windowButtons(), std::vector<std::string>{"重试"});
    EXPECT_FALSE(maskShows());
    EXPECT_EQ(probes(), 1u);

    // The fault has to go before the press, since the retry sends its probe at once. The count
    // then rises from 1 to 2, and the gate reaches the consent window.
    server().clearFault();
    press("重试");
    EXPECT_TRUE(maskShows());
    settle();
    EXPECT_EQ(probes(), 2u);
    EXPECT_EQ(windowTitle(), "个人信息保护政策");
}

TEST_F(StartUpGate, SilenceTimesOutAtFiveSecondsAndALateReportDoesNothing) {
    server().setFault(pf::net::LoopbackServer::Fault::Delay);
    gate().startVerify();
    // Virtual time may move only once the probe is held by the server. Otherwise the time-out
    // could fire before there was a request whose answer can come late.
    ASSERT_TRUE(waitFor([&] { return server().waiting() > 0; }));
    // 4900 ms is 49 steps of 100 and stays below the limit of 5000. The next 200 ms end at 5100,
    // past it.
    advance(4900);
    EXPECT_EQ(panels().currentPanel(), VerifyPanels::Lable_mask_panel);
    advance(200);
    ASSERT_TRUE(windowShows());
    EXPECT_EQ(windowText(), VerifyQimbo::NetErrorTip);
    // The probe answers now: the check was stopped, so the window stays.
    server().clearFault();
    server().release();
    pf::net::HttpClient::shared().wait(200);
    advance(1000);
    EXPECT_EQ(windowText(), VerifyQimbo::NetErrorTip);
    // The cleared handler is why the late report finds nobody to tell.
    EXPECT_EQ(NetChecker::onStatusChanged, nullptr);
}

TEST_F(StartUpGate, SixSecondsOfNoticesPassBetweenTheVersionCheckAndTheLogin) {
    gate().startVerify();
    settle();
    press("同意");
    settle();
    ASSERT_EQ(panels().currentPanel(), VerifyPanels::Lable_health_game_announcement);
    EXPECT_FALSE(maskShows());
    // The health notice lasts 4000 ms: at 3900 it still shows, and 100 more bring the logo. The
    // logo lasts 2000 ms, checked the same way with 1900 and 100, which makes six seconds before
    // the login starts.
    advance(3900);
    EXPECT_EQ(panels().currentPanel(), VerifyPanels::Lable_health_game_announcement);
    advance(100);
    EXPECT_EQ(panels().currentPanel(), VerifyPanels::Lable_logo_panel);
    EXPECT_EQ(panels().y(), 150.f);
    advance(1900);
    EXPECT_TRUE(calls("ActiveActivity").empty());
    advance(100);
    ASSERT_EQ(calls("ActiveActivity").size(), 1u);
    EXPECT_EQ(panels().y(), 40.f);
    EXPECT_TRUE(maskShows());
    EXPECT_TRUE(login().loginPending());
}

TEST_F(StartUpGate, TheTimerKeepsOnlyItsLatestActionAndAResultCancelsAPendingTimeOut) {
    std::vector<std::string> ran;
    // startTimer() counts in seconds and startTimerMs() in milliseconds. Both times, 1000 and 300
    // ms, lie inside the 2000 ms that follow, so the missing "first" shows that it was replaced
    // and not merely late.
    gate().startTimer(1, [&] { ran.push_back("first"); });
    gate().startTimerMs(300, [&] { ran.push_back("second"); });
    advance(2000);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_FALSE(gate().timerPending());
    gate().stopTimer(); // nothing pending: nothing happens

    // A login waits for the platform's app while a time-out is pending: the app's answer replaces it.
    login().checkQimboLogin();
    gate().startTimer(5, [&] { ran.push_back("time-out"); });
    native().emit("onActivityResult", "requestCode=2002;resultCode=100;user_info_sdk_id=7");
    // Six seconds go past the five of the time-out. Had the app's answer left it pending,
    // "time-out" would now stand in the list.
    advance(6000);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    ASSERT_NE(login().userInfo, nullptr);
    EXPECT_EQ(login().userInfo->user_info_sdk_id, "7");
}

TEST_F(StartUpGate, ATestRunHasNoProbeNoLoginAndNoHeartbeatAndEndsOnTheBlankPanel) {
    // The seam must be set before startVerify(), which settles isTest and with it the steps that
    // are left out.
    VerifyQimbo::debugBuildSeam = [] { return true; };
    gate().startVerify();
    EXPECT_TRUE(VerifyQimbo::isTest);
    ASSERT_TRUE(windowShows());
    EXPECT_EQ(windowTitle(), VerifyQimbo::tipWindowTitle);
    EXPECT_EQ(windowText(), VerifyQimbo::testRunNotice);
    EXPECT_EQ(windowButtons(), std::vector<std::string>{"继续"});
    press("继续");
    // The version check fails: a test run may skip it.
    server().setFault(pf::net::LoopbackServer::Fault::ErrorCode, 500);
    // The fault is already set here because agreeing sends the version request. The failure is
    // what offers the skip button.
    press("同意");
    settle();
    ASSERT_TRUE(windowShows());
    EXPECT_EQ(windowButtons(), (std::vector<std::string>{"跳过(测试用)", "重试"}));
    press("跳过(测试用)");
    EXPECT_EQ(panels().currentPanel(), VerifyPanels::Lable_health_game_announcement);
    // 6100 ms cover both notices, 4000 and 2000 ms, with one step to spare. Where a normal run
    // would start the login, the test run opens the blank panel.
    advance(6100);
    EXPECT_EQ(panels().currentPanel(), VerifyPanels::Lable_blank_panel);
    EXPECT_FALSE(maskShows());
    EXPECT_EQ(probes(), 0u);
    EXPECT_TRUE(calls("ActiveActivity").empty());
    EXPECT_TRUE(calls("CheckApkInstall").empty());
    EXPECT_EQ(gate().userInfo, nullptr);
}

TEST_F(StartUpGate, TheHubStartsTheGateWhenTheGameDoes) {
    // The old hub goes first and the flag is set before boot(), because no startVerify() follows:
    // the mask panel and the network handler can come only from the new hub.
    hub.reset();
    VerifyTool::StartsGate = true;
    boot();
    EXPECT_EQ(panels().currentPanel(), VerifyPanels::Lable_mask_panel);
    EXPECT_NE(NetChecker::onStatusChanged, nullptr);
}

} // namespace
