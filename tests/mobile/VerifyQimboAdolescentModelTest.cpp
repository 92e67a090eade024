// The youth mode in virtual time: the daily allowance and its carrying over, the reminders, curfew and
// time over, the password rules and checks with the stored digest, and every window's buttons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <optional>

#include "mobile/DateUtils.h"
#include "mobile/FakeNative.h"
#include "mobile/PanelArt.h"
#include "mobile/PanelTools.h"
#include "mobile/StandInFixture.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifyQimboAdolescentModel.h"
#include "mobile/VerifyTool.h"
#include "platform/display/TextField.h"

namespace {

using Model = VerifyQimboAdolescentModel;
// Short names for the panels compared with currentPanel(). The helper title() reads a title from
// the first three and gives an empty string for the blank one.
const std::string& WINDOW = VerifyPanels::Lable_window_panel;
const std::string& INPUT = VerifyPanels::Lable_input_panel;
const std::string& TIME = VerifyPanels::Lable_time_panel;
const std::string& BLANK = VerifyPanels::Lable_blank_panel;

// A local date and time with months counted from 1, so {2021, 9, 22, 10, 0} is ten in the morning
// on 22 September.
struct Clock {
    int y, m, d, h, min;
};

// Builds a hub, its panels and a model on a virtual clock, and offers helpers that act as the
// player or guardian: press, enter and submit work the buttons and the password field, while
// minutes and restartAt move time. The model keeps part of its state in statics and part in the
// preferences, so a restart has to clear the first and reread the second.
class YouthModeTest : public StandInFixture {
protected:
    // Optional, so that a TZ that was not set can be told from one set to an empty text and put
    // back accordingly.
    std::optional<std::string> savedTz;
    std::unique_ptr<VerifyTool> hub;
    std::unique_ptr<VerifyPanels> panelsOwner;
    std::unique_ptr<Model> model;
    // Counts quit requests, so pressing a quit button leaves the test process running.
    int quits = 0;

