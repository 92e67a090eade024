// The own-server account mode against the loopback own server: the form checks, the replies to a login,
// a registration and a logout, the heartbeat and the frame check that ends play, and what goes on the
// wire. The clock is manual: the health notice and the heartbeat run on virtual time.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "mobile/PanelArt.h"
#include "mobile/PanelTools.h"
#include "mobile/StandInFixture.h"
#include "mobile/StringUtils.h"
#include "mobile/TextStrings.h"
#include "mobile/VerifyLoginManager.h"
#include "mobile/VerifyPanels.h"
#include "platform/display/TextField.h"
#include "platform/system/DebugConsole.h"
#include "support/LoopbackOwnServer.h"

namespace {

using json = nlohmann::json;
using T = TextStrings;
using M = VerifyLoginManager;
const std::string& LOGIN = VerifyPanels::Lable_login_panel;
const std::string& REGIST = VerifyPanels::Lable_regist_panel;
const std::string& TIP = VerifyPanels::Lable_tip_panel;
const std::string& BLANK = VerifyPanels::Lable_blank_panel;

// Builds a successful login reply. Despite its key, TodayGameMinites carries seconds: the default
// 86400 is a full day and is treated as an adult, while 86399 already makes the player a minor. Id
// 1001 and Savetxt 5 are the values the tests look for afterwards.
json adultLogin(int seconds = 86400) {
    return {{"code", 0},    {"Info", "登录成功"}, {"Account", "player1"}, {"Id", 1001}, {"TodayGameMinites", seconds},
            {"UTCNow", LoopbackOwnServer::UTC_NOW}, {"Diamond", 3}, {"Savetxt", 5}};
}

// Runs the manager and its panels against a loopback server. Several tests call TearDown and SetUp
// themselves to give each table row a fresh manager, so both must leave nothing behind and work
// any number of times, always in pairs.
class VerifyLoginManagerTest : public StandInFixture {
protected:
    // Lives as long as the test object and is not rebuilt by SetUp, so the requests it has
    // recorded add up over the rows of a table. Checks made after several rows therefore compare
    // with an earlier count.
    LoopbackOwnServer own;
    std::unique_ptr<VerifyPanels> panels;
    // Declared after the panels because it is built on a reference to them; members are destroyed
    // in reverse order, so the manager goes first here too.
    std::unique_ptr<VerifyLoginManager> manager;
    // Count the calls of the three panel callbacks. The checks expect exact values such as one
    // quit, so SetUp must zero them for each round.
    int quits = 0, starts = 0, logoutsComplete = 0;

    void SetUp() override {
        StandInFixture::SetUp();
        quits = starts = logoutsComplete = 0;
        panels = std::make_unique<VerifyPanels>();
        // The address is static state that request URLs are built from, so it has to point at the
        // loopback server before a form is sent. TearDown resets it together with the other panel
        // statics.
        VerifyPanels::IP = own.host();
        panels->onQuit = [this] { ++quits; };
        // The cloud-save download would run here and end in startUpdate.
        panels->onStartGame = [this] {
            // Counted before startUpdate, which sets the heartbeat and the frame check going.
            // Without that call updating() would stay false and playAs would fail.
            ++starts;
            panels->startUpdate();
        };
        panels->onLogoutComplete = [this] { ++logoutsComplete; };
        manager = std::make_unique<VerifyLoginManager>(*panels);
    }
    // The manager goes before the panels it refers to, and the static state is reset once both are
    // gone. The log sink must be dropped because a test may have set one that captures its own
    // local vector, which no longer exists when the framework calls this.
    void TearDown() override {
        manager.reset();
        panels.reset();
        VerifyPanels::reset();
        pf::DebugConsole::sink = nullptr;
        pf::net::HttpClient::resetShared();
        StandInFixture::TearDown();
    }

    PanelButton* button(const std::string& panel, const std::string& name) {
        return panels->panelChildAs<PanelButton>(panel, name);
    }
    pf::TextField* field(const std::string& panel, const std::string& name) {
        return panels->panelChildAs<pf::TextField>(panel, name);
    }
    // Reads the tip panel whether or not it is the current one, so a matching text alone does not
    // prove that the tip is showing. Tests that need to know this check currentPanel() as well.
    std::string tipText() { return field(TIP, "tip_text")->text(); }
    std::string tipTitle() { return field(TIP, "title_text")->text(); }
    std::string tipButton() { return field(TIP, "button_text")->text(); }
    void clickTip() { click(button(TIP, "tip_button_confirm")); }
    // Looks on whichever panel is current, so it can be asked on both the login and the register
    // panel.
    bool ageTipShows() { return panels->panelChild(panels->currentPanel(), "age_tip_window")->visible(); }
    bool maskShows() { return panels->getChildByName("process")->visible(); }

    // Polls until the request slot is empty, since replies come over a real socket and not by the
    // manual clock. It also returns at once when nothing was sent, so a test that needs proof of a
    // request must check hasRequest() or the server's record. A failed ASSERT leaves just this
    // helper, not the calling test.
    void waitReplies() { ASSERT_TRUE(pollUntil([&] { return !panels->hasRequest(); })); }

