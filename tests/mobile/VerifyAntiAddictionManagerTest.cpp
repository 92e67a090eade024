// The stored client version and the update check against a loopback endpoint: the form it sends, what
// each reply leads to, failures, and which download addresses it opens.
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>

#include "mobile/PanelArt.h"
#include "mobile/PanelTools.h"
#include "mobile/StandInFixture.h"
#include "mobile/VerifyAntiAddictionManager.h"
#include "mobile/VerifyPanels.h"
#include "platform/crypto/Crypto.h"
#include "platform/display/TextField.h"
#include "progression/Links.h"

namespace {

using Manager = VerifyAntiAddictionManager;
using Fault = pf::net::LoopbackServer::Fault;

// Runs the update check against a route on the loopback server. A case sets the reply with
// answer(), then check() sends one request and waits for its end. The reply text is shared with
// the route's handler, so both sides take replyLock.
class UpdateCheckTest : public StandInFixture {
protected:
    std::unique_ptr<VerifyPanels> panels;
    std::vector<std::string> opened;
    int wentOn = 0;
    std::mutex replyLock;
    // The result is itself JSON packed into a string, hence the escaped quotes. With -1 there is
    // no prompt and the check goes on.
    std::string reply = R"({"code": 100, "result": "{\"force_update\": -1}"})";

    void SetUp() override {
        StandInFixture::SetUp();
        // Records the last argument, which is the address, and reports success, so no browser is
        // started.
        Links::spawn = [this](const std::vector<std::string>& args) {
            opened.push_back(args.back());
            return true;
        };
        // The platform's update endpoint, answering whatever the case gives.
        server().route("POST", Manager::UpdatePath, [this](const pf::net::LoopbackServer::Request&) {
            std::lock_guard<std::mutex> hold(replyLock);
            return pf::net::LoopbackServer::Reply{200, reply};
        });
        panels = std::make_unique<VerifyPanels>();
    }
    void TearDown() override {
        // The panels go before the static state is reset. The spawn hook captures this fixture and
        // must be cleared before the fixture is gone.
        panels.reset();
        VerifyPanels::reset();
        Links::spawn = nullptr;
        StandInFixture::TearDown();
    }
    // Valid only while a manager exists: SetUp() gets one by building the panels, and destroying a
    // manager sets Instance to null.
    Manager& manager() { return *Manager::Instance; }
    void answer(const std::string& body) {
        std::lock_guard<std::mutex> hold(replyLock);
        reply = body;
    }
    // Sends a check and waits until it has ended in going on or in a window.
    void check() {
        // Both counts are taken before the call, so a case can check repeatedly. A window left
        // from an earlier round does not end the wait too early, since checkUpdate() switches to
        // the loading panel first.
        const std::size_t before = server().requestCount();
        const int wentBefore = wentOn;
        EXPECT_FALSE(manager().checkUpdate([this] { ++wentOn; }));
        ASSERT_TRUE(pollUntil([&] {
            return server().requestCount() > before &&
                   (wentOn > wentBefore || panels->currentPanel() == VerifyPanels::Lable_window_panel);
        }));
    }
    bool processShows() { return panels->findByName("process")->visible(); }
    PanelButton* windowButton(int i) {
        return panels->panelChildAs<PanelButton>(VerifyPanels::Lable_window_panel, "window_button" + std::to_string(i));
    }
    std::string windowLabel(int i) {
        return panels->panelChildAs<pf::TextField>(VerifyPanels::Lable_window_panel, "window_label" + std::to_string(i))
            ->text();
    }
};

TEST_F(UpdateCheckTest, TheLoadingPanelShowsWhileTheCheckRuns) {
    // The server holds the reply back, so the loading panel can be examined without racing against
    // the end of the check.
    server().setFault(Fault::Delay);
    manager().checkUpdate();
    EXPECT_EQ(panels->currentPanel(), VerifyPanels::Lable_loading_file_panel);
    EXPECT_TRUE(processShows());
    auto* holder = dynamic_cast<pf::Sprite*>(panels->findByName("process"));
    EXPECT_EQ(dynamic_cast<pf::TextField*>(holder->getChildByName("process_text"))->text(), "检测更新...");
    server().release();
    server().clearFault();
}