    void SetUp() override {
        // The device clock's local time: pinned to UTC so dates and hours read the same everywhere.
        const char* tz = std::getenv("TZ");
        savedTz = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "UTC", 1);
        // The C library picks up a changed TZ through tzset, so this has to follow setenv and come
        // before any date is worked out.
        tzset();
        StandInFixture::SetUp();
        FakeNative::install();
        // Set before the model is made, so that nothing in it starts from another time.
        setClock({2021, 9, 22, 10, 0});
        hub = std::make_unique<VerifyTool>();
        panelsOwner = hub->takePanels();
        panels().onQuit = [this] { ++quits; };
        model = std::make_unique<Model>(*hub, panels(), hub->javaContext.get());
    }
    void TearDown() override {
        // The model refers to the hub and the panels, so it goes first. The static state is reset
        // after the objects are gone, and the next test starts without leftovers.
        model.reset();
        panelsOwner.reset();
        hub.reset();
        Model::reset();
        VerifyTool::reset();
        VerifyPanels::reset();
        pf::NativeExtension::opener = nullptr;
        StandInFixture::TearDown();
        if (savedTz)
            setenv("TZ", savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    VerifyPanels& panels() { return *hub->verifyPanels; }
    // time() is in milliseconds and the clock takes seconds, hence the division. The date is read
    // as local time, which SetUp has pinned to UTC.
    static void setClock(Clock c) { pf::Clock::useManual(0, Date(c.y, c.m, c.d, c.h, c.min).time() / 1000.0); }
    // The application quits and starts again (the store is read afresh) at another time.
    void restartAt(Clock c) {
        // The static state is cleared and the store closed before the new model is made, so what
        // it knows must come from disk. Hub, panels and stored preferences stay, so a test that
        // needs an empty store calls deleteAll itself.
        model.reset();
        Model::reset();
        PlayerPrefs::reset();
        pf::LocalStore::closeAll();
        setClock(c);
        model = std::make_unique<Model>(*hub, panels(), hub->javaContext.get());
    }
    // Replaces the whole file and then reloads, so a setting from an earlier call does not linger:
    // writing "{}" removes a mail address set before.
    void writeSettings(const std::string& json) {
        std::ofstream(dir.path / SettingsFile::FILE_NAME) << json;
        SettingsFile::reload();
        PlatformSettings::reload();
    }
    // The mode on with a guardian password, as a guardian left it.
    void storeModeOn(const std::string& password, const std::string& day = "", int minutes = 0) {
        // Writes the preferences without telling a model, so call it before startAdolescentModel.
        // With no day given the minutes are ignored, and any day and minutes already stored stay
        // as they are.
        PlayerPrefs::setBoolean(Model::AntiAddictionOpen_Key, true);
        PlayerPrefs::setString(Model::AntiAddictionPassword_Key, Model::passwordDigest(password));
        if (!day.empty()) {
            PlayerPrefs::setString(Model::AntiAddictionDay_Key, day);
            PlayerPrefs::setInt(Model::AntiAddictionTime_Key, minutes);
        }
        PlayerPrefs::save();
    }

    pf::TextField* text(const std::string& panel, const std::string& name) {
        return panels().panelChildAs<pf::TextField>(panel, name);
    }
    std::string title() {
        const std::string& p = panels().currentPanel();
        if (p == WINDOW) return text(WINDOW, "window_title")->text();
        if (p == INPUT) return text(INPUT, "input_title")->text();
        if (p == TIME) return text(TIME, "time_text_title")->text();
        return "";
    }
    std::string message() { return text(INPUT, "input_message")->text(); }
    std::string timeShown() { return text(TIME, "time_text_content")->text(); }
    // Clicks a button of the panel now showing: press(2) is window_button2 on the window panel and
    // input_button2 otherwise. It is meant for those two panels alone.
    void press(int index) {
        const std::string& p = panels().currentPanel();
        const std::string prefix = p == WINDOW ? "window_" : "input_";
        click(panels().panelChildAs<PanelButton>(p, prefix + "button" + std::to_string(index)));
    }
    // Types into the password field as a guardian would (only what the field accepts) and presses.
    void enter(const std::string& typed, int index) {
        // Cleared first because typeText adds to what is there, and an earlier entry would use up
        // some of the four places.
        pf::TextField* field = text(INPUT, "input_text");
        field->setText("");
        field->typeText(typed);
        press(index);
    }
    // Hands the callback a text the field itself would refuse (the rules hold for any entry).
    void submit(const std::string& entry, int index) {
        // setText goes past the field's character and length limits, so an entry such as "12a4"
        // reaches the model's own checks.
        text(INPUT, "input_text")->setText(entry);
        press(index);
    }
    // Runs n minutes of virtual time in steps of one second rather than in a single jump.
    void minutes(int n) { advance(n * 60000.0, 1000); }
    // Rereads the preference from disk, so a change that was made in memory but not saved does not
    // count.
    bool storedOpen() {
        PlayerPrefs::reset();
        pf::LocalStore::closeAll();
        return PlayerPrefs::getBoolean(Model::AntiAddictionOpen_Key);
    }
};

TEST_F(YouthModeTest, FirstPlayOfTheDayShowsNinetyMinutesForThreeSeconds) {
    storeModeOn("2468");
    model->startAdolescentModel();
    EXPECT_EQ(model->leftPlayTime, 90);
    EXPECT_EQ(panels().currentPanel(), TIME);
    EXPECT_EQ(title(), "剩余游戏时长");
    EXPECT_EQ(timeShown(), "90分钟");
    EXPECT_TRUE(VerifyPanels::ShowAntiAddictionButton);
    // The panel's three seconds end between 2900 and 3100 ms, so the two checks enclose the moment
    // it closes.
    advance(2900);
    EXPECT_EQ(panels().currentPanel(), TIME);
    advance(200);
    EXPECT_EQ(panels().currentPanel(), BLANK);
    // Day and allowance are stored when play starts, before a full minute has passed. The month
    // and day carry no leading zeros, and the stored text is compared in this form.
    EXPECT_EQ(PlayerPrefs::getString(Model::AntiAddictionDay_Key), "2021-9-22");
    EXPECT_EQ(PlayerPrefs::getInt(Model::AntiAddictionTime_Key), 90);

    // The youth-mode button of the blank panel opens the mode-on window.
    click(panels().panelChildAs<PanelButton>(BLANK, "button_antiAddiction"));
    EXPECT_EQ(title(), "青少年模式开启");
}

TEST_F(YouthModeTest, MinutesLeftCarryOverWithinADayAndResetTheNextDay) {
    storeModeOn("2468");
    model->startAdolescentModel();
    // Each minute takes one from the allowance and stores the rest: 90 - 48 = 42.
    minutes(48);
    EXPECT_EQ(PlayerPrefs::getInt(Model::AntiAddictionTime_Key), 42);

    restartAt({2021, 9, 22, 18, 30});
    model->startAdolescentModel();
    // The hours between the two runs cost nothing, since minutes count down only while play is
    // running.
    EXPECT_EQ(model->leftPlayTime, 42);
    EXPECT_EQ(timeShown(), "42分钟");

    restartAt({2021, 9, 23, 9, 0});
    model->startAdolescentModel();
    // The 42 left over belongs to the 22nd, so the new day starts from the full 90 and not from 42
    // or 132.
    EXPECT_EQ(model->leftPlayTime, 90);
    EXPECT_EQ(PlayerPrefs::getString(Model::AntiAddictionDay_Key), "2021-9-23");
}

TEST_F(YouthModeTest, TheStoredDayDecidesTheMinutesLeft) {
    struct Case {
        const char* storedDay;
        int storedMinutes;
        int expected;
        const char* panel;
    };
    const Case cases[] = {
        {"", 0, 90, "time_panel"},           // nothing stored yet
        {"2021-9-22", 42, 42, "time_panel"}, // today
        {"2021-9-21", 42, 90, "time_panel"}, // yesterday's minutes do not count
        {"2021-9-22", 0, 0, "input_panel"},  // used up today
        {"2021-9-22", -3, -3, "input_panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.storedDay) + " " + std::to_string(c.storedMinutes));
        restartAt({2021, 9, 22, 12, 0});
        // Removes what the previous case stored. Without this the case with no day would find a
        // day and minutes left behind.
        PlayerPrefs::deleteAll();
        storeModeOn("2468", c.storedDay, c.storedMinutes);
        model->startAdolescentModel();
        // A negative rest is kept as it is and leads to the time-over panel just as zero does.
        EXPECT_EQ(model->leftPlayTime, c.expected);
        EXPECT_EQ(panels().currentPanel(), c.panel);
    }
}

TEST_F(YouthModeTest, RemindersShowOnceEachAsTheirMarkIsReachedAndTimeOverCoversTheGame) {
    struct Case {
        int startMinutes;
        std::vector<std::string> reminders;
    };
    // A mark shows when the count arrives at it. Starting at 16, the first tick leaves 15 and
    // shows that reminder; starting at 15, the first tick leaves 14, so the first reminder is the
    // one at 10.
    const Case cases[] = {
        {90, {"15分钟", "10分钟", "5分钟"}},
        {16, {"15分钟", "10分钟", "5分钟"}},
        {15, {"10分钟", "5分钟"}},
        {12, {"10分钟", "5分钟"}},
        {3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startMinutes);
        restartAt({2021, 9, 22, 9, 0});
        storeModeOn("2468", "2021-9-22", c.startMinutes);
        model->startAdolescentModel();
        // Lets the opening display of the minutes run out, so it is not taken for a reminder.
        advance(3000, 1000);
        std::vector<std::string> seen;
        for (int m = 0; m < c.startMinutes && panels().currentPanel() != INPUT; ++m) {
            // Together with the 3 seconds already spent this lands on the full minute, when a
            // reminder has just appeared. The 3 seconds at the end of the round let it close again
            // and keep the next round in step.
            advance(57000, 1000);
            if (panels().currentPanel() == TIME) seen.push_back(timeShown());
            advance(3000, 1000);
        }
        EXPECT_EQ(seen, c.reminders);
        EXPECT_EQ(model->leftPlayTime, 0);
        EXPECT_EQ(panels().currentPanel(), INPUT);
        EXPECT_EQ(title(), "输入青少年模式密码");
        EXPECT_EQ(message(), "今日你已累计使用1.5小时。根据青少年模式规则，今日无法继续使用，或由监护人输入密码后继续使用，合理安排使用时间。");
        EXPECT_FALSE(VerifyPanels::ShowAntiAddictionButton);
        EXPECT_FALSE(model->heartTimerRunning());
        // Nothing takes the panel away: no tick, no panel timer.
        minutes(5);
        EXPECT_EQ(panels().currentPanel(), INPUT);
        // The count has stopped at zero, so five more minutes do not push the stored value below
        // it.
        EXPECT_EQ(PlayerPrefs::getInt(Model::AntiAddictionTime_Key), 0);
    }
}

TEST_F(YouthModeTest, CurfewHoldsFromTenAtNightToEightInTheMorning) {
    struct Case {
        Clock start;
        bool playStarts;
        int minutesUntilCurfew; // when play starts: the tick that meets the curfew, 0 for none in an hour
    };
    // The curfew includes 22:00 and ends at 8:00 sharp. At 7:59 play is refused and at 8:00 it
    // starts; play begun at 21:59 is stopped by its first tick.
    const Case cases[] = {
        {{2021, 9, 22, 21, 59}, true, 1}, {{2021, 9, 22, 21, 30}, true, 30}, {{2021, 9, 22, 8, 0}, true, 0},
        {{2021, 9, 22, 7, 59}, false, 0}, {{2021, 9, 22, 22, 0}, false, 0},  {{2021, 9, 22, 23, 30}, false, 0},
        {{2021, 9, 22, 0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start.h) + ":" + std::to_string(c.start.min));
        restartAt(c.start);
        PlayerPrefs::deleteAll();
        storeModeOn("2468");
        model->startAdolescentModel();
        if (!c.playStarts) {
            EXPECT_EQ(title(), "夜间模式提醒");
            EXPECT_FALSE(model->heartTimerRunning());
            continue;
        }
        EXPECT_EQ(panels().currentPanel(), TIME);
        int ticks = 0;
        // Limited to 60 ticks so that a case without curfew ends too. An hour stays well inside
        // the 90 minutes, so the time-over panel cannot get in the way.
        while (ticks < 60 && title() != "夜间模式提醒") {
            minutes(1);
            ++ticks;
        }
        if (c.minutesUntilCurfew == 0) {
            EXPECT_EQ(ticks, 60);
            EXPECT_NE(title(), "夜间模式提醒");
            continue;
        }
        EXPECT_EQ(ticks, c.minutesUntilCurfew);
        EXPECT_EQ(text(WINDOW, "window_textArea")->text(),
                  "为呵护青少年健康成长，在青少年模式下，晚上22时至次日早上8时，无法进入游戏。");
        EXPECT_FALSE(model->heartTimerRunning());
        // The minute spent is counted before the curfew shows.
        EXPECT_EQ(PlayerPrefs::getInt(Model::AntiAddictionTime_Key), 90 - c.minutesUntilCurfew);
    }
}

TEST_F(YouthModeTest, NewPasswordRulesApplyInOrderOnBothSetPanels) {
    struct Case {
        const char* entry;
        const char* message; // nullptr: accepted, on to the confirmation
    };
    // Entries that break two rules show the order: "12a45" is neither all digits nor four long and
    // gets the digits message, and the empty entry gets its own message instead of the one about
    // length. The leading space in " 1234" is not trimmed.
    const Case cases[] = {
        {"12a4", "密码必须为纯数字"}, {"123", "密码必须为4位数"},   {"", "密码不能为空"},
        {"12a45", "密码必须为纯数字"}, {"12345", "密码必须为4位数"}, {" 1234", "密码必须为纯数字"},
        {"1234", nullptr},
    };
    struct Panel {
        const char* title;
        std::function<void(Model&)> open;
    };
    const Panel setPanels[] = {{"设置密码", [](Model& m) { m.setPassword(); }},
                               {"请输入新密码", [](Model& m) { m.setNewPassword(); }}};
    for (const Panel& p : setPanels)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(p.title) + " [" + c.entry + "]");
            // Opened anew for each entry, since an accepted one has moved on to the confirmation
            // panel.
            p.open(*model);
            submit(c.entry, 2);
            if (c.message) {
                EXPECT_EQ(title(), p.title);
                EXPECT_EQ(message(), c.message);
            } else {
                EXPECT_EQ(title(), "确认密码");
            }
        }
}

TEST_F(YouthModeTest, ThePasswordFieldTakesFourDigitsAsDotsOnEveryPasswordPanel) {
    // The time-over panel may be the first password panel of a run.
    storeModeOn("2468", "2021-9-22", 0);
    model->startAdolescentModel();
    ASSERT_EQ(title(), "输入青少年模式密码");
    pf::TextField* field = text(INPUT, "input_text");
    // Refused characters do not use up a place: "12ab345" loses its letters first and then stops
    // at four, giving "1234". The full-width zeros lie outside 0-9, so "００12" keeps just "12".
    for (const auto& [typed, kept] : std::vector<std::pair<std::string, std::string>>{
             {"12ab345", "1234"}, {"9", "9"}, {"abc", ""}, {"００12", "12"}}) {
        field->setText("");
        field->typeText(typed);
        EXPECT_EQ(field->text(), kept) << typed;
    }
    EXPECT_TRUE(field->displayAsPassword());
    // The input panel is shared by the password steps, so the same field object must still carry
    // its limits after another step has opened.
    model->setPassword();
    EXPECT_EQ(field->restrict(), std::optional<std::string>("0-9"));
    EXPECT_EQ(field->maxChars(), 4);
    EXPECT_TRUE(field->displayAsPassword());
}

TEST_F(YouthModeTest, ClosingThroughTheClosePanelStoresTheModeOffAtOnce) {
    storeModeOn("2468");
    model->startAdolescentModel();
    model->antiAddictionComplete();
    press(1); // 关闭青少年模式
    ASSERT_EQ(title(), "关闭青少年模式");
    // Closing asks for the guardian's password, so the mode goes off after this entry and not at
    // the press that opened the panel.
    enter("2468", 2);
    EXPECT_EQ(title(), "青少年模式");
    EXPECT_FALSE(model->heartTimerRunning());
    EXPECT_FALSE(VerifyPanels::ShowAntiAddictionButton);
    press(0); // 返回
    EXPECT_EQ(title(), "游戏提示");
    // Checked through the store, so a restart at this point would find the mode off.
    EXPECT_FALSE(storedOpen());
}

TEST_F(YouthModeTest, WeekendAndHolidayListsDecideTheDayKind) {
    struct Case {
        Clock day;
        bool workday;
    };
    // The lists win over the day of the week in both directions: the 18th is a Saturday that is
    // worked and the 20th a Monday that is off. A date on neither list follows the weekend rule.
    const Case cases[] = {
        {{2021, 9, 22, 12, 0}, true},  // a Wednesday
        {{2021, 9, 25, 12, 0}, false}, // a Saturday
        {{2021, 9, 19, 12, 0}, false}, // a Sunday
        {{2021, 9, 18, 12, 0}, true},  // a Saturday worked
        {{2021, 9, 26, 12, 0}, true},  // a Sunday worked
        {{2021, 10, 9, 12, 0}, true},  // a Saturday worked
        {{2021, 9, 20, 12, 0}, false}, // a Monday off
        {{2021, 10, 7, 12, 0}, false}, // a Thursday off
        {{2021, 10, 8, 12, 0}, true},  // the Friday after
        {{2021, 6, 12, 12, 0}, false}, // listed, though a Saturday anyway
    };
    for (const Case& c : cases) {
        const Date d(c.day.y, c.day.m, c.day.d, c.day.h, c.day.min);
        EXPECT_EQ(Model::isWorkday(d), c.workday) << DateUtils::getDayFormat(d);
        // isWorkday also records its answer in the static isHoliday, so this must be read after
        // the call and before the next date is asked about.
        EXPECT_EQ(Model::isHoliday, !c.workday);
    }
    // Play starts by evaluating today's kind; both kinds get the same 90 minutes.
    restartAt({2021, 9, 25, 12, 0});
    storeModeOn("2468");
    model->startAdolescentModel();
    EXPECT_TRUE(Model::isHoliday);
    EXPECT_EQ(model->leftPlayTime, 90);
}

// ---- the password ----

struct Check {
    const char* name;
    std::function<void(Model&)> open;
    const char* passedTitle; // the title after a passing entry ("" for the blank panel)
};

// The three panels that ask for the current password. A passing entry leads somewhere different
// from each, so the title alone tells whether it was accepted.
std::vector<Check> passwordChecks() {
    return {{"time over", [](Model& m) { m.timeOverTip(); }, ""},
            {"close", [](Model& m) { m.quitAntiAddiction(); }, "青少年模式"},
            {"change", [](Model& m) { m.changePassword(); }, "请输入新密码"}};
}

TEST_F(YouthModeTest, TheFallbackPasswordIsASettingAndNoneWhenUnset) {
    struct Case {
        const char* settings; // the platform secrets, as JSON
        const char* entry;
        bool passes;
    };
    // With no setting there is no built-in password, so "0000" and "1234" fail. A valid setting
    // works beside the guardian's password, so both 1357 and 2468 pass.
    const Case cases[] = {
        {"{}", "0000", false},
        {"{}", "1234", false},
        {"{}", "", false},
        {"{}", "2468", true}, // the guardian's
        {R"({"defaultPassword": ""})", "0000", false},
        {R"({"defaultPassword": "1357"})", "1357", true},
        {R"({"defaultPassword": "1357"})", "2468", true},
        {R"({"defaultPassword": "1357"})", "1358", false},
        {R"({"defaultPassword": "12ab"})", "12ab", false}, // not 4 digits: not used
    };
    for (const Case& c : cases)
        for (const Check& check : passwordChecks()) {
            SCOPED_TRACE(std::string(c.settings) + " " + c.entry + " at " + check.name);
            writeSettings(std::string(R"({"platform": {"secrets": )") + c.settings + "}}");
            // Placed straight into the static the checks read, so the test needs neither the store
            // nor a started model.
            Model::antiAddictionPassword = Model::passwordDigest("2468");
            check.open(*model);
            // Taken before the press, because a refused entry has to leave the same panel open
            // with the error message.
            const std::string before = title();
            // The time-over panel verifies with button 0, while the other two go on with button 2.
            // submit is used because the field would refuse "12ab".
            submit(c.entry, check.name == std::string("time over") ? 0 : 2);
            if (c.passes) {
                EXPECT_EQ(title(), check.passedTitle);
            } else {
                EXPECT_EQ(title(), before);
                EXPECT_EQ(message(), "密码输入错误，请重试");
            }
        }
}

TEST_F(YouthModeTest, PasswordPassingAtTimeOverSwitchesTheModeOffAndPlayGoesOn) {
    storeModeOn("2468", "2021-9-22", 0);
    model->startAdolescentModel();
    enter("2468", 0);
    EXPECT_EQ(panels().currentPanel(), BLANK);
    EXPECT_FALSE(storedOpen());
    // With the mode off no minutes are counted, so play is not stopped again although the
    // allowance stood at 0.
    EXPECT_FALSE(model->heartTimerRunning());
}

// The salt makes two digests of one password differ, so the tests must use checkPassword and
// cannot compare stored values. The list of bad values at the end covers a zero and a negative
// round count, a part that is not hexadecimal, a missing part and plain text.
TEST_F(YouthModeTest, ThePasswordIsStoredOnlyAsASaltedDigest) {
    const std::string a = Model::passwordDigest("1234"), b = Model::passwordDigest("1234");
    EXPECT_NE(a, b);
    EXPECT_TRUE(Model::isPasswordDigest(a));
    EXPECT_EQ(a.find("1234"), std::string::npos);

    // Set through the windows twice: two different stored values, each passing for the same password.
    std::vector<std::string> stored;
    for (int i = 0; i < 2; ++i) {
        model->setPassword();
        // The first entry sets the password and the second confirms it. The digest is stored once
        // both agree.
        enter("1234", 2);
        enter("1234", 2);
        ASSERT_EQ(title(), "青少年模式开启");
        stored.push_back(PlayerPrefs::getString(Model::AntiAddictionPassword_Key));
        EXPECT_TRUE(Model::isPasswordDigest(stored.back()));
        EXPECT_TRUE(Model::checkPassword("1234"));
        EXPECT_FALSE(Model::checkPassword("1235"));
    }
    EXPECT_NE(stored[0], stored[1]);
    EXPECT_TRUE(storedOpen());

    // A value that only looks like a digest is not one.
    for (const char* bad : {"pbkdf2_sha256$0$00$00", "pbkdf2_sha256$100$zz$00", "pbkdf2_sha256$100$00", "1234",
                            "pbkdf2_sha256$-5$00$00"})
        EXPECT_FALSE(Model::isPasswordDigest(bad)) << bad;
}

TEST_F(YouthModeTest, APlainStoredPasswordIsMigratedOnceThenPassesByDigest) {
    PlayerPrefs::setBoolean(Model::AntiAddictionOpen_Key, true);
    PlayerPrefs::setString(Model::AntiAddictionPassword_Key, "2468");
    PlayerPrefs::save();
    // Never compared as plain text.
    Model::antiAddictionPassword = "2468";
    // The static holds plain text here, and the same text still fails, so a stored value has to be
    // a digest before any entry can match it.
    EXPECT_FALSE(Model::checkPassword("2468"));

    restartAt({2021, 9, 22, 10, 0});
    model->startAdolescentModel();
    // The second restart rereads the store, which shows that the first start saved the digest and
    // did not just keep it in memory.
    restartAt({2021, 9, 22, 10, 5});
    const std::string migrated = PlayerPrefs::getString(Model::AntiAddictionPassword_Key);
    EXPECT_TRUE(Model::isPasswordDigest(migrated));
    model->startAdolescentModel();
    // Equality is a strict test of "once": hashing again would draw a new salt and give a
    // different text.
    EXPECT_EQ(PlayerPrefs::getString(Model::AntiAddictionPassword_Key), migrated); // once
    EXPECT_TRUE(Model::checkPassword("2468"));
    EXPECT_FALSE(Model::checkPassword("2469"));
    // Leaving the mode-on window writes it back as loaded.
    model->antiAddictionComplete();
    // The window saves the loaded digest unchanged. Hashing it as if it were a password would lock
    // the guardian out.
    EXPECT_EQ(PlayerPrefs::getString(Model::AntiAddictionPassword_Key), migrated);
}

TEST_F(YouthModeTest, ChangingThePasswordReplacesTheDigest) {
    storeModeOn("2468");
    model->startAdolescentModel();
    model->changePassword();
    // Three entries in a row: the current password, the new one, and the new one again to confirm
    // it.
    enter("2468", 2);
    enter("1357", 2);
    enter("1357", 2);
    ASSERT_EQ(title(), "青少年模式开启");
    // After the restart the digest has to come from the store, so the checks below cover the saved
    // password.
    restartAt({2021, 9, 22, 11, 0});
    model->startAdolescentModel();
    EXPECT_TRUE(Model::checkPassword("1357"));
    EXPECT_FALSE(Model::checkPassword("2468"));
}

// ---- the windows and their buttons ----

TEST_F(YouthModeTest, EveryButtonLeadsToItsStep) {
    // One row is one press: open a step, type the entry if an input panel shows, press the button,
    // then compare title, message and quit count.
    struct Case {
        const char* name;
        std::function<void(Model&)> open;
        int button;
        const char* entry;        // typed before the press (input panels)
        const char* title;        // the title after it ("" for the blank panel)
        const char* message;      // the input panel's message after it, when one shows
        int quitsAfter = 0;
    };
    // Wraps a member function without arguments so that it fits the type of open.
    auto at = [](void (Model::*step)()) { return [step](Model& m) { (m.*step)(); }; };
    // Reaches the closing panel by pressing its button in the calling window, because its back
    // button must return to that window. The button is number 0 in the curfew window and number 1
    // in the mode-on window.
    auto closeFrom = [](void (Model::*step)()) {
        return [step](Model& m) {
            (m.*step)();
            click(VerifyPanels::Instance->panelChildAs<PanelButton>(
                VerifyPanels::Lable_window_panel, step == &Model::curfewTip ? "window_button0" : "window_button1"));
        };
    };
    // The same for password recovery, whose back button has to return to whichever of the three
    // input panels it was opened from.
    auto forgotFrom = [](void (Model::*step)()) {
        return [step](Model& m) {
            (m.*step)();
            click(VerifyPanels::Instance->panelChildAs<PanelButton>(VerifyPanels::Lable_input_panel, "input_button1"));
        };
    };
    // The confirmation panels with "1234" as the first entry.
    auto confirming = [](bool newPassword) {
        // Sets the first entry directly, so the confirmation can be tested without going through
        // the panel before it.
        return [newPassword](Model& m) {
            Model::antiAddictionPasswordNew = "1234";
            if (newPassword)
                m.openVerifyNewPasswordPanel("x");
            else
                m.openVerifyPasswordPanel("x");
        };
    };
    // The rows below keep c_str() pointers into these strings, so the strings must outlive the
    // table and stay unchanged.
    const std::string first = "启动青少年模式，需先设置（4位纯数字）独立密码";
    const std::string wrong = "密码输入错误，请重试";
    const std::string different = "与第一次输入密码不一致";
    const std::string timeOver = "今日你已累计使用1.5小时。根据青少年模式规则，今日无法继续使用，或由监护人输入密码后继续使用，合理安排使用时间。";
    // The rows that call startAdolescentModel come first because they need a store with the mode
    // off. A later row that completes the password setting stores the mode on, and restartAt keeps
    // it; a start would then show the time panel instead of the first tip.
    const Case cases[] = {
        {"A 我知道了", at(&Model::startAdolescentModel), 0, "", "", nullptr},
        {"A 进入青少年模式", at(&Model::startAdolescentModel), 2, "", "青少年模式", nullptr},
        {"B 返回", at(&Model::antiAddictionTip), 0, "", "游戏提示", nullptr},
        {"B 开启青少年模式", at(&Model::antiAddictionTip), 2, "", "设置密码", first.c_str()},
        {"C 上一步", at(&Model::setPassword), 0, "", "青少年模式", nullptr},
        {"C 下一步", at(&Model::setPassword), 2, "1234", "确认密码", first.c_str()},
        {"D 上一步", confirming(false), 0, "", "设置密码", first.c_str()},
        {"D 下一步, different", confirming(false), 2, "4321", "确认密码", different.c_str()},
        {"D 下一步, same", confirming(false), 2, "1234", "青少年模式开启", nullptr},
        {"E 修改密码", at(&Model::antiAddictionComplete), 0, "", "修改密码", "请输入当前密码"},
        {"E 关闭青少年模式", at(&Model::antiAddictionComplete), 1, "", "关闭青少年模式", "请输入密码确认"},
        {"E 进入游戏", at(&Model::antiAddictionComplete), 2, "", "剩余游戏时长", nullptr},
        {"G 关闭青少年模式", at(&Model::curfewTip), 0, "", "关闭青少年模式", "请输入密码确认"},
        {"G 退出游戏", at(&Model::curfewTip), 2, "", "夜间模式提醒", nullptr, 1},
        {"H 立即验证, wrong", at(&Model::timeOverTip), 0, "1111", "输入青少年模式密码", wrong.c_str()},
        {"H 立即验证, right", at(&Model::timeOverTip), 0, "2468", "", nullptr},
        {"H 找回密码", at(&Model::timeOverTip), 1, "", "找回密码", nullptr},
        {"H 退出游戏", at(&Model::timeOverTip), 2, "", "输入青少年模式密码", timeOver.c_str(), 1},
        {"I from E 返回", closeFrom(&Model::antiAddictionComplete), 0, "", "青少年模式开启", nullptr},
        {"I from G 返回", closeFrom(&Model::curfewTip), 0, "", "夜间模式提醒", nullptr},
        {"I 找回密码", at(&Model::quitAntiAddiction), 1, "", "找回密码", nullptr},
        {"I 下一步, wrong", at(&Model::quitAntiAddiction), 2, "1111", "关闭青少年模式", wrong.c_str()},
        {"I 下一步, right", at(&Model::quitAntiAddiction), 2, "2468", "青少年模式", nullptr},
        {"J 返回", at(&Model::changePassword), 0, "", "青少年模式开启", nullptr},
        {"J 找回密码", at(&Model::changePassword), 1, "", "找回密码", nullptr},
        {"J 下一步, wrong", at(&Model::changePassword), 2, "1111", "修改密码", wrong.c_str()},
        {"J 下一步, right", at(&Model::changePassword), 2, "2468", "请输入新密码", "（4位纯数字）"},
        {"K 返回", at(&Model::setNewPassword), 0, "", "青少年模式开启", nullptr},
        {"K 下一步", at(&Model::setNewPassword), 2, "1234", "确认密码", ""},
        {"L 上一步", confirming(true), 0, "", "请输入新密码", "（4位纯数字）"},
        {"L 下一步, different", confirming(true), 2, "4321", "确认密码", different.c_str()},
        {"L 下一步, same", confirming(true), 2, "1234", "青少年模式开启", nullptr},
        {"M from H 返回", forgotFrom(&Model::timeOverTip), 1, "", "输入青少年模式密码", timeOver.c_str()},
        {"M from I 返回", forgotFrom(&Model::quitAntiAddiction), 1, "", "关闭青少年模式", "请输入密码确认"},
        {"M from J 返回", forgotFrom(&Model::changePassword), 1, "", "修改密码", "请输入当前密码"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartAt({2021, 9, 22, 10, 0});
        quits = 0;
        // The restart has cleared the static state, so the password is put back for each row. Rows
        // that enter "2468" rely on it.
        Model::antiAddictionPassword = Model::passwordDigest("2468");
        c.open(*model);
        // Chosen by the panel now open. A row without an entry still goes through enter on an
        // input panel, which presses with the field empty.
        if (panels().currentPanel() == INPUT) {
            enter(c.entry, c.button);
        } else {
            press(c.button);
        }
        EXPECT_EQ(title(), c.title);
        // An empty title could come from any panel that title() does not know, so the panel itself
        // is checked as well.
        if (!*c.title) {
            EXPECT_EQ(panels().currentPanel(), BLANK);
        }
        if (c.message) {
            EXPECT_EQ(message(), c.message);
        }
        EXPECT_EQ(quits, c.quitsAfter);
    }
}

TEST_F(YouthModeTest, WindowsShowTheirTextsAndButtons) {
    struct Case {
        std::function<void(Model&)> open;
        const char* title;
        std::vector<std::string> labels; // buttons 0 to 2, "" hidden
        const char* textStart;
    };
    // The first row relies on the empty store of a new test: with the mode off, starting shows
    // this tip and not the minutes left. The other rows open their window directly.
    const Case cases[] = {
        {[](Model& m) { m.startAdolescentModel(); }, "游戏提示", {"我知道了", "", "进入青少年模式"},
         "为呵护未成年人健康成长"},
        {[](Model& m) { m.antiAddictionTip(); }, "青少年模式", {"返回", "", "开启青少年模式"}, "为呵护未成年人健康成长"},
        {[](Model& m) { m.antiAddictionComplete(); }, "青少年模式开启", {"修改密码", "关闭青少年模式", "进入游戏"},
         "1、青少年模式下"},
        {[](Model& m) { m.curfewTip(); }, "夜间模式提醒", {"关闭青少年模式", "", "退出游戏"}, "为呵护青少年健康成长"},
        {[](Model& m) { m.retrievePassword(); }, "找回密码", {"", "返回", ""}, "1、"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        c.open(*model);
        ASSERT_EQ(panels().currentPanel(), WINDOW);
        EXPECT_EQ(title(), c.title);
        for (int i = 0; i < 3; ++i) {
            auto* b = panels().panelChildAs<PanelButton>(WINDOW, "window_button" + std::to_string(i));
            // Buttons are shared by all the windows, so each window has to hide the ones it does
            // not use. The label of a hidden button is not compared, as it may still hold an older
            // text.
            EXPECT_EQ(b->visible(), !c.labels[size_t(i)].empty()) << i;
            if (b->visible()) {
                EXPECT_EQ(text(WINDOW, "window_label" + std::to_string(i))->text(), c.labels[size_t(i)]);
            }
        }
        EXPECT_EQ(text(WINDOW, "window_textArea")->text().rfind(c.textStart, 0), 0u)
            << text(WINDOW, "window_textArea")->text();
    }
    model->antiAddictionTip();
    // The text names the allowance in hours, and 1.5 hours are the 90 minutes that play starts
    // with.
    EXPECT_NE(text(WINDOW, "window_textArea")->text().find("时间锁为1.5小时"), std::string::npos);
}

TEST_F(YouthModeTest, TheRecoveryWindowNamesTheConfiguredMailAndSubject) {
    // The angle brackets in the subject check that configured text appears as written and is not
    // taken for markup.
    writeSettings(R"({"platform": {"youthMode": {"supportMail": "help@example.org", "supportMailSubject": "找回密码<1>"}}})");
    model->retrievePassword();
    const std::string shown = text(WINDOW, "window_textArea")->text();
    EXPECT_NE(shown.find("help@example.org"), std::string::npos) << shown;
    EXPECT_NE(shown.find("找回密码<1>"), std::string::npos) << shown;
    writeSettings("{}");
    model->retrievePassword();
    // Without a configured mail the window must not show an address, and the missing @ stands for
    // that. The window is opened again because its text is filled in when it opens.
    EXPECT_EQ(text(WINDOW, "window_textArea")->text().find("@"), std::string::npos);
}

} // namespace