    // The announcement, its four seconds, the real-name notice and its button.
    void toLoginPanel() {
        manager->startVerify();
        advance(4000);
        click(button(VerifyPanels::Lable_health_game_announcement, "button"));
        ASSERT_EQ(panels->currentPanel(), LOGIN);
    }
    // Overwrites both fields before confirming, so nothing left from an earlier attempt reaches
    // the checks. It does not wait: after a valid form the request is still in flight when this
    // returns.
    void typeLogin(const std::string& account, const std::string& password) {
        field(LOGIN, "login_input_account")->setText(account);
        field(LOGIN, "login_input_password")->setText(password);
        click(button(LOGIN, "login_button_confirm"));
    }
    void typeRegist(const std::string& account, const std::string& password, const std::string& name,
                    const std::string& cid) {
        field(REGIST, "regist_input_account")->setText(account);
        field(REGIST, "regist_input_password")->setText(password);
        field(REGIST, "regist_input_name")->setText(name);
        field(REGIST, "regist_input_cid")->setText(cid);
        click(button(REGIST, "regist_button_confirm"));
    }
    void toRegistPanel() {
        toLoginPanel();
        click(button(LOGIN, "login_button_regist_new"));
        ASSERT_EQ(panels->currentPanel(), REGIST);
    }
    // A logged-in player in play, the heartbeat and the frame check running.
    void playAs(const json& reply) {
        // The queued reply must be in place before the form is sent, or the login would get the
        // server's standing reply instead.
        own.queue(M::LOGIN_PATH, LoopbackOwnServer::json(reply));
        toLoginPanel();
        typeLogin("player1", "secret1");
        waitReplies();
        // A minor's login, such as one with 3600 seconds, stops at a tip and play starts when it
        // is confirmed. An adult's login goes straight to the blank panel and has nothing to
        // click.
        if (panels->currentPanel() == TIP) clickTip();
        ASSERT_TRUE(manager->updating());
    }
    // One heartbeat: the timer's ten seconds, then its reply.
    void beat() {
        // Taken first because the server remembers the beats of earlier rows; the check below asks
        // for exactly one more.
        const auto before = own.requests(M::HEART_PATH).size();
        // Expects the timer to be at the start of an interval. After a partial advance the beat
        // would fall earlier and the next one would be out of step.
        advance(M::HEART_INTERVAL_MS);
        ASSERT_TRUE(panels->hasRequest());
        waitReplies();
        ASSERT_EQ(own.requests(M::HEART_PATH).size(), before + 1);
    }
    // Runs the per-frame handlers once. Advancing the clock for a heartbeat does not run the frame
    // check, so a test can receive a reply that ends play and still decide when the check sees it.
    void frame() { pf::Clip::tickAll(); }
    // The frame check has ended play with this message.
    void expectEnded(const std::string& message) {
        EXPECT_EQ(panels->currentPanel(), TIP);
        EXPECT_EQ(tipText(), message);
        EXPECT_EQ(tipTitle(), T::TITLE_TIP);
        EXPECT_EQ(tipButton(), T::QUIT_GAME);
        EXPECT_FALSE(manager->isLoggedIn());
        EXPECT_FALSE(panels->isLoggedIn);
        EXPECT_FALSE(manager->updating());
        // The panels are told that the logout is complete although the server was never asked.
        EXPECT_EQ(logoutsComplete, 1);
        // No logout request goes out.
        EXPECT_FALSE(panels->hasRequest());
        clickTip();
        EXPECT_EQ(quits, 1);
    }
};

TEST_F(VerifyLoginManagerTest, TheLoginFormsChecksComeInOrderAndEachTipReturnsToTheForm) {
    // One attempt at the form. With busy set, another request already holds the slot when the form
    // is confirmed.
    struct Case {
        const char* account;
        const char* password;
        bool busy;
        const std::string* refusal; // none: the login goes out
    };
    // A field of blanks counts as empty, while a blank inside the text makes it not alphanumeric,
    // as do an underscore and Chinese characters. The row with player_1 and no password has two
    // faults and must report the account, which shows that the account is checked first. The last
    // row has outer blanks that are stripped before the checks.
    const Case cases[] = {
        {"", "secret1", false, &T::ACCOUNT_EMPTY},
        {"   ", "secret1", false, &T::ACCOUNT_EMPTY},
        {"play er", "secret1", false, &T::ACCOUNT_NOT_ALPHANUMERIC},
        {"玩家一", "secret1", false, &T::ACCOUNT_NOT_ALPHANUMERIC},
        {"player_1", "", false, &T::ACCOUNT_NOT_ALPHANUMERIC},
        {"player1", " \t", false, &T::PASSWORD_EMPTY},
        {"player1", "pass word", false, &T::PASSWORD_NOT_ALPHANUMERIC},
        {"player1", "密码", false, &T::PASSWORD_NOT_ALPHANUMERIC},
        {"player1", "secret1", true, &T::REQUEST_REPEAT},
        {" player1\t", "  secret1 ", false, nullptr},
    };
    toLoginPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + " / " + c.password);
        // Occupies the request slot with an unrelated path and no callbacks, so that a form with
        // valid fields is refused just because a request is running.
        if (c.busy) panels->HttpRequestWithUrl(M::requestUrl("/elsewhere", {}), nullptr, nullptr);
        typeLogin(c.account, c.password);
        if (c.refusal) {
            EXPECT_EQ(panels->currentPanel(), TIP);
            EXPECT_EQ(tipText(), *c.refusal);
            clickTip();
            EXPECT_EQ(panels->currentPanel(), LOGIN);
            // Frees the slot that a busy row has taken, so the next row does not meet the same
            // refusal.
            panels->closeCurrentLoader();
            continue;
        }
        EXPECT_TRUE(maskShows());
        waitReplies();
        const auto sent = own.requests(M::LOGIN_PATH);
        // Exactly one request after the whole table also proves that none of the refused rows sent
        // a login.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].param("account"), "player1");
        EXPECT_EQ(sent[0].param("password"), "secret1");
        // The account as typed is what the next login panel shows.
        EXPECT_EQ(PlayerPrefs::getString("userAccount"), " player1\t");
    }
}

