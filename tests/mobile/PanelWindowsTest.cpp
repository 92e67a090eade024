// The panel clip's panels: which buttons show, whose callbacks run, the typed field, the popup's timing,
// raising, the time panel's background and the on-screen debug log.
#include <gtest/gtest.h>

#include <array>

#include "mobile/PanelArt.h"
#include "mobile/PanelTools.h"
#include "mobile/StandInFixture.h"
#include "mobile/TextStrings.h"
#include "mobile/VerifyPanels.h"
#include "platform/display/TextField.h"
#include "progression/Links.h"

namespace {

// Gives each test its own panel clip, and a list of the callbacks that ran, in order.
class PanelWindowsTest : public StandInFixture {
protected:
    std::unique_ptr<VerifyPanels> panels;
    std::vector<std::string> ran;
    void SetUp() override {
        StandInFixture::SetUp();
        panels = std::make_unique<VerifyPanels>();
    }
    // The clip goes before the static state it may use is reset. Links::spawn is cleared because a
    // test sets it to a lambda that refers to its own local variables.
    void TearDown() override {
        panels.reset();
        VerifyPanels::reset();
        Links::spawn = nullptr;
        StandInFixture::TearDown();
    }
    // The callback keeps its own copy of the text but reaches the list through this, so it must
    // not run after the fixture is gone.
    VerifyPanels::Callback note(std::string what) {
        return [this, what] { ran.push_back(what); };
    }
    // Gives null when the child is missing or of another type; click then reports that as a failed
    // assertion.
    PanelButton* button(const std::string& panel, const std::string& name) {
        return panels->panelChildAs<PanelButton>(panel, name);
    }
    pf::TextField* text(const std::string& panel, const std::string& name) {
        return panels->panelChildAs<pf::TextField>(panel, name);
    }
    PanelButton* windowButton(int i) { return button(VerifyPanels::Lable_window_panel, "window_button" + std::to_string(i)); }
    // The popup is a child of the clip itself and not of one of its panels, so it is looked up
    // directly and can show over whichever panel is current.
    pf::Sprite& popup() { return *dynamic_cast<pf::Sprite*>(panels->getChildByName("popup_panel")); }
    PanelButton* popupButton(const char* name) { return dynamic_cast<PanelButton*>(popup().getChildByName(name)); }
};

TEST_F(PanelWindowsTest, StartsOnTheBlankPanelWithThePopupClosed) {
    EXPECT_EQ(panels->currentPanel(), VerifyPanels::Lable_blank_panel);
    EXPECT_FALSE(panels->popupShows());
    // The static Instance points at the newest clip without owning it; the fixture's unique_ptr
    // does.
    EXPECT_EQ(VerifyPanels::Instance, panels.get());
}

TEST_F(PanelWindowsTest, WindowFormsShowTheirButtonsAndRunOnlyThoseCallbacks) {
    // The three flags stand for buttons 0, 1 and 2 from first to last. A single button uses the
    // middle place and a pair the outer two, so the callbacks are named 1, or 0 and 2, to match
    // the button that must run them.
    struct Case {
        const char* name;
        std::function<void()> open;
        std::array<bool, 3> shown;
    } cases[] = {
        {"one button", [&] { panels->openWindowOfOneButton("t", "x", "OK", note("1")); }, {false, true, false}},
        {"two buttons",
         [&] { panels->openWindowOfTwoButton("t", "x", "A", "B", note("0"), note("2")); },
         {true, false, true}},
        {"three, middle label empty",
         [&] { panels->openWindowPanel("t", "x", "A", "", "C", note("0"), note("1"), note("2")); },
         {true, false, true}},
    };
    // The windows are opened on the same clip one after another, so each must also undo what the
    // last one showed or hid.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        EXPECT_EQ(panels->currentPanel(), VerifyPanels::Lable_window_panel);
        for (int i = 0; i < 3; ++i) {
            ran.clear();
            EXPECT_EQ(windowButton(i)->visible(), c.shown[size_t(i)]) << i;
            EXPECT_EQ(windowButton(i)->enabled(), c.shown[size_t(i)]) << i;
            EXPECT_EQ(text(VerifyPanels::Lable_window_panel, "window_label" + std::to_string(i))->visible(),
                      c.shown[size_t(i)]);
            // The click is dispatched straight to the button without a hit test, so a hidden one
            // does receive it and has to ignore it itself. In the third case button 1 even has a
            // callback, and its empty label alone must keep that from running.
            click(windowButton(i));
            EXPECT_EQ(ran, c.shown[size_t(i)] ? std::vector<std::string>{std::to_string(i)} : std::vector<std::string>{});
        }
    }
}

