/*
 * Runs a request and reply loop that drives the player's notices, with three timers owned here:
 * one for the request in progress, one for the next periodic request and one for the countdown.
 * Control goes from startAntiAddiction through firstHeart and send to onComplete, then
 * handleHeartResult, whose switch on the reply code sets the timers and panels for the next round.
 * The shared serial_ ties it together: send and the stops raise it, so a callback carrying an
 * older number returns without effect. Failures end in networkError, whose retry button re-enters
 * the loop as either a first or a periodic request. Code that can throw while building a request
 * is wrapped by its callers, so the reason reaches the player as a window.
 */
#include "mobile/VerifyQimboAntiaddiction.h"

#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "mobile/DateUtils.h"
#include "mobile/PlatformSettings.h"
#include "mobile/StringUtils.h"
#include "mobile/VerifyQimbo.h"
#include "mobile/VerifyQimboLogin.h"
#include "mobile/VerifyTool.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/JsonText.h"
#include "platform/system/Timer.h"

namespace {

using json = nlohmann::json;

// Whether a reply's text is a JSON object the handler can read: the same reader, so what it would refuse
// (nesting too deep, a number out of range) is refused here too.
bool readsAsObject(const std::string& data) {
    // Skips the four whitespace characters JSON allows before a value, then turns down text that
    // cannot be an object before the full parse. For example "  {}" goes on to the reader, while
    // "<html>" and "[1]" stop here.
    const auto first = data.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || data[first] != '{') return false;
    const auto reply = pf::JsonText::read(data);
    return reply && reply->is_object();
}

// Last reports at quitting that have not finished yet.
int& lastHeartsInFlight() {
    // Kept outside the instance because a last report can finish after the instance is gone; its
    // callback captures nothing and touches only this count.
    static int n = 0;
    return n;
}

} // namespace

// The gid taken from VerifyQimbo replaces the default in the class. The newest instance becomes
// the shared Instance.
VerifyQimboAntiaddiction::VerifyQimboAntiaddiction(VerifyTool& tool, VerifyPanels& panels, JavaContext* javaContext)
    : gid(VerifyQimbo::App_gid), tool_(tool), panels_(panels), javaContext_(javaContext) {
    Instance = this;
}

VerifyQimboAntiaddiction::~VerifyQimboAntiaddiction() {
    *alive_ = false;
    // Cleared only if it still points here, so destroying an older instance leaves a newer one
    // registered.
    if (Instance == this) Instance = nullptr;
}

void VerifyQimboAntiaddiction::reset() {
    Instance = nullptr;
    lastHeartsInFlight() = 0;
}

bool VerifyQimboAntiaddiction::lastHeartPending() { return lastHeartsInFlight() > 0; }
bool VerifyQimboAntiaddiction::heartTimerRunning() const { return heartTimer_ && heartTimer_->running(); }
double VerifyQimboAntiaddiction::heartTimerPeriodMs() const { return heartTimer_ ? heartTimer_->delay() : 0; }
bool VerifyQimboAntiaddiction::requestTimerRunning() const { return countTimer_ && countTimer_->running(); }
double VerifyQimboAntiaddiction::now() const { return double(DateUtils::getBJTimestamp()); }

// ---- start and stop ----

void VerifyQimboAntiaddiction::startAntiAddiction(std::shared_ptr<VerifyQimboUserInfo> user) {
    realNamePending_ = false;
    // The old heartbeat is stopped before the user is checked, so a null user still ends it and
    // leaves the panels blank.
    stopAntiAddiction();
    heartErrorCount = 0;
    if (!user) return;
    userInfo = std::move(user);
    uid = userInfo->user_info_sdk_id;
    try {
        // firstHeart throws when no service address is configured; the catch turns that text into
        // a window with a retry button.
        firstHeart();
    } catch (const std::exception& e) {
        networkError(e.what(), VerifyQimbo::retryButtonText, Retry::First);
    }
}

void VerifyQimboAntiaddiction::stopAntiAddiction(bool keepNotices) {
    // Ends the request and heartbeat timers only. The countdown has its own stopGameTimer, which a
    // caller that means to end it must call as well.
    stopTimer();
    stopHeartTimer();
    // Replies to requests sent before the stop are no longer wanted.
    ++serial_;
    if (keepNotices) return;
    panels_.closePopupPanel();
    panels_.openBlankPanel();
}

