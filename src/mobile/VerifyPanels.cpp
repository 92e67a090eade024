/*
 * Runs the verification panels: a panel's open method jumps to its labelled frame, fills the texts
 * in that frame's container and keeps the caller's callbacks for the buttons to run. The panels
 * share one process mask, one popup, one countdown and one HTTP call; a new request cancels the
 * one in flight, while a new countdown is refused until the running one ends. Children are found
 * by name, so the names must match those given in build. Static switches, hooks and the request
 * counter outlive an object, and reset puts them back.
 */
#include "mobile/VerifyPanels.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <cmath>

#include "mobile/PanelArt.h"
#include "mobile/PlatformSettings.h"
#include "mobile/StringUtils.h"
#include "mobile/TextStrings.h"
#include "mobile/VerifyAntiAddictionManager.h"
#include "mobile/VerifyLoginManager.h"
#include "mobile/VerifySaveFileManager.h"
#include "platform/display/BitmapFont.h"
#include "mobile/PlayerPrefs.h"
#include "platform/display/TextField.h"
#include "platform/system/Clock.h"
#include "platform/system/DebugConsole.h"
#include "platform/system/SecureRandom.h"
#include "progression/Links.h"

namespace {
// Prints the counter as whole digits. std::to_string on a floating value adds six decimals, so 5
// would come out as 5.000000.
std::string counterText() { return std::to_string(static_cast<long long>(VerifyPanels::HttpCounter)); }
} // namespace

VerifyPanels::VerifyPanels() {
    build();
    // Needs the window panel's bar, so it can only follow build.
    wireScrollBar();
    // The panels' font is the game's CJK font; the bold style draws with its bold face.
    boldTextFormat = pf::TextFormat{};
    boldTextFormat.font = pf::BitmapFont::SystemFontName;
    boldTextFormat.bold = true;
    regularTextFormat = pf::TextFormat{};
    regularTextFormat.font = pf::BitmapFont::SystemFontName;
    pf::DebugConsole::write("SET FONT STYLE!!");
    // Set before the managers are made, because appDebug drops every line while Instance is null.
    Instance = this;
    // Starting from the clock in milliseconds, and not from zero, keeps a new run from repeating
    // the numbers an earlier run put in its addresses.
    HttpCounter = std::floor(pf::Clock::epochSeconds() * 1000.0);
    IP = PlatformSettings::hostName(PlatformSettings::Host::OwnServer);
    cloudFileManager_ = std::make_unique<VerifySaveFileManager>();
    loginManager_ = std::make_unique<VerifyLoginManager>(*this);
    versionManager_ = std::make_unique<VerifyAntiAddictionManager>(*this);
    // Hides the popup, which build leaves visible, and switches its two buttons off.
    closePopupPanel();
    openBlankPanel();
    // Last account stored by openLoginRequestPanel; openLoginPanel puts it in the account field.
    account_ = PlayerPrefs::getString("userAccount");
}

VerifyPanels::~VerifyPanels() {
    // The reply handler holds a pointer to this object, so a call still in flight has to be
    // cancelled before the object goes.
    closeCurrentLoader();
    // A newer object may have taken over Instance, and then it must keep it.
    if (Instance == this) Instance = nullptr;
}

// ---- panels ----

pf::DisplayObject* VerifyPanels::panelChild(const std::string& label, std::string_view name) const {
    // Uses find and not square brackets, so an unknown label gives null and adds nothing to the
    // map.
    auto it = panels_.find(label);
    if (it == panels_.end()) return nullptr;
    // Direct children win over nested ones of the same name. Asking the health notice for "button"
    // finds none here, so the loop below finds it inside the real-name window.
    if (auto* c = it->second->getChildByName(std::string(name))) return c;
    // One level down: the age-tip and real-name windows hold their own texts and buttons.
    for (int i = 0; i < it->second->numChildren(); ++i)
        if (auto* holder = dynamic_cast<pf::Sprite*>(it->second->getChildAt(i)))
            if (auto* c = holder->getChildByName(std::string(name))) return c;
    return nullptr;
}

// The open methods use the result without a null check, so renaming a child in build means
// renaming it here as well.
pf::TextField* VerifyPanels::text(const std::string& label, std::string_view name) const {
    return panelChildAs<pf::TextField>(label, name);
}

PanelButton* VerifyPanels::button(const std::string& label, std::string_view name) const {
    return panelChildAs<PanelButton>(label, name);
}

void VerifyPanels::setBoldFont(pf::TextField& field) {
    field.setTextFormat(boldTextFormat);
    // Hooks and callbacks in this class are copied before they run. The copy keeps the function
    // alive even if the code it runs replaces or clears the stored one.
    if (auto hook = onSetBoldFont) hook(field);
}

void VerifyPanels::setRegularFont(pf::TextField& field) {
    field.setTextFormat(regularTextFormat);
    if (auto hook = onSetRegularFont) hook(field);
}

