// The login through the platform's app: the install and version check, the activity's start and its
// extra-info, the result texts and the record they give, which results are taken at all, the stand-in
// app's overlay, and the record's log text.
#include <gtest/gtest.h>

#include "GateFixture.h"
#include "mobile/PlatformSettings.h"
#include "mobile/StringUtils.h"
#include "mobile/VerifyQimboAntiaddiction.h"
#include "platform/native/DesktopNative.h"
#include "platform/system/DebugConsole.h"

namespace {

// Boots the gate and has the device answer as one with the platform's app installed at version
// 252, the lowest that passes, so a test that changes nothing gets as far as the activity's start.
class PlatformLogin : public GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        boot();
        native().answers["CheckApkInstall"] = true;
        native().answers["CheckApkVersion"] = 252;
    }
    // The gate's login step, as after the logo.
    void startLogin() {
        // The ASSERT below returns from this helper alone; the test that called it runs on.
        gate().startLogin();
        ASSERT_TRUE(login().loginPending());
    }
    // Hands over the activity's answer as one text, the way the native side reports it. The gate
    // does not act on it at once: afterDelay() has to follow before the record or the window can
    // be checked.
    void result(const std::string& level) { native().emit("onActivityResult", level); }
    // A result is held for 200 ms before it is taken, so this is the shortest wait after which its
    // effect shows.
    void afterDelay() { advance(200, 50); }
};

// An empty window text in a case means that the login goes on to the activity; otherwise it names
// the tip that must show instead. The last case has version 300, which would pass the version
// check, so its tip can only come from the install check.
TEST_F(PlatformLogin, ThePlatformAppMustBeInstalledAndAtLeastVersion252) {
    const struct {
        const char* name;
        bool installed;
        bool versionFails;
        int version;
        std::string window;
    } cases[] = {
        {"252 passes", true, false, 252, ""},
        {"newer passes", true, false, 400, ""},
        {"251 is too old", true, false, 251, VerifyQimboLogin::tooOldTip},
        {"an unreadable version is too old", true, true, 0, VerifyQimboLogin::tooOldTip},
        {"not installed", false, false, 300, VerifyQimboLogin::notInstalledTip},
    };
    // The cases share one booted gate. The recorded calls are cleared and the blank panel opened
    // each time, so that neither a start nor a window of the case before counts for the next. The
    // last case leaves its window open, and the press after the loop uses it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        native().calls.clear();
        native().answers["CheckApkInstall"] = c.installed;
        native().answers["CheckApkVersion"] = c.version;
        // A failing call stays failing until it is taken out of the set, so the case after the
        // unreadable version has to erase it.
        if (c.versionFails) native().failing.insert("CheckApkVersion");
        else native().failing.erase("CheckApkVersion");
        panels().openBlankPanel();
        login().startCheckQimboApp();
        // Exactly one start when both checks pass, none when a window stops the login.
        EXPECT_EQ(calls("ActiveActivity").size(), c.window.empty() ? 1u : 0u);
        if (c.window.empty()) continue;
        ASSERT_TRUE(windowShows());
        EXPECT_EQ(windowTitle(), "温馨提示");
        EXPECT_EQ(windowText(), c.window);
        EXPECT_EQ(windowButtons(), std::vector<std::string>{"前往下载"});
    }
    // The download window's one way on: the platform's site, then the application quits.
    press("前往下载");
    EXPECT_EQ(opened, std::vector<std::string>{VerifyQimbo::qimboDownloadUrl()});
    EXPECT_TRUE(Main::quitRequested);
}

TEST_F(PlatformLogin, TheActivityStartsWithTheGamesExtraInfo) {
    startLogin();
    EXPECT_TRUE(maskShows());
    EXPECT_EQ(maskText(), VerifyQimbo::maskTip);
    const auto started = calls("ActiveActivity");
    ASSERT_EQ(started.size(), 1u);
    // The sign-info is read from the settings and not written out here, since without configured
    // hosts each run draws its own. The length check keeps the comparison below from passing on an
    // empty one.
    const std::string sign = PlatformSettings::secret(PlatformSettings::Secret::SignInfo);
    ASSERT_EQ(sign.size(), 32u);
    // In order: the package, the activity's class, the request code that the result must carry
    // back, and the extra-info. That text is a row of key;value;kind triples, with s after the
    // texts and b after true.
    EXPECT_EQ(started[0].args,
              (std::vector<pf::NativeValue>{
                  std::string("com.vantor.qimbo"), std::string("com.vantor.qimbo.app.ui.mine.LoginActivity"), 2002,
                  std::string("app_id;23184;s;sign_info;" + sign +
                              ";s;need_auto_intent_login;true;b;user_info_sdk_quest;login_from_paysdk;s")}));
}

