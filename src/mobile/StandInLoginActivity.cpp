/*
 * Shows a login window with two fixed accounts and hands the choice back as one line of text.
 * start() checks the caller's extra-info, then puts a single overlay on the display list beside
 * the platform panels, or keeps it detached when there is no such list. A button leads to logIn()
 * or cancel(), and both go through answer(), which closes the overlay before calling the reply.
 * File-level slots hold the overlay now showing, the detached one and the one closed last.
 */
#include "mobile/StandInLoginActivity.h"

#include "menus/MenuWidgets.h"
#include "mobile/DateUtils.h"
#include "mobile/PanelArt.h"
#include "mobile/PlatformSettings.h"
#include "mobile/StringUtils.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifyQimbo.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/TextField.h"
#include "platform/system/SecureRandom.h"

namespace {

// A plain pointer without ownership; the display list or detached() owns the overlay. close() and
// the destructor clear it so that it does not outlive its target.
StandInLoginActivity*& current() {
    static StandInLoginActivity* shown = nullptr;
    return shown;
}

// An overlay shown where no display list holds it (tests), and the one closed last: a button's click
// may be what closes it, so it is freed at the next opening rather than from its own handler.
std::unique_ptr<pf::DisplayObject>& detached() {
    static std::unique_ptr<pf::DisplayObject> overlay;
    return overlay;
}
std::unique_ptr<pf::DisplayObject>& retired() {
    static std::unique_ptr<pf::DisplayObject> overlay;
    return overlay;
}

// Ownership moves from wherever the overlay was held into retired(), which at the same time frees
// the one retired before it. The overlay itself stays alive, hidden, so a handler of its own may
// still be running.
void close(StandInLoginActivity& overlay) {
    if (current() == &overlay) current() = nullptr;
    overlay.setVisible(false);
    if (detached().get() == &overlay)
        retired() = std::move(detached());
    else if (overlay.parent())
        retired() = overlay.releaseFromParent();
}

pf::TextField& addText(pf::Sprite& parent, float x, float y, float w, float h, float size, uint32_t colour,
                       const std::string& text) {
    auto field = std::make_unique<pf::TextField>(w, h, text, pf::BitmapFont::SystemFontName, size, colour);
    field->setHAlign(pf::HAlign::Center);
    field->setPosition(x, y);
    // Labels are added after the buttons and lie on top of them, so they must not take the touch
    // meant for the button below.
    field->setTouchable(false);
    return parent.addChild(std::move(field));
}

constexpr float WINDOW_W = 460, WINDOW_H = 330;

} // namespace

StandInLoginActivity::StandInLoginActivity(pf::DesktopNative::ActivityStart start) : start_(std::move(start)) {
    setName("standInLoginActivity");
    stop();
    build();
}

StandInLoginActivity::~StandInLoginActivity() {
    // Covers an overlay destroyed without close(), for instance together with its parent. The
    // comparison keeps an older overlay's end from clearing the pointer to a newer one.
    if (current() == this) current() = nullptr;
}

void StandInLoginActivity::build() {
    menuart::ensureFonts();
    // The app covers the game while it is in front.
    addChild(panelart::picture(panelart::Look::Dim, 1480, 800)).setPosition(-200, -100);
    auto window = std::make_unique<pf::Sprite>();
    // Centres the window in a 1080 by 600 area: its corner lands at 310, 135. The dimming picture
    // reaches 200 beyond that area at the sides and 100 above and below.
    window->setPosition((1080 - WINDOW_W) / 2, (600 - WINDOW_H) / 2);
    window->addChild(panelart::picture(panelart::Look::Window, WINDOW_W, WINDOW_H));
    addText(*window, 20, 18, WINDOW_W - 40, 36, 24, 0xFFD870, "Qimbo 账号登录");
    addText(*window, 20, 62, WINDOW_W - 40, 48, 15, 0xFFFFFF, "桌面替身平台：选择一个测试账号登录游戏");
    const std::pair<const char*, std::string> buttons[] = {
        {"button_adult", "成年测试账号（" + adultAccount.nick + "）"},
        {"button_minor", "未成年测试账号（" + minorAccount.nick + "）"},
        {"button_cancel", "取消"},
    };
    // Each button is 48 high and the step is 62, so they start at 120, 182 and 244 and the last
    // ends at 292, inside the window's 330.
    float y = 120;
    for (const auto& [buttonName, label] : buttons) {
        auto button = std::make_unique<PanelButton>(320, 48);
        button->setName(buttonName);
        button->setPosition((WINDOW_W - 320) / 2, y);
        // The handler runs long after this loop, so it keeps its own copy of the name. Its
        // captured this holds as long as the button does, since the button belongs to the overlay.
        const std::string name = buttonName;
        button->onClick = [this, name] {
            if (name == "button_adult")
                logIn(adultAccount);
            else if (name == "button_minor")
                logIn(minorAccount);
            else
                cancel();
        };
        window->addChild(std::move(button));
        addText(*window, (WINDOW_W - 320) / 2 + 6, y + 12, 308, 28, 17, 0xFFFFFF, label).setAutoScale(true);
        y += 62;
    }
    addChild(std::move(window));
}