// Were the callbacks added up instead of replaced, each click would leave two entries, one from
// each window.
TEST_F(PanelWindowsTest, ASecondWindowReplacesTheFirstWindowsCallbacks) {
    panels->openWindowOfTwoButton("first", "x", "A", "B", note("first 0"), note("first 2"));
    panels->openWindowOfTwoButton("second", "x", "A", "B", note("second 0"), note("second 2"));
    click(windowButton(0));
    click(windowButton(2));
    EXPECT_EQ(ran, (std::vector<std::string>{"second 0", "second 2"}));
}

TEST_F(PanelWindowsTest, TitlesAndLabels) {
    // An empty title must stay empty and not turn into some default heading.
    panels->openWindowOfOneButton("", "x", "OK", nullptr);
    EXPECT_EQ(text(VerifyPanels::Lable_window_panel, "window_title")->text(), "");
    panels->openWindowOfOneButton("游戏提示", "x", "OK", nullptr);
    pf::TextField* title = text(VerifyPanels::Lable_window_panel, "window_title");
    EXPECT_EQ(title->text(), "游戏提示");
    EXPECT_TRUE(title->boldAt(0));
    // The title must let touches through, as it would otherwise catch those meant for what lies
    // beneath it.
    EXPECT_FALSE(title->touchable());
    // A shown button without a callback is harmless.
    click(windowButton(1));
}

TEST_F(PanelWindowsTest, ALinkInTheWindowTextReachesTheLinkCallbackWithItsText) {
    std::vector<std::string> links;
    panels->openWindowOfOneButton("t", "<a href=\"event:privacy\">隐私政策</a>", "OK", nullptr, nullptr,
                                  [&](const std::string& link) { links.push_back(link); });
    pf::TextField* area = text(VerifyPanels::Lable_window_panel, "window_textArea");
    // Following a link needs a point on the drawn text. The link is the whole text here, so the
    // middle of its bounds is sure to hit it.
    const pf::Rect r = area->textBounds();
    ASSERT_TRUE(area->followLinkAt({r.x + r.width / 2, r.y + r.height / 2}));
    EXPECT_EQ(links, (std::vector<std::string>{"privacy"}));
    // A later window without a link callback leaves the old one unused.
    panels->openWindowOfOneButton("t", "<a href=\"event:terms\">条款</a>", "OK", nullptr);
    // The return value is left unchecked, because the point comes from the first text's bounds.
    // What counts is that the old callback is not called again.
    area->followLinkAt({r.x + 5, r.y + r.height / 2});
    EXPECT_EQ(links.size(), 1u);
}

// All three buttons share one callback, so the single entry also shows that one click runs one of
// them. The spaces around 12 must survive: trimming is left to the caller.
TEST_F(PanelWindowsTest, InputButtonsPassTheUntrimmedTypedText) {
    std::vector<std::string> got;
    auto keep = [&](const std::string& t) { got.push_back(t); };
    panels->openInputPanel("密码", "请输入", "取消", "", "确定", keep, keep, keep, "  12 ");
    EXPECT_FALSE(button(VerifyPanels::Lable_input_panel, "input_button1")->visible());
    click(button(VerifyPanels::Lable_input_panel, "input_button2"));
    EXPECT_EQ(got, (std::vector<std::string>{"  12 "}));
}

