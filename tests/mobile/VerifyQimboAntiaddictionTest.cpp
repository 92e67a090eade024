// The minors' play-time heartbeat against a scripted play-time service on the loopback server, in virtual
// time: requests and their fields, the reply codes, notices and their buttons, the countdown, transport
// errors and stalls, the last report at quitting and the real-name hand-off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <mutex>

#include <nlohmann/json.hpp>

#include "core/Main.h"
#include "mobile/JavaContext.h"
#include "mobile/PanelArt.h"
#include "mobile/StandInFixture.h"
#include "mobile/StandInHeartbeat.h"
#include "mobile/StandInRealNameActivity.h"
#include "mobile/StringUtils.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifyQimbo.h"
#include "mobile/VerifyQimboAntiaddiction.h"
#include "mobile/VerifyTool.h"
#include "platform/display/TextField.h"
#include "platform/native/DesktopNative.h"

namespace {

using json = nlohmann::json;
using Fault = pf::net::LoopbackServer::Fault;

// The func strings used here are "exit_popup", "exit_game", "wssfxx" and the empty one. A button
// with an empty func still closes its window when pressed, which the countdown test relies on.
json button(const std::string& name, const std::string& func) { return {{"name", name}, {"func", func}}; }
// A type 1 notice, which opens the window panel. The text is derived from the title ("offline"
// gives "offline text"), so checking the title is enough to tell notices apart. moment counts the
// seconds left in a countdown and matters only inside a "countdown" list.
json window(const std::string& title, json buttons = json::array({button("ok", "exit_popup")}), int moment = 0) {
    return {{"type", 1}, {"title", title}, {"content", title + " text"}, {"buttons", std::move(buttons)},
            {"moment", moment}};
}
// A type 2 notice shows as a popup and leaves the current panel alone, so tests look for it with
// popupShows() and not with panel().
json bubble(const std::string& content) { return {{"type", 2}, {"content", content}}; }
// Passing nullptr as result leaves the key out of the reply altogether, while the default sends an
// empty object. The refusal tests need the first form, as a service that refuses may send no
// result.
json heart(int code, json result = json::object(), const std::string& message = "") {
    json r = {{"code", code}, {"message", message}};
    if (!result.is_null()) r["result"] = std::move(result);
    return r;
}
// The result part of a reply. interval is in seconds, so 60 becomes a timer period of 60000 ms.
// The token and idcard_status come back in the next request as token and is_adult.
json running(int interval = 60, const std::string& token = "t", int adult = 0) {
    return {{"interval", interval}, {"token", token}, {"idcard_status", adult}};
}

// Requests go over real loopback HTTP while the clock is virtual, so a test has to do two things:
// move the clock to make timers fire, and poll until the replies are in. run() does both;
// advance() moves the clock and does not wait for a reply.
class HeartbeatTest : public StandInFixture {
protected:
    std::unique_ptr<VerifyTool> hub;
    std::unique_ptr<VerifyQimboAntiaddiction> heartbeat;
    // Borrowed from hub and not owned here; it must not be used once hub is reset.
    VerifyPanels* panels = nullptr;
    // Shared with the heartbeat through startAntiAddiction(). Tests that need another id or nick
    // change the fields before they start it.
    std::shared_ptr<VerifyQimboUserInfo> user = std::make_shared<VerifyQimboUserInfo>();

    // Guards replies, which the tests fill and the route handler empties.
    std::mutex lock;
    std::deque<std::string> replies;

    void SetUp() override {
        // The base comes first because the route below is registered on its server().
        StandInFixture::SetUp();
        // Has to be set before the VerifyTool is made, so that its constructor already finds the
        // flag off.
        VerifyTool::StartsGate = false;
        hub = std::make_unique<VerifyTool>();
        panels = hub->verifyPanels;
        heartbeat = std::make_unique<VerifyQimboAntiaddiction>(*hub, *panels, hub->javaContext.get());
        user->user_info_sdk_id = "42";
        user->user_info_sdk_nick = "Ann";
        user->user_info_sdk_type = "qimbo";
        // The scripted service: the queued replies in order, then 200 with the last interval.
        server().route("GET", VerifyQimboAntiaddiction::HeartbeatPath, [this](const pf::net::LoopbackServer::Request&) {
            std::lock_guard guard(lock);
            pf::net::LoopbackServer::Reply r;
            // The fallback is the same each time: interval 60, token "t", status 0, whatever an
            // earlier reply said. A test that depends on another interval or token must queue a
            // reply for every request it causes.
            if (replies.empty()) {
                r.body = heart(200, running()).dump();
            } else {
                r.body = replies.front();
                replies.pop_front();
            }
            return r;
        });
        // Several tests assert that this flag turns true, so each must begin with it false.
        Main::quitRequested = false;
    }
    void TearDown() override {
        // The heartbeat was built on references to the hub and the panels and on the hub's Java
        // context, so it has to go before the hub.
        heartbeat.reset();
        hub.reset();
        // The client's kept-alive connections go first, so the server stops at once.
        pf::net::HttpClient::resetShared();
        StandInPlatform::reset();
        VerifyQimboAntiaddiction::reset();
        VerifyTool::reset();
        VerifyPanels::reset();
        Main::reset();
        StandInFixture::TearDown();
    }