void StandInLoginActivity::start(pf::DesktopNative::ActivityStart start) {
    // The overlay closed last is freed here; one still showing is then closed and waits in
    // retired() for the next opening.
    retired().reset();
    if (StandInLoginActivity* old = current()) close(*old);
    // The app knows the game by its id and its sign-info.
    const auto extra = StringUtils::readExtraInfo(start.extraInfo);
    // A missing key reads as empty text, which the check below then refuses.
    const auto find = [&extra](const char* key) {
        auto it = extra.find(key);
        return it == extra.end() ? std::string() : it->second;
    };
    const std::string signInfo = PlatformSettings::secret(PlatformSettings::Secret::SignInfo);
    // An empty signInfo is refused by itself, because it would otherwise equal the empty text of
    // an absent sign_info. A refusal is answered at once and builds no overlay.
    if (find("app_id") != std::to_string(VerifyQimbo::App_gid) || signInfo.empty() || find("sign_info") != signInfo) {
        if (start.reply)
            start.reply(resultText(start.requestCode, RESULT_FAILED, {{"user_info_sdk_failmsg", "应用签名校验失败"}}));
        return;
    }
    // The constructor is private, so std::make_unique cannot reach it. The pointer is recorded
    // next, before ownership moves on to the host or to detached().
    std::unique_ptr<StandInLoginActivity> overlay(new StandInLoginActivity(std::move(start)));
    current() = overlay.get();
    // The overlay becomes a sibling of the panels, not their child.
    pf::Sprite* host = VerifyPanels::Instance ? VerifyPanels::Instance->parent() : nullptr;
    if (host)
        host->addChild(std::move(overlay));
    else
        detached() = std::move(overlay);
}

StandInLoginActivity* StandInLoginActivity::showing() { return current(); }

void StandInLoginActivity::logIn(const Account& account) {
    answer(RESULT_OK, {{"time_stamp", std::to_string(DateUtils::getBJTimestamp())},
                       {"user_info_sdk_id", account.id},
                       {"user_info_sdk_lock_token", pf::SecureRandom::text(32, "0123456789abcdef")},
                       {"user_info_sdk_type", account.type},
                       {"user_info_sdk_nick", account.nick}});
}

void StandInLoginActivity::cancel() { answer(RESULT_CANCELED, {{"user_info_sdk_failmsg", "用户取消登录"}}); }

void StandInLoginActivity::answer(const std::string& resultCode,
                                  const std::vector<std::pair<std::string, std::string>>& pairs) {
    // The reply and its code are taken out first, so that showing() is already none when the reply
    // runs and the call needs nothing from the closed overlay.
    auto reply = std::move(start_.reply);
    const int requestCode = start_.requestCode;
    close(*this);
    if (reply) reply(resultText(requestCode, resultCode, pairs));
}

std::string StandInLoginActivity::resultText(int requestCode, const std::string& resultCode,
                                             const std::vector<std::pair<std::string, std::string>>& pairs) {
    // Pairs keep the caller's order. A cancelled request 2002 gives
    // "requestCode=2002;resultCode=0;user_info_sdk_failmsg=用户取消登录".
    std::string text = "requestCode=" + std::to_string(requestCode) + ";resultCode=" + resultCode;
    for (const auto& [key, value] : pairs) text += ";" + key + "=" + value;
    return text;
}

void StandInLoginActivity::reset() {
    // close() moves the overlay into retired(), so that slot has to be emptied afterwards.
    if (StandInLoginActivity* shown = current()) close(*shown);
    retired().reset();
    detached().reset();
}