// ---- requests ----

std::string VerifyQimboAntiaddiction::requestUrl(bool first) {
    const std::string base = PlatformSettings::address(PlatformSettings::Host::HeartbeatApi);
    if (base.empty()) {
        VerifyTool::appDebug("[heartbeat] the play-time service has no address in the settings");
        // The text is one meant for the player, because the callers that catch it show e.what() in
        // the error window; lastHeartRequest swallows it instead.
        throw std::runtime_error(VerifyQimbo::NetErrorTip);
    }
    using pf::net::percentEncode;
    // Each value is encoded on its own before it goes into the pattern, so a character such as "&"
    // inside a value becomes "%26" and cannot start a new parameter.
    const std::string p = percentEncode(std::to_string(ptid));
    const std::string g = percentEncode(std::to_string(gid));
    const std::string u = percentEncode(uid);
    if (first) return base + HeartbeatPath + StringUtils::formate(FirstQuery, p, g, u);
    return base + HeartbeatPath +
           StringUtils::formate(HeartQuery, p, g, u, percentEncode(std::to_string(is_adult)),
                                token ? percentEncode(*token) : std::string("null"),
                                percentEncode(std::to_string(duration)));
}

void VerifyQimboAntiaddiction::send(bool first) {
    // Built before any state changes: if it throws, serial_ and awaitedSerial_ stay as they were
    // and the next tick is free to try again.
    const std::string url = requestUrl(first);
    const int serial = ++serial_;
    awaitedSerial_ = serial;
    // The callbacks hold only a weak reference, which expires with the instance, so a reply
    // arriving after destruction does not reach a dead object.
    std::weak_ptr<bool> alive = alive_;
    panels_.HttpRequestWithUrl(
        url,
        [this, alive, serial, first](const VerifyPanels::RequestEvent& e) {
            if (!alive.expired()) onComplete(serial, first, e.data);
        },
        [this, alive, serial, first](const VerifyPanels::RequestEvent&) {
            if (!alive.expired()) onIoError(serial, first);
        });
}

void VerifyQimboAntiaddiction::firstHeart() {
    panels_.showProcess(true);
    panels_.setProcessText(VerifyQimbo::maskTip);
    send(true);
    // Gives the request REQUEST_SECONDS to be answered. The timer only opens the retry window; it
    // leaves serial_ alone, so a reply that comes later is still accepted.
    startTimer([this] { onRequestTimerEnd(true); });
}

void VerifyQimboAntiaddiction::onHeartTick() {
    // The request still within its time goes on: sending anew would cut it off and restart that time, so
    // with an interval shorter than it a silent host would never be reported.
    if (awaitedSerial_ == serial_) return;
    heartTimerRequest();
}

void VerifyQimboAntiaddiction::heartTimerRequest() {
    // The errors are caught here because this runs from timer ticks and retry buttons, where no
    // caller would handle them.
    try {
        // Play time is counted from the first reply, not from the login. With gameStartTime at
        // 1000 and now() at 1060, the report says 60.
        duration = int(now() - gameStartTime);
        send(false);
        startTimer([this] { onRequestTimerEnd(false); });
    } catch (const std::exception& e) {
        networkError(e.what(), VerifyQimbo::retryButtonText, Retry::Heart);
    }
}

void VerifyQimboAntiaddiction::retryHeart() {
    panels_.openBlankPanel();
    panels_.showProcess(true);
    panels_.setProcessText(VerifyQimbo::maskTip);
    // A retry the player asks for gets the full number of transport errors again before the window
    // returns.
    heartErrorCount = 0;
    heartTimerRequest();
}

void VerifyQimboAntiaddiction::onComplete(int serial, bool first, const std::string& data) {
    // After a stop or a newer send the numbers differ, and the stale reply must change neither
    // timers nor panels.
    if (serial != serial_) return;
    awaitedSerial_ = 0;
    // Until a timer runs, nothing would ask again after a reply that is no answer of the service (a
    // portal's page, a redirect, garbage, nothing): it counts as the failed transfer it stands for.
    if (!heartTimerRunning() && !isEndTiming && !readsAsObject(data)) {
        onIoError(serial, first);
        return;
    }
    stopTimer();
    if (first) panels_.openBlankPanel();
    handleHeartResult(data, first);
}