TEST_F(VerifyLoginManagerTest, TheRegisterFormsChecksComeInOrder) {
    struct Case {
        const char* account;
        const char* password;
        const char* name;
        const char* cid;
        const std::string* refusal;
    };
    // Each of the first rows breaks one field, and the number must have 15 to 18 characters. The
    // rows with a hyphen and an inner space are 16 long and the full-width one is 15, so their
    // length passes and the character itself is what gets them refused. The last row shows that a
    // closing X is accepted.
    const Case cases[] = {
        {"", "pw1", "张三", "110101200001011234", &T::ACCOUNT_EMPTY},
        {"new user", "pw1", "张三", "110101200001011234", &T::ACCOUNT_NOT_ALPHANUMERIC},
        {"newuser", "", "张三", "110101200001011234", &T::PASSWORD_EMPTY},
        {"newuser", "pw-1", "张三", "110101200001011234", &T::PASSWORD_NOT_ALPHANUMERIC},
        {"newuser", "pw1", " ", "110101200001011234", &T::NAME_EMPTY},
        {"newuser", "pw1", "张三", "", &T::CID_EMPTY},
        {"newuser", "pw1", "张三", "11010120000101", &T::CID_FORM_ERROR},      // 14
        {"newuser", "pw1", "张三", "1101012000010112345", &T::CID_FORM_ERROR}, // 19
        {"newuser", "pw1", "张三", "110101-200001011", &T::CID_FORM_ERROR},
        {"newuser", "pw1", "张三", "110101 200001011", &T::CID_FORM_ERROR},
        {"newuser", "pw1", "张三", "11010120000101１", &T::CID_FORM_ERROR},     // a full-width digit
        {"newuser", "pw1", "张三", "110101200001011", nullptr},                // 15
        {"newuser", "pw1", "张三", "1101012000010112", nullptr},               // 16
        {"newuser", "pw1", "张三", "11010120000101123", nullptr},              // 17
        {"newuser", "pw1", "张三", " 11010120000101123X ", nullptr},           // 18, outer spaces stripped
    };
    toRegistPanel();
    // Counts the rows that should have reached the server. It rises by one per accepted row, so a
    // refused row that sent a request would break the next comparison.
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cid) + " / " + c.name);
        typeRegist(c.account, c.password, c.name, c.cid);
        if (c.refusal) {
            EXPECT_EQ(panels->currentPanel(), TIP);
            EXPECT_EQ(tipText(), *c.refusal);
            clickTip();
            EXPECT_EQ(panels->currentPanel(), REGIST);
            continue;
        }
        waitReplies();
        const auto requests = own.requests(M::REGIST_PATH);
        ASSERT_EQ(requests.size(), ++sent);
        // The number goes out stripped: the last row is typed with a space on either side and
        // arrives as the 18 characters between them.
        EXPECT_EQ(requests.back().param("cid"), StringUtils::getValidString(c.cid));
        // The standing reply is an adult's success: its tip leads to the login panel.
        EXPECT_EQ(tipText(), "注册成功");
        clickTip();
        EXPECT_EQ(panels->currentPanel(), LOGIN);
        // An accepted registration ends on the login panel, so the register form has to be opened
        // again for the next row.
        click(button(LOGIN, "login_button_regist_new"));
    }
}

TEST_F(VerifyLoginManagerTest, ABusySlotRefusesARegistration) {
    toRegistPanel();
    // The slot is shared by all requests of the panels, so an unrelated one is enough to block a
    // registration whose fields are all valid.
    panels->HttpRequestWithUrl(M::requestUrl("/elsewhere", {}), nullptr, nullptr);
    typeRegist("newuser", "pw1", "张三", "110101200001011234");
    EXPECT_EQ(tipText(), T::REQUEST_REPEAT);
    // Cancels the unrelated request; the refused registration must not be sent in its place.
    panels->closeCurrentLoader();
    EXPECT_TRUE(own.requests(M::REGIST_PATH).empty());
}

