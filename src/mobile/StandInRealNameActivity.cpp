/*
 * Shows a confirmation window for one user at a time and turns the click into a result text.
 * start() checks the request, stores its reply and user id in a shared record and lays an overlay
 * beside the platform panels. The buttons, confirm() and cancel() all end in finish(), which hides
 * the overlay, marks a confirmed user adult in the heartbeat's table and then calls the reply. A
 * stored reply is what counts as showing.
 */
#include "mobile/StandInRealNameActivity.h"

#include <functional>
#include <memory>

#include "mobile/PanelArt.h"
#include "mobile/PlatformSettings.h"
#include "mobile/StandInHeartbeat.h"
#include "mobile/StringUtils.h"
#include "mobile/VerifyPanels.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/system/Timer.h"
#include "platform/tween/WeakRef.h"

namespace {

struct Running {
    std::function<void(const std::string&)> reply;
    std::string uid;
    // The display list owns the overlay, so this reference is weak and reads as null once the
    // overlay is destroyed elsewhere.
    pf::WeakRef<pf::Sprite> overlay;
    // Takes the overlay down after the click that answered has finished.
    std::unique_ptr<pf::Timer> removal;
};

Running& running() {
    static Running r;
    return r;
}

// The code 1002 is fixed because start() accepts no other. Confirming gives
// "requestCode=1002;resultCode=100", cancelling "requestCode=1002;resultCode=-1;msg=cancel".
std::string answerText(const std::string& result, const std::string& msg = "") {
    std::string text = "requestCode=1002;resultCode=" + result;
    if (!msg.empty()) text += ";msg=" + msg;
    return text;
}

void finish(bool confirmed) {
    Running& r = running();
    // The stored reply is emptied before it is called, so a request is answered once and showing()
    // is already false inside the reply.
    auto reply = std::move(r.reply);
    r.reply = nullptr;
    if (pf::Sprite* o = r.overlay.get()) {
        // Until the timer removes it, the overlay must neither be seen nor take a second click.
        o->setVisible(false);
        o->setTouchable(false);
        r.removal = std::make_unique<pf::Timer>(1, 1);
        r.removal->onTick = [] {
            Running& r = running();
            if (pf::Sprite* o = r.overlay.get()) o->removeFromParent(true);
            r.overlay.reset();
            r.removal.reset();
        };
        r.removal->start();
    }
    // Done before the reply, so that a heartbeat sent in response to it already finds an adult.
    // Cancelling leaves the user's standing as it was.
    if (confirmed) StandInHeartbeat::markAdult(r.uid);
    if (reply) reply(confirmed ? answerText("100") : answerText("-1", "cancel"));
}

pf::TextField& addText(pf::Sprite& parent, float x, float y, float w, float h, float size, const std::string& text) {
    auto field = std::make_unique<pf::TextField>(w, h, text, pf::BitmapFont::SystemFontName, size, 0xFFFFFF);
    field->setHAlign(pf::HAlign::Center);
    field->setPosition(x, y);
    field->setTouchable(false);
    return parent.addChild(std::move(field));
}

void addButton(pf::Sprite& parent, const std::string& name, float x, float y, const std::string& label,
               std::function<void()> onClick) {
    auto button = std::make_unique<PanelButton>(150, 40);
    button->setName(name);
    button->setPosition(x, y);
    button->onClick = std::move(onClick);
    parent.addChild(std::move(button));
    // The label is a sibling laid over the button, inset by 4 and 8 to fit its 150 by 40, and lets
    // touches through to it.
    addText(parent, x + 4, y + 8, 142, 28, 18, label);
}

} // namespace

void StandInRealNameActivity::start(pf::DesktopNative::ActivityStart start) {
    Running& r = running();
    // A second start while the first is open answers the first as cancelled.
    if (r.reply) finish(false);
    const auto fields = StringUtils::readExtraInfo(start.extraInfo);
    auto field = [&](const char* name) {
        auto it = fields.find(name);
        return it == fields.end() ? std::string() : it->second;
    };
    const std::string sign = PlatformSettings::secret(PlatformSettings::Secret::SignInfo);
    // An empty sign is refused by itself, because an absent sign_info would equal it. The uid is
    // required since finish() marks the user by it.
    if (start.requestCode != 1002 || sign.empty() || field("sign_info") != sign || field("uid").empty()) {
        start.reply(answerText("-1", "sign"));
        return;
    }
    // Without panels on a display list there is nowhere to put the overlay, so the request is
    // answered at once instead of being left open.
    VerifyPanels* panels = VerifyPanels::Instance;
    if (!panels || !panels->parent()) {
        start.reply(answerText("-1", "unavailable"));
        return;
    }
    // Stored only after the checks, so a refused request never counts as showing.
    r.reply = std::move(start.reply);
    r.uid = field("uid");

    auto overlay = std::make_unique<pf::Sprite>();
    overlay->setName("standInRealNameActivity");
    // The panels' scale and position are copied, so that the coordinates below are in the panels'
    // own layout although the overlay is their sibling.
    overlay->setScaleX(panels->scaleX());
    overlay->setScaleY(panels->scaleY());
    overlay->setPosition(panels->x(), panels->y());
    using panelart::Look;
    auto dim = panelart::picture(Look::Dim, 1400, 900);
    dim->setPosition(-200, -100);
    overlay->addChild(std::move(dim));
    auto frame = panelart::picture(Look::Window, 400, 250);
    frame->setPosition(50, 50);
    overlay->addChild(std::move(frame));
    addText(*overlay, 70, 65, 360, 32, 24, "实名认证");
    // Without a nick the window names the account by its id.
    const std::string nick = field("nick").empty() ? r.uid : field("nick");
    // setText shows the nick as written.
    addText(*overlay, 70, 115, 360, 90, 18,
            "账号：" + nick + "\n提交后，本机替身平台将此账号视为已完成实名认证的成年用户。");
    addButton(*overlay, "button_confirm", 80, 230, "提交认证", [] { finish(true); });
    addButton(*overlay, "button_cancel", 270, 230, "取消", [] { finish(false); });
    pf::Sprite& added = panels->parent()->addChild(std::move(overlay));
    r.overlay = &added;
}

bool StandInRealNameActivity::showing() {
    const Running& r = running();
    return r.reply != nullptr;
}

bool StandInRealNameActivity::confirm() {
    // Does what a click on the button does, and reports false without any effect when no request
    // is open.
    if (!showing()) return false;
    finish(true);
    return true;
}

bool StandInRealNameActivity::cancel() {
    if (!showing()) return false;
    finish(false);
    return true;
}

void StandInRealNameActivity::reset() {
    Running& r = running();
    // The reply is dropped without being called. No click is running here, so the overlay is
    // removed directly and the pending timer is discarded. A user already marked adult stays so
    // until StandInHeartbeat::reset().
    r.reply = nullptr;
    if (pf::Sprite* o = r.overlay.get()) o->removeFromParent(true);
    r.overlay.reset();
    r.removal.reset();
    r.uid.clear();
}