TEST_F(UpdateCheckTest, TheFormCarriesGameIdTimestampAndTokenAnewEachTime) {
    const std::string secret = PlatformSettings::secret(PlatformSettings::Secret::Request);
    ASSERT_EQ(secret.size(), 6u);
    for (int i = 0; i < 2; ++i) {
        check();
        pf::Clock::advance(1500);
    }
    const auto seen = server().requests();
    ASSERT_EQ(seen.size(), 2u);
    std::vector<std::string> stamps, tokens;
    for (const auto& r : seen) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, Manager::UpdatePath);
        EXPECT_EQ(r.param("gameid"), "1");
        EXPECT_EQ(r.param("ac"), "readgameversion");
        const std::string ts = r.param("ts");
        // The token is built anew here as the hex MD5 of "#", the game id, "&", the secret, "*",
        // the timestamp and "|". The timestamp must be the one sent in the same form, or the two
        // would not match.
        EXPECT_EQ(r.param("token"), pf::toHex(pf::md5("#1&" + secret + "*" + ts + "|")));
        stamps.push_back(ts);
        tokens.push_back(r.param("token"));
    }
    // Whole seconds of the device clock.
    EXPECT_EQ(stamps[0], std::to_string(static_cast<long long>(START_EPOCH)));
    // The manual clock stands still while replies are awaited and moves 1500 ms after the first
    // check. The second time is START_EPOCH + 1.5, and the fraction is cut off, not rounded up.
    EXPECT_EQ(stamps[1], std::to_string(static_cast<long long>(START_EPOCH) + 1));
    EXPECT_NE(tokens[0], tokens[1]);
}

TEST_F(UpdateCheckTest, TheGameIdIsASetting) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // reload() reads it. Without the reload the settings from SetUp(), taken when there was no
    // file, would stay in force.
    std::ofstream(dir.path / SettingsFile::FILE_NAME) << R"({"platform": {"updateCheck": {"gameId": 7}}})";
    SettingsFile::reload();
    check();
    EXPECT_EQ(server().requests().back().param("gameid"), "7");
}

TEST_F(UpdateCheckTest, RepliesWithoutAForcedPromptGoOnFromTheBlankPanel) {
    // Three kinds of reply lead on: code 100 with a force_update that is missing, unreadable or
    // neither 1 nor 2; a code other than 100 or none at all, even with force_update 1; and a body
    // that is not the expected object.
    const char* replies[] = {
        R"({"code": 100, "result": "{\"force_update\": -1, \"download_url\": \"https://x/\"}"})",
        R"({"code": 100, "result": "{\"force_update\": \"-1\"}"})",
        R"({"code": 100, "result": "{\"force_update\": 0}"})",
        R"({"code": 100, "result": "{\"force_update\": 3}"})",
        R"({"code": 100, "result": "{\"force_update\": \"soon\"}"})",
        R"({"code": 100, "result": "{}"})",
        R"({"code": 100})",
        R"({"code": 100, "result": "not json"})",
        R"({"code": 99, "result": "{\"force_update\": 1}"})",
        R"({"code": "98", "result": "{\"force_update\": 1}"})",
        R"({"code": 97})",
        R"({"code": 96})",
        R"({"result": "{\"force_update\": 1}"})",
        "not json at all",
        "[]",
    };
    for (const char* body : replies) {
        SCOPED_TRACE(body);
        answer(body);
        const int before = wentOn;
        check();
        EXPECT_EQ(wentOn, before + 1);
        EXPECT_EQ(panels->currentPanel(), VerifyPanels::Lable_blank_panel);
        EXPECT_FALSE(processShows());
    }
}

TEST_F(UpdateCheckTest, FailedRequestsGoOnToo) {
    struct Case {
        Fault fault;
        int status;
    };
    // The status has a meaning just for ErrorCode; the other faults carry 0 as a filler.
    const Case cases[] = {{Fault::ErrorCode, 500}, {Fault::ErrorCode, 404}, {Fault::Reset, 0}, {Fault::Truncated, 0},
                          {Fault::Oversized, 0}, {Fault::NotJson, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.fault));
        server().setFault(c.fault, c.status);
        const int before = wentOn;
        check();
        EXPECT_EQ(wentOn, before + 1);
        EXPECT_EQ(panels->currentPanel(), VerifyPanels::Lable_blank_panel);
        EXPECT_FALSE(processShows());
    }
    server().clearFault();
}