    // The JSON is turned into text here, so changing the object afterwards does not alter the
    // queued reply.
    void queue(const json& reply) {
        std::lock_guard guard(lock);
        replies.push_back(reply.dump());
    }
    // For bodies that heart() cannot build: malformed text, replies without a code, fields of the
    // wrong type.
    void queueText(const std::string& body) {
        std::lock_guard guard(lock);
        replies.push_back(body);
    }
    // Lets the requests in flight finish (virtual time stands still meanwhile).
    void settle() { ASSERT_TRUE(pollUntil([this] { return !panels->hasRequest(); })); }
    // Replies are taken in order, so the queue must be empty here, or the first request gets an
    // older reply. On return the first reply has been handled and no virtual time has passed.
    void start(const json& firstReply) {
        queue(firstReply);
        heartbeat->startAntiAddiction(user);
        settle();
    }
    // Virtual time moves on; every request sent meanwhile is answered at the moment it was sent.
    void run(double ms) {
        // The steps of 100 ms are finer than the one-second countdown, and settling inside the
        // loop keeps a reply from arriving many ticks late. A time that is no multiple of 100 is
        // rounded up: run(150) moves the clock by 200 ms. With a stalled server settle() could not
        // finish, so those tests use advance().
        for (double t = 0; t < ms; t += 100) {
            pf::Clock::advance(100);
            pf::Timer::pollAll();
            if (panels->hasRequest()) settle();
        }
    }
    std::vector<pf::net::LoopbackServer::Request> requests() {
        // The server's log grows through the whole test and holds other paths too. Tests that loop
        // over cases therefore note the size beforehand and compare differences.
        std::vector<pf::net::LoopbackServer::Request> heartRequests;
        for (auto& r : server().requests())
            if (r.path == VerifyQimboAntiaddiction::HeartbeatPath) heartRequests.push_back(r);
        return heartRequests;
    }
    std::string panel() const { return panels->currentPanel(); }
    std::string windowTitle() const {
        return panels->panelChildAs<pf::TextField>(VerifyPanels::Lable_window_panel, "window_title")->text();
    }
    std::string windowText() const {
        return panels->panelChildAs<pf::TextField>(VerifyPanels::Lable_window_panel, "window_textArea")->text();
    }
    std::string windowHtml() const {
        return panels->panelChildAs<pf::TextField>(VerifyPanels::Lable_window_panel, "window_textArea")->htmlText();
    }
    void press(int windowButton) {
        auto* b = panels->panelChildAs<PanelButton>(VerifyPanels::Lable_window_panel,
                                                    "window_button" + std::to_string(windowButton));
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->enabled());
        b->onClick();
    }
};

TEST_F(HeartbeatTest, PeriodicRequestsCarryTheWholeSecondsAndTheLastReplysFields) {
    start(heart(200, running(60, "first", 0)));
    EXPECT_EQ(panel(), VerifyPanels::Lable_blank_panel);
    EXPECT_TRUE(heartbeat->heartTimerRunning());
    // Queued before the clock moves, so the tick at 60 s receives it. The tick at 120 s sends what
    // this reply brought and is itself answered by the fallback.
    queue(heart(200, running(60, "second", 2)));
    run(60000);
    run(60000);
    const auto r = requests();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].param("uid"), "42");
    EXPECT_EQ(r[0].param("ptid"), "1020");
    EXPECT_EQ(r[0].param("gid"), "23184");
    // No token has been received yet, and the parameter is absent, not empty. This is how other
    // tests recognise a first request.
    EXPECT_EQ(r[0].params.count("token"), 0u);
    // Each periodic request carries the fields of the reply before it, and duration is the total
    // since the start: 60 and then 120, not 60 twice.
    const struct {
        std::string duration, isAdult, token;
    } expected[] = {{"60", "0", "first"}, {"120", "2", "second"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[size_t(i) + 1].param("duration"), expected[i].duration);
        EXPECT_EQ(r[size_t(i) + 1].param("is_adult"), expected[i].isAdult);
        EXPECT_EQ(r[size_t(i) + 1].param("token"), expected[i].token);
    }
    // The starting value is not fixed, so only the step of one per request is checked.
    const long long b0 = std::stoll(r[0].param("bogus"));
    EXPECT_EQ(std::stoll(r[1].param("bogus")), b0 + 1);
    EXPECT_EQ(std::stoll(r[2].param("bogus")), b0 + 2);
}

// Code 100 on the first reply leaves neither a timer nor a quit hook. Three minutes would hold
// three intervals of 60 s, and quitting would add a last report, yet the count stays at the one
// request.
TEST_F(HeartbeatTest, AnAdultsFirstReplyArmsNothing) {
    start(heart(100, running(60, "t", 1)));
    EXPECT_FALSE(heartbeat->heartTimerRunning());
    EXPECT_FALSE(hub->onQuitGame);
    EXPECT_EQ(panel(), VerifyPanels::Lable_blank_panel);
    run(180000);
    hub->quitGame();
    settle();
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_TRUE(Main::quitRequested);
}