void VerifyPanels::moveToTop() {
    // The highest index is drawn last, so this lifts the whole clip above its siblings. The line
    // below does the same for the debug log inside the clip.
    if (auto* p = parent()) p->setChildIndex(*this, p->numChildren() - 1);
    if (logField_) setChildIndex(*logField_, numChildren() - 1);
}

void VerifyPanels::gotoPanel(const std::string& label) { gotoAndStop(label); }

void VerifyPanels::openBlankPanel() {
    gotoPanel(Lable_blank_panel);
    showProcess(false);
    // A row pairs a button name with its switch and the hook it runs; a null hook stands for
    // logout. The switches are read at this moment, so changing one has no effect until the blank
    // panel is opened again.
    const std::array<std::tuple<const char*, bool, Callback VerifyPanels::*>, 3> rows{
        {{"button_antiAddiction", ShowAntiAddictionButton, &VerifyPanels::onAntiAddiction},
         {"button_logout", ShowLogoutButton, nullptr},
         {"button_upload", ShowBackupButton, &VerifyPanels::onBackup}}};
    for (const auto& [name, shown, hook] : rows) {
        PanelButton* b = button(Lable_blank_panel, name);
        if (!b) continue;
        b->setActive(shown);
        if (!shown) {
            b->onClick = nullptr;
        } else if (hook) {
            // Captures which member to use and not its present value, so a hook assigned after the
            // panel opened is still found at the click.
            b->onClick = [this, hook = hook] {
                if (auto run = this->*hook) run();
            };
        } else {
            b->onClick = [this] { logoutRequest(); };
        }
    }
}

void VerifyPanels::openMaskPanel() {
    gotoPanel(Lable_mask_panel);
    moveToTop();
}

void VerifyPanels::openLoadingFilePanel() {
    gotoPanel(Lable_loading_file_panel);
    moveToTop();
}

void VerifyPanels::openLogoPanel(Callback callback, int seconds) {
    gotoPanel(Lable_logo_panel);
    // If a countdown is already running, startTimer keeps that one and drops this callback, though
    // the logo panel is shown all the same.
    startTimer(seconds, std::move(callback));
}

void VerifyPanels::openHealthAnnouncement(Callback callback, int seconds) {
    gotoPanel(Lable_health_game_announcement);
    // Clears a process mask left from an earlier step, which would otherwise lie over the notice
    // and take its taps.
    showProcess(false);
    startTimer(seconds, std::move(callback));
}

void VerifyPanels::setButton(const std::string& label, int index, const std::string& caption) {
    // Index runs from 0 to 2, and any label but the window panel's counts as the input panel.
    // Window panel with index 1 gives window_button1 and window_label1.
    const std::string prefix = label == Lable_window_panel ? "window_" : "input_";
    PanelButton* b = button(label, prefix + "button" + std::to_string(index));
    pf::TextField* l = text(label, prefix + "label" + std::to_string(index));
    // An empty caption means the button is not wanted: both the button and its separate label are
    // switched off.
    const bool shown = !caption.empty();
    b->setActive(shown);
    l->setVisible(shown);
    l->setText(caption);
    l->setTouchable(false);
    if (shown) setRegularFont(*l);
}

void VerifyPanels::openWindowPanel(const std::string& title, const std::string& textHtml, const std::string& label0,
                                   const std::string& label1, const std::string& label2, Callback callback0,
                                   Callback callback1, Callback callback2, Callback backgroundCallback,
                                   TextCallback linkCallback) {
    gotoPanel(Lable_window_panel);
    showProcess(false);
    moveToTop();
    pf::TextField* t = text(Lable_window_panel, "window_title");
    t->setText(title);
    if (!title.empty()) setBoldFont(*t);
    t->setTouchable(false);

    pf::TextField* area = text(Lable_window_panel, "window_textArea");
    // Line breaks in the text break lines, as the editor's HTML fields keep them.
    std::string html;
    // For example, "a\nb" becomes "a<br>b"; other characters, tags included, pass through
    // unchanged.
    for (char c : textHtml) html += c == '\n' ? std::string("<br>") : std::string(1, c);
    area->setHtmlText(html);
    setRegularFont(*area);
    // Each window's text starts at its top.
    scrollWindowTo(SCROLL_BAR_TOP);
    // Kept in a member and read at the tap, so the handler uses the callback of the window opened
    // last.
    windowLinkCallback_ = std::move(linkCallback);
    area->setLinkHandler([this](const std::string& link) {
        appDebug("[点击超链接]" + link);
        if (auto run = windowLinkCallback_) run(link);
    });

    const std::array<const std::string*, 3> captions{&label0, &label1, &label2};
    Callback callbacks[3] = {std::move(callback0), std::move(callback1), std::move(callback2)};
    for (int i = 0; i < 3; ++i) {
        setButton(Lable_window_panel, i, *captions[size_t(i)]);
        // A button without a caption loses its callback even if the caller passed one.
        windowCallbacks_[i] = captions[size_t(i)]->empty() ? nullptr : std::move(callbacks[i]);
        // Callbacks often open the next window, which overwrites windowCallbacks_ while this one
        // is still running; the local copy keeps it intact.
        button(Lable_window_panel, "window_button" + std::to_string(i))->onClick = [this, i] {
            if (auto run = windowCallbacks_[i]) run();
        };
    }
    windowBackgroundCallback_ = std::move(backgroundCallback);
    if (auto* bg = panelChildAs<pf::Clip>(Lable_window_panel, "window_background")) {
        // The old handler goes before the new one is added. Otherwise they would pile up, and one
        // tap would run the background callback once for every time the window had been opened.
        bg->off(pf::ClipEvent::PointerClick);
        bg->on(pf::ClipEvent::PointerClick, [this](pf::ClipEventInfo&) {
            if (auto run = windowBackgroundCallback_) run();
        });
    }
}

