// The version step against the loopback server: the form and its token, the decision by the reply, the
// retry windows, late replies, the game page, and the stand-in endpoint's own checks.
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <charconv>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "GateFixture.h"
#include "mobile/DateUtils.h"
#include "mobile/StandInVersionEndpoint.h"
#include "platform/system/BuildInfo.h"

namespace {

using Fault = pf::net::LoopbackServer::Fault;

// MD5 straight from libcrypto, as 32 lower-case hex digits.
std::string independentMd5(const std::string& text) {
    // The digest is 16 bytes, and each gives two digits, high half first: 0x3a becomes "3a".
    // Computing it here keeps the expected token apart from the game's own hashing.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// A test sets the reply with answer, sends with check, which also waits for the step to finish,
// and reads the result with outcome as one string. Without a call to answer, the fixture's own
// endpoint replies.
class VersionCheck : public GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        boot();
        // By default the platform's app counts as installed, so the update button starts it
        // instead of the browser.
        native().answers["CheckApkInstall"] = true;
    }
    // The endpoint answers with this body.
    void answer(const std::string& body) {
        // The handler runs after this function has returned, so it keeps its own copy of the body.
        server().route("POST", VerifyQimbo::VersionCheckPath, [body](const pf::net::LoopbackServer::Request&) {
            pf::net::LoopbackServer::Reply r;
            r.body = body;
            return r;
        });
    }
    void check() {
        gate().checkServiceVersion();
        settle();
    }
    // What the step led to: "go on", "prompt 1: tip", "prompt 2: tip" or "retry: text".
    std::string outcome() {
        // The health announcement is the panel that follows a passed check, so seeing it means the
        // step went on.
        if (panels().currentPanel() == VerifyPanels::Lable_health_game_announcement) return "go on";
        if (!windowShows()) return "panel " + panels().currentPanel();
        const auto buttons = windowButtons();
        // The buttons are compared as a whole list in order, because the update button appears in
        // both prompts and only its neighbour tells them apart.
        if (buttons == std::vector<std::string>{"前往更新"}) return "prompt 1: " + windowText();
        if (buttons == std::vector<std::string>{"下次更新", "前往更新"}) return "prompt 2: " + windowText();
        if (buttons == std::vector<std::string>{"重试"}) return "retry: " + windowText();
        // An unexpected window is named rather than hidden, which makes a failed comparison
        // readable.
        return "window " + windowTitle();
    }
    std::vector<pf::net::LoopbackServer::Request> versionRequests() {
        std::vector<pf::net::LoopbackServer::Request> found;
        for (const auto& r : server().requests())
            if (r.path == VerifyQimbo::VersionCheckPath) found.push_back(r);
        return found;
    }
};

