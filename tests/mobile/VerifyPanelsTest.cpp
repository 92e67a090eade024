/*
 * Exercises the request slot, one-shot timer, process mask, device id and link openers of
 * VerifyPanels against a loopback HTTP server and a virtual clock. The fixture routes a heartbeat
 * address that echoes the uid, so a reply shows which request it belongs to, and collects console
 * lines for later checks. Each Outcome hands out named handlers and records the ones that ran.
 * Replies arrive asynchronously, so the tests poll until a request has ended or reached the server
 * before they look at the result.
 */
#include <gtest/gtest.h>

#include <regex>

#include "mobile/StandInFixture.h"
#include "mobile/VerifyPanels.h"
#include "platform/display/TextField.h"
#include "platform/system/DebugConsole.h"
#include "platform/system/Notices.h"
#include "progression/Links.h"
#include "support/FaultServer.h"

namespace {

using Fault = pf::net::LoopbackServer::Fault;
using Event = VerifyPanels::RequestEvent;

// Which callbacks of one request ran, with what.
struct Outcome {
    // Names in the order they ran. Comparing the whole vector with {"complete"} fails on a second
    // call as well as on a wrong one.
    std::vector<std::string> calls;
    Event last;
    // The handler holds a pointer to this Outcome, so the Outcome must stay in place until its
    // request has ended or been dropped.
    VerifyPanels::RequestHandler on(const std::string& name) {
        return [this, name](const Event& e) {
            calls.push_back(name);
            last = e;
        };
    }
};

class VerifyPanelsTest : public StandInFixture {
protected:
    std::vector<std::string> console;
    void SetUp() override {
        StandInFixture::SetUp();
        pf::DebugConsole::sink = [this](const std::string& s) { console.push_back(s); };
        server().route("GET", "/qimbo/heartbeat", [](const pf::net::LoopbackServer::Request& r) {
            return pf::net::LoopbackServer::Reply{200, "{\"uid\":\"" + r.param("uid") + "\"}"};
        });
    }
    std::string url(const std::string& query = "uid=1") { return server().baseUrl() + "/qimbo/heartbeat?" + query; }
    void send(VerifyPanels& panels, Outcome& o, const std::string& query = "uid=1") {
        panels.HttpRequestWithUrl(url(query), o.on("complete"), o.on("ioError"));
    }
};

TEST_F(VerifyPanelsTest, BogusValuesStartAtTheCreationTimeAndCountUp) {
    // The clock moves before the panels exist because the counter takes its start from the
    // creation time, here START_EPOCH * 1000 + 1234.
    pf::Clock::advance(1234);
    VerifyPanels panels;
    const std::string created = std::to_string(static_cast<long long>(START_EPOCH * 1000 + 1234));
    EXPECT_EQ(VerifyPanels::HttpCounter, START_EPOCH * 1000 + 1234);
    Outcome a, b;
    send(panels, a);
    ASSERT_TRUE(pollUntil([&] { return !panels.hasRequest(); }));
    // HttpRequestWithUrl stamped the first request by itself. This route calls bogusURL by hand
    // before HttpRequest, and both draw on the same counter, so uid 2 carries one more than uid 1.
    auto r = VerifyPanels::GetURLRequest(url("uid=2"));
    VerifyPanels::bogusURL(r);
    panels.HttpRequest(r, b.on("complete"), b.on("ioError"));
    ASSERT_TRUE(pollUntil([&] { return !panels.hasRequest(); }));
    const auto seen = server().requests();
    ASSERT_EQ(seen.size(), 2u);
    // Keyed by uid so that the checks do not depend on the order in which the server lists the
    // requests.
    std::map<std::string, std::string> bogusByUid;
    for (const auto& req : seen) bogusByUid[req.param("uid")] = req.param("bogus");
    EXPECT_EQ(bogusByUid["1"], created);
    EXPECT_EQ(bogusByUid["2"], std::to_string(std::stoll(created) + 1));
}

TEST_F(VerifyPanelsTest, TheSlotIsEmptyInsideTheOnlyCompletion) {
    VerifyPanels panels;
    // Starts as true so that a callback that never ran cannot satisfy the check for false.
    bool insideHas = true;
    std::string data;
    panels.HttpRequestWithUrl(url("uid=42"), [&](const Event& e) {
        // Read inside the callback on purpose: the slot has to be free before the handler runs,
        // not merely after it returns.
        insideHas = panels.hasRequest();
        data = e.data;
    }, nullptr);
    EXPECT_TRUE(panels.hasRequest());
    EXPECT_TRUE(panels.hasLoader());
    ASSERT_TRUE(pollUntil([&] { return !data.empty(); }));
    EXPECT_FALSE(insideHas);
    EXPECT_EQ(data, "{\"uid\":\"42\"}");
}

TEST_F(VerifyPanelsTest, ANewRequestTakesTheSlotAndTheOldOneEndsUnheard) {
    VerifyPanels panels;
    // With this fault the server holds its replies until release(), and waiting() counts the
    // requests held.
    server().setFault(Fault::Delay);
    Outcome a, b;
    send(panels, a, "uid=1");
    // The first request must have reached the server before the second replaces it, or the later
    // wait for two held requests could not be met.
    ASSERT_TRUE(pollUntil([&] { return server().waiting() == 1; }));
    send(panels, b, "uid=2");
    ASSERT_TRUE(pollUntil([&] { return server().waiting() == 2; }));
    EXPECT_TRUE(panels.hasRequest());
    server().clearFault();
    server().release();
    ASSERT_TRUE(pollUntil([&] { return !b.calls.empty(); }));
    // Gives a late reply to uid 1 several rounds in which to surface before its silence is
    // checked.
    for (int i = 0; i < 5; ++i) pf::net::HttpClient::shared().wait(20);
    EXPECT_TRUE(a.calls.empty());
    EXPECT_EQ(b.calls, std::vector<std::string>{"complete"});
    EXPECT_EQ(b.last.data, "{\"uid\":\"2\"}");
    EXPECT_FALSE(panels.hasRequest());
}

// Against a host that never answers: the slot's one connection at a time, the replaced one closed, and
// the last one ended by the client's time-out as a failed transfer.
TEST_F(VerifyPanelsTest, TheSlotHoldsOneConnectionAndEveryRequestEnds) {
    // Short time-outs let the request to the silent host fail while the test polls. The shared
    // client is reset again at the end, since other tests use it too.
    pf::net::HttpClient::resetShared({300, 300});
    FaultServer host(FaultServer::Mode::Silence);
    VerifyPanels panels;
    Outcome a, b;
    panels.HttpRequestWithUrl("http://" + host.host() + "/h?uid=1", a.on("complete"), a.on("ioError"));
    ASSERT_TRUE(pollUntil([&] { return host.requests() == 1; }));
    panels.HttpRequestWithUrl("http://" + host.host() + "/h?uid=2", b.on("complete"), b.on("ioError"));
    ASSERT_TRUE(pollUntil([&] { return host.requests() == 2; }));
    EXPECT_TRUE(pollUntil([&] { return host.open() == 1; }));
    ASSERT_TRUE(pollUntil([&] { return !b.calls.empty(); }));
    EXPECT_EQ(b.calls, std::vector<std::string>{"ioError"});
    EXPECT_FALSE(b.last.text.empty());
    EXPECT_TRUE(a.calls.empty());
    EXPECT_FALSE(panels.hasRequest());
    EXPECT_TRUE(pollUntil([&] { return host.open() == 0; }));
    // A peak of one shows that the replaced connection was closed before its successor opened, not
    // just some time afterwards.
    EXPECT_EQ(host.mostOpen(), 1u);
    pf::net::HttpClient::resetShared();
}

TEST_F(VerifyPanelsTest, CancelledRequestsCallNothing) {
    VerifyPanels panels;
    panels.closeCurrentLoader(); // empty slot: nothing
    server().setFault(Fault::Delay);
    Outcome a, b;
    send(panels, a);
    ASSERT_TRUE(pollUntil([&] { return server().waiting() == 1; }));
    // This send drops request a by replacement, and closeCurrentLoader below drops b, so both ways
    // of ending a request are covered.
    send(panels, b);
    ASSERT_TRUE(pollUntil([&] { return server().waiting() == 2; }));
    panels.closeCurrentLoader();
    EXPECT_FALSE(panels.hasRequest());
    // Lets both held replies go out, which shows that they reach no handler even when they exist.
    server().release();
    for (int i = 0; i < 5; ++i) pf::net::HttpClient::shared().wait(20);
    EXPECT_TRUE(a.calls.empty());
    EXPECT_TRUE(b.calls.empty());
}

TEST_F(VerifyPanelsTest, RepliesByKind) {
    struct Case {
        Fault fault;
        const char* call;
    };
    // Garbled text still completes: the callers parse it and show their own failure.
    const Case cases[] = {{Fault::NotJson, "complete"}, {Fault::ErrorCode, "ioError"}, {Fault::Truncated, "ioError"},
                          {Fault::Reset, "ioError"},    {Fault::Oversized, "ioError"},  {Fault::OversizedChunked, "ioError"}};
    VerifyPanels panels;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.fault));
        server().setFault(c.fault, 502);
        Outcome o;
        // The third handler is passed as well, so a failed transfer reported as a start failure
        // would show up as "error" in the calls.
        panels.HttpRequest(VerifyPanels::GetURLRequest(url()), o.on("complete"), o.on("ioError"), o.on("error"));
        ASSERT_TRUE(pollUntil([&] { return !o.calls.empty(); }));
        EXPECT_EQ(o.calls, std::vector<std::string>{c.call});
        // The same panels serve all cases, so each kind of ending has to leave the slot empty for
        // the next one.
        EXPECT_FALSE(panels.hasRequest());
        if (c.fault == Fault::NotJson) {
            EXPECT_NE(o.last.data.find("<html>"), std::string::npos);
        }
        if (c.fault == Fault::Oversized) {
            EXPECT_NE(o.last.text.find("1 MiB"), std::string::npos);
        }
    }
}