// Runs once, from the constructor, since the bar's handlers serve every later window. A press
// starts a per-frame follower and a release anywhere ends it.
void VerifyPanels::wireScrollBar() {
    auto* bar = panelChildAs<pf::Clip>(Lable_window_panel, "slider_bar");
    if (!bar) return;
    bar->on(pf::ClipEvent::PointerPress, [this](pf::ClipEventInfo& e) {
        // Remembers how far below the bar's top it was gripped so the bar does not jump. Bar at
        // 100 and pointer at 115 give 15; moving the pointer to 130 then puts the bar at 115.
        scrollGrip_ = pointerY() - e.clip->y();
        // Zero means no drag is going on. The check keeps a second press from adding another
        // follower whose id would be lost.
        if (!scrollFollow_) scrollFollow_ = addEnterFrame([this] { scrollWindowTo(pointerY() - scrollGrip_); });
    });
    on(pf::ClipEvent::PointerReleaseAnywhere, [this](pf::ClipEventInfo&) {
        // This event comes for releases all over, most of them unrelated to the bar.
        if (!scrollFollow_) return;
        // Catches movement since the last frame, so the bar ends where the pointer let go.
        scrollWindowTo(pointerY() - scrollGrip_);
        removeEnterFrame(scrollFollow_);
        scrollFollow_ = 0;
    });
}

void VerifyPanels::scrollWindowTo(float barY) {
    auto* bar = panelChild(Lable_window_panel, "slider_bar");
    pf::TextField* area = text(Lable_window_panel, "window_textArea");
    if (!bar || !area) return;
    // The pointer may wander beyond the track during a drag; clamping keeps the bar on it and the
    // fraction below between 0 and 1.
    const float y = std::clamp(barY, SCROLL_BAR_TOP, SCROLL_BAR_BOTTOM);
    bar->setY(y);
    const float along = (y - SCROLL_BAR_TOP) / (SCROLL_BAR_BOTTOM - SCROLL_BAR_TOP);
    // Lines count from 1, hence the lower bound. With a maxScrollV of 10, the top gives 0 and is
    // raised to 1, halfway gives 5 and the bottom gives 10.
    area->setScrollV(std::max(1, int(std::floor(float(area->maxScrollV()) * along))));
}

void VerifyPanels::openWindowOfOneButton(const std::string& title, const std::string& textHtml, const std::string& label,
                                         Callback callback, Callback backgroundCallback, TextCallback linkCallback) {
    // The single button takes the middle slot, index 1, at x 190; the outer two get empty captions
    // and are switched off.
    openWindowPanel(title, textHtml, "", label, "", nullptr, std::move(callback), nullptr, std::move(backgroundCallback),
                    std::move(linkCallback));
}

void VerifyPanels::openWindowOfTwoButton(const std::string& title, const std::string& textHtml,
                                         const std::string& label0, const std::string& label2, Callback callback0,
                                         Callback callback2, Callback backgroundCallback, TextCallback linkCallback) {
    // Two buttons use the outer slots 0 and 2 and leave the middle empty, which is why the second
    // caption and callback are numbered 2.
    openWindowPanel(title, textHtml, label0, "", label2, std::move(callback0), nullptr, std::move(callback2),
                    std::move(backgroundCallback), std::move(linkCallback));
}