// With code 100, rule 1 or 2 prompts only if the last version is higher than the installed one:
// 101 against 100 prompts, 100 against 100 does not. Rule -1, an unknown rule or none goes on
// without comparing. Any other code shows the reply's msg with a retry button.
TEST_F(VersionCheck, TheReplyDecides) {
    const std::string net = "retry: " + VerifyQimbo::NetErrorTip;
    const struct {
        const char* name;
        // A value of -1 stands for an unreadable version and is lower than any real one. A last
        // version that is not wholly a number counts as 0, so "abc" prompts against -1 but not
        // against 0, and "101abc" does not prompt against 100.
        int installed;
        // A missing field matters only where it is needed: without tiptxt, rule 3 still goes on,
        // while rule 1 with 101 over 100 falls back to the network text.
        std::string body;
        std::string expected;
    } cases[] = {
        {"none needed, versions not compared", 100,
         R"({"code":"100","result":{"force_update":"-1","last_client_version":"999"}})", "go on"},
        {"required, equal", 100, R"({"code":"100","result":{"force_update":"1","last_client_version":"100","tiptxt":"t"}})", "go on"},
        {"required, lower", 100, R"({"code":"100","result":{"force_update":"1","last_client_version":"99","tiptxt":"t"}})", "go on"},
        {"required, higher", 100, R"({"code":"100","result":{"force_update":"1","last_client_version":"101","tiptxt":"更新吧"}})",
         "prompt 1: 更新吧"},
        {"optional, higher", 100, R"({"code":"100","result":{"force_update":"2","last_client_version":"101","tiptxt":"可选"}})",
         "prompt 2: 可选"},
        {"optional, equal", 100, R"({"code":"100","result":{"force_update":"2","last_client_version":"100","tiptxt":"t"}})", "go on"},
        {"unreadable installed version, last 0", -1,
         R"({"code":"100","result":{"force_update":"1","last_client_version":"0","tiptxt":"t"}})", "prompt 1: t"},
        {"unreadable installed version, last not a number", -1,
         R"({"code":"100","result":{"force_update":"1","last_client_version":"abc","tiptxt":"t"}})", "prompt 1: t"},
        {"last not a number counts as 0", 0,
         R"({"code":"100","result":{"force_update":"1","last_client_version":"abc","tiptxt":"t"}})", "go on"},
        {"last with trailing text counts as 0", 100,
         R"({"code":"100","result":{"force_update":"1","last_client_version":"101abc","tiptxt":"t"}})", "go on"},
        {"numbers act as their text", 100, R"({"code":100,"result":{"force_update":-1}})", "go on"},
        {"numbers act as their text, prompt", 100,
         R"({"code":100,"result":{"force_update":1,"last_client_version":101,"tiptxt":"n"}})", "prompt 1: n"},
        {"error 99", 100, R"({"code":"99","result":{"msg":"参数错误"}})", "retry: 参数错误"},
        {"error 98", 100, R"({"code":"98","result":{"msg":"m98"}})", "retry: m98"},
        {"error 97", 100, R"({"code":97,"result":{"msg":"m97"}})", "retry: m97"},
        {"error 96", 100, R"({"code":"96","result":{"msg":"m96"}})", "retry: m96"},
        {"no code", 100, R"({"result":{"msg":"无代码"}})", "retry: 无代码"},
        {"unknown update rule goes on", 100, R"({"code":"100","result":{"force_update":"3","last_client_version":"101"}})", "go on"},
        {"no update rule goes on", 100, R"({"code":"100","result":{}})", "go on"},
        {"not JSON", 100, "<html>oops</html>", net},
        {"no result", 100, R"({"code":"100"})", net},
        {"no msg for an error", 100, R"({"code":"99","result":{}})", net},
        {"no tiptxt for a prompt", 100, R"({"code":"100","result":{"force_update":"1","last_client_version":"101"}})", net},
        {"markup in msg is shown as text", 100, R"({"code":"99","result":{"msg":"<b>坏</b> & <a href='x'>链接</a>"}})",
         "retry: <b>坏</b> & <a href='x'>链接</a>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VerifyQimbo::gameVersion = c.installed;
        answer(c.body);
        check();
        EXPECT_EQ(outcome(), c.expected);
        EXPECT_FALSE(maskShows());
        // A time-out left running after the reply would later put the retry window over the panel
        // just reached.
        EXPECT_FALSE(gate().timerPending());
        // Stopped here so that a timer from this row's panel does not run on into the next row.
        panels().stopTimer();
    }
}

TEST_F(VersionCheck, TransportFailuresShowTheNetworkTextAndRetrySendsAgain) {
    // A dropped connection, a 502 status and a cut-off body are different failures, but the player
    // gets the same window for each.
    for (const Fault fault : {Fault::Reset, Fault::ErrorCode, Fault::Truncated}) {
        server().setFault(fault, 502);
        check();
        EXPECT_EQ(outcome(), "retry: " + VerifyQimbo::NetErrorTip);
    }
    server().clearFault();
    // Counted after the failures, so the check below measures the retry alone.
    const std::size_t sent = versionRequests().size();
    press("重试");
    // The mask must be up as soon as the button is pressed, before a reply can arrive.
    EXPECT_TRUE(maskShows());
    settle();
    EXPECT_EQ(versionRequests().size(), sent + 1);
    EXPECT_EQ(outcome(), "go on");
}

TEST_F(VersionCheck, AReplyAfterTheTimeOutReplacesTheRetryWindow) {
    server().setFault(Fault::Delay);
    gate().checkServiceVersion();
    EXPECT_TRUE(maskShows());
    // The clock may move only once the server holds the request; otherwise the time-out could come
    // before the send, and no late reply would exist.
    ASSERT_TRUE(waitFor([&] { return server().waiting() > 0; }));
    advance(5000);
    EXPECT_EQ(outcome(), "retry: " + VerifyQimbo::NetErrorTip);
    server().clearFault();
    // Clearing the fault affects later requests only; the held reply leaves here. No newer send
    // has taken its place, so it still decides.
    server().release();
    settle();
    EXPECT_EQ(outcome(), "go on");
}

TEST_F(VersionCheck, OnlyTheLatestSendsReplyCounts) {
    // The first send is held back past the time-out and would let the player on; the retry's answer is an
    // error. Whichever lands first, the window is the retry's own answer.
    const std::string firstTs = std::to_string(std::int32_t(DateUtils::getBJTimestamp()));
    server().route("POST", VerifyQimbo::VersionCheckPath, [firstTs](const pf::net::LoopbackServer::Request& r) {
        pf::net::LoopbackServer::Reply reply;
        // The sends are told apart by their ts and not by arrival, so the outcome does not depend
        // on which one the server handles first.
        reply.body = r.param("ts") == firstTs
                         ? R"({"code":"100","result":{"force_update":"-1"}})"
                         : R"({"code":"99","result":{"msg":"新的回答"}})";
        return reply;
    });
    server().setFault(Fault::Delay);
    gate().checkServiceVersion();
    ASSERT_TRUE(waitFor([&] { return server().waiting() > 0; }));
    advance(5000);
    // Cleared before the retry, so the second request is answered at once while the first is still
    // held.
    server().clearFault();
    press("重试");
    // Both requests must have reached the server before the first is let go, so that an outdated
    // reply really competes with the current one.
    ASSERT_TRUE(waitFor([&] { return server().requestCount() >= 2; }));
    server().release();
    settle();
    // Two replies are on their way, and settling twice gives both the chance to land before the
    // window is read.
    settle();
    EXPECT_EQ(outcome(), "retry: 新的回答");
}

TEST_F(VersionCheck, TheFormCarriesANewTimestampAndTokenOnEverySend) {
    for (int i = 0; i < 2; ++i) {
        check();
        // Moving the clock between the sends is what makes the two timestamps, and so the two
        // tokens, differ.
        pf::Clock::advance(1000);
    }
    const auto sent = versionRequests();
    ASSERT_EQ(sent.size(), 2u);
    const std::string secret = PlatformSettings::secret(PlatformSettings::Secret::VersionToken);
    // An empty secret would make both sides agree on a meaningless token, so its length is checked
    // first.
    ASSERT_EQ(secret.size(), 16u);
    for (const auto& r : sent) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.param("gameid"), "23184");
        EXPECT_EQ(r.param("ac"), "readgameversion");
        const std::string ts = r.param("ts");
        std::int32_t value = 0;
        // The whole text must be one number that fits 32 signed bits: trailing characters leave
        // end short of the text's end, and a value above 2147483647 sets ec.
        const auto [end, ec] = std::from_chars(ts.data(), ts.data() + ts.size(), value);
        EXPECT_TRUE(ec == std::errc() && end == ts.data() + ts.size()) << ts;
        // The token is the MD5 of game id, secret and timestamp in this order with these
        // separators. It uses the ts from the same request, so a token kept from an earlier send
        // would fail.
        EXPECT_EQ(r.param("token"), independentMd5("#23184&" + secret + "*" + ts + "|"));
    }
    EXPECT_NE(sent[0].param("ts"), sent[1].param("ts"));
    EXPECT_NE(sent[0].param("token"), sent[1].param("token"));
}

