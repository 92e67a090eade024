// The platform layer's network check, version check and heartbeat against a host that misbehaves, with
// short client time-outs standing in for the game's 30 s: each ends in its window or its retry, with at
// most one connection open at a time and none once it has ended.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "GateFixture.h"
#include "core/SettingsFile.h"
#include "mobile/VerifyQimboAntiaddiction.h"
#include "mobile/VerifyQimboUserInfo.h"
#include "platform/storage/JsonText.h"
#include "support/FaultServer.h"

namespace {

using Mode = FaultServer::Mode;

class FaultyHost : public GateFixture {
protected:
    FaultServer host;

    // Every host the gate and the heartbeat use is the faulty one, over plain http; requests give up
    // after `timeoutMs` of real time.
    void start(long timeoutMs) {
        pf::net::HttpClient::resetShared({timeoutMs, timeoutMs});
        nlohmann::json hosts, schemes;
        for (const char* key : {"activityApi", "heartbeatApi", "probeSite"}) {
            hosts[key] = host.host();
            schemes[key] = "http";
        }
        std::ofstream(dir.path / SettingsFile::FILE_NAME)
            << nlohmann::json{{"platform", {{"hosts", hosts}, {"schemes", schemes}}}}.dump();
        SettingsFile::reload();
        PlatformSettings::reload();
        boot();
        native().answers["CheckApkInstall"] = true;
    }
    void TearDown() override {
        GateFixture::TearDown();
        pf::net::HttpClient::resetShared();
    }
    // Real time passes, virtual time standing, until the layer has no request left and the host no
    // connection.
    bool drained() {
        return waitFor([&] { return pf::net::HttpClient::shared().inFlightCount() == 0 && host.open() == 0; });
    }
    std::string outcome() {
        if (!windowShows()) return "panel " + panels().currentPanel();
        if (windowTitle() == "个人信息保护政策") return "consent";
        return windowTitle() + ": " + windowText() + " [" + (windowButtons().empty() ? "" : windowButtons().back()) + "]";
    }
};

const std::string RETRY = VerifyQimbo::tipWindowTitle + ": " + VerifyQimbo::NetErrorTip + " [重试]";

// A sound first reply of the heartbeat whose arrays and objects nest `depth` levels.
std::string nestedHeartReply(int depth) {
    return R"({"code":200,"message":"","result":{"interval":60,"token":"t","idcard_status":0},"pad":)" +
           std::string(std::size_t(depth - 1), '[') + std::string(std::size_t(depth - 1), ']') + "}";
}

TEST_F(FaultyHost, TheNetworkCheckGivesUpAtFiveSecondsOrOnTheFirstReport) {
    start(2000);
    // Whatever answers as HTTP below 400 counts as reachable, a portal's page included.
    const struct {
        Mode mode;
        bool waits;
        std::string outcome;
    } cases[] = {
        {Mode::Silence, true, RETRY},  {Mode::Stall, true, RETRY},  {Mode::Garbage, false, "consent"},
        {Mode::NotHttp, false, RETRY}, {Mode::Html, false, "consent"}, {Mode::Reset, false, RETRY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FaultServer::name(c.mode));
        host.setMode(c.mode);
        const std::size_t before = host.requests();
        gate().startVerify();
        ASSERT_TRUE(waitFor([&] { return host.requests() == before + 1; }));
        if (c.waits) {
            advance(4900);
            EXPECT_EQ(outcome(), "panel " + VerifyPanels::Lable_mask_panel);
            EXPECT_TRUE(maskShows());
            advance(200);
        }
        ASSERT_TRUE(drained());
        EXPECT_EQ(outcome(), c.outcome);
        EXPECT_EQ(host.requests(), before + 1);
    }
    EXPECT_EQ(host.mostOpen(), 1u);
}

TEST_F(FaultyHost, TheVersionCheckOpensItsRetryWindowAndItsRequestEnds) {
    start(2000);
    const struct {
        Mode mode;
        bool waits;
    } cases[] = {
        {Mode::Silence, true}, {Mode::Stall, true},  {Mode::Garbage, false},  {Mode::NotHttp, false},
        {Mode::Html, false},   {Mode::Empty, false}, {Mode::Redirect, false}, {Mode::Reset, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FaultServer::name(c.mode));
        host.setMode(c.mode);
        const std::size_t before = host.requests();
        gate().checkServiceVersion();
        ASSERT_TRUE(waitFor([&] { return host.requests() == before + 1; }));
        if (c.waits) {
            // The gate's own 5 s open the window; the request stays for a late reply until the time-out.
            advance(5000);
            EXPECT_EQ(outcome(), RETRY);
            EXPECT_TRUE(panels().hasRequest());
        }
        ASSERT_TRUE(drained());
        EXPECT_EQ(outcome(), RETRY);
        EXPECT_FALSE(maskShows());
        EXPECT_FALSE(panels().hasRequest());
        EXPECT_EQ(host.requests(), before + 1);
    }
    EXPECT_EQ(host.mostOpen(), 1u);
}

// Before its first usable reply the heartbeat has no timer that would ask again, so whatever is no
// answer of the service counts as a failed transfer: four retries at once, then the network-error window.
// A reply nested deeper than the JSON reader takes is one of them.
TEST_F(FaultyHost, TheHeartbeatsFirstRequestRetriesFourTimesThenOpensTheNetworkErrorWindow) {
    start(300);
    auto user = std::make_shared<VerifyQimboUserInfo>();
    user->user_info_sdk_id = "minor1";
    VerifyQimboAntiaddiction& heartbeat = gate().antiAddiction();
    const struct {
        Mode mode;
        std::string body;
    } cases[] = {
        {Mode::Silence, ""}, {Mode::Stall, ""},    {Mode::Garbage, ""},  {Mode::NotHttp, ""},
        {Mode::Html, ""},    {Mode::Empty, ""},    {Mode::Redirect, ""}, {Mode::Reset, ""},
        {Mode::Json, nestedHeartReply(pf::JsonText::maxDepth + 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FaultServer::name(c.mode));
        host.setMode(c.mode, c.body);
        const std::size_t before = host.requests();
        heartbeat.startAntiAddiction(user);
        ASSERT_TRUE(waitFor([&] { return windowShows() && !panels().hasRequest(); })) << host.requests() - before;
        ASSERT_TRUE(drained());
        EXPECT_EQ(host.requests(), before + 5);
        EXPECT_EQ(windowTitle(), VerifyQimbo::tipWindowTitle);
        EXPECT_EQ(windowText(), VerifyQimbo::NetErrorTip);
        EXPECT_EQ(windowButtons(), (std::vector<std::string>{VerifyQimbo::tipQuitGame, VerifyQimbo::retryButtonText}));
        EXPECT_FALSE(maskShows());
        EXPECT_FALSE(heartbeat.heartTimerRunning());
        EXPECT_EQ(heartbeat.heartErrorCount, 0);
    }
    EXPECT_EQ(host.mostOpen(), 1u);

    // The window's retry sends the first request again, and a usable reply starts the timer, one as deep
    // as the reader takes too.
    host.setMode(Mode::Json, nestedHeartReply(pf::JsonText::maxDepth));
    const std::size_t before = host.requests();
    press(VerifyQimbo::retryButtonText);
    ASSERT_TRUE(waitFor([&] { return heartbeat.heartTimerRunning(); }));
    EXPECT_EQ(host.requests(), before + 1);
    EXPECT_EQ(panels().currentPanel(), VerifyPanels::Lable_blank_panel);
}

} // namespace