void VerifyPanels::openInputPanel(const std::string& title, const std::string& message, const std::string& label0,
                                  const std::string& label1, const std::string& label2, TextCallback callback0,
                                  TextCallback callback1, TextCallback callback2, const std::string& defaultText) {
    gotoPanel(Lable_input_panel);
    showProcess(false);
    moveToTop();
    pf::TextField* t = text(Lable_input_panel, "input_title");
    t->setText(title);
    if (!title.empty()) setBoldFont(*t);
    t->setTouchable(false);
    pf::TextField* m = text(Lable_input_panel, "input_message");
    m->setText(message);
    if (!message.empty()) setRegularFont(*m);
    m->setTouchable(false);
    // The restriction and the length limit stay; only the text is new.
    pf::TextField* typed = text(Lable_input_panel, "input_text");
    typed->setText(defaultText);

    const std::array<const std::string*, 3> captions{&label0, &label1, &label2};
    TextCallback callbacks[3] = {std::move(callback0), std::move(callback1), std::move(callback2)};
    for (int i = 0; i < 3; ++i) {
        setButton(Lable_input_panel, i, *captions[size_t(i)]);
        inputCallbacks_[i] = captions[size_t(i)]->empty() ? nullptr : std::move(callbacks[i]);
        // Reads the field at the click, so the callback gets what the player has typed by then and
        // not the default text.
        button(Lable_input_panel, "input_button" + std::to_string(i))->onClick = [this, i, typed] {
            if (auto run = inputCallbacks_[i]) run(typed->text());
        };
    }
}

void VerifyPanels::setInputRestrict(std::optional<std::string> characters) {
    // The setting lives on the field itself, so it also holds for later input panels until it is
    // changed.
    text(Lable_input_panel, "input_text")->setRestrict(std::move(characters));
}

void VerifyPanels::setInputMaxChars(int count) { text(Lable_input_panel, "input_text")->setMaxChars(count); }

void VerifyPanels::openTipPanel(Callback callback, std::optional<std::string> tip, const std::string& title,
                                const std::string& buttonLabel) {
    gotoPanel(Lable_tip_panel);
    showProcess(false);
    moveToTop();
    pf::TextField* t = text(Lable_tip_panel, "title_text");
    t->setText(title);
    setRegularFont(*t);
    pf::TextField* body = text(Lable_tip_panel, "tip_text");
    // Only a missing tip falls back to the general error text; a tip that is present but empty is
    // shown empty.
    body->setText(tip ? *tip : TextStrings::UNKNOWN_ERROR);
    setRegularFont(*body);
    pf::TextField* l = text(Lable_tip_panel, "button_text");
    l->setText(buttonLabel);
    setRegularFont(*l);
    l->setTouchable(false);
    tipCallback_ = std::move(callback);
    // Pressing confirm runs the callback and nothing else, so the panel stays up until the
    // callback opens another one.
    button(Lable_tip_panel, "tip_button_confirm")->onClick = [this] {
        if (auto run = tipCallback_) run();
    };
}

void VerifyPanels::openHealthyAlertPanel(Callback callback, const std::string& alert, const std::string& buttonLabel) {
    gotoPanel(Lable_healthy_alert_panel);
    showProcess(false);
    moveToTop();
    pf::TextField* body = text(Lable_healthy_alert_panel, "healthy_text");
    body->setText(alert);
    setRegularFont(*body);
    pf::TextField* l = text(Lable_healthy_alert_panel, "button_text");
    l->setText(buttonLabel);
    setRegularFont(*l);
    l->setTouchable(false);
    // As with the tip panel, leaving this one is up to the callback.
    healthyCallback_ = std::move(callback);
    button(Lable_healthy_alert_panel, "healthy_button_confirm")->onClick = [this] {
        if (auto run = healthyCallback_) run();
    };
}

void VerifyPanels::openTimePanel(const std::string& title, const std::string& content) {
    gotoPanel(Lable_time_panel);
    moveToTop();
    pf::TextField* t = text(Lable_time_panel, "time_text_title");
    t->setText(title);
    setBoldFont(*t);
    t->setTouchable(false);
    pf::TextField* c = text(Lable_time_panel, "time_text_content");
    c->setText(content);
    setRegularFont(*c);
    c->setTouchable(false);
    if (auto* bg = panelChildAs<pf::Clip>(Lable_time_panel, "panel_bg")) {
        bg->off(pf::ClipEvent::PointerClick);
        bg->on(pf::ClipEvent::PointerClick, [this](pf::ClipEventInfo&) {
            // A tap leaves the panel and drops the running countdown; stopTimer discards the
            // callback without running it.
            openBlankPanel();
            stopTimer();
        });
    }
}

void VerifyPanels::openRemanentTimePanel() {
    gotoPanel(Lable_time_panel);
    moveToTop();
    // Only the content is emptied. Title and background handler stay as the last openTimePanel
    // call left them, and updateRemanentTime supplies the new text.
    text(Lable_time_panel, "time_text_content")->setText("");
}

void VerifyPanels::updateRemanentTime(const std::string& remaining) {
    // Updates may arrive while another panel is shown, and those are ignored. An empty value
    // leaves the last shown time in place.
    if (currentLabel() != Lable_time_panel || remaining.empty()) return;
    pf::TextField* c = text(Lable_time_panel, "time_text_content");
    c->setText(remaining);
    setRegularFont(*c);
}