TEST_F(VerifyPanelsTest, AStartFailureRunsOnErrorOnly) {
    VerifyPanels panels;
    Outcome o;
    // There is no polling here: the error callback has already run when HttpRequest returns.
    panels.HttpRequest(VerifyPanels::GetURLRequest("ftp://127.0.0.1/x?a=1"), o.on("complete"), o.on("ioError"), o.on("error"));
    EXPECT_EQ(o.calls, std::vector<std::string>{"error"});
    EXPECT_FALSE(panels.hasRequest());
    ASSERT_FALSE(console.empty());
    // rfind with position 0 matches at the start alone, so this asks whether the line begins with
    // the tag.
    EXPECT_EQ(console.back().rfind("[HttpRequest]", 0), 0u);
    // Without an error callback (the heartbeat's way) nothing at all runs.
    Outcome quiet;
    panels.HttpRequestWithUrl("nonsense", quiet.on("complete"), quiet.on("ioError"));
    EXPECT_TRUE(quiet.calls.empty());
}

TEST_F(VerifyPanelsTest, FormDataGoesInThePostBody) {
    server().route("POST", "/form", [](const pf::net::LoopbackServer::Request& r) {
        return pf::net::LoopbackServer::Reply{200, r.param("gameid") + "|" + r.param("token")};
    });
    VerifyPanels panels;
    // The token contains the separators of a form body. Sent unescaped, it would be split into
    // token=a and b=c, and the reply would be "23184|a".
    const VerifyPanels::FormData form{{"gameid", "23184"}, {"token", "a&b=c"}};
    Outcome o;
    panels.HttpRequest(VerifyPanels::GetURLRequest(server().baseUrl() + "/form", "POST", &form), o.on("complete"), o.on("ioError"));
    ASSERT_TRUE(pollUntil([&] { return !o.calls.empty(); }));
    EXPECT_EQ(o.last.data, "23184|a&b=c");
}