void VerifyQimboAntiaddiction::onIoError(int serial, bool first) {
    if (serial != serial_) return;
    awaitedSerial_ = 0;
    stopTimer();
    // Errors one to four resend at once; the fifth in a row resets the count and opens the window.
    // Any reply that reaches handleHeartResult also sets the count back to 0, so four errors, a
    // reply and four more errors open nothing.
    if (++heartErrorCount >= MAX_IO_ERRORS) {
        heartErrorCount = 0;
        networkError(VerifyQimbo::NetErrorTip, VerifyQimbo::retryButtonText, first ? Retry::First : Retry::Heart);
        return;
    }
    try {
        if (first) {
            firstHeart();
        } else {
            heartTimerRequest();
        }
    } catch (const std::exception& e) {
        networkError(e.what(), VerifyQimbo::retryButtonText, first ? Retry::First : Retry::Heart);
    }
}

void VerifyQimboAntiaddiction::onRequestTimerEnd(bool first) {
    // Given up: the window opens, and the next tick asks again.
    awaitedSerial_ = 0;
    weakNetwork(first ? Retry::First : Retry::Heart);
}

void VerifyQimboAntiaddiction::lastHeartRequest() {
    // Adults are not reported on quitting. The status is the one from the latest handled reply.
    if (is_adult == 1) return;
    try {
        duration = int(now() - gameStartTime);
        pf::net::HttpRequest request = VerifyPanels::GetURLRequest(requestUrl(false));
        VerifyPanels::bogusURL(request);
        // Counted after the address has been built, so a missing address leaves nothing pending,
        // and before sending, so the callback finds its own entry to take off.
        ++lastHeartsInFlight();
        auto done = [](const VerifyPanels::RequestEvent&) {
            // The check keeps the count from going below 0 when reset() has cleared it while a
            // report was still out.
            if (lastHeartsInFlight() > 0) --lastHeartsInFlight();
        };
        // The same callback serves all three outcomes, so a failed report also stops counting as
        // pending.
        panels_.HttpRequest(request, done, done, done);
    } catch (const std::exception&) {
        // Quitting goes on whatever happens to the report.
    }
}

// ---- replies ----

void VerifyQimboAntiaddiction::handleHeartResult(const std::string& data, bool first) {
    panels_.showProcess(false);
    heartErrorCount = 0;
    bubbleShown_ = false;
    try {
        const json reply = pf::JsonText::parse(data);
        if (!reply.is_object()) return;
        // A null value stands in for fields the reply lacks, so the converters below need no
        // separate case for them.
        const json none;
        auto field = [&](const char* name) -> const json& {
            auto it = reply.find(name);
            return it == reply.end() ? none : *it;
        };
        const int replyCode = VerifyQimboHeartResult::toInt(field("code"));
        // A running countdown is only ended by the server (100, 203) or by a new start, never by a
        // periodic reply.
        if (!first && isEndTiming && replyCode != 100 && replyCode != 203) return;
        code = replyCode;
        message = VerifyQimboHeartResult::toText(field("message")).value_or("");
        heartResult.emplace(field("result"));
        is_adult = heartResult->idcard_status;
        token = heartResult->token;
        remainingTime = heartResult->time_remaining;
        VerifyTool::appDebug("[heartbeat] code=" + std::to_string(code));
        if (first) {
            // Set by first replies only, so periodic replies and their retries keep adding to the
            // same play time.
            gameStartTime = now();
            // Quitting sends a last report only once a first reply has arrived, and not after code
            // 100, which ends the heartbeat.
            armQuitHook(code != 100);
        }
        switch (code) {
        case 100:
            stopAntiAddiction();
            armQuitHook(false);
            if (isEndTiming) stopGameTimer();
            break;
        case 200:
            // The heartbeat timer starts only from a handled reply, so the interval always comes
            // from the server's latest answer.
            startHeartTimer(false);
            panels_.openBlankPanel();
            break;
        case 201: {
            // Notices are opened first because the result decides the rest: the blank panel may be
            // shown only when no window has opened, or it would replace the window just shown.
            const bool window = checkPopConfig(heartResult->pop_config);
            startHeartTimer(window);
            if (!window) panels_.openBlankPanel();
            break;
        }
        case 202: {
            const bool window = checkPopConfig(heartResult->pop_config);
            // The countdown runs beside the heartbeat; periodic requests go on, and a 100 or 203
            // among their replies can still end it.
            startGameTimer();
            startHeartTimer(window);
            if (!window) panels_.openBlankPanel();
            break;
        }
        case 203: {
            if (isEndTiming) stopGameTimer();
            const bool window = checkPopConfig(heartResult->pop_config);
            if (window) {
                // A window here ends the periodic requests, leaving the player with its buttons;
                // without one the heartbeat carries on as after code 200.
                stopHeartTimer();
            } else {
                startHeartTimer(false);
                panels_.openBlankPanel();
            }
            break;
        }
        case 402:
            // The refused token is dropped, so the retry sends "null" in its place, then the case
            // is handled like any other refusal.
            token.reset();
            [[fallthrough]];
        default:
            // No more ticks after a refusal; the heartbeat resumes only when the window's retry
            // brings a reply that starts the timer again.
            stopHeartTimer();
            // A refusal that says nothing still tells the player what happened, not an empty window.
            networkError(message.empty() ? VerifyQimbo::NetErrorTip : message, VerifyQimbo::retryButtonText,
                         first ? Retry::First : Retry::Heart);
            break;
        }
    } catch (const std::exception& e) {
        VerifyTool::appDebug(std::string("[heartbeat] a reply was not understood: ") + e.what());
    }
}