// ---- popup ----

namespace {
// The popup is a child of the clip itself and not of a panel, so panelChild would not find it.
pf::Sprite* popupOf(const pf::Clip& clip) { return dynamic_cast<pf::Sprite*>(clip.getChildByName("popup_panel")); }
// Gives null both for a missing child and for one of another type.
template <class T> T* in(pf::Sprite& holder, const char* name) { return dynamic_cast<T*>(holder.getChildByName(name)); }
} // namespace

bool VerifyPanels::popupShows() const {
    pf::Sprite* popup = popupOf(*this);
    return popup && popup->visible();
}

void VerifyPanels::openPopupPanel(const std::string& message, const std::string& linkText,
                                  const std::string& linkAddress, const std::string& linkWindow) {
    // Stops the previous message's countdown first, or it could close the new message early.
    popupTimer_.reset();
    pf::Sprite* popup = popupOf(*this);
    if (!popup) return;
    auto* body = in<pf::TextField>(*popup, "popup_text");
    auto* link = in<pf::TextField>(*popup, "popup_link");
    auto* linkButton = in<PanelButton>(*popup, "popup_button_link");
    auto* close = in<PanelButton>(*popup, "popup_button_close");
    // An empty message is the way to close the popup by this call; the old texts are wiped as
    // well.
    if (message.empty()) {
        body->setText("");
        link->setText("");
        closePopupPanel();
        return;
    }
    popup->setVisible(true);
    // closePopupPanel switched both buttons off, so they have to be turned on again for each
    // message.
    linkButton->setActive(true);
    close->setActive(true);
    body->setText(message);
    body->setTouchable(false);
    // Counted after the text is set, because the wrapping depends on it. One line gets height 29
    // at oneLineY, more than one gets height 48 at twoLineY.
    const bool twoLines = body->numLines() > 1;
    body->setY(float(twoLines ? twoLineY : oneLineY));
    body->setHeight(twoLines ? 48.f : 29.f);
    if (linkText.empty()) {
        link->setText("");
        // The link button stays active without a link, and the empty address makes its click do
        // nothing.
        popupAddress_.clear();
        popupWindow_.clear();
    } else {
        link->setText(linkText);
        pf::TextFormat underlined;
        underlined.underline = true;
        link->setTextFormat(underlined);
        link->setTouchable(false);
        popupAddress_ = linkAddress;
        popupWindow_ = linkWindow;
    }
    linkButton->onClick = [this] {
        if (!popupAddress_.empty()) openUrlWithWindowType(popupAddress_, popupWindow_);
    };
    close->onClick = [this] { closePopupPanel(); };
    // One tick after 5000 milliseconds closes the popup unless a button or a newer message gets
    // there first.
    popupTimer_ = std::make_unique<pf::Timer>(5000, 1);
    popupTimer_->onTick = [this] { closePopupPanel(); };
    popupTimer_->start();
}

void VerifyPanels::closePopupPanel() {
    // The timer may be the one firing now; a timer may be released from its own tick.
    popupTimer_.reset();
    pf::Sprite* popup = popupOf(*this);
    if (!popup) return;
    popup->setVisible(false);
    for (const char* name : {"popup_button_link", "popup_button_close"})
        if (auto* b = in<PanelButton>(*popup, name)) b->setActive(false);
}

// ---- own-server panels ----

void VerifyPanels::resetAgeTipWindow(const std::string& label) {
    // Takes only the login or register panel's label, as those two alone have this window. Hiding
    // it here means a panel always opens with the window closed, however it was left.
    auto* window = panelChildAs<pf::Sprite>(label, "age_tip_window");
    window->setVisible(false);
    pf::TextField* t = text(label, "text_age_tip");
    t->setText(TextStrings::AGE_TIP);
    setRegularFont(*t);
    button(label, "button_close_age_tip")->onClick = [this] { toggleAgeTipWindow(); };
    button(label, "button_age_tip")->onClick = [this] { toggleAgeTipWindow(); };
    button(label, "button_quit")->onClick = [this] { quitGame(); };
}

void VerifyPanels::toggleAgeTipWindow() {
    // Going by the current frame lets one handler serve both account panels; on other frames no
    // window is found and nothing happens.
    if (auto* window = panelChildAs<pf::Sprite>(currentLabel(), "age_tip_window")) window->setVisible(!window->visible());
}

void VerifyPanels::openLoginPanel(Callback registerCallback, Callback confirmCallback) {
    gotoPanel(Lable_login_panel);
    showProcess(false);
    resetAgeTipWindow(Lable_login_panel);
    text(Lable_login_panel, "login_input_account")->setText(account_);
    // The account is filled in from the last attempt or the saved settings, but the password has
    // to be typed again each time.
    text(Lable_login_panel, "login_input_password")->setText("");
    loginRegister_ = std::move(registerCallback);
    loginConfirm_ = std::move(confirmCallback);
    button(Lable_login_panel, "login_button_regist_new")->onClick = [this] {
        if (auto run = loginRegister_) run();
    };
    button(Lable_login_panel, "login_button_confirm")->onClick = [this] {
        if (auto run = loginConfirm_) run();
    };
}