TEST_F(PanelWindowsTest, RestrictionAndLengthSurviveAReopening) {
    // Both limits are set before the panel opens and must hold for each later opening, not just
    // for the field as it is now.
    panels->setInputRestrict("0-9");
    panels->setInputMaxChars(4);
    auto nothing = [](const std::string&) {};
    for (const char* typed : {"12a345", "98x7654"}) {
        SCOPED_TRACE(typed);
        panels->openInputPanel("t", "m", "", "OK", "", nothing, nothing, nothing);
        pf::TextField* field = text(VerifyPanels::Lable_input_panel, "input_text");
        EXPECT_EQ(field->text(), "");
        // Letters are dropped before the length is counted: 12a345 becomes 1234 and 98x7654
        // becomes 9876. Cutting to four characters first would leave 12a3, then 123, and fail the
        // size check.
        field->typeText(typed);
        EXPECT_EQ(field->text().size(), 4u);
        EXPECT_EQ(field->text().find_first_not_of("0123456789"), std::string::npos);
    }
    // Called without arguments, both setters lift their limits, and do so on the field already
    // showing. The six mixed characters typed below would fail under either limit.
    panels->setInputRestrict();
    panels->setInputMaxChars();
    pf::TextField* field = text(VerifyPanels::Lable_input_panel, "input_text");
    field->setText("");
    field->typeText("abc123");
    EXPECT_EQ(field->text(), "abc123");
}

TEST_F(PanelWindowsTest, TheTipPanelShowsTheUnknownErrorForAMissingText) {
    // The text is static and shared by the whole run. A changed value also proves that the panel
    // reads it on opening instead of using a fixed string.
    const std::string stock = TextStrings::UNKNOWN_ERROR;
    TextStrings::UNKNOWN_ERROR = "未知错误";
    // A missing text is nullopt, which brings up the unknown error; the second opening passes a
    // real text and must show that instead.
    panels->openTipPanel(note("ok"), std::nullopt);
    EXPECT_EQ(text(VerifyPanels::Lable_tip_panel, "tip_text")->text(), "未知错误");
    EXPECT_EQ(text(VerifyPanels::Lable_tip_panel, "title_text")->text(), "提示信息");
    EXPECT_EQ(text(VerifyPanels::Lable_tip_panel, "button_text")->text(), "确认");
    click(button(VerifyPanels::Lable_tip_panel, "tip_button_confirm"));
    panels->openTipPanel(note("second"), std::string("网络错误"));
    EXPECT_EQ(text(VerifyPanels::Lable_tip_panel, "tip_text")->text(), "网络错误");
    click(button(VerifyPanels::Lable_tip_panel, "tip_button_confirm"));
    // One entry for each click: the second opening must have replaced the first callback.
    EXPECT_EQ(ran, (std::vector<std::string>{"ok", "second"}));
    TextStrings::UNKNOWN_ERROR = stock; // later tests in the same run read the stock text
}

TEST_F(PanelWindowsTest, PopupTiming) {
    panels->openPopupPanel("提示");
    // The two checks close in on the 5,000 ms limit from both sides, at 4,900 and at 5,100.
    advance(4900);
    EXPECT_TRUE(panels->popupShows());
    advance(200);
    EXPECT_FALSE(panels->popupShows());

    // A new popup restarts the 5,000 ms.
    panels->openPopupPanel("first");
    advance(3000);
    panels->openPopupPanel("second");
    // By now 7,000 ms have passed since the first popup but only 4,000 since the second. A timer
    // left over from the first would have closed it at 5,000. The next step brings the second to
    // 5,100.
    advance(4000);
    EXPECT_TRUE(panels->popupShows());
    advance(1100);
    EXPECT_FALSE(panels->popupShows());

    // An empty text closes a showing popup, and its buttons take no taps.
    panels->openPopupPanel("third");
    panels->openPopupPanel("");
    EXPECT_FALSE(panels->popupShows());
    EXPECT_FALSE(popupButton("popup_button_close")->touchable());
    EXPECT_FALSE(popupButton("popup_button_link")->touchable());
    panels->closePopupPanel(); // safe with nothing showing
}