TEST_F(PlatformLogin, ExtraInfoValuesCannotAddEntries) {
    const std::string text = VerifyQimboLogin::extraInfo("ab;c\\d;need_auto_intent_login;false");
    EXPECT_EQ(text, "app_id;23184;s;sign_info;ab\\;c\\\\d\\;need_auto_intent_login\\;false;s;"
                    "need_auto_intent_login;true;b;user_info_sdk_quest;login_from_paysdk;s");
    // Reading undoes the escapes: the whole value is back under sign_info, need_auto_intent_login
    // keeps the true that the game wrote, and there are four entries, not five.
    const auto read = StringUtils::readExtraInfo(text);
    EXPECT_EQ(read.at("sign_info"), "ab;c\\d;need_auto_intent_login;false");
    EXPECT_EQ(read.at("need_auto_intent_login"), "true");
    EXPECT_EQ(read.size(), 4u);
}

// The first two pairs are read by position: the request code, then the result code, whatever their
// keys. The later ones are matched by key. So code=5 further along leaves the code at 100, and
// 100=1 is cut at the second = and still counts as a success. After ;; nothing more is read, which
// is why that case has no nick.
TEST_F(PlatformLogin, ResultTextsGiveTheRecord) {
    const struct {
        const char* name;
        std::string level;
        std::string code, id, nick;
        bool success;
    } cases[] = {
        {"four pairs", "requestCode=2002;resultCode=100;user_info_sdk_id=42;user_info_sdk_nick=Ann", "100", "42", "Ann", true},
        {"keys of the first two pairs are not read", "a=2002;b=100;user_info_sdk_id=42", "100", "42", "", true},
        {"a value holding = is cut there", "r=2002;c=100;user_info_sdk_nick=Ann=Bee", "100", "", "Ann", true},
        {"an empty pair ends the walk", "r=2002;c=100;user_info_sdk_id=42;;user_info_sdk_nick=Ann", "100", "42", "", true},
        {"unknown keys and pairs without = are skipped",
         "r=2002;c=100;colour=red;justtext;code=5;user_info_sdk_nick=Ann", "100", "", "Ann", true},
        {"another result code fails", "r=2002;c=0;user_info_sdk_failmsg=用户取消登录", "0", "", "", false},
        {"a result code with more after it", "r=2002;c=100=1;user_info_sdk_id=9", "100", "9", "", true},
    };
    // Each case starts a login of its own, because a result is taken only while one is pending.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panels().openBlankPanel();
        startLogin();
        result(c.level);
        afterDelay();
        // The record is made for a failed login too; code 100 alone decides which branch below
        // applies.
        ASSERT_NE(login().userInfo, nullptr);
        EXPECT_EQ(login().userInfo->code, c.code);
        EXPECT_EQ(login().userInfo->user_info_sdk_id, c.id);
        EXPECT_EQ(login().userInfo->user_info_sdk_nick, c.nick);
        EXPECT_FALSE(login().loginPending());
        if (c.success) {
            // The gate's step 8: the record kept and the heartbeat started for its user; once the
            // heartbeat's first reply is in, the mask is gone.
            EXPECT_EQ(gate().userInfo, login().userInfo);
            ASSERT_NE(VerifyQimboAntiaddiction::Instance, nullptr);
            EXPECT_EQ(VerifyQimboAntiaddiction::Instance->uid, c.id);
            settle();
            EXPECT_FALSE(maskShows());
        } else {
            ASSERT_TRUE(windowShows());
            EXPECT_EQ(windowTitle(), "登录失败");
            EXPECT_EQ(windowText(), VerifyQimboLogin::loginFailedTip);
            EXPECT_EQ(windowButtons(), (std::vector<std::string>{"退出游戏", "重试"}));
        }
        // The gate keeps the record of a successful login, so it is dropped here and the next case
        // starts without it.
        gate().userInfo.reset();
    }
}