void VerifyPanels::executeLoginConfirm(const LoginCallback& callback) {
    // The members keep the text as typed, which openLoginRequestPanel later saves, while the
    // callback receives the versions returned by getValidString.
    account_ = text(Lable_login_panel, "login_input_account")->text();
    password_ = text(Lable_login_panel, "login_input_password")->text();
    if (callback) callback(StringUtils::getValidString(account_), StringUtils::getValidString(password_));
}

void VerifyPanels::openLoginRequestPanel() {
    // Stores what executeLoginConfirm read, so that call has to come first or the previous account
    // is saved again.
    PlayerPrefs::setString("userAccount", account_);
    PlayerPrefs::save();
    // Removing the handlers prevents a second login or a switch to registration while the request
    // runs. openLoginPanel sets them again.
    button(Lable_login_panel, "login_button_confirm")->onClick = nullptr;
    button(Lable_login_panel, "login_button_regist_new")->onClick = nullptr;
    setProcessText("正在登录...");
    showProcess(true);
}

void VerifyPanels::openRegistPanel(Callback backCallback, Callback confirmCallback) {
    gotoPanel(Lable_regist_panel);
    showProcess(false);
    resetAgeTipWindow(Lable_regist_panel);
    text(Lable_regist_panel, "regist_input_account")->setText("");
    text(Lable_regist_panel, "regist_input_password")->setText("");
    // Name and identity number survive from the last attempt, while account and password start
    // empty.
    text(Lable_regist_panel, "regist_input_name")->setText(name_);
    text(Lable_regist_panel, "regist_input_cid")->setText(cid_);
    registBack_ = std::move(backCallback);
    registConfirm_ = std::move(confirmCallback);
    button(Lable_regist_panel, "regist_button_return_login")->onClick = [this] {
        if (auto run = registBack_) run();
    };
    button(Lable_regist_panel, "regist_button_confirm")->onClick = [this] {
        if (auto run = registConfirm_) run();
    };
}

void VerifyPanels::executeRegistConfirm(const RegistCallback& callback) {
    account_ = text(Lable_regist_panel, "regist_input_account")->text();
    password_ = text(Lable_regist_panel, "regist_input_password")->text();
    name_ = text(Lable_regist_panel, "regist_input_name")->text();
    cid_ = text(Lable_regist_panel, "regist_input_cid")->text();
    using S = StringUtils;
    if (callback)
        callback(S::getValidString(account_), S::getValidString(password_), S::getValidString(name_),
                 S::getValidString(cid_));
}

void VerifyPanels::openRegistRequestPanel() {
    // Both ways out of the panel are cut until openRegistPanel sets the handlers again.
    button(Lable_regist_panel, "regist_button_confirm")->onClick = nullptr;
    button(Lable_regist_panel, "regist_button_return_login")->onClick = nullptr;
    setProcessText("正在注册...");
    showProcess(true);
}

void VerifyPanels::showRealNameRegistrationTip(Callback callback) {
    // The window belongs to the health notice's frame, so it can be seen only while that panel is
    // open.
    auto* window = panelChildAs<pf::Sprite>(Lable_health_game_announcement, "realname_registration_window");
    if (!window) return;
    pf::TextField* t = text(Lable_health_game_announcement, "text_realname_tip");
    t->setText(TextStrings::REAL_NAME_REGISTRATION);
    setRegularFont(*t);
    window->setVisible(true);
    realNameCallback_ = std::move(callback);
    button(Lable_health_game_announcement, "button")->onClick = [this] {
        if (auto run = realNameCallback_) run();
    };
}

void VerifyPanels::startVerify() {
    if (UseOrbitVerify) loginManager_->startVerify();
}

// ---- hooks ----

void VerifyPanels::quitGame() {
    appDebug("[quitGame]playerType=Desktop");
    // A hook that throws must not break the click that called it: the error is logged and goes no
    // further. The second catch covers things thrown that are not standard exceptions.
    try {
        if (auto run = onQuit) run();
    } catch (const std::exception& e) {
        appDebug(std::string("[quitGame]Error=") + e.what());
    } catch (...) {
        appDebug("[quitGame]Error=unknown");
    }
}

void VerifyPanels::startGame() {
    consoleLog("startGame");
    if (auto run = onStartGame) {
        consoleLog("onStartGame");
        run();
    }
}

void VerifyPanels::startUpdate() {
    if (auto run = onStartUpdate) run();
}

void VerifyPanels::stopUpdate() {
    if (auto run = onStopUpdate) run();
}