TEST_F(VersionCheck, GoingToUpdateOpensTheGamePageAndKeepsThePrompt) {
    VerifyQimbo::gameVersion = 1;
    answer(R"({"code":"100","result":{"force_update":"1","last_client_version":"2","tiptxt":"请更新"}})");
    check();
    press("前往更新");
    const auto started = calls("ActiveActivity");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].args, (std::vector<pf::NativeValue>{std::string("com.vantor.qimbo"), std::string("com.vantor.qimbo"), -1,
                                                             std::string("qimbo://openTopic?type=gamedetail&gameId=130186")}));
    // The prompt stays open, so a player who comes back without updating has not got past it.
    EXPECT_EQ(outcome(), "prompt 1: 请更新");
    // Without the platform's app the browser opens the game's page on the platform's site.
    native().answers["CheckApkInstall"] = false;
    press("前往更新");
    // Exactly one address was opened, which also shows that the first press, with the app
    // installed, left the browser alone.
    EXPECT_EQ(opened, std::vector<std::string>{PlatformSettings::address(PlatformSettings::Host::MobileSite) + "/a/130186.htm"});
    EXPECT_EQ(outcome(), "prompt 1: 请更新");
    // The optional prompt's other button goes on.
    answer(R"({"code":"100","result":{"force_update":"2","last_client_version":"2","tiptxt":"可以更新"}})");
    check();
    // Even in the optional prompt the update button does not let the player on; only the other one
    // does.
    press("前往更新");
    EXPECT_EQ(outcome(), "prompt 2: 可以更新");
    press("下次更新");
    EXPECT_EQ(outcome(), "go on");
}