TEST_F(VerifyPanelsTest, TheOneShotTimerDropsASecondStartAndStopsForGood) {
    VerifyPanels panels;
    std::vector<std::string> fired;
    panels.stopTimer(); // none running: nothing
    // Due at 4000 ms: 1000 + 2900 = 3900 leaves it waiting and the last 100 fires it. The dropped
    // one-second timer would have fired at 2000.
    panels.startTimer(4, [&] { fired.push_back("first"); });
    advance(1000);
    panels.startTimer(1, [&] { fired.push_back("second"); });
    EXPECT_EQ(console.back(), "[Warning]上一个倒计时还未结束");
    advance(2900);
    EXPECT_TRUE(fired.empty());
    advance(100);
    EXPECT_EQ(fired, std::vector<std::string>{"first"});
    EXPECT_FALSE(panels.timerRunning());
    // A start after it fired runs; a stop before its time keeps its callback from ever running.
    panels.startTimer(2, [&] { fired.push_back("logo"); });
    advance(1000);
    panels.stopTimer();
    advance(5000);
    EXPECT_EQ(fired, std::vector<std::string>{"first"});
}

TEST_F(VerifyPanelsTest, ATimerCallbackMayStartTheNextTimer) {
    VerifyPanels panels;
    std::vector<std::string> fired;
    // The running timer must be cleared before its callback is called, or the inner start would be
    // dropped as a second one. The inner two seconds count from the firing at 4000, so one advance
    // of 6000 covers both.
    panels.startTimer(4, [&] {
        fired.push_back("notice");
        panels.startTimer(2, [&] { fired.push_back("logo"); });
    });
    advance(6000);
    EXPECT_EQ(fired, (std::vector<std::string>{"notice", "logo"}));
}