TEST_F(HeartbeatTest, NoticesOf201ShowBothKindsAndKeepTheHeartbeat) {
    json result = running();
    // Both kinds in one list: the bubble must not keep the window after it from opening.
    result["pop_config"] = json::array({bubble("a bubble"), window("a window")});
    start(heart(201, result));
    EXPECT_TRUE(panels->popupShows());
    EXPECT_EQ(panel(), VerifyPanels::Lable_window_panel);
    EXPECT_EQ(windowTitle(), "a window");
    EXPECT_TRUE(heartbeat->heartTimerRunning());
    EXPECT_EQ(heartbeat->heartTimerPeriodMs(), 60000);
}

TEST_F(HeartbeatTest, TheCountdownShowsItsMomentsAndThenTheOfflineNotice) {
    // With 300 s to go the first tick leaves 299, so the notice for 300 is never met. The requests
    // expected at the end are the first one and the ticks at 60, 120, 180 and 240 s. The tick at
    // 300 s coincides with the end, so the test asks for at least five.
    json result = running();
    result["time_remaining"] = 300;
    result["countdown"] = json::array({window("at 300", json::array({button("ok", "")}), 300),
                                       window("at 60", json::array({button("ok", "")}), 60),
                                       window("at 0", json::array({button("ok", "")}), 0)});
    result["offline"] = window("offline");
    start(heart(202, result));
    EXPECT_TRUE(heartbeat->isEndTiming);
    run(1000);
    EXPECT_EQ(panel(), VerifyPanels::Lable_blank_panel) << "300 is the start itself and never shows";
    // 1 + 238 seconds have passed, which leaves 61; the next second reaches 60 and opens the
    // notice.
    run(238000);
    EXPECT_EQ(panel(), VerifyPanels::Lable_blank_panel);
    run(1000);
    EXPECT_EQ(windowTitle(), "at 60");
    // Closed by hand, so that the blank panel a minute later proves nothing else opened in
    // between.
    press(1);
    run(59000);
    EXPECT_EQ(panel(), VerifyPanels::Lable_blank_panel);
    // The last second reaches zero. The window then on show is the offline notice and not the one
    // listed for moment 0.
    run(1000);
    EXPECT_EQ(windowTitle(), "offline");
    EXPECT_FALSE(heartbeat->isEndTiming);
    // Periodic replies during the countdown were 200s and changed nothing.
    EXPECT_GE(requests().size(), 5u);
}

TEST_F(HeartbeatTest, DuringACountdownOnly100And203AreActedOn) {
    json result = running(60, "before");
    result["time_remaining"] = 600;
    start(heart(202, result));
    // This 200 differs from the running state in both interval and token, so adopting either one
    // would be noticed.
    queue(heart(200, running(30, "during")));
    run(60000);
    EXPECT_TRUE(heartbeat->isEndTiming);
    EXPECT_EQ(heartbeat->token, "before");
    EXPECT_EQ(heartbeat->heartTimerPeriodMs(), 60000);
    // A 203 breaks through the countdown: it ends it, its token is taken over, and its window
    // stops the periodic timer.
    json stop = running(60, "after");
    stop["pop_config"] = json::array({window("stopped")});
    queue(heart(203, stop));
    run(60000);
    EXPECT_FALSE(heartbeat->isEndTiming);
    EXPECT_EQ(heartbeat->token, "after");
    EXPECT_EQ(windowTitle(), "stopped");
    EXPECT_FALSE(heartbeat->heartTimerRunning()) << "a window of 203 stops the heartbeat";
}

TEST_F(HeartbeatTest, ACountdownFromZeroEndsOneSecondLater) {
    json result = running();
    // Zero still starts the countdown. The end is noticed at the first one-second tick, not while
    // the reply is being handled.
    result["time_remaining"] = 0;
    result["offline"] = window("offline");
    start(heart(202, result));
    EXPECT_TRUE(heartbeat->isEndTiming);
    EXPECT_EQ(panel(), VerifyPanels::Lable_blank_panel);
    run(1000);
    EXPECT_EQ(windowTitle(), "offline");
    EXPECT_FALSE(heartbeat->isEndTiming);
}

TEST_F(HeartbeatTest, A402ForgetsTheTokenSoTheRetrySendsNull) {
    start(heart(200, running(60, "kept")));
    // The reply has no result, so the window shows the message itself.
    queue(heart(402, nullptr, "expired"));
    run(60000);
    EXPECT_EQ(windowText(), "expired");
    EXPECT_FALSE(heartbeat->heartTimerRunning());
    press(2);
    settle();
    const auto r = requests();
    ASSERT_EQ(r.size(), 3u);
    // A forgotten token is sent as the text "null", unlike in a first request, where the parameter
    // is missing. duration stays 60 because no virtual time passed between the refusal and the
    // press.
    EXPECT_EQ(r[2].param("token"), "null");
    EXPECT_EQ(r[2].param("duration"), "60");
}