void VerifyQimboAntiaddiction::startHeartTimer(bool windowOpened) {
    heartErrorCount = 0;
    // An interval of 0 or less, or no result at all, means no further periodic requests.
    if (!heartResult || heartResult->interval <= 0) {
        // The heartbeat ends here, but what this reply has just shown stays on screen.
        stopTimer();
        stopHeartTimer();
        ++serial_;
        if (!bubbleShown_) panels_.closePopupPanel();
        if (!windowOpened) panels_.openBlankPanel();
        return;
    }
    // The server's interval is in seconds and the timer takes milliseconds: 60 becomes 60000.
    const double period = double(heartResult->interval) * 1000.0;
    if (!heartTimer_) {
        heartTimer_ = std::make_unique<pf::Timer>(period, 0);
        heartTimer_->onTick = [this] { onHeartTick(); };
    } else {
        heartTimer_->reset();
        heartTimer_->setDelay(period);
    }
    heartTimer_->start();
}

void VerifyQimboAntiaddiction::stopHeartTimer() {
    // A timer may be released from its own tick.
    heartTimer_.reset();
}

// ---- notices ----

bool VerifyQimboAntiaddiction::checkPopConfig(const std::optional<VerifyQimboHeartResult::Popups>& list) {
    if (!list) return false;
    bool window = false;
    // The call stands to the left of "||" on purpose. The other way round, the first window would
    // short-circuit the rest: with a window followed by a bubble, the bubble would not be shown.
    for (const auto& popup : *list) window = openTipWindow(&popup) || window;
    return window;
}