TEST_F(VerifyPanelsTest, TheProcessMaskIsOptionalAndTakesThePointerWhileShown) {
    VerifyPanels panels;
    // A clip whose frames carry no mask.
    if (auto* own = panels.getChildByName("process")) own->removeFromParent();
    panels.showProcess(true); // no mask on this frame: nothing
    panels.setProcessText("x");
    auto mask = std::make_unique<pf::Sprite>();
    mask->setName("process");
    auto text = std::make_unique<pf::TextField>(200.f, 40.f);
    text->setName("process_text");
    // The reference stays valid when the mask is moved into the panels, since the move passes on
    // ownership and leaves the sprites where they are.
    pf::TextField& field = mask->addChild(std::move(text));
    pf::Sprite& m = panels.addChild(std::move(mask));
    panels.showProcess(true);
    EXPECT_TRUE(m.visible());
    EXPECT_TRUE(m.touchable());
    panels.setProcessText("正在登录...");
    EXPECT_EQ(field.text(), "正在登录...");
    // The text must let the pointer through to the mask beneath it.
    EXPECT_FALSE(field.touchable());
    panels.showProcess(false);
    EXPECT_FALSE(m.visible());
    EXPECT_FALSE(m.touchable());
}

TEST_F(VerifyPanelsTest, DeviceIdIsStoredAndReadBackFromThePreferences) {
    EXPECT_EQ(VerifyPanels::GetDeviceId(), "");
    PlayerPrefs::setString("deviceId", "");
    EXPECT_EQ(VerifyPanels::GetDeviceId(), "");
    VerifyPanels::SetDeviceId("d1");
    EXPECT_EQ(VerifyPanels::DeviceId, "d1");
    // Drops the values held in memory and closes the store, so the next read has to come from
    // disk.
    PlayerPrefs::reset();
    pf::LocalStore::closeAll();
    EXPECT_EQ(VerifyPanels::GetDeviceId(), "d1");
}

TEST_F(VerifyPanelsTest, TheGeneratedDeviceIdIsARandomUuidThatNoLogShows) {
    pf::Notices::reset();
    const std::string first = VerifyPanels::GenerateDeviceId();
    // The fixed 4 is the version of a random UUID, and the group after it must start with 8, 9, a
    // or b, the standard variant.
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    VerifyPanels::SetDeviceId(first);
    // A fresh install elsewhere, on the same clock.
    TempDir other;
    // A second empty directory keeps the stored first id out of reach, and the clock has not
    // moved, so an id made from the time alone would repeat.
    pf::LocalStore::setBaseDir(other.path);
    pf::LocalStore::closeAll();
    PlayerPrefs::reset();
    const std::string second = VerifyPanels::GenerateDeviceId();
    EXPECT_NE(first, second);
    for (const auto& line : console) {
        EXPECT_EQ(line.find(first), std::string::npos);
        EXPECT_EQ(line.find(second), std::string::npos);
    }
    for (const auto& n : pf::Notices::pending()) EXPECT_EQ(n.find(first), std::string::npos);
}

TEST_F(VerifyPanelsTest, BrowserOpenersHandTheAddressToTheLinkOpener) {
    std::vector<std::vector<std::string>> spawned;
    // Records the command instead of starting a browser. The javascript address must add no entry,
    // which is why two are expected from three calls.
    Links::spawn = [&](const std::vector<std::string>& args) {
        spawned.push_back(args);
        return true;
    };
    VerifyPanels::openURL("https://example.org/a3.html");
    VerifyPanels::openUrlWithWindowType("https://example.org/a/1.htm", "_blank");
    VerifyPanels::openURL("javascript:alert(1)");
    // The stub refers to a local vector, so it is removed before that vector goes away.
    Links::spawn = nullptr;
    EXPECT_EQ(spawned, (std::vector<std::vector<std::string>>{{"xdg-open", "https://example.org/a3.html"},
                                                               {"xdg-open", "https://example.org/a/1.htm"}}));
}

} // namespace