void VerifyPanels::logoutRequest() {
    // Cancels the running call first, so the logout hook starts with no request in flight.
    closeCurrentLoader();
    if (auto run = onLogoutRequest) run();
}

void VerifyPanels::logoutGameComplete() {
    if (auto run = onLogoutComplete) run();
}

// ---- debug log ----

void VerifyPanels::consoleLog(const std::string& line) {
    if (AllowConsoleLog) pf::DebugConsole::write(line);
}

void VerifyPanels::appDebug(const std::string& line) {
    // Static, so it may be called when no panels exist. The two outputs have separate switches:
    // AllowConsoleLog for the console, DevelopMode for the log drawn on the panels.
    if (!Instance) return;
    consoleLog("[appDebug]" + line);
    if (DevelopMode) Instance->writeLog(line);
}

void VerifyPanels::writeLog(const std::string& line) {
    // The field is made with the first line, so nothing is added to the clip unless something is
    // logged.
    if (!logField_) {
        auto field = std::make_unique<pf::TextField>(500.f, 20.f, "", pf::BitmapFont::SystemFontName, 12, 0x999999);
        field->setAutoSize(pf::TextAutoSize::Vertical);
        field->setHAlign(pf::HAlign::Left);
        field->setVAlign(pf::VAlign::Top);
        field->setTouchable(false);
        field->setName("debug_log");
        logField_ = &addChild(std::move(field));
        logText_ = "Log:";
    }
    // A carriage return marks where an entry starts, so an entry with line breaks of its own still
    // counts as one. The first cut, at entry 21, removes the "Log:" heading; entry 22 removes the
    // first real entry.
    logText_ += "\r>>" + line;
    // From the 21st entry on the oldest line goes, so the log keeps the latest 21.
    if (++logEntries_ > 20) logText_.erase(0, logText_.find('\r') + 1);
    // Works on a copy because logText_ must keep its carriage returns for the next cut.
    std::string shown = logText_;
    std::replace(shown.begin(), shown.end(), '\r', '\n');
    logField_->setText(shown);
}

// ---- process mask ----

pf::DisplayObject* VerifyPanels::processMask() const { return findByName("process"); }

void VerifyPanels::showProcess(bool show) {
    pf::DisplayObject* mask = processMask();
    if (!mask) return;
    // Both go together: a shown mask has to stop taps on the panel below, and a hidden one has to
    // let them through.
    mask->setVisible(show);
    mask->setTouchable(show);
}

void VerifyPanels::setProcessText(const std::string& text) {
    pf::DisplayObject* mask = processMask();
    if (!mask) return;
    auto* holder = dynamic_cast<pf::Sprite*>(mask);
    auto* field = holder ? dynamic_cast<pf::TextField*>(holder->getChildByName("process_text")) : nullptr;
    if (!field) return;
    field->setText(text);
    field->setTouchable(false);
}

// ---- requests ----

pf::net::HttpRequest VerifyPanels::GetURLRequest(const std::string& url, const std::string& method, const FormData* data) {
    pf::net::HttpRequest r;
    r.url = url;
    r.method = method;
    // GET data goes into the address, other methods send it as a form body. With x=1, "/a" becomes
    // "/a?x=1" and "/a?y=2" becomes "/a?y=2&x=1". The method must be written in capitals, as "get"
    // would take the body branch.
    if (data) {
        const std::string form = pf::net::formEncode(*data);
        if (method == "GET") {
            r.url += (url.find('?') == std::string::npos ? "?" : "&") + form;
        } else {
            r.body = form;
            r.contentType = "application/x-www-form-urlencoded";
        }
    }
    return r;
}

void VerifyPanels::bogusURL(pf::net::HttpRequest& request) {
    // Joined with "&", so the address must already contain a "?". The rising number makes each
    // address differ from the one before, so a cached reply does not match it.
    request.url += "&bogus=" + counterText();
    HttpCounter += 1;
}

void VerifyPanels::HttpRequestWithUrl(const std::string& url, RequestHandler onComplete, RequestHandler onIoError,
                                      const std::string& method) {
    pf::net::HttpRequest request;
    // The same rule as in bogusURL: the caller's address needs its "?" already.
    request.url = url + "&bogus=" + counterText();
    HttpCounter += 1;
    request.method = method;
    HttpRequest(request, std::move(onComplete), std::move(onIoError));
}

