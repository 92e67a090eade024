#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mobile/INetObserver.h"
#include "mobile/NetChecker.h"
#include "mobile/StandInFixture.h"

namespace {

using Fault = pf::net::LoopbackServer::Fault;

// Writes its name and the outcome into a log it does not own, which must outlive it.
struct Recorder : INetObserver {
    std::vector<std::string>* log;
    std::string name;
    Recorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void updateNetAvailable(bool available) override { log->push_back(name + (available ? ":up" : ":down")); }
};

class NetCheckerTest : public StandInFixture {
protected:
    std::vector<std::string> log;
    void SetUp() override {
        StandInFixture::SetUp();
        NetChecker::onStatusChanged = [this](bool up) { log.push_back(up ? "action:up" : "action:down"); };
    }
    void TearDown() override {
        NetChecker::reset();
        StandInFixture::TearDown();
    }
};

TEST_F(NetCheckerTest, UnavailableBeforeAnyReport) {
    EXPECT_FALSE(NetChecker::networkAvailable());
    EXPECT_EQ(NetChecker::monitor(), nullptr);
}

TEST_F(NetCheckerTest, AReachableProbeSiteTellsObserversOnceEachThenTheAction) {
    // Observer a is attached twice but must be told once, and detaching one that was never
    // attached must disturb nothing.
    Recorder a(&log, "a"), b(&log, "b"), stranger(&log, "x");
    NetChecker::attach(&a);
    NetChecker::attach(&b);
    NetChecker::attach(&a);
    NetChecker::detach(&stranger);
    NetChecker::monitorNetwork();
    // The wait ends at the first entry while the check below wants all three, so a report has to
    // reach everyone in one go.
    ASSERT_TRUE(pollUntil([&] { return !log.empty(); }));
    EXPECT_TRUE(NetChecker::networkAvailable());
    EXPECT_EQ(log, (std::vector<std::string>{"a:up", "b:up", "action:up"}));
    const auto probes = server().requests();
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0].path, "/");
}

TEST_F(NetCheckerTest, AnErrorAnswerOrSilenceIsUnavailable) {
    server().setFault(Fault::ErrorCode, 503);
    NetChecker::monitorNetwork();
    ASSERT_TRUE(pollUntil([&] { return !log.empty(); }));
    EXPECT_EQ(log, std::vector<std::string>{"action:down"});
    // The second half needs a fresh monitor: its first outcome is reported even though it is down
    // again, as before.
    NetChecker::stopMonitor();

    log.clear();
    server().setFault(Fault::Stall);
    NetChecker::monitorNetwork();
    // The request must have reached the server before the clock moves, so that the time counted is
    // that of a probe left unanswered.
    ASSERT_TRUE(pollUntil([&] { return server().waiting() == 1; }));
    // Silence counts as unavailable only after a full interval: nothing at 100 ms short of it, the
    // report once those 100 ms pass.
    advance(NetChecker::interval() - 100);
    EXPECT_TRUE(log.empty());
    advance(100);
    EXPECT_EQ(log, std::vector<std::string>{"action:down"});
    EXPECT_FALSE(NetChecker::networkAvailable());
}

TEST_F(NetCheckerTest, ReportsComeOnlyOnChangeAndTheCheckNeverStopsItself) {
    NetChecker::monitorNetwork();
    ASSERT_TRUE(pollUntil([&] { return log.size() == 1; }));
    advance(NetChecker::interval());
    // The log cannot signal this second probe, since an unchanged outcome adds no entry, so the
    // wait is for the probe to finish.
    ASSERT_TRUE(pollUntil([&] { return !NetChecker::monitor()->probing(); }));
    EXPECT_EQ(server().requestCount(), 2u);
    EXPECT_EQ(log.size(), 1u); // still up: no report
    server().setFault(Fault::ErrorCode, 500);
    advance(NetChecker::interval());
    ASSERT_TRUE(pollUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(log.back(), "action:down");
    EXPECT_TRUE(NetChecker::monitor()->running());
}

TEST_F(NetCheckerTest, ASecondStartLeavesOneMonitorAndTheFirstFallsSilent) {
    NetChecker::monitorNetwork();
    auto* first = NetChecker::monitor();
    NetChecker::monitorNetwork();
    EXPECT_NE(NetChecker::monitor(), first);
    ASSERT_TRUE(pollUntil([&] { return !log.empty(); }));
    // One probe at the start and one for each of three intervals make the four requests expected
    // below.
    for (int k = 1; k <= 3; ++k) {
        advance(NetChecker::interval());
        ASSERT_TRUE(pollUntil([&] { return !NetChecker::monitor()->probing(); }));
    }
    // The first monitor's probe was dropped before it went out; then the second one's alone, one per interval.
    EXPECT_EQ(server().requestCount(), 4u);
    // Four good answers, but only the first was a change.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(NetCheckerTest, IntervalChangesRestartARunningMonitorOnly) {
    // With no monitor running the value is only stored, and the next start picks it up.
    NetChecker::setInterval(2000);
    EXPECT_EQ(NetChecker::monitor(), nullptr);
    NetChecker::monitorNetwork();
    EXPECT_EQ(NetChecker::monitor()->pollInterval(), 2000);
    ASSERT_TRUE(pollUntil([&] { return server().requestCount() == 1; }));
    NetChecker::setInterval(500);
    // Restarted: probes at once, then every 500 ms.
    ASSERT_TRUE(pollUntil([&] { return server().requestCount() == 2; }));
    // Under the old 2,000 ms the third probe would not be due yet.
    advance(500);
    ASSERT_TRUE(pollUntil([&] { return server().requestCount() == 3; }));
}

TEST_F(NetCheckerTest, WithNoActionAndNoObserversAReportOnlyUpdatesTheOutcome) {
    // The action may be null; the outcome must still be recorded without calling it.
    NetChecker::onStatusChanged = nullptr;
    NetChecker::monitorNetwork();
    ASSERT_TRUE(pollUntil([&] { return NetChecker::networkAvailable(); }));
}

} // namespace