TEST_F(UpdateCheckTest, ARequiredUpdateKeepsItsWindowUp) {
    const std::string url = "https://" + server().host() + "/client.apk";
    // The same demand in two shapes: the result as a string of JSON with a numeric 1, and as a
    // plain object with "1" as text. The code comes as text too, and both must open the window.
    for (const std::string& result : {"\"{\\\"force_update\\\": 1, \\\"download_url\\\": \\\"" + url + "\\\"}\"",
                                      "{\"force_update\": \"1\", \"download_url\": \"" + url + "\"}"}) {
        SCOPED_TRACE(result);
        opened.clear();
        answer(R"({"code": "100", "result": )" + result + "}");
        const int before = wentOn;
        check();
        ASSERT_EQ(panels->currentPanel(), VerifyPanels::Lable_window_panel);
        EXPECT_FALSE(windowButton(0)->visible());
        EXPECT_FALSE(windowButton(2)->visible());
        EXPECT_EQ(windowLabel(1), "立即更新");
        EXPECT_EQ(manager().download_url, url);
        // Two presses open the address twice and change nothing else, so a player cannot get past
        // a required update by pressing its button.
        for (int press = 0; press < 2; ++press) click(windowButton(1));
        EXPECT_EQ(opened, (std::vector<std::string>{url, url}));
        EXPECT_EQ(panels->currentPanel(), VerifyPanels::Lable_window_panel);
        EXPECT_EQ(wentOn, before);
    }
}

TEST_F(UpdateCheckTest, AnOptionalUpdateCanBeDeclinedAndTheCheckGoesOn) {
    const std::string url = "https://" + server().host() + "/client.apk";
    answer(R"({"code": 100, "result": "{\"force_update\": 2, \"download_url\": \")" + url + R"(\"}"})");
    check();
    ASSERT_EQ(panels->currentPanel(), VerifyPanels::Lable_window_panel);
    // An optional update uses the outer buttons, 0 to decline and 2 to update, while a required
    // one shows the middle button alone.
    EXPECT_EQ(windowLabel(0), "暂不更新");
    EXPECT_EQ(windowLabel(2), "立即更新");
    EXPECT_EQ(wentOn, 0);
    click(windowButton(2));
    EXPECT_EQ(opened, std::vector<std::string>{url});
    EXPECT_EQ(panels->currentPanel(), VerifyPanels::Lable_window_panel);
    // Declining is what ends the check: the continuation runs here for the first time, after the
    // update button had left the window open.
    click(windowButton(0));
    EXPECT_EQ(panels->currentPanel(), VerifyPanels::Lable_blank_panel);
    EXPECT_EQ(wentOn, 1);
}

TEST_F(UpdateCheckTest, OnlyAnHttpsAddressOnAPlatformHostIsOpened) {
    const std::string host = server().host();
    struct Case {
        std::string url;
        bool opens;
    };
    // The scheme may be in either case, but the host must match as a whole, port included, and be
    // followed by the end, a "/" or a "?". A platform host standing before an "@" or at the front
    // of a longer name does not count.
    const Case cases[] = {
        {"https://" + host + "/client.apk", true},
        {"HTTPS://" + host + "/client.apk", true},
        {"https://" + host, true},
        {"https://" + host + "?v=2", true},
        {"http://" + host + "/client.apk", false},
        {"https://evil.example/client.apk", false},
        {"https://" + host + "@evil.example/client.apk", false},
        {"https://" + host + ".evil.example/client.apk", false},
        {"https://127.0.0.1/client.apk", false}, // another port
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Manager::allowedDownload(c.url), c.opens);
        opened.clear();
        // The inner dump() turns the result into text and the outer one escapes it, so an address
        // needs no escaping by hand.
        answer(nlohmann::json{{"code", 100}, {"result", nlohmann::json{{"force_update", 1}, {"download_url", c.url}}.dump()}}
                   .dump());
        check();
        // A refused address still gets its window and button; the refusal shows in the press
        // opening nothing.
        click(windowButton(1));
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    }
}

TEST_F(UpdateCheckTest, TheStoredVersion) {
    EXPECT_EQ(manager().getVersion(), "");
    // An empty version is ignored: it neither creates the key nor, further down, replaces the
    // stored "1.4.2".
    manager().setVersion("");
    EXPECT_FALSE(PlayerPrefs::hasKey(Manager::Version_Key));
    manager().setVersion("1.4.2");
    manager().setVersion("");
    EXPECT_EQ(manager().getVersion(), "1.4.2");
    // Saved at once: the next run reads it.
    panels.reset();
    PlayerPrefs::reset();
    pf::LocalStore::closeAll();
    panels = std::make_unique<VerifyPanels>();
    EXPECT_EQ(manager().getVersion(), "1.4.2");
    manager().setVersion("1.5.0");
    EXPECT_EQ(manager().getVersion(), "1.5.0");
}

TEST_F(UpdateCheckTest, TheLastBuiltManagerIsTheInstance) {
    ASSERT_NE(Manager::Instance, nullptr);
    {
        // The constructor makes the new manager the instance, and its destructor leaves null and
        // does not put the earlier one back.
        Manager other(*panels);
        EXPECT_EQ(Manager::Instance, &other);
    }
    EXPECT_EQ(Manager::Instance, nullptr);
}

} // namespace