TEST_F(VerifyLoginManagerTest, RequestsCarryTheirKeysInOrderEncodedWithTheCounterLast) {
    // A space and an ampersand would break the query if they went out raw, so they must arrive as
    // %20 and %26. The same text is used as the name below to test a typed field as well.
    VerifyPanels::SetDeviceId("a b&c");
    // Read before the first request, which will carry this very value as bogus. Each later request
    // carries one more, so a request added between the steps below would shift the expected
    // numbers.
    const double counter = VerifyPanels::HttpCounter;
    const std::string bogus = std::to_string(static_cast<long long>(counter));
    // Gives the counter of a later request: registration has offset 0, login 1, heartbeat 2 and
    // logout 3.
    auto next = [&](int i) { return std::to_string(static_cast<long long>(counter) + i); };

    toRegistPanel();
    typeRegist("newuser", "pw1", "a b&c", "110101200001011234");
    waitReplies();
    clickTip();
    typeLogin("player1", "secret1");
    waitReplies();
    advance(M::HEART_INTERVAL_MS);
    waitReplies();
    panels->logoutRequest();
    waitReplies();

    struct Case {
        std::string path, target;
    };
    // Compares whole request targets, so the order of the keys is part of the check, with the
    // device id in exinfo and the counter at the end. The id in the last two comes from the login
    // reply.
    const Case cases[] = {
        {M::REGIST_PATH, M::REGIST_PATH + "?account=newuser&password=pw1&cid=110101200001011234&name=a%20b%26c"
                                          "&loginflag=0&exinfo=a%20b%26c&bogus=" + bogus},
        {M::LOGIN_PATH, M::LOGIN_PATH + "?account=player1&password=secret1&exinfo=a%20b%26c&bogus=" + next(1)},
        {M::HEART_PATH, M::HEART_PATH + "?id=1001&exinfo=a%20b%26c&bogus=" + next(2)},
        {M::LOGOUT_PATH, M::LOGOUT_PATH + "?id=1001&exinfo=a%20b%26c&bogus=" + next(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto requests = own.requests(c.path);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "GET");
        EXPECT_EQ(requests[0].target, c.target);
    }
    // Every request of the mode goes to the own server, by the scheme of its setting.
    EXPECT_EQ(M::requestUrl(M::HEART_PATH, {{"id", "7"}}), "http://" + own.host() + M::HEART_PATH + "?id=7");
}

TEST_F(VerifyLoginManagerTest, AConfiguredOwnServerIsReachedOverHttpsUnlessTheSettingSaysOtherwise) {
    struct Case {
        const char* schemes;
        const char* expected;
    };
    // Without a scheme the address gets https. A configured http is respected, while ftp is not
    // accepted and falls back to https.
    const Case cases[] = {{"{}", "https://accounts.example.org:9000/v1/user/heart_s?id=7"},
                          {R"({"ownServer": "http"})", "http://accounts.example.org:9000/v1/user/heart_s?id=7"},
                          {R"({"ownServer": "ftp"})", "https://accounts.example.org:9000/v1/user/heart_s?id=7"}};
    for (const Case& c : cases) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // completely written before the reload below reads it.
        std::ofstream(dir.path / SettingsFile::FILE_NAME)
            << R"({"platform": {"hosts": {"ownServer": "accounts.example.org:9000"}, "schemes": )" << c.schemes
            << "}}";
        SettingsFile::reload();
        PlatformSettings::reload();
        // SetUp has put the loopback address here, so the configured host must be copied in by
        // hand after the settings are reloaded.
        VerifyPanels::IP = PlatformSettings::hostName(PlatformSettings::Host::OwnServer);
        EXPECT_EQ(M::requestUrl(M::HEART_PATH, {{"id", "7"}}), c.expected) << c.schemes;
    }
}