TEST_F(HeartbeatTest, RefusalsStopTheHeartbeatAndRetryTheRightRequest) {
    // Code 7 stands for any code the client has no branch of its own for, and it is treated like
    // the known refusals.
    const struct {
        int code;
        bool onFirst;
    } cases[] = {{401, true}, {403, true}, {500, true}, {401, false}, {403, false}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + (c.onFirst ? " first" : " periodic"));
        server().route("GET", "/none", [](const auto&) { return pf::net::LoopbackServer::Reply{}; });
        const std::size_t before = requests().size();
        if (c.onFirst) {
            start(heart(c.code, nullptr, "refused <b>" + std::to_string(c.code) + "</b>"));
        } else {
            start(heart(200, running()));
            queue(heart(c.code, nullptr, "refused <b>" + std::to_string(c.code) + "</b>"));
            run(60000);
        }
        EXPECT_FALSE(heartbeat->heartTimerRunning());
        EXPECT_EQ(panel(), VerifyPanels::Lable_window_panel);
        EXPECT_EQ(windowTitle(), VerifyQimbo::tipWindowTitle);
        EXPECT_EQ(windowText(), "refused <b>" + std::to_string(c.code) + "</b>") << "shown as written";
        // The retry repeats the kind of request that was refused. The queue is empty by now, so it
        // is answered with the fallback 200.
        press(2);
        settle();
        const auto r = requests();
        // A refused first request and its retry make two. In the periodic case the successful
        // start comes on top, which makes three. The retry's kind shows in duration, which a first
        // request lacks.
        ASSERT_EQ(r.size(), before + (c.onFirst ? 2 : 3));
        EXPECT_EQ(r.back().params.count("duration"), c.onFirst ? 0u : 1u);
    }
}

// A refusal without words (no usable code, no message) says what happened with the network-error tip.
TEST_F(HeartbeatTest, ARefusalWithoutAMessageShowsTheNetworkErrorTip) {
    // The cases cover a missing code, a known and an unknown code without words, an empty message,
    // a null one, and fields of the wrong type. A message that is not a non-empty string counts as
    // none.
    const struct {
        const char* reply;
        bool onFirst;
    } cases[] = {{R"({"x":1})", true},           {R"({"x":1})", false},
                 {R"({"code":401})", true},      {R"({"code":7,"message":""})", false},
                 {R"({"message":null})", false}, {R"({"code":"403","message":[]})", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reply) + (c.onFirst ? " first" : " periodic"));
        if (c.onFirst) {
            queueText(c.reply);
            heartbeat->startAntiAddiction(user);
            settle();
        } else {
            start(heart(200, running()));
            queueText(c.reply);
            run(60000);
        }
        EXPECT_FALSE(heartbeat->heartTimerRunning());
        EXPECT_EQ(panel(), VerifyPanels::Lable_window_panel);
        EXPECT_EQ(windowTitle(), VerifyQimbo::tipWindowTitle);
        EXPECT_EQ(windowText(), VerifyQimbo::NetErrorTip);
    }
}

TEST_F(HeartbeatTest, FourTransportErrorsRetryAtOnceAndTheFifthOpensTheWindow) {
    // The server answers with HTTP status 500, which counts as a transport error and not as a
    // reply with code 500.
    server().setFault(Fault::ErrorCode, 500);
    heartbeat->startAntiAddiction(user);
    // Each retry is sent without virtual time passing, and settle() may return between two of
    // them. Hence the loop until five requests are logged, with a bound of ten rounds so that a
    // failure cannot hang, and one more settle() for the fifth answer.
    for (int i = 0; i < 10 && requests().size() < 5; ++i) settle();
    settle();
    EXPECT_EQ(requests().size(), 5u);
    EXPECT_EQ(windowText(), VerifyQimbo::NetErrorTip);
    // The count starts afresh once the window opens, so a later failure again has four silent
    // retries before it.
    EXPECT_EQ(heartbeat->heartErrorCount, 0);
    server().clearFault();
    queue(heart(200, running()));
    press(2);
    settle();
    EXPECT_EQ(requests().size(), 6u);
    EXPECT_EQ(requests().back().params.count("token"), 0u) << "the first request again";
    EXPECT_EQ(panel(), VerifyPanels::Lable_blank_panel);
}

TEST_F(HeartbeatTest, AStallOpensTheWeakNetworkWindowAndALaterReplyClosesIt) {
    start(heart(200, running()));
    server().setFault(Fault::Stall);
    // Timers only: the stalled request stays in flight.
    advance(60000);
    EXPECT_EQ(panel(), VerifyPanels::Lable_blank_panel);
    // The request left at 60 s, so this is the fifth second without an answer. The timer keeps
    // running behind the window.
    advance(5000);
    EXPECT_EQ(windowText(), VerifyQimbo::NetErrorTip);
    EXPECT_TRUE(heartbeat->heartTimerRunning());
    server().clearFault();
    // 60 + 5 + 55 seconds bring the clock to 120 s, the time of the next tick. The window must go
    // by itself, without a press.
    advance(55000);
    ASSERT_TRUE(pollUntil([this] { return panel() == VerifyPanels::Lable_blank_panel; }));
    EXPECT_TRUE(heartbeat->heartTimerRunning());
}