TEST_F(PlatformLogin, TheLoginFailedWindowRetriesTheActivityAlone) {
    startLogin();
    result("r=2002;c=0;user_info_sdk_failmsg=密码错误");
    afterDelay();
    EXPECT_EQ(login().userInfo->user_info_sdk_failmsg, "密码错误");
    // The platform's message is stored, not shown.
    EXPECT_EQ(windowText(), VerifyQimboLogin::loginFailedTip);
    // Cleared after the first login, so the counts below are the retry's alone: one activity start
    // and no second install check.
    native().calls.clear();
    press("重试");
    EXPECT_EQ(calls("ActiveActivity").size(), 1u);
    EXPECT_TRUE(calls("CheckApkInstall").empty());
    EXPECT_TRUE(login().loginPending());
    press("退出游戏");
    EXPECT_TRUE(Main::quitRequested);
}

// The second result starts the 200 ms again. It comes at 100 ms, so at 250 ms, when the first
// would long have been taken, there is still no record; by 350 ms the second has been taken, and
// the first never is.
TEST_F(PlatformLogin, ASecondResultWithin200MsReplacesTheFirst) {
    startLogin();
    result("r=2002;c=100;user_info_sdk_id=1");
    advance(100, 50);
    EXPECT_TRUE(maskShows());
    result("r=2002;c=100;user_info_sdk_id=2");
    advance(150, 50);
    EXPECT_EQ(login().userInfo, nullptr);
    advance(100, 50);
    ASSERT_NE(login().userInfo, nullptr);
    EXPECT_EQ(login().userInfo->user_info_sdk_id, "2");
    EXPECT_EQ(gate().eventLevel, "r=2002;c=100;user_info_sdk_id=2");
}

// A result is matched to what is waiting for it: 2002 to a login, 1002 to a real-name answer. With
// neither pending, it must leave the mask, the open window, the records and the running timer as
// they were.
TEST_F(PlatformLogin, ResultsNothingWaitsForAreDropped) {
    const struct {
        const char* name;
        std::string level;
    } cases[] = {
        {"a login nobody started", "r=2002;c=100;user_info_sdk_id=42"},
        {"a real-name answer nobody asked for", "r=1002;c=100"},
        {"garbled", "x"},
    };
    std::vector<std::string> ran;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panels().openWindowOfOneButton("t", "open", "OK", [] {});
        // Started before the result arrives, so a dropped result that stopped the gate's timer
        // would leave its case's name out of the list.
        gate().startTimer(1, [&] { ran.push_back(c.name); });
        result(c.level);
        EXPECT_FALSE(maskShows());
        advance(1000, 50);
        EXPECT_EQ(windowTitle(), "t");
        EXPECT_EQ(login().userInfo, nullptr);
        EXPECT_EQ(gate().userInfo, nullptr);
    }
    // Each pending time-out still ran.
    EXPECT_EQ(ran.size(), 3u);
    // After a login, a replayed login result changes nothing either.
    startLogin();
    result("r=2002;c=100;user_info_sdk_id=42");
    afterDelay();
    const auto first = gate().userInfo;
    result("r=2002;c=100;user_info_sdk_id=666");
    afterDelay();
    // The first check compares the pointers, the second the contents, since a replay could also
    // have written the new id into the same record.
    EXPECT_EQ(gate().userInfo, first);
    EXPECT_EQ(gate().userInfo->user_info_sdk_id, "42");
}

// The counterpart of the dropped results: while a login waits, a text without a readable result
// code counts as a failed login. The wait ends, the mask goes and the player gets the window with
// its retry, instead of staying behind the mask.
TEST_F(PlatformLogin, AGarbledResultWhileALoginWaitsFailsTheLogin) {
    for (const char* level : {"", "requestCode=2002", "nothing;here", "requestCode;resultCode"}) {
        SCOPED_TRACE(level);
        panels().openBlankPanel();
        startLogin();
        result(level);
        afterDelay();
        ASSERT_TRUE(windowShows());
        EXPECT_EQ(windowTitle(), "登录失败");
        EXPECT_FALSE(login().loginPending());
        EXPECT_FALSE(maskShows());
    }
}