TEST_F(VersionCheck, TheStandInEndpointAcceptsTheGameAndRefusesBadRequests) {
    // The game's own request, answered from the default setting: nothing to update.
    VerifyQimbo::gameVersion = pf::build::versionCode;
    check();
    EXPECT_EQ(outcome(), "go on");

    // The endpoint is handed this secret directly below, so these rows do not depend on the one in
    // the settings.
    const std::string secret = "0123456789abcdef";
    const std::string ts = "1700000000";
    const std::string good = independentMd5("#23184&" + secret + "*" + ts + "|");
    const struct {
        const char* name;
        // Each row departs from the well-formed one in a single parameter, and each kind of
        // mistake has its own code. 4294967296 is 2 to the 32nd, one past the 32-bit range. Its
        // token does not match either, yet the answer is 97, so the timestamp is checked before
        // the token.
        std::multimap<std::string, std::string> params;
        std::string code;
    } cases[] = {
        {"well formed", {{"gameid", "23184"}, {"ac", "readgameversion"}, {"ts", ts}, {"token", good}}, "100"},
        {"another game", {{"gameid", "1"}, {"ac", "readgameversion"}, {"ts", ts}, {"token", good}}, "99"},
        {"another action", {{"gameid", "23184"}, {"ac", "x"}, {"ts", ts}, {"token", good}}, "98"},
        {"timestamp beyond 32 bits", {{"gameid", "23184"}, {"ac", "readgameversion"}, {"ts", "4294967296"}, {"token", good}}, "97"},
        {"no timestamp", {{"gameid", "23184"}, {"ac", "readgameversion"}, {"token", good}}, "97"},
        {"token of another secret", {{"gameid", "23184"}, {"ac", "readgameversion"}, {"ts", ts},
                                     {"token", independentMd5("#23184&fedcba9876543210*" + ts + "|")}}, "96"},
        {"token of another time", {{"gameid", "23184"}, {"ac", "readgameversion"}, {"ts", "1700000001"}, {"token", good}}, "96"},
    };
    StandInVersionEndpoint::Answer a;
    a.force_update = "2";
    // Set as a number here, but the reply carries it as the text "7".
    a.last_client_version = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pf::net::LoopbackServer::Request r;
        r.params = c.params;
        const auto reply = nlohmann::json::parse(StandInVersionEndpoint::reply(r, a, secret).body);
        EXPECT_EQ(reply["code"], c.code);
        if (c.code == "100") {
            EXPECT_EQ(reply["result"]["force_update"], "2");
            EXPECT_EQ(reply["result"]["last_client_version"], "7");
        } else {
            EXPECT_FALSE(reply["result"]["msg"].get<std::string>().empty());
        }
    }
}

} // namespace