TEST_F(VerifyLoginManagerTest, LoginReplies) {
    // Where the player ends up once the tip, if there is one, has been confirmed.
    enum class Then { Plays, QuitsTheGame, LoginPanel };
    struct Case {
        const char* what;
        LoopbackOwnServer::Reply reply;
        std::string text, title, label;
        Then then;
    };
    const std::string confirm = "确认", plainTitle = "提示信息";
    // The tip shows whole minutes, rounded down: 86399 / 60 gives 1439 and 59 / 60 gives 0. Code
    // -9 leads to a tip that quits, while other refusals return to the form. A refusal without
    // Info gets the unknown-error text, and a reply with no usable code gets the general login
    // failure.
    const Case cases[] = {
        {"an adult plays at once", LoopbackOwnServer::json(adultLogin()), "", "", "", Then::Plays},
        {"a minor with 86,399 s", LoopbackOwnServer::json(adultLogin(86399)),
         StringUtils::formate(T::UNDERAGE_LOGIN_TIP, 1439), T::TITLE_HEALTHY, T::CONFIRM, Then::Plays},
        {"a minor with 59 s", LoopbackOwnServer::json(adultLogin(59)), StringUtils::formate(T::UNDERAGE_LOGIN_TIP, 0),
         T::TITLE_HEALTHY, T::CONFIRM, Then::Plays},
        {"refused for good", LoopbackOwnServer::json({{"code", -9}, {"Info", "账号已被封禁"}}), "账号已被封禁", T::TITLE_TIP,
         T::QUIT_GAME, Then::QuitsTheGame},
        {"refused", LoopbackOwnServer::json({{"code", 2}, {"Info", "密码错误"}}), "密码错误", plainTitle, confirm,
         Then::LoginPanel},
        {"refused without a text", LoopbackOwnServer::json({{"code", 2}}), T::UNKNOWN_ERROR, plainTitle, confirm,
         Then::LoginPanel},
        {"a reply that is not JSON", LoopbackOwnServer::text("<html>502</html>"), T::LOGIN_FAIL_UNKNOWN, plainTitle,
         confirm, Then::LoginPanel},
        {"an object without a code", LoopbackOwnServer::json({{"Info", "?"}}), T::LOGIN_FAIL_UNKNOWN, plainTitle, confirm,
         Then::LoginPanel},
        {"the server fails", LoopbackOwnServer::status(500), T::LOGIN_FAIL_UNKNOWN, plainTitle, confirm,
         Then::LoginPanel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once before the test body, so each round first takes
        // that state down. The last round is taken down by the framework.
        TearDown();
        SetUp();
        own.queue(M::LOGIN_PATH, c.reply);
        toLoginPanel();
        typeLogin("player1", "secret1");
        waitReplies();
        EXPECT_FALSE(maskShows());
        // An empty text marks the row that must show no tip at all.
        if (c.text.empty()) {
            EXPECT_EQ(panels->currentPanel(), BLANK);
        } else {
            ASSERT_EQ(panels->currentPanel(), TIP);
            EXPECT_EQ(tipText(), c.text);
            EXPECT_EQ(tipTitle(), c.title);
            EXPECT_EQ(tipButton(), c.label);
            // A minor's game must not start while the tip is still open; the click below is what
            // starts it.
            EXPECT_EQ(starts, 0);
            clickTip();
        }
        switch (c.then) {
        case Then::Plays:
            EXPECT_EQ(panels->currentPanel(), BLANK);
            EXPECT_EQ(starts, 1);
            EXPECT_TRUE(manager->isLoggedIn());
            EXPECT_TRUE(panels->isLoggedIn);
            EXPECT_EQ(panels->getUserId(), 1001);
            EXPECT_EQ(panels->getUserSavetxt(), 5);
            ASSERT_NE(manager->healthyPlayData(), nullptr);
            // The record's time is the server's UTCNow turned from seconds into milliseconds, not
            // the time of the device.
            EXPECT_EQ(manager->healthyPlayData()->createdTime().time(), 1'800'000'000'500.0);
            EXPECT_FALSE(manager->healthyPlayData()->mustQuit());
            break;
        case Then::QuitsTheGame:
            EXPECT_EQ(quits, 1);
            EXPECT_FALSE(manager->isLoggedIn());
            break;
        case Then::LoginPanel:
            EXPECT_EQ(panels->currentPanel(), LOGIN);
            EXPECT_FALSE(manager->isLoggedIn());
            EXPECT_EQ(manager->healthyPlayData(), nullptr);
            // The form answers again.
            typeLogin("player1", "");
            // An empty password is enough to prove that the form's button works again, and it
            // sends no request that would have to be waited for.
            EXPECT_EQ(tipText(), T::PASSWORD_EMPTY);
            break;
        }
    }
}

TEST_F(VerifyLoginManagerTest, RegisterReplies) {
    enum class Then { LoginPanel, QuitsTheGame, RegistPanel };
    struct Case {
        const char* what;
        LoopbackOwnServer::Reply reply;
        std::string text;
        Then then;
    };
    // For a successful registration Adult decides the text: 0 replaces the server's Info with the
    // tip for minors, 1 shows Info as it came. Both lead to the login panel, because registering
    // does not log the player in.
    const Case cases[] = {
        {"a minor", LoopbackOwnServer::json({{"code", 0}, {"Info", "注册成功"}, {"Adult", 0}}), T::UNDERAGE_REGIST_TIP,
         Then::LoginPanel},
        {"an adult", LoopbackOwnServer::json({{"code", 0}, {"Info", "注册成功"}, {"Adult", 1}}), "注册成功", Then::LoginPanel},
        {"refused for good", LoopbackOwnServer::json({{"code", -9}, {"Info", "设备已被封禁"}}), "设备已被封禁",
         Then::QuitsTheGame},
        {"refused", LoopbackOwnServer::json({{"code", 4}, {"Info", "账号已存在"}}), "账号已存在", Then::RegistPanel},
        {"a reply that is not JSON", LoopbackOwnServer::text("not json"), T::REGIST_FAIL_UNKNOWN, Then::RegistPanel},
        {"the server fails", LoopbackOwnServer::status(503), T::REGIST_FAIL_UNKNOWN, Then::RegistPanel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        own.queue(M::REGIST_PATH, c.reply);
        toRegistPanel();
        // The name is typed with outer spaces so that the check after a refusal can tell the kept
        // input from a stripped copy.
        typeRegist("newuser", "pw1", " 张三 ", "110101200001011234");
        EXPECT_TRUE(maskShows());
        waitReplies();
        EXPECT_FALSE(maskShows());
        ASSERT_EQ(panels->currentPanel(), TIP);
        EXPECT_EQ(tipText(), c.text);
        EXPECT_EQ(tipButton(), c.then == Then::QuitsTheGame ? T::QUIT_GAME : "确认");
        clickTip();
        switch (c.then) {
        case Then::LoginPanel: EXPECT_EQ(panels->currentPanel(), LOGIN); break;
        case Then::QuitsTheGame: EXPECT_EQ(quits, 1); break;
        case Then::RegistPanel:
            // The name and number stay as typed; account and password start again.
            EXPECT_EQ(panels->currentPanel(), REGIST);
            EXPECT_EQ(field(REGIST, "regist_input_name")->text(), " 张三 ");
            EXPECT_EQ(field(REGIST, "regist_input_cid")->text(), "110101200001011234");
            EXPECT_EQ(field(REGIST, "regist_input_account")->text(), "");
            EXPECT_EQ(field(REGIST, "regist_input_password")->text(), "");
            typeRegist("", "", "", "");
            EXPECT_EQ(tipText(), T::ACCOUNT_EMPTY);
            break;
        }
    }
}

TEST_F(VerifyLoginManagerTest, ARequestThatCannotBeSentReopensItsPanelBehindATip) {
    struct Case {
        bool regist;
        const std::string* text;
        const std::string* panel;
    };
    // Both forms must recover in the same way, each with its own failure text and its own panel
    // behind the tip.
    const Case cases[] = {{false, &T::LOGIN_FAIL_UNKNOWN, &LOGIN}, {true, &T::REGIST_FAIL_UNKNOWN, &REGIST}};
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.panel);
        TearDown();
        SetUp();
        // No own server is configured: the address has no host.
        VerifyPanels::IP.clear();
        if (c.regist) {
            toRegistPanel();
            typeRegist("newuser", "pw1", "张三", "110101200001011234");
        } else {
            toLoginPanel();
            typeLogin("player1", "secret1");
        }
        // There is no wait before these checks. The failure is handled within the click itself, so
        // the mask must already be down and the slot empty.
        EXPECT_FALSE(maskShows());
        EXPECT_FALSE(panels->hasRequest());
        ASSERT_EQ(panels->currentPanel(), TIP);
        EXPECT_EQ(tipText(), *c.text);
        clickTip();
        EXPECT_EQ(panels->currentPanel(), *c.panel);
    }
}