// No time is advanced between the start and the checks, so the gate must have gone on within the
// call itself. The record it gets is a null pointer, and neither the app's checks nor the activity
// are reached.
TEST_F(PlatformLogin, InATestRunTheGateGetsAnEmptyRecordAtOnce) {
    VerifyQimbo::isTest = true;
    gate().startLogin();
    EXPECT_TRUE(calls("ActiveActivity").empty());
    EXPECT_TRUE(calls("CheckApkInstall").empty());
    EXPECT_EQ(gate().userInfo, nullptr);
    EXPECT_EQ(panels().currentPanel(), VerifyPanels::Lable_blank_panel);
    EXPECT_FALSE(windowShows());
}

TEST_F(PlatformLogin, TheLogNeverCarriesTheIdTheTokenOrTheSignInfo) {
    VerifyPanels::DevelopMode = true;
    std::string console;
    // Collects the console's output next to the panel's own log, so that the search below covers
    // both places a text can end up in.
    pf::DebugConsole::sink = [&](const std::string& s) { console += s + "\n"; };
    VerifyPanels::AllowConsoleLog = true;
    const std::string sign = PlatformSettings::secret(PlatformSettings::Secret::SignInfo);
    // One successful and one failed login, since both paths handle the record.
    for (const std::string level : {"r=2002;c=100;user_info_sdk_id=ID-4242;user_info_sdk_lock_token=TOKEN-abc;user_info_sdk_nick=Ann",
                                    "r=2002;c=5;user_info_sdk_id=ID-4242;user_info_sdk_lock_token=TOKEN-abc"}) {
        startLogin();
        result(level);
        afterDelay();
    }
    const std::string log = panels().debugLogText() + console;
    // Without this the checks for hidden texts would also pass on an empty log. Only the first
    // result has a nick, so it shows that this record got there.
    EXPECT_NE(log.find("Ann"), std::string::npos) << "the record was logged";
    for (const std::string& hidden : {std::string("ID-4242"), std::string("TOKEN-abc"), sign})
        EXPECT_EQ(log.find(hidden), std::string::npos) << hidden;
    // The sink holds a reference to the local console text, so it has to be gone before the test
    // returns.
    pf::DebugConsole::sink = nullptr;
}

TEST(PlatformUserRecord, ItsLogTextLeavesOutTheIdAndTheToken) {
    VerifyQimboUserInfo info;
    info.code = "100";
    info.time_stamp = "1700000000";
    info.user_info_sdk_id = "ID-4242";
    info.user_info_sdk_lock_token = "TOKEN-abcdef";
    info.user_info_sdk_type = "1";
    info.user_info_sdk_nick = "Ann";
    info.user_info_sdk_failmsg = "none";
    const std::string text = info.printString();
    // The type is in neither list: its "1" also occurs in the code and in the time stamp, so a
    // search for it would tell nothing.
    for (const char* shown : {"100", "1700000000", "Ann", "none"}) EXPECT_NE(text.find(shown), std::string::npos) << shown;
    for (const char* hidden : {"ID-4242", "TOKEN-abcdef"}) EXPECT_EQ(text.find(hidden), std::string::npos) << hidden;
}

// Given no record, the call makes one; given one, it fills that same record and returns it. The
// key code is ignored like an unknown one, because the result code is taken from its place in the
// text and not by key.
TEST(PlatformUserRecord, SetUserInfoMakesARecordAndKnowsOnlyItsFields) {
    auto info = VerifyQimbo::setUserInfo(nullptr, "user_info_sdk_type", "2");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->user_info_sdk_type, "2");
    const auto same = VerifyQimbo::setUserInfo(info, "user_info_sdk_lock_token", "t");
    EXPECT_EQ(same, info);
    EXPECT_EQ(info->user_info_sdk_lock_token, "t");
    VerifyQimbo::setUserInfo(info, "code", "100");
    VerifyQimbo::setUserInfo(info, "unknown", "x");
    EXPECT_EQ(info->code, "");
}