// Returns true only when a window was opened. A bubble returns false, because it does not take the
// panel's place and callers may still show the blank panel.
bool VerifyQimboAntiaddiction::openTipWindow(const VerifyQimboHeartPopup* popup) {
    if (!popup) return false;
    if (popup->type == 2) {
        std::string linkName, address, target;
        if (popup->link) {
            linkName = popup->link->name.value_or("");
            const std::string url = popup->link->url_info.url.value_or("");
            // For an address that may not open, address and target stay empty while the link's
            // name is still passed on.
            if (mayOpen(url)) {
                address = url;
                target = popup->link->url_info.target.value_or("");
            }
        }
        panels_.openPopupPanel(popup->content.value_or(""), linkName, address, target);
        bubbleShown_ = true;
        return false;
    }
    if (popup->type != 1) return false;
    const std::size_t count = popup->buttons ? popup->buttons->size() : 0;
    // The panels offer windows with one, two or three buttons, so a notice with none or more than
    // three is not shown.
    if (count < 1 || count > 3) return false;

    // The window text carries markup for the link below, so the server's plain text is escaped to
    // keep a "<" in it from being read as a tag.
    std::string text = StringUtils::escapeHtml(popup->content.value_or(""));
    if (popup->hasTips()) {
        text += "\n";
        for (const auto& tip : *popup->tips)
            text += "\n" + StringUtils::escapeHtml(tip);
    }
    if (popup->link) {
        const std::string name = StringUtils::escapeHtml(popup->link->name.value_or(""));
        const std::string url = popup->link->url_info.url.value_or("");
        text += "\n\n";
        // An address the game may not open is shown as its name alone.
        if (mayOpen(url)) {
            text += "<font color=\"#0000ff\"><u><a href=\"" + url + "\">" + name + "</a></u></font>";
        } else {
            text += name;
        }
    }
    const std::string title = popup->title.value_or("");
    std::array<std::string, 3> names;
    std::array<VerifyPanels::Callback, 3> actions;
    std::weak_ptr<bool> alive = alive_;
    for (std::size_t i = 0; i < count; ++i) {
        const auto& b = (*popup->buttons)[i];
        names[i] = b.name.value_or("");
        // The button's function is copied into the callback, since the popup belongs to a reply
        // that may be replaced before the button is pressed.
        actions[i] = [this, alive, func = b.func] {
            if (!alive.expired()) handleButtonFunc(func);
        };
    }
    if (count == 1) {
        panels_.openWindowOfOneButton(title, text, names[0], actions[0]);
    } else if (count == 2) {
        panels_.openWindowOfTwoButton(title, text, names[0], names[1], actions[0], actions[1]);
    } else {
        panels_.openWindowPanel(title, text, names[0], names[1], names[2], actions[0], actions[1], actions[2]);
    }
    return true;
}

void VerifyQimboAntiaddiction::handleButtonFunc(const std::optional<std::string>& func) {
    const std::string f = func.value_or("");
    if (f == "exit_game") {
        quit();
    } else if (f == "wssfxx") {
        userRequestCode();
    } else if (f == "exit_tips") {
        panels_.closePopupPanel();
    } else {
        // An absent or unknown function simply closes the window to the blank panel.
        panels_.openBlankPanel();
    }
}

bool VerifyQimboAntiaddiction::mayOpen(const std::string& address) {
    using H = PlatformSettings::Host;
    return PlatformSettings::isHttpsOn(address, {H::ActivityApi, H::HeartbeatApi, H::PolicyPages, H::MobileSite,
                                                 H::ProbeSite, H::OwnServer, H::ObjectStorage});
}

// ---- countdown ----

void VerifyQimboAntiaddiction::startGameTimer() {
    // Any earlier countdown is ended first, so there is one at a time; this also clears
    // isEndTiming, which is why the flag is set afterwards.
    stopGameTimer();
    isEndTiming = true;
    remainingGameTime = remainingTime;
    // The countdown shows the notices of the reply that started it.
    countdownResult_ = heartResult;
    gameTimer_ = std::make_unique<pf::Timer>(1000, 0);
    gameTimer_->onTick = [this] { onGameTimerTick(); };
    gameTimer_->start();
}

void VerifyQimboAntiaddiction::onGameTimerTick() { gameCountdown(); }

void VerifyQimboAntiaddiction::gameCountdown() {
    remainingGameTime -= 1;
    // Checked after the subtraction: starting from 3, the ticks ask for notices at 2 and 1, and
    // the third ends the countdown. A start of 0 ends at the first tick.
    if (remainingGameTime <= 0) {
        // Moved out before stopGameTimer clears it, because the offline notice is still needed
        // afterwards.
        const std::optional<VerifyQimboHeartResult> result = std::move(countdownResult_);
        stopGameTimer();
        if (result && result->offline) openTipWindow(&*result->offline);
        return;
    }
    // No notice for this second gives a null pointer, which openTipWindow accepts and ignores.
    if (countdownResult_) openTipWindow(countdownResult_->getCountdownPop(remainingGameTime));
}

void VerifyQimboAntiaddiction::stopGameTimer() {
    isEndTiming = false;
    gameTimer_.reset();
    countdownResult_.reset();
}

// ---- request timer ----