// One call at a time: starting this one cancels the last. An exception from send goes to onError;
// a failed transfer or a status of 400 and above goes to onIoError.
void VerifyPanels::HttpRequest(const pf::net::HttpRequest& request, RequestHandler onComplete, RequestHandler onIoError,
                               RequestHandler onError) {
    closeCurrentLoader();
    auto& client = pf::net::HttpClient::shared();
    try {
        // The id is known only once send returns; the callback runs from a later poll, never inside send.
        auto id = std::make_shared<pf::net::HttpClient::CallId>(0);
        *id = client.send(request, [this, id, onComplete = std::move(onComplete), onIoError = std::move(onIoError)](pf::net::HttpResult& r) {
            // Cleared only if this call is still the current one, and before the handlers run, so
            // a handler can start its own request without first cancelling a finished call.
            if (inFlight_ == *id) inFlight_ = 0;
            RequestEvent event;
            event.status = r.status;
            // Status 302 still counts as success here, while 404 reaches onIoError with the status
            // in its text. Without a complete answer the text is the client's own error.
            if (r.complete && r.status < 400) {
                event.data = std::move(r.body);
                if (onComplete) onComplete(event);
                return;
            }
            event.text = r.complete ? "the server answered with status " + std::to_string(r.status) : r.error;
            if (onIoError) onIoError(event);
        });
        inFlight_ = *id;
    } catch (const std::exception& e) {
        pf::DebugConsole::write(std::string("[HttpRequest]") + e.what());
        RequestEvent event;
        event.text = e.what();
        if (onError) onError(event);
    }
}

void VerifyPanels::closeCurrentLoader() {
    if (!inFlight_) return;
    const auto id = inFlight_;
    // Zeroed before the cancel, so the call is already forgotten by the time the client drops it.
    inFlight_ = 0;
    pf::net::HttpClient::cancelShared(id);
}

// ---- timer ----

void VerifyPanels::startTimer(int seconds, std::function<void()> callback) {
    // A running countdown wins: the new callback is dropped with a warning and never runs.
    if (timer_ && timer_->running()) {
        pf::DebugConsole::write("[Warning]上一个倒计时还未结束");
        return;
    }
    timerCallback_ = std::move(callback);
    // Converted to double before multiplying, so a large number of seconds cannot overflow an int.
    // Three seconds give 3000 milliseconds.
    timer_ = std::make_unique<pf::Timer>(double(seconds) * 1000.0, 1);
    timer_->onTick = [this] {
        // Takes the callback out and releases the timer before running it, so the callback can
        // start the next countdown. The handler itself belongs to the released timer, which is why
        // only the local copy is used afterwards.
        auto callback = std::move(timerCallback_);
        timerCallback_ = nullptr;
        timer_.reset();
        if (callback) callback();
    };
    timer_->start();
}

void VerifyPanels::stopTimer() {
    // Ends the countdown without running its callback.
    if (!timer_ || !timer_->running()) return;
    timer_.reset();
    timerCallback_ = nullptr;
}

// ---- device id ----

void VerifyPanels::SetDeviceId(const std::string& id) {
    // Kept in memory and written to the saved settings at once, so the id is there on the next
    // run.
    DeviceId = id;
    PlayerPrefs::setString(DeviceId_Key, id);
    PlayerPrefs::save();
}

std::string VerifyPanels::GetDeviceId() {
    // Answers from the saved settings and not from the DeviceId member; an empty string means no
    // id has been stored yet.
    return PlayerPrefs::hasKey(DeviceId_Key) ? PlayerPrefs::getString(DeviceId_Key) : std::string();
}

std::string VerifyPanels::GenerateDeviceId() {
    // A random id, not derived from the machine. It is only returned, so the caller has to pass it
    // to SetDeviceId to keep it.
    const std::string id = pf::SecureRandom::uuid4();
    pf::DebugConsole::write("a device id was generated");
    return id;
}

// ---- browser ----

void VerifyPanels::openURL(const std::string& url) { Links::openLink(url); }

// The window type is ignored, so popup links open the same way as openURL.
void VerifyPanels::openUrlWithWindowType(const std::string& url, const std::string&) { Links::openLink(url); }

// ---- dormant monitors ----

void VerifyPanels::startURLMonitor() {
    pf::net::HttpRequest probe;
    probe.url = PlatformSettings::address(PlatformSettings::Host::ProbeSite) + "/";
    // HEAD asks for the headers alone, which is enough to see whether the site answers.
    probe.method = "HEAD";
    urlMonitor_ = std::make_unique<pf::net::ReachabilityMonitor>(probe, 4000);
    urlMonitor_->onStatus = [](const std::string& code, const std::string&) { pf::DebugConsole::write(code); };
    urlMonitor_->start();
}

// The hub's own activation handlers do the work; these two would do nothing.
void VerifyPanels::appActiveListener() {}

// Touches static state only. A living object carries on, but appDebug stays silent because
// Instance is null. UseOrbitVerify is the one switch set to true, so startVerify works again
// afterwards.
void VerifyPanels::reset() {
    Instance = nullptr;
    ShowAntiAddictionButton = ShowLogoutButton = ShowBackupButton = false;
    DevelopMode = AllowConsoleLog = ShowHeartLog = false;
    onSetBoldFont = onSetRegularFont = nullptr;
    HttpCounter = 0;
    DeviceId.clear();
    IP.clear();
    UseOrbitVerify = true;
}
