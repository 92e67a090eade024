/*
 * Runs an HttpClient against local servers and checks how a request can end: complete, broken off,
 * refused at the start or cancelled. Results arrive in the callback while the client is pumped
 * with wait, so a test sends first and then pumps, as fetch does for a single request.
 * LoopbackServer supplies routes and faults to the fixture's tests. FaultServer, used by the last
 * test, counts its connections to show that time-outs, cancelling and a normal end each close
 * them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/net/HttpClient.h"
#include "platform/net/LoopbackServer.h"
#include "platform/net/NetWait.h"
#include "support/FaultServer.h"

namespace {

using pf::net::HttpClient;
using pf::net::HttpRequest;
using pf::net::HttpResult;
using pf::net::LoopbackServer;
using Fault = LoopbackServer::Fault;

class HttpClientTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    LoopbackServer server;
    HttpClient client;

    void SetUp() override {
        server.route("GET", "/echo", [](const LoopbackServer::Request& r) {
            return LoopbackServer::Reply{200, "{\"method\":\"GET\",\"q\":\"" + r.param("q") + "\"}"};
        });
        // The pointer m is captured by value and points to a literal, so the handler may use it
        // after the loop. The reply joins the method, the decoded name and the raw body, which
        // shows both how a form was sent and how it was read.
        for (const char* m : {"POST", "PUT", "DELETE"})
            server.route(m, "/echo", [m](const LoopbackServer::Request& r) {
                return LoopbackServer::Reply{200, std::string(m) + ":" + r.param("name") + ":" + r.body};
            });
    }

    // Sends one request and pumps the client until the callback has stored a result. An empty
    // return means that none came within pollUntil's 600 rounds, which is not the same as a result
    // whose complete is false.
    std::optional<HttpResult> fetch(HttpRequest request) {
        std::optional<HttpResult> got;
        client.send(request, [&](HttpResult& r) { got = r; });
        pollUntil(client, [&] { return got.has_value(); });
        return got;
    }
    HttpRequest at(const std::string& path, const std::string& method = "GET") {
        HttpRequest r;
        r.url = server.baseUrl() + path;
        r.method = method;
        return r;
    }
};

TEST_F(HttpClientTest, EachMethodReachesTheServerWithItsBody) {
    auto get = fetch(at("/echo?q=a%20b"));
    ASSERT_TRUE(get && get->complete);
    EXPECT_EQ(get->status, 200);
    EXPECT_EQ(get->body, "{\"method\":\"GET\",\"q\":\"a b\"}");

    for (const char* m : {"POST", "PUT", "DELETE"}) {
        SCOPED_TRACE(m);
        HttpRequest r = at("/echo", m);
        r.body = pf::net::formEncode({{"name", "Ann & Bo"}});
        r.contentType = "application/x-www-form-urlencoded";
        auto got = fetch(r);
        ASSERT_TRUE(got && got->complete);
        // The ampersand has to travel as %26, or it would end the value and the server would read
        // only "Ann " as the name. Spaces are sent as %20, not as a plus.
        EXPECT_EQ(got->body, std::string(m) + ":Ann & Bo:name=Ann%20%26%20Bo");
    }

    // A reply to HEAD has no body even if its headers announce a length, so the transfer must
    // count as complete once the headers are in.
    auto head = fetch(at("/", "HEAD"));
    ASSERT_TRUE(head && head->complete);
    EXPECT_EQ(head->status, 200);
}

TEST_F(HttpClientTest, FaultsOfTheServerAsTheClientSeesThem) {
    // complete says whether the whole reply arrived, not whether it was a good one: a 503 and a
    // page that is not JSON are both complete. The status is kept from the header even if the body
    // then breaks off, which is why the failed cases still show 200.
    struct Case {
        Fault fault;
        bool complete;
        long status;
        bool tooLarge;
    };
    const Case cases[] = {
        {Fault::ErrorCode, true, 503, false},       {Fault::NotJson, true, 200, false},
        {Fault::Truncated, false, 200, false},      {Fault::Reset, false, 200, false},
        {Fault::Oversized, false, 200, true},       {Fault::OversizedChunked, false, 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.fault));
        // The 503 matters to ErrorCode alone; the other faults are given it too and still report
        // 200.
        server.setFault(c.fault, 503);
        auto got = fetch(at("/echo"));
        ASSERT_TRUE(got);
        EXPECT_EQ(got->complete, c.complete);
        EXPECT_EQ(got->status, c.status);
        EXPECT_EQ(got->tooLarge, c.tooLarge);
        if (!c.complete) {
            EXPECT_FALSE(got->error.empty());
        }
        // The client does not judge content: the HTML comes through as the body, and rejecting it
        // is left to the caller.
        if (c.fault == Fault::NotJson) {
            EXPECT_NE(got->body.find("<html>"), std::string::npos);
        }
    }
}

TEST_F(HttpClientTest, AReplyOfExactlyTheCapArrivesWhole) {
    server.route("GET", "/cap", [](const LoopbackServer::Request&) {
        // The cap is inclusive: a body of exactly MAX_REPLY_BYTES is complete, and tooLarge is for
        // what goes beyond it.
        return LoopbackServer::Reply{200, std::string(HttpClient::MAX_REPLY_BYTES, 'y')};
    });
    auto got = fetch(at("/cap"));
    ASSERT_TRUE(got && got->complete);
    EXPECT_EQ(got->body.size(), HttpClient::MAX_REPLY_BYTES);
}

TEST_F(HttpClientTest, RequestsThatCannotStartThrowAtOnceAndNeverCallBack) {
    // Counts callbacks over all the refused requests; the wait near the end gives one that was
    // queued after all the chance to show up.
    int calls = 0;
    for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "not an address", ""}) {
        SCOPED_TRACE(url);
        HttpRequest r;
        r.url = url;
        EXPECT_THROW(client.send(r, [&](HttpResult&) { ++calls; }), pf::net::HttpStartError);
    }
    HttpRequest badMethod = at("/echo", "TRACE");
    EXPECT_THROW(client.send(badMethod, [&](HttpResult&) { ++calls; }), pf::net::HttpStartError);
    HttpRequest badHeader = at("/echo");
    // A line break would end this header and begin another one, so the value is refused as a
    // whole.
    badHeader.headers = {{"X-Test", "a\r\nInjected: yes"}};
    EXPECT_THROW(client.send(badHeader, [&](HttpResult&) { ++calls; }), pf::net::HttpStartError);
    client.wait(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(client.inFlightCount(), 0u);
}

TEST_F(HttpClientTest, ACancelledRequestNeverCallsBackAndOthersGoOn) {
    // Delay keeps the replies back, so both requests are in flight when the first is cancelled.
    // Polling for two waiting requests makes this certain without relying on timing.
    server.setFault(Fault::Delay);
    int cancelledCalls = 0;
    std::optional<HttpResult> kept;
    const auto dropped = client.send(at("/echo?q=1"), [&](HttpResult&) { ++cancelledCalls; });
    client.send(at("/echo?q=2"), [&](HttpResult& r) { kept = r; });
    ASSERT_TRUE(pollUntil(client, [&] { return server.waiting() == 2; }));
    client.cancel(dropped);
    EXPECT_FALSE(client.inFlight(dropped));
    server.clearFault();
    server.release();
    ASSERT_TRUE(pollUntil(client, [&] { return kept.has_value(); }));
    EXPECT_EQ(kept->body, "{\"method\":\"GET\",\"q\":\"2\"}");
    // Pumps a little longer after the kept reply, as a late callback of the cancelled request
    // would show only now.
    client.wait(20);
    EXPECT_EQ(cancelledCalls, 0);
}

TEST_F(HttpClientTest, ARefusedConnectionIsAFailedTransfer) {
    int port;
    {
        // Gives a port on which nothing listens any more once the block has ended.
        LoopbackServer gone;
        port = gone.port();
    }
    HttpRequest r;
    r.url = "http://127.0.0.1:" + std::to_string(port) + "/";
    auto got = fetch(r);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->complete);
    // No status line was received, so the status stays 0, unlike the broken-off replies above,
    // which keep their 200.
    EXPECT_EQ(got->status, 0);
}

// Against a host that holds what it is sent: every request ends within the client's time-outs as a
// failed transfer, a cancelled one at once, and no connection outlives its request, a sound reply's
// kept-up connection included.
TEST(HttpClientEnds, EveryRequestEndsAndLeavesNoConnectionOpen) {
    using Mode = FaultServer::Mode;
    EXPECT_EQ(HttpClient().timeouts().connectMs, 30'000);
    EXPECT_EQ(HttpClient().timeouts().totalMs, 30'000);
    const struct {
        Mode mode;
        bool cancel;
        bool complete;
    } cases[] = {
        {Mode::Silence, false, false},
        {Mode::Stall, false, false},
        {Mode::Silence, true, false},
        {Mode::Json, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(FaultServer::name(c.mode)) + (c.cancel ? ", cancelled" : ""));
        FaultServer host(c.mode, "{\"ok\":1}");
        // Much shorter limits than the default 30 seconds, so that the hosts that never finish a
        // reply run into them quickly.
        HttpClient client({200, 300});
        HttpRequest r;
        r.url = "http://" + host.host() + "/x?a=1";
        std::optional<HttpResult> got;
        const auto id = client.send(r, [&](HttpResult& result) { got = result; });
        if (c.cancel) {
            // Cancels only once the host has the request, so that there really is an open
            // connection to close.
            ASSERT_TRUE(pollUntil(client, [&] { return host.requests() == 1; }));
            client.cancel(id);
        } else {
            ASSERT_TRUE(pollUntil(client, [&] { return got.has_value(); }));
            EXPECT_EQ(got->complete, c.complete);
            if (c.complete) {
                EXPECT_EQ(got->body, "{\"ok\":1}");
            } else {
                EXPECT_FALSE(got->error.empty());
            }
        }
        // The host notices a close with some delay, so its count is polled instead of being read
        // once.
        EXPECT_TRUE(pollUntil(client, [&] { return host.open() == 0; })) << host.open() << " still open";
        // One connection in all: a failed request is not tried again on a second one.
        EXPECT_EQ(host.accepted(), 1u);
        EXPECT_EQ(client.inFlightCount(), 0u);
    }
}

} // namespace