TEST_F(PanelWindowsTest, PopupTextLinesAndLink) {
    std::vector<std::vector<std::string>> spawned;
    // Stands in for starting a program, so no browser opens and the arguments can be compared.
    Links::spawn = [&](const std::vector<std::string>& args) {
        spawned.push_back(args);
        return true;
    };
    // The popup's fields are made once with the clip, so these pointers stay good through the
    // openings below.
    auto* body = dynamic_cast<pf::TextField*>(popup().getChildByName("popup_text"));
    auto* link = dynamic_cast<pf::TextField*>(popup().getChildByName("popup_link"));

    panels->openPopupPanel("短提示");
    // The body's height depends on its text: one line sits at oneLineY, while the long text
    // further down wraps and is moved to twoLineY.
    EXPECT_EQ(body->y(), float(VerifyPanels::oneLineY));
    EXPECT_EQ(link->text(), "");
    // Without an address the link button still takes the click but must start nothing.
    click(popupButton("popup_button_link"));
    EXPECT_TRUE(spawned.empty());

    panels->openPopupPanel(std::string(60, 'w') + " 你今天的游戏时间还剩十分钟，请合理安排游戏时间，注意休息。", "查看",
                           "https://example.org/a.html", "_blank");
    EXPECT_EQ(body->y(), float(VerifyPanels::twoLineY));
    EXPECT_EQ(link->text(), "查看");
    click(popupButton("popup_button_link"));
    // The program gets the address alone; the window name _blank is not passed on.
    EXPECT_EQ(spawned, (std::vector<std::vector<std::string>>{{"xdg-open", "https://example.org/a.html"}}));

    // A popup without a link forgets the earlier address.
    panels->openPopupPanel("短提示");
    click(popupButton("popup_button_link"));
    EXPECT_EQ(spawned.size(), 1u);
    click(popupButton("popup_button_close"));
    EXPECT_FALSE(panels->popupShows());
}