// A tick leaves the request in flight be: cutting it off and sending anew would restart its 5 s each time,
// so with an interval under 5 s a silent host was never reported.
TEST_F(HeartbeatTest, ASilentHostOpensTheWindowFiveSecondsAfterTheRequestWhateverTheInterval) {
    // The first three intervals let ticks fall into the 5 s wait; 10 is the ordinary case with
    // none. With interval 1 the request leaves at 1 s and four more ticks pass before 5.9 s.
    for (const int interval : {1, 2, 4, 10}) {
        SCOPED_TRACE(interval);
        // The previous round left the server stalled, and start() needs an answer.
        server().clearFault();
        start(heart(200, running(interval)));
        ASSERT_EQ(panel(), VerifyPanels::Lable_blank_panel);
        server().setFault(Fault::Stall);
        const std::size_t before = requests().size();
        advance(interval * 1000.0);
        // Waits until the server has the request, so that the count compared at the end already
        // includes it.
        ASSERT_TRUE(pollUntil([&] { return requests().size() == before + 1; }));
        // 4900 ms and then 100 ms meet the limit from both sides: nothing yet just before 5 s, the
        // window at 5 s. The unchanged count shows that no tick sent a second request.
        advance(4900);
        EXPECT_EQ(panel(), VerifyPanels::Lable_blank_panel);
        advance(100);
        EXPECT_EQ(panel(), VerifyPanels::Lable_window_panel);
        EXPECT_EQ(windowText(), VerifyQimbo::NetErrorTip);
        EXPECT_EQ(requests().size(), before + 1);
    }
}

// A slow reply within its time is handled as any other, however many ticks came meanwhile.
TEST_F(HeartbeatTest, ASlowReplyOutlastsTheTicksThatComeWhileItIsOnItsWay) {
    start(heart(200, running(1, "first")));
    // This fault holds the reply back until release(), so the test decides when it arrives.
    server().setFault(Fault::Delay);
    queue(heart(200, running(1, "slow")));
    advance(1000);
    ASSERT_TRUE(pollUntil([&] { return requests().size() == 2; }));
    // 3.9 s is within the 5 s limit but spans three further ticks of the 1 s timer.
    advance(3900);
    EXPECT_TRUE(panels->hasRequest());
    server().clearFault();
    server().release();
    settle();
    EXPECT_EQ(heartbeat->token, "slow");
    EXPECT_EQ(panel(), VerifyPanels::Lable_blank_panel);
    // The next tick comes a whole interval after the reply.
    advance(900);
    // The request left at 1.0 s and the reply came at 4.9 s. Had the timer kept its old beat, a
    // tick would have come at 5.0 s; 900 ms after the reply there is none, and the third request
    // follows 100 ms later.
    EXPECT_EQ(requests().size(), 2u);
    run(100);
    EXPECT_EQ(requests().size(), 3u);
}

TEST_F(HeartbeatTest, AReplyThatIsNotJsonIsIgnored) {
    start(heart(200, running(60, "kept")));
    // "[1, 2]" is valid JSON but not an object, and it is ignored like the rest. An object without
    // a code, such as {"x":1}, is a refusal instead.
    for (const std::string body : {"<html>oops</html>", "[1, 2]", ""}) {
        SCOPED_TRACE(body);
        queueText(body);
        run(60000);
        EXPECT_TRUE(heartbeat->heartTimerRunning());
        EXPECT_EQ(heartbeat->token, "kept");
        EXPECT_EQ(panel(), VerifyPanels::Lable_blank_panel);
    }
}

TEST_F(HeartbeatTest, ARestartDuringACountdownActsOnItsFirstReply) {
    json result = running();
    result["time_remaining"] = 600;
    start(heart(202, result));
    run(10000);
    // Ten one-second ticks: 600 - 10.
    EXPECT_EQ(heartbeat->remainingGameTime, 590);
    // The real-name step restarts the heartbeat; its first reply is not silenced by the countdown.
    queue(heart(200, running(30, "again")));
    heartbeat->startAntiAddiction(user);
    settle();
    EXPECT_TRUE(heartbeat->heartTimerRunning());
    EXPECT_EQ(heartbeat->heartTimerPeriodMs(), 30000);
    EXPECT_EQ(heartbeat->token, "again");
    // A first 202 restarts the countdown.
    json again = running();
    again["time_remaining"] = 120;
    queue(heart(202, again));
    heartbeat->startAntiAddiction(user);
    settle();
    EXPECT_EQ(heartbeat->remainingGameTime, 120);
    run(1000);
    // One second takes off exactly one. If the first countdown were still ticking beside the new
    // one, this would not hold.
    EXPECT_EQ(heartbeat->remainingGameTime, 119);
}

TEST_F(HeartbeatTest, IntervalZeroStopsButKeepsTheWindowItJustOpened) {
    // An interval of 0 stops the timer, but it must not take along the window opened by the same
    // reply.
    json result = running(0);
    result["pop_config"] = json::array({window("kept")});
    start(heart(201, result));
    EXPECT_FALSE(heartbeat->heartTimerRunning());
    EXPECT_EQ(panel(), VerifyPanels::Lable_window_panel);
    EXPECT_EQ(windowTitle(), "kept");
    run(120000);
    EXPECT_EQ(requests().size(), 1u);
}