// Comes back to the login panel by two ways, from the register panel and from a refused form, and
// the age tip must stay hidden on both.
TEST_F(VerifyLoginManagerTest, TheAgeTipComesUpWithTheFirstLoginPanelOnly) {
    toLoginPanel();
    EXPECT_TRUE(manager->showedAgeTip());
    EXPECT_TRUE(ageTipShows());
    click(button(LOGIN, "login_button_regist_new"));
    EXPECT_FALSE(ageTipShows());
    click(button(REGIST, "regist_button_return_login"));
    EXPECT_EQ(panels->currentPanel(), LOGIN);
    EXPECT_FALSE(ageTipShows());
    typeLogin("", "");
    clickTip();
    EXPECT_EQ(panels->currentPanel(), LOGIN);
    EXPECT_FALSE(ageTipShows());
}

TEST_F(VerifyLoginManagerTest, AMinorWithNoTimeLeftPlaysUntilTheFirstFrameCheck) {
    // Zero seconds is still a successful login. The player is let in with a tip of 0 minutes, and
    // it is the frame check that ends play.
    own.queue(M::LOGIN_PATH, LoopbackOwnServer::json(adultLogin(0)));
    toLoginPanel();
    typeLogin("player1", "secret1");
    waitReplies();
    EXPECT_EQ(tipText(), StringUtils::formate(T::UNDERAGE_LOGIN_TIP, 0));
    frame(); // nothing runs before play starts
    EXPECT_EQ(panels->currentPanel(), TIP);
    clickTip();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(panels->currentPanel(), BLANK);
    frame();
    expectEnded(T::UNDERAGE_TIME_END);
    // Nothing runs any more: no heartbeat goes out.
    advance(3 * M::HEART_INTERVAL_MS);
    EXPECT_FALSE(panels->hasRequest());
    EXPECT_TRUE(own.requests(M::HEART_PATH).empty());
}