TEST_F(PanelWindowsTest, WindowsAndTheMaskRaiseTheClipTheBlankPanelDoesNot) {
    pf::Sprite parent;
    // The parent owns the clip from here and the fixture's pointer is empty, so the code below
    // must use clip and not panels. TearDown copes, since resetting an empty pointer does nothing.
    VerifyPanels& clip = parent.addChild(std::move(panels));
    struct Case {
        const char* name;
        std::function<void()> open;
        bool raises;
    } cases[] = {
        {"blank", [&] { clip.openBlankPanel(); }, false},
        {"logo", [&] { clip.openLogoPanel(nullptr); }, false},
        {"window", [&] { clip.openWindowOfOneButton("t", "x", "OK", nullptr); }, true},
        {"mask", [&] { clip.openMaskPanel(); }, true},
        {"tip", [&] { clip.openTipPanel(nullptr, std::string("x")); }, true},
        {"time", [&] { clip.openTimePanel("t", "c"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The logo panel closes on a timer, so a timer left by one case is stopped before the
        // next.
        clip.stopTimer();
        // Puts the clip at the bottom and a new sprite above it. Without the sprite the clip would
        // be the only child in the first case, and so on top without having been raised.
        parent.setChildIndex(clip, 0);
        parent.addChild(std::make_unique<pf::Sprite>());
        c.open();
        // The highest index is drawn last, on top. The comparison works both ways: the blank and
        // logo panels must leave the clip where it was.
        EXPECT_EQ(parent.getChildIndex(clip) == parent.numChildren() - 1, c.raises);
    }
}

TEST_F(PanelWindowsTest, TheBlankPanelShowsTheButtonsItsFlagsAskFor) {
    const char* names[] = {"button_antiAddiction", "button_logout", "button_upload"};
    panels->openBlankPanel();
    // With no flag set, all three buttons stay hidden.
    for (const char* name : names) EXPECT_FALSE(button(VerifyPanels::Lable_blank_panel, name)->visible()) << name;

    VerifyPanels::ShowAntiAddictionButton = true;
    panels->onAntiAddiction = note("youth");
    // The flag and the callback are set first, because the buttons are shown or hidden when the
    // panel opens. One flag must bring up its own button only.
    panels->openBlankPanel();
    PanelButton* youth = button(VerifyPanels::Lable_blank_panel, "button_antiAddiction");
    EXPECT_TRUE(youth->visible());
    EXPECT_FALSE(button(VerifyPanels::Lable_blank_panel, "button_logout")->visible());
    click(youth);
    // This button is hidden, so the click must add nothing to the list.
    click(button(VerifyPanels::Lable_blank_panel, "button_logout"));
    EXPECT_EQ(ran, (std::vector<std::string>{"youth"}));
}

TEST_F(PanelWindowsTest, TheTimePanelsBackgroundReturnsToTheBlankPanelAndCancelsTheTimer) {
    // The timer is started before the time panel opens, so what cancels it has to be the click on
    // the background or the opening itself.
    panels->startTimer(3, note("timer"));
    panels->openTimePanel("剩余时间", "10分钟");
    EXPECT_TRUE(text(VerifyPanels::Lable_time_panel, "time_text_title")->boldAt(0));
    click(panels->panelChild(VerifyPanels::Lable_time_panel, "panel_bg"));
    EXPECT_EQ(panels->currentPanel(), VerifyPanels::Lable_blank_panel);
    // Runs the clock well on, so that a timer still alive would show itself in the list.
    advance(5000);
    EXPECT_TRUE(ran.empty());
}

TEST_F(PanelWindowsTest, RemainingTimeIsWrittenOnlyOnTheTimePanel) {
    // The time panel is not showing yet, so this value is dropped and not kept for later; the
    // field is still empty afterwards.
    panels->updateRemanentTime("5");
    EXPECT_EQ(text(VerifyPanels::Lable_time_panel, "time_text_content")->text(), "");
    panels->openRemanentTimePanel();
    panels->updateRemanentTime("5");
    // An empty value is ignored as well: the 5 written just before has to stay.
    panels->updateRemanentTime("");
    EXPECT_EQ(text(VerifyPanels::Lable_time_panel, "time_text_content")->text(), "5");
}

TEST_F(PanelWindowsTest, NoticeAndLogoCloseOnTheirTimers) {
    // The notice's callback opens the logo, which starts a timer while the notice's own is
    // finishing. Ending the first must therefore not cancel the second.
    panels->openHealthAnnouncement([&] {
        ran.push_back("notice");
        panels->openLogoPanel(note("logo"));
    });
    EXPECT_EQ(panels->currentPanel(), VerifyPanels::Lable_health_game_announcement);
    // The notice lasts up to 4,000 ms and the logo up to 2,000 more; each callback must run once
    // and in that order.
    advance(4000);
    EXPECT_EQ(panels->currentPanel(), VerifyPanels::Lable_logo_panel);
    advance(2000);
    EXPECT_EQ(ran, (std::vector<std::string>{"notice", "logo"}));
}

TEST_F(PanelWindowsTest, LoginPanelTrimsItsEntriesAndHidesThePassword) {
    std::vector<std::string> got;
    panels->openLoginPanel(note("register"), note("confirm"));
    pf::TextField* account = text(VerifyPanels::Lable_login_panel, "login_input_account");
    pf::TextField* password = text(VerifyPanels::Lable_login_panel, "login_input_password");
    EXPECT_TRUE(password->displayAsPassword());
    EXPECT_FALSE(account->displayAsPassword());
    account->setText("  player1 ");
    password->setText(" secret ");
    // The receiver gets both entries without the spaces around them, but the fields keep what was
    // typed.
    panels->executeLoginConfirm([&](const std::string& a, const std::string& p) { got = {a, p}; });
    EXPECT_EQ(got, (std::vector<std::string>{"player1", "secret"}));
    click(button(VerifyPanels::Lable_login_panel, "login_button_confirm"));
    // While a login request is under way the confirm button must do nothing, so that the request
    // is not sent twice: the two clicks leave one entry.
    panels->openLoginRequestPanel();
    click(button(VerifyPanels::Lable_login_panel, "login_button_confirm"));
    EXPECT_EQ(ran, (std::vector<std::string>{"confirm"}));
    // The stored account is the typed text with its spaces, unlike the trimmed one handed to the
    // callback.
    EXPECT_EQ(PlayerPrefs::getString("userAccount"), "  player1 ");
    // The next login panel shows the remembered account and an empty password.
    panels->openLoginPanel(nullptr, nullptr);
    EXPECT_EQ(account->text(), "  player1 ");
    EXPECT_EQ(password->text(), "");
    // The age-tip button toggles its window.
    auto* window = panels->panelChild(VerifyPanels::Lable_login_panel, "age_tip_window");
    EXPECT_FALSE(window->visible());
    click(button(VerifyPanels::Lable_login_panel, "button_age_tip"));
    EXPECT_TRUE(window->visible());
    click(button(VerifyPanels::Lable_login_panel, "button_close_age_tip"));
    EXPECT_FALSE(window->visible());
}

TEST_F(PanelWindowsTest, QuitRunsTheHookAndSurvivesAFailingOne) {
    panels->quitGame(); // no hook: nothing
    panels->onQuit = note("quit");
    // This click comes too early and must be lost, which is why the check below finds one entry
    // and not two.
    click(button(VerifyPanels::Lable_login_panel, "button_quit")); // not wired before the login panel opens
    panels->openLoginPanel(nullptr, nullptr);
    click(button(VerifyPanels::Lable_login_panel, "button_quit"));
    EXPECT_EQ(ran, (std::vector<std::string>{"quit"}));
    // An exception from the hook must be caught inside quitGame, and the login panel must stay
    // open so that the player is not left without one.
    panels->onQuit = [] { throw std::runtime_error("no exit"); };
    EXPECT_NO_THROW(panels->quitGame());
    EXPECT_EQ(panels->currentPanel(), VerifyPanels::Lable_login_panel);
}

TEST_F(PanelWindowsTest, TheOnScreenLogKeepsTheLatest21Entries) {
    // DevelopMode is off at this point, so the entry is thrown away and not held back until the
    // mode is switched on.
    VerifyPanels::appDebug("off");
    EXPECT_EQ(panels->debugLogText(), "");
    VerifyPanels::DevelopMode = true;
    for (int i = 1; i <= 25; ++i) VerifyPanels::appDebug("e" + std::to_string(i));
    const std::string log = panels->debugLogText();
    std::vector<std::string> lines;
    // Splits the log at its carriage returns. The last piece has no separator after it, so next is
    // set to the log's size; at then becomes size + 1 and the loop ends. The <= lets an empty last
    // piece count as a line too.
    for (size_t at = 0, next; at <= log.size(); at = next + 1) {
        next = log.find('\r', at);
        if (next == std::string::npos) next = log.size();
        lines.push_back(log.substr(at, next - at));
    }
    ASSERT_EQ(lines.size(), 21u);
    // Of 25 entries the last 21 remain, and 25 - 21 + 1 = 5 is the oldest of them.
    EXPECT_EQ(lines.front(), ">>e5");
    EXPECT_EQ(lines.back(), ">>e25");
    // Raising keeps the log above the panels.
    panels->openMaskPanel();
    // The log is itself a child of the clip and must come back to the top when another panel
    // opens.
    EXPECT_EQ(panels->getChildAt(panels->numChildren() - 1)->name(), "debug_log");
}

TEST_F(PanelWindowsTest, TwentyEntriesKeepTheLogsHeading) {
    VerifyPanels::DevelopMode = true;
    for (int i = 1; i <= 20; ++i) VerifyPanels::appDebug("e" + std::to_string(i));
    // The heading takes one of the 21 places: with 20 entries the log is just full and the heading
    // stays, while one more would push it out, as with the 25 entries above. A search limited to
    // position 0 that finds 0 means the log starts with this text.
    EXPECT_EQ(panels->debugLogText().rfind("Log:\r>>e1\r", 0), 0u);
}

} // namespace