TEST_F(HeartbeatTest, OnlyWindowsThatOpenCount) {
    json four = json::array({button("1", ""), button("2", ""), button("3", ""), button("4", "")});
    // A window opens with one to three buttons; with none or four it is skipped. 201 keeps the
    // heartbeat running either way, while 203 stops it only when its window really opened, so a
    // skipped notice does not end the reports.
    const struct {
        int code;
        json buttons;
        std::string panel;
        bool heartRuns;
    } cases[] = {
        {201, four, VerifyPanels::Lable_blank_panel, true},
        {203, four, VerifyPanels::Lable_blank_panel, true},
        {203, json::array(), VerifyPanels::Lable_blank_panel, true},
        {201, json::array({button("1", "")}), VerifyPanels::Lable_window_panel, true},
        {203, json::array({button("1", ""), button("2", ""), button("3", "")}), VerifyPanels::Lable_window_panel,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " with " + std::to_string(c.buttons.size()) + " buttons");
        json result = running();
        result["pop_config"] = json::array({window("w", c.buttons)});
        start(heart(c.code, result));
        EXPECT_EQ(panel(), c.panel);
        EXPECT_EQ(heartbeat->heartTimerRunning(), c.heartRuns);
    }
}

TEST_F(HeartbeatTest, ExitGameSendsOneLastReportOnlyForNonAdults) {
    // Both rounds get a 201, so the first reply's code does not tell them apart; the idcard_status
    // does.
    for (int adult : {0, 1}) {
        SCOPED_TRACE(adult);
        // The round before ended with a quit, so the flag must be cleared for the assertion below
        // to mean anything.
        Main::quitRequested = false;
        json result = running(60, "t", adult);
        result["pop_config"] = json::array({window("bye", json::array({button("quit", "exit_game")}))});
        start(heart(201, result));
        const std::size_t before = requests().size();
        // Half an interval: no periodic request is due, so the one counted below is the last
        // report, and its duration is 30.
        run(30000);
        press(1);
        // Read right after the press, while the report is still on its way; the quit is checked
        // after it has been answered.
        EXPECT_EQ(VerifyQimboAntiaddiction::lastHeartPending(), adult == 0);
        settle();
        EXPECT_FALSE(VerifyQimboAntiaddiction::lastHeartPending());
        EXPECT_TRUE(Main::quitRequested);
        const auto r = requests();
        ASSERT_EQ(r.size(), before + (adult == 0 ? 1 : 0));
        if (adult == 0) {
            EXPECT_EQ(r.back().param("duration"), "30");
        }
    }
}

TEST_F(HeartbeatTest, EveryQuitOfTheApplicationSendsTheLastReport) {
    start(heart(200, running()));
    run(12000);
    // The static call names no heartbeat, yet the report must go out. At 12 s no periodic request
    // has been sent, so the two are the first request and the last report.
    VerifyTool::quitApplication();
    settle();
    EXPECT_TRUE(Main::quitRequested);
    const auto r = requests();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r.back().param("duration"), "12");
    EXPECT_EQ(r.back().param("token"), "t");
}

TEST_F(HeartbeatTest, AFirst401WithoutResultStillReportsAtQuitting) {
    // With no result the adult status is never told and stays 0, which counts as a minor. The quit
    // hook must therefore exist even though the start was refused.
    start(heart(401, nullptr, "no"));
    EXPECT_EQ(heartbeat->is_adult, 0);
    press(0);
    settle();
    EXPECT_TRUE(Main::quitRequested);
    const auto r = requests();
    ASSERT_EQ(r.size(), 2u);
    // No virtual time has passed and no token ever came, hence "0" and the text "null".
    EXPECT_EQ(r.back().param("duration"), "0");
    EXPECT_EQ(r.back().param("is_adult"), "0");
    EXPECT_EQ(r.back().param("token"), "null");
}

TEST_F(HeartbeatTest, QueryValuesArriveAsOneValueEach) {
    // Put into the query unescaped, this id would end at the ampersand and add a second gid. The
    // space and the braces must arrive unchanged too.
    user->user_info_sdk_id = "1&gid=9 {1}";
    start(heart(200, running(60, "a&b=c")));
    run(60000);
    const auto r = requests();
    ASSERT_EQ(r.size(), 2u);
    for (const auto& request : r) {
        EXPECT_EQ(request.param("uid"), "1&gid=9 {1}");
        EXPECT_EQ(request.params.count("gid"), 1u);
        EXPECT_EQ(request.param("gid"), "23184");
    }
    // The same for a value that came from the service: unescaped, it would split into a token "a"
    // and a parameter b.
    EXPECT_EQ(r[1].param("token"), "a&b=c");
    EXPECT_EQ(r[1].params.count("b"), 0u);
}