// The stand-in platform app on the stand-in device: its overlay's accounts and cancel.
class StandInLogin : public GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        boot(false);
    }
    // Looks the overlay up anew on each call, as every login shows its own; null when none is
    // showing.
    pf::DisplayObject* overlayButton(const char* name) {
        StandInLoginActivity* overlay = StandInLoginActivity::showing();
        return overlay ? overlay->findByName(name) : nullptr;
    }
};

// A case without an account is the cancel button, which must end in the login-failed window.
TEST_F(StandInLogin, TheOverlaysAccountsLogInAndCancelFails) {
    const struct {
        const char* button;
        const StandInLoginActivity::Account* account;
    } cases[] = {
        {"button_adult", &StandInLoginActivity::adultAccount},
        {"button_minor", &StandInLoginActivity::minorAccount},
        {"button_cancel", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Cancel comes last, after two logins. Without this reset its check for a null record
        // would meet the minor's.
        gate().userInfo.reset();
        panels().openBlankPanel();
        gate().startLogin();
        ASSERT_NE(StandInLoginActivity::showing(), nullptr);
        click(overlayButton(c.button));
        // The overlay is gone with the click itself, while its answer still has the 200 ms ahead
        // of it.
        EXPECT_EQ(StandInLoginActivity::showing(), nullptr);
        advance(200, 50);
        // The heartbeat a login starts answers within its own case.
        settle();
        if (c.account) {
            ASSERT_NE(gate().userInfo, nullptr);
            EXPECT_EQ(gate().userInfo->code, "100");
            EXPECT_EQ(gate().userInfo->user_info_sdk_id, c.account->id);
            EXPECT_EQ(gate().userInfo->user_info_sdk_nick, c.account->nick);
            EXPECT_EQ(gate().userInfo->user_info_sdk_lock_token.size(), 32u);
            EXPECT_FALSE(gate().userInfo->time_stamp.empty());
            EXPECT_EQ(panels().currentPanel(), VerifyPanels::Lable_blank_panel);
        } else {
            EXPECT_EQ(gate().userInfo, nullptr);
            ASSERT_TRUE(windowShows());
            EXPECT_EQ(windowTitle(), "登录失败");
        }
    }
}

// Starts the activity directly, without the gate, and collects its replies. A wrong sign-info, an
// extra-info without one and an empty text are each answered at once with result code -1, and the
// overlay never shows.
TEST_F(StandInLogin, TheAppRefusesAGameItDoesNotRecognise) {
    std::vector<std::string> answers;
    pf::DesktopNative::ActivityStart start;
    start.requestCode = 2002;
    start.reply = [&](const std::string& level) { answers.push_back(level); };
    for (const std::string& extra : {VerifyQimboLogin::extraInfo("0000"), std::string("app_id;1;s"), std::string()}) {
        start.extraInfo = extra;
        StandInLoginActivity::start(start);
        EXPECT_EQ(StandInLoginActivity::showing(), nullptr);
    }
    ASSERT_EQ(answers.size(), 3u);
    // rfind from position 0 tests only whether the text starts this way; what follows the code is
    // left open.
    for (const auto& a : answers) EXPECT_EQ(a.rfind("requestCode=2002;resultCode=-1;", 0), 0u) << a;
    // With this run's sign-info it shows and answers in the result form.
    start.extraInfo = VerifyQimboLogin::extraInfo(PlatformSettings::secret(PlatformSettings::Secret::SignInfo));
    StandInLoginActivity::start(start);
    ASSERT_NE(StandInLoginActivity::showing(), nullptr);
    StandInLoginActivity::showing()->logIn(StandInLoginActivity::minorAccount);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers.back().rfind("requestCode=2002;resultCode=100;time_stamp=", 0), 0u) << answers.back();
    // The semicolons on both sides make this match the whole pair, not a longer id that begins the
    // same.
    EXPECT_NE(answers.back().find(";user_info_sdk_id=" + StandInLoginActivity::minorAccount.id + ";"), std::string::npos);
}

} // namespace