TEST_F(VerifyLoginManagerTest, HeartbeatFailuresInARow) {
    // f: the beat fails to reach the server, s: a good reply, j: a reply that is not JSON.
    struct Case {
        const char* beats;
        bool ends;
    };
    // Six failures in a row end play and a good reply sets the count back: fffffsfffff reaches 5,
    // drops to 0 and reaches 5 again, so play goes on. A reply that is not JSON neither counts nor
    // resets: in fffffjf the count stays at 5 over the j and the last f makes it 6.
    const Case cases[] = {{"fffff", false},      {"ffffff", true},       {"fffffsfffff", false},
                          {"fffffsffffff", true}, {"fffffjf", true},      {"sjjjjjj", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beats);
        TearDown();
        SetUp();
        playAs(adultLogin());
        for (const char* b = c.beats; *b; ++b) {
            own.queue(M::HEART_PATH, *b == 'f'   ? LoopbackOwnServer::status(503)
                                     : *b == 'j' ? LoopbackOwnServer::text("{oops")
                                                 : LoopbackOwnServer::json({{"code", 0}, {"TodayGameMinites", 86400},
                                                                             {"UTCNow", 1'800'000'100}}));
            beat();
            // The frame check runs after each beat but the last, so a row that ends one beat too
            // soon is caught and its beat named. The last beat gets its check after the loop.
            if (*(b + 1)) {
                frame();
                ASSERT_TRUE(manager->isLoggedIn()) << "ended early, at beat " << (b - c.beats + 1);
            }
        }
        frame();
        if (c.ends) {
            // No server text exists for a lost connection, so the manager puts its own message
            // into the heartbeat result.
            EXPECT_EQ(manager->heartRes().Info, T::DISCONNECTED);
            expectEnded(T::DISCONNECTED);
        } else {
            EXPECT_TRUE(manager->isLoggedIn());
            EXPECT_EQ(panels->currentPanel(), BLANK);
        }
    }
}

TEST_F(VerifyLoginManagerTest, HeartbeatCodes) {
    struct Case {
        const char* what;
        json reply;
        bool ends;
        std::string message;
    };
    // Seconds are cut to whole ones, 600.7 to 600, and UTCNow becomes milliseconds, 1800000010.25
    // to 1800000010250. Code -99 shows a fixed message and ignores the server's Info. The other
    // codes that end play show Info, and a fallback text when it is empty or absent.
    const Case cases[] = {
        {"time left", {{"code", 0}, {"TodayGameMinites", 600.7}, {"UTCNow", 1'800'000'010.25}}, false, ""},
        {"time used up in play", {{"code", 0}, {"TodayGameMinites", 0}, {"UTCNow", 1'800'000'010}}, true,
         T::UNDERAGE_TIME_END},
        {"signed in elsewhere", {{"code", -99}, {"Info", "x"}}, true, T::OTHER_DEVICE_LOGIN},
        {"curfew", {{"code", -2}, {"Info", "现在是宵禁时间"}}, true, "现在是宵禁时间"},
        {"curfew without a text", {{"code", -2}, {"Info", ""}}, true, T::UNDERAGE_TIME_CURFEW},
        {"today's time is used up", {{"code", -1}, {"Info", "今日游戏时间已用完"}}, true, "今日游戏时间已用完"},
        {"any other code", {{"code", 17}, {"Info", "服务器维护中"}}, true, "服务器维护中"},
        {"any other code without a text", {{"code", 17}}, true, T::UNDERAGE_TIME_END},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Starts with 3600 seconds so that the 600 read later can have come from the heartbeat
        // alone.
        playAs(adultLogin(3600));
        own.queue(M::HEART_PATH, LoopbackOwnServer::json(c.reply));
        beat();
        // The row is const, and looking up a missing key on a const json object is undefined
        // behaviour, so each row has to contain a code.
        EXPECT_EQ(manager->heartRes().code, c.reply["code"].get<int>());
        frame();
        if (c.ends) {
            expectEnded(c.message);
            continue;
        }
        EXPECT_TRUE(manager->isLoggedIn());
        const HealthyPlayData& record = *manager->healthyPlayData();
        EXPECT_EQ(record.remnantSecondsToEnd(), 600);
        EXPECT_EQ(record.createdTime().time(), 1'800'000'010'250.0);
        EXPECT_EQ(manager->heartRes().TodayGameSeconds, 600);
    }
}

TEST_F(VerifyLoginManagerTest, AGoodHeartbeatClearsAnEarlierRecordsMessage) {
    playAs(adultLogin(3600));
    own.queue(M::HEART_PATH, LoopbackOwnServer::json({{"code", -2}, {"Info", "宵禁"}}));
    own.queue(M::HEART_PATH, LoopbackOwnServer::json({{"code", 0}, {"TodayGameMinites", 3000}, {"UTCNow", 1'800'000'020}}));
    // No frame runs between the two beats. The first reply marks the record as one that must quit,
    // and a frame check here would end play before the second reply could clear it.
    beat();
    EXPECT_TRUE(manager->healthyPlayData()->mustQuit());
    beat();
    EXPECT_FALSE(manager->healthyPlayData()->mustQuit());
    frame();
    EXPECT_TRUE(manager->isLoggedIn());
}

TEST_F(VerifyLoginManagerTest, StartUpdateDoesNotRestartWhatRuns) {
    playAs(adultLogin());
    // Stops halfway through the interval, so that a timer restarted by the second startUpdate
    // would fire half an interval late and no heartbeat would have gone out by the time of the
    // count.
    advance(M::HEART_INTERVAL_MS / 2);
    panels->startUpdate();
    advance(M::HEART_INTERVAL_MS / 2);
    waitReplies();
    // One heartbeat, on the first timer's time: the second start changed nothing.
    EXPECT_EQ(own.requests(M::HEART_PATH).size(), 1u);
}

TEST_F(VerifyLoginManagerTest, Logout) {
    enum class Then { LoggedOut, StaysIn, Nothing };
    struct Case {
        const char* what;
        LoopbackOwnServer::Reply reply;
        std::string text;
        Then then;
    };
    // Code 0 alone logs the player out. A refusal and a failed request each show a tip and leave
    // the player in the game, and a reply that is not JSON changes nothing and shows no tip.
    const Case cases[] = {
        {"accepted", LoopbackOwnServer::json({{"code", 0}, {"Info", "已退出登录"}}), "已退出登录", Then::LoggedOut},
        {"refused", LoopbackOwnServer::json({{"code", 3}, {"Info", "退出失败"}}), "退出失败", Then::StaysIn},
        {"not reached", LoopbackOwnServer::status(500), T::LOGOUT_FAIL_UNKNOWN, Then::StaysIn},
        {"not JSON", LoopbackOwnServer::text("<html/>"), "", Then::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        playAs(adultLogin());
        own.queue(M::LOGOUT_PATH, c.reply);
        panels->logoutRequest();
        waitReplies();
        if (c.then == Then::Nothing) {
            EXPECT_EQ(panels->currentPanel(), BLANK);
        } else {
            ASSERT_EQ(panels->currentPanel(), TIP);
            EXPECT_EQ(tipText(), c.text);
            clickTip();
        }
        if (c.then == Then::LoggedOut) {
            EXPECT_EQ(panels->currentPanel(), LOGIN);
            EXPECT_FALSE(ageTipShows());
            EXPECT_FALSE(manager->isLoggedIn());
            EXPECT_FALSE(panels->isLoggedIn);
            EXPECT_EQ(logoutsComplete, 1);
            // Counted after the logout, so that the two intervals that follow must add nothing to
            // it.
            const auto beats = own.requests(M::HEART_PATH).size();
            advance(2 * M::HEART_INTERVAL_MS);
            EXPECT_FALSE(panels->hasRequest());
            EXPECT_EQ(own.requests(M::HEART_PATH).size(), beats);
            // A new login starts the heartbeat again.
            typeLogin("player1", "secret1");
            waitReplies();
            EXPECT_TRUE(manager->updating());
            beat();
            continue;
        }
        EXPECT_EQ(panels->currentPanel(), BLANK);
        EXPECT_TRUE(manager->isLoggedIn());
        EXPECT_TRUE(panels->isLoggedIn);
        EXPECT_EQ(logoutsComplete, 0);
        // The heartbeat and the frame check go on.
        own.queue(M::HEART_PATH, LoopbackOwnServer::json({{"code", -99}}));
        beat();
        frame();
        expectEnded(T::OTHER_DEVICE_LOGIN);
    }
}

TEST_F(VerifyLoginManagerTest, ALogoutCancelsTheHeartbeatInFlight) {
    playAs(adultLogin());
    // A standing reply answers any heartbeat that gets through, and code -99 would leave a visible
    // mark in both the result and the play record.
    own.standing(M::HEART_PATH, LoopbackOwnServer::json({{"code", -99}}));
    advance(M::HEART_INTERVAL_MS);
    // The test proves nothing unless a heartbeat is really under way when the logout is asked for.
    ASSERT_TRUE(panels->hasRequest());
    panels->logoutRequest();
    waitReplies();
    // Give a stray heartbeat reply every chance to arrive.
    for (int i = 0; i < 4; ++i) pf::net::HttpClient::shared().wait(25);
    EXPECT_EQ(manager->heartRes().code, 0);
    EXPECT_FALSE(manager->healthyPlayData()->otherDeviceLogin());
    EXPECT_EQ(tipText(), "已退出登录");
}

TEST_F(VerifyLoginManagerTest, NothingSecretIsLogged) {
    std::vector<std::string> lines;
    // The sink writes into the local vector by reference, which is why TearDown has to remove it
    // before the next test logs anything.
    pf::DebugConsole::sink = [&](const std::string& line) { lines.push_back(line); };
    // Both switches are turned on so that the lines which could give something away are actually
    // written.
    VerifyPanels::AllowConsoleLog = true;
    VerifyPanels::ShowHeartLog = true;
    VerifyPanels::SetDeviceId("DEVICE42");

    toRegistPanel();
    typeRegist("newuser", "Pw9secret", "李四", "110101200001019999");
    waitReplies();
    clickTip();
    typeLogin("player1", "Pw9secret#"); // refused by the form
    clickTip();
    typeLogin("player1", "Pw9secret");
    waitReplies();
    // The first beat fails and the second gets the standing reply, so the log has to contain a
    // failure and a code for the same path.
    own.queue(M::HEART_PATH, LoopbackOwnServer::status(503));
    beat();
    beat();
    panels->logoutRequest();
    waitReplies();

    bool tracedPathAndCode = false, tracedFailure = false;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        // Covers the password, the name, the identity number, the user id from the login reply and
        // the device id. The # appears in the refused password alone, so it would reveal even a
        // part of that one.
        for (const char* secret : {"Pw9secret", "李四", "110101200001019999", "1001", "DEVICE42", "#"})
            EXPECT_EQ(line.find(secret), std::string::npos);
        tracedPathAndCode = tracedPathAndCode || line.find(M::HEART_PATH + " code=0") != std::string::npos;
        tracedFailure = tracedFailure || line.find(M::HEART_PATH + " failed") != std::string::npos;
    }
    // Without these two checks the test would also pass with an empty log, where no secret could
    // ever be found.
    EXPECT_TRUE(tracedPathAndCode);
    EXPECT_TRUE(tracedFailure);
}

} // namespace