TEST_F(HeartbeatTest, NoticeTextsArePlainAndOnlyPermittedLinksOpen) {
    const std::string own = "https://" + server().host() + "/page";
    const struct {
        std::string url;
        bool opens;
    } cases[] = {
        {own, true},
        {"http://" + server().host() + "/page", false},
        {"https://evil.example/page", false},
        {"https://" + server().host() + "@evil.example/page", false},
        {"javascript:alert(1)", false},
        {"https://" + server().host() + "/a\"onclick=\"x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(VerifyQimboAntiaddiction::mayOpen(c.url), c.opens);
        json notice = window("<i>title</i>");
        notice["content"] = "<b>bold</b> & more";
        notice["tips"] = json::array({"tip <u>one</u>"});
        notice["link"] = {{"name", "<more>"}, {"url_info", {{"url", c.url}}}};
        json result = running();
        result["pop_config"] = json::array({notice});
        start(heart(201, result));
        EXPECT_EQ(windowTitle(), "<i>title</i>");
        // Content, tip and link name are joined by empty lines, and their markup is shown as
        // characters. The name appears even when its address is refused; the html check below
        // shows that just the anchor is missing then.
        EXPECT_EQ(windowText(), "<b>bold</b> & more\n\ntip <u>one</u>\n\n<more>");
        EXPECT_EQ(windowHtml().find("<a ") != std::string::npos, c.opens);
    }
}

TEST_F(HeartbeatTest, TheRealNameHandOffSendsTheUserWholeAndARestartFollows) {
    std::string extra;
    int requestCode = 0;
    // Takes the place of the real-name activity under the key of package and activity name, and
    // records what it is started with.
    pf::DesktopNative::activities[VerifyQimbo::qimboPackageName + "/" + VerifyQimbo::idCardActivityName] =
        [&](pf::DesktopNative::ActivityStart s) {
            extra = s.extraInfo;
            requestCode = s.requestCode;
        };
    // The semicolon separates the fields of the extras and the backslash is special as well, so
    // the nick comes back whole only if both are escaped when written and undone when read.
    user->user_info_sdk_nick = "A;b\\c";
    json result = running();
    result["pop_config"] = json::array({window("verify", json::array({button("go", "wssfxx")}))});
    start(heart(201, result));
    press(1);
    EXPECT_TRUE(heartbeat->realNamePending());
    EXPECT_EQ(requestCode, 1002);
    const auto fields = StringUtils::readExtraInfo(extra);
    EXPECT_EQ(fields.at("uid"), "42");
    EXPECT_EQ(fields.at("nick"), "A;b\\c");
    EXPECT_EQ(fields.at("platform"), "qimbo");
    EXPECT_EQ(fields.at("key"), "paysdk");
    EXPECT_EQ(fields.at("app_id"), "23184");
    EXPECT_EQ(fields.at("sign_info"), PlatformSettings::secret(PlatformSettings::Secret::SignInfo));
    EXPECT_TRUE(extra.starts_with("uid;42;s;nick;"));
    // The pending mark lasts until the heartbeat is started again, not until the activity returns.
    heartbeat->startAntiAddiction(user);
    EXPECT_FALSE(heartbeat->realNamePending());
}

// ---- the stand-ins ----

class StandInHeartbeatTest : public HeartbeatTest {
protected:
    void SetUp() override {
        HeartbeatTest::SetUp();
        StandInHeartbeat::serve(server());
    }
};

TEST_F(StandInHeartbeatTest, AdultsAre100AndMinorsCountDownToTheEnd) {
    StandInHeartbeat::setAllowedSeconds(400);
    user->user_info_sdk_id = "adult-1";
    heartbeat->startAntiAddiction(user);
    settle();
    EXPECT_EQ(heartbeat->code, 100);

    // The same heartbeat object goes on with another user; a start after an adult's 100 must arm
    // the timer and the quit hook again.
    user->user_info_sdk_id = "minor-1";
    heartbeat->startAntiAddiction(user);
    settle();
    EXPECT_EQ(heartbeat->code, 200);
    EXPECT_EQ(heartbeat->heartTimerPeriodMs(), 60000);
    EXPECT_TRUE(hub->onQuitGame);
    // Two reports of 60 s leave 400 - 120 = 280 s, which is below 300, so the answer turns from
    // 200 to 202.
    run(120000);
    EXPECT_EQ(heartbeat->code, 202) << "280 s left";
    EXPECT_TRUE(heartbeat->isEndTiming);
    EXPECT_EQ(panel(), VerifyPanels::Lable_window_panel);
    EXPECT_TRUE(panels->popupShows());
    press(0); // "知道了"
    EXPECT_EQ(panel(), VerifyPanels::Lable_blank_panel);
    // 280 - 220 leaves 60 s, the moment of the bubble.
    run(220000);
    EXPECT_TRUE(panels->popupShows()) << "the 60 s bubble";
    run(60000);
    EXPECT_FALSE(heartbeat->isEndTiming);
    EXPECT_EQ(panel(), VerifyPanels::Lable_window_panel);
    EXPECT_EQ(StandInHeartbeat::playedSeconds("minor-1"), 360);
}

// The window program reads the same variable as the runner: a value that does not read leaves the allowed
// time to the settings and says so on standard error.
TEST_F(StandInHeartbeatTest, TheEnvironmentSetsTheAllowedTimeAndABadValueIsIgnoredWithAWord) {
    const struct {
        // The empty value passes without a warning, as if nothing were set. "86401" is one second
        // more than a day, and "100s" begins with a number but has text after it; both are
        // refused.
        const char* value;
        int code; // the minor's first answer: 202 when less than 300 s are left
        bool warned;
    } cases[] = {{"100", 202, false}, {"", 200, false}, {"abc", 200, true}, {"-1", 200, true},
                 {"86401", 200, true}, {"100s", 200, true}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.value + "'");
        // serve() reads the variable, so it is set before the call and removed right afterwards,
        // so that later rounds and tests do not find it.
        setenv(StandInHeartbeat::ENVIRONMENT_VARIABLE, c.value, 1);
        testing::internal::CaptureStderr();
        StandInHeartbeat::serve(server());
        const std::string said = testing::internal::GetCapturedStderr();
        unsetenv(StandInHeartbeat::ENVIRONMENT_VARIABLE);
        EXPECT_EQ(said.find(std::string(StandInHeartbeat::ENVIRONMENT_VARIABLE) + "=" + c.value + " is not") !=
                      std::string::npos,
                  c.warned)
            << said;
        EXPECT_EQ(said.find("ignored") != std::string::npos, c.warned) << said;
        user->user_info_sdk_id = "minor-env-" + std::to_string(n++);
        heartbeat->startAntiAddiction(user);
        settle();
        EXPECT_EQ(heartbeat->code, c.code);
    }
}