void VerifyQimboAntiaddiction::startTimer(std::function<void()> onEnd) {
    // There is a single slot for this timer, shared by first requests, periodic requests and the
    // real-name hand-off, so starting it for one replaces what was running for another.
    countTimer_ = std::make_unique<pf::Timer>(REQUEST_SECONDS * 1000.0, 1);
    countTimer_->onTick = [this, onEnd = std::move(onEnd)] {
        // Copied to a local because the reset destroys the timer together with this callback and
        // its captures. Resetting before the call also lets the action start a new timer without
        // losing it.
        auto run = onEnd;
        countTimer_.reset();
        if (run) run();
    };
    countTimer_->start();
}

void VerifyQimboAntiaddiction::stopTimer() { countTimer_.reset(); }

// ---- windows ----

void VerifyQimboAntiaddiction::weakNetwork(Retry retry) {
    networkError(VerifyQimbo::NetErrorTip, VerifyQimbo::retryButtonText, retry);
}

void VerifyQimboAntiaddiction::networkError(const std::string& text, const std::string& retryLabel, Retry retry) {
    // Otherwise the request timer could run out behind this window and open a second one.
    stopTimer();
    std::weak_ptr<bool> alive = alive_;
    panels_.openWindowOfTwoButton(
        VerifyQimbo::tipWindowTitle, StringUtils::escapeHtml(text), VerifyQimbo::tipQuitGame,
        retryLabel.empty() ? VerifyQimbo::retryButtonText : retryLabel,
        [this, alive] {
            if (!alive.expired()) quit();
        },
        [this, alive, retry] {
            if (alive.expired()) return;
            // retryHeart handles its own errors, while firstHeart throws; that is why only the
            // second path is wrapped, and a new failure opens this window again.
            if (retry == Retry::Heart) {
                retryHeart();
                return;
            }
            try {
                firstHeart();
            } catch (const std::exception& e) {
                networkError(e.what(), VerifyQimbo::retryButtonText, Retry::First);
            }
        });
}

void VerifyQimboAntiaddiction::armQuitHook(bool armed) {
    if (!armed) {
        // Removes the hook from the shared tool, so quitting no longer sends a report.
        tool_.onQuitGame = nullptr;
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    tool_.onQuitGame = [this, alive] {
        if (!alive.expired()) lastHeartRequest();
    };
}

void VerifyQimboAntiaddiction::quit() { tool_.quitGame(); }

// ---- real-name hand-off ----

std::string VerifyQimboAntiaddiction::realNameExtra(const VerifyQimboUserInfo& user, const std::string& signInfo) {
    return StringUtils::extraInfo({
        {"uid", user.user_info_sdk_id, "s"},
        {"nick", user.user_info_sdk_nick, "s"},
        {"platform", user.user_info_sdk_type, "s"},
        {"key", "paysdk", "s"},
        {"app_id", std::to_string(VerifyQimboLogin::loginAppid), "s"},
        {"sign_info", signInfo, "s"},
    });
}

void VerifyQimboAntiaddiction::userRequestCode() {
    panels_.showProcess(true);
    panels_.setProcessText(VerifyQimbo::maskTip);
    try {
        // The hand-off needs the user from startAntiAddiction; without one the message goes to the
        // catch below and appears in a window.
        if (!userInfo) throw std::runtime_error("没有登录的账号。");
        const std::string extra =
            realNameExtra(*userInfo, PlatformSettings::secret(PlatformSettings::Secret::SignInfo));
        // Set before the activity is started, so the state already holds during the call, and
        // taken back in the catch if the start fails.
        realNamePending_ = true;
        tool_.activeActivity(VerifyQimbo::qimboPackageName, VerifyQimbo::idCardActivityName,
                             VerifyQimbo::userRequestCode, extra);
    } catch (const std::exception& e) {
        realNamePending_ = false;
        panels_.showProcess(false);
        std::weak_ptr<bool> alive = alive_;
        panels_.openWindowOfTwoButton(
            VerifyQimbo::tipWindowTitle, StringUtils::escapeHtml(e.what()), VerifyQimbo::tipQuitGame,
            VerifyQimbo::retryButtonText,
            [this, alive] {
                if (!alive.expired()) quit();
            },
            [this, alive] {
                if (!alive.expired()) userRequestCode();
            });
        return;
    }
    // Takes the waiting display away after REQUEST_SECONDS. realNamePending_ stays set beyond
    // that, until startAntiAddiction is called again.
    startTimer([this] { panels_.showProcess(false); });
}