TEST_F(StandInHeartbeatTest, TheRealNameActivityMarksTheMinorAdultAndAnswers1002) {
    auto root = std::make_unique<pf::Sprite>();
    // The activity is shown in the same display tree as the panels, so the panels need a root in
    // which its sprite can be looked up.
    root->addChild(hub->takePanels());
    std::vector<std::string> results;
    hub->javaContext->addStatusListener([&](const std::string& code, const std::string& level) {
        if (code == "onActivityResult") results.push_back(level);
    });
    // Below 300 s, so the first answer is already a 202 with its notice, and no time has to pass.
    StandInHeartbeat::setAllowedSeconds(100);
    user->user_info_sdk_id = "minor-2";
    user->user_info_sdk_nick = "nick;with;semicolons";
    heartbeat->startAntiAddiction(user);
    settle();
    ASSERT_EQ(heartbeat->code, 202);
    press(2); // "实名认证"
    ASSERT_TRUE(StandInRealNameActivity::showing());
    EXPECT_NE(root->getChildByName("standInRealNameActivity"), nullptr);
    EXPECT_TRUE(StandInRealNameActivity::confirm());
    EXPECT_EQ(results, (std::vector<std::string>{"requestCode=1002;resultCode=100"}));
    EXPECT_FALSE(StandInHeartbeat::isMinor("minor-2"));
    // What the gate does with a 1002 result.
    heartbeat->startAntiAddiction(user);
    settle();
    EXPECT_EQ(heartbeat->code, 100);
    EXPECT_FALSE(heartbeat->isEndTiming);
    // The adult's first reply also takes away the quit hook and the countdown left from the
    // minor's start.
    EXPECT_FALSE(hub->onQuitGame);
    // The sprite's removal is checked after a timer step and not straight after confirm().
    run(100);
    EXPECT_EQ(root->getChildByName("standInRealNameActivity"), nullptr);
}

TEST_F(StandInHeartbeatTest, TheStandInChecksItsCallers) {
    auto ask = [](std::multimap<std::string, std::string> params) {
        pf::net::LoopbackServer::Request r;
        r.params = std::move(params);
        return json::parse(StandInHeartbeat::answer(r).body);
    };
    // A missing uid and a foreign gid are both refused. A request without a token counts as a
    // first one and is issued a token.
    EXPECT_EQ(ask({{"gid", "23184"}})["code"], 403);
    EXPECT_EQ(ask({{"uid", "minor-3"}, {"gid", "1"}})["code"], 403);
    const json first = ask({{"uid", "minor-3"}, {"gid", "23184"}});
    ASSERT_EQ(first["code"], 200);
    const std::string token = first["result"]["token"];
    // "null" is what the client sends after it has lost its token, and it gets a 402. A duration
    // that is no number gets a 403, and neither refusal spoils the token, which still works in the
    // last call.
    EXPECT_EQ(ask({{"uid", "minor-3"}, {"gid", "23184"}, {"token", "null"}, {"duration", "60"}})["code"], 402);
    EXPECT_EQ(ask({{"uid", "minor-3"}, {"gid", "23184"}, {"token", token}, {"duration", "x"}})["code"], 403);
    EXPECT_EQ(ask({{"uid", "minor-3"}, {"gid", "23184"}, {"token", token}, {"duration", "60"}})["code"], 200);

    // The activity answers only a caller that signs its extras.
    std::vector<std::string> answers;
    pf::DesktopNative::ActivityStart s;
    s.requestCode = 1002;
    // The sign_info does not match, so the activity replies at once with -1 and opens nothing, and
    // the user must still be a minor afterwards.
    s.extraInfo = "uid;minor-3;s;sign_info;wrong;s";
    s.reply = [&](const std::string& level) { answers.push_back(level); };
    StandInRealNameActivity::start(s);
    EXPECT_FALSE(StandInRealNameActivity::showing());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].starts_with("requestCode=1002;resultCode=-1"));
    EXPECT_TRUE(StandInHeartbeat::isMinor("minor-3"));
}

} // namespace
