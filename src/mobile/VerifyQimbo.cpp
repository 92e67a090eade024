/*
 * Runs the start-up sequence one step at a time: network probe, privacy consent, version check,
 * health announcement, logo, login, then the anti-addiction step. Each step opens a panel or sends
 * a request and returns; the panel's button, the reply or the timer calls the next one. The steps
 * share one one-shot timer, so arming it for one purpose drops whatever it held before. Results
 * from the platform app come in through the Java context's status listener and are handed to the
 * login or the anti-addiction helper, whichever is waiting.
 */
#include "mobile/VerifyQimbo.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "mobile/DateUtils.h"
#include "mobile/JavaContext.h"
#include "mobile/NetChecker.h"
#include "mobile/PlatformSettings.h"
#include "mobile/PlayerPrefs.h"
#include "mobile/StringUtils.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifyQimboAdolescentModel.h"
#include "mobile/VerifyQimboAntiaddiction.h"
#include "mobile/VerifyQimboLogin.h"
#include "mobile/VerifyTool.h"
#include "platform/crypto/Crypto.h"
#include "platform/storage/JsonText.h"
#include "platform/system/BuildInfo.h"
#include "platform/system/Timer.h"

namespace {

using nlohmann::json;

// A reply field as text: numbers as their decimal text, so 100 reads as "100". None when absent, null or
// not a plain value.
std::optional<std::string> fieldText(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_boolean()) return it->get<bool>() ? "true" : "false";
    if (it->is_number_unsigned()) return std::to_string(it->get<std::uint64_t>());
    if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
    if (it->is_number_float()) {
        const double v = it->get<double>();
        // Whole values lose their fraction, so 100.0 reads as "100" and compares equal to a reply
        // that sent the integer; 1.5 keeps its JSON text. The bound keeps the cast to a 64-bit
        // integer in range and exact.
        if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(std::int64_t(v));
        return it->dump();
    }
    // Arrays and objects end up here and count as missing.
    return std::nullopt;
}

// The whole text as a number (surrounding spaces allowed), fractions cut; anything else counts as 0.
double wholeNumber(const std::optional<std::string>& text) {
    if (!text) return 0;
    std::string t = *text;
    const auto space = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!t.empty() && space(static_cast<unsigned char>(t.back()))) t.pop_back();
    std::size_t start = 0;
    while (start < t.size() && space(static_cast<unsigned char>(t[start]))) ++start;
    t = t.substr(start);
    if (t.empty()) return 0;
    // strtod also takes forms such as "0x10", "inf" and "nan"; this filter turns them away first,
    // so only plain decimal text gets through.
    const bool decimal = std::all_of(t.begin(), t.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    });
    if (!decimal) return 0;
    // strtod sets errno on a range error but does not clear it on success, so a value left by an
    // earlier call would make a good number count as 0.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // The filter lets "1.2.3" through, but strtod stops after "1.2", so the end check makes it 0
    // instead of 1.
    if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) return 0;
    return std::trunc(v);
}

// Empty parts are kept: "a;;b" gives "a", "" and "b", a closing separator adds a last empty part,
// and an empty text gives one empty part. The result therefore has at least one entry.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t next = text.find(at, from);
        parts.push_back(text.substr(from, next == std::string::npos ? std::string::npos : next - from));
        if (next == std::string::npos) return parts;
        from = next + 1;
    }
}

// A pair's text between its first and second "=", none when it has no "=".
std::optional<std::string> pairValue(const std::string& pair) {
    const std::vector<std::string> parts = split(pair, '=');
    // A pair such as "k=" still has two parts and yields an empty text, which callers can tell
    // from none.
    if (parts.size() < 2) return std::nullopt;
    return parts[1];
}

} // namespace

// The context may be null; then no listener is added and no activity result arrives through it.
// The listener captures this object, so the destructor has to remove it.
VerifyQimbo::VerifyQimbo(VerifyTool& hub, VerifyPanels& panels, JavaContext* javaContext)
    : hub_(hub), panels_(panels), javaContext_(javaContext) {
    Instance = this;
    login_ = std::make_unique<VerifyQimboLogin>(hub_, panels_, javaContext_);
    adolescentModel_ = std::make_unique<VerifyQimboAdolescentModel>(hub_, panels_, javaContext_);
    antiAddiction_ = std::make_unique<VerifyQimboAntiaddiction>(hub_, panels_, javaContext_);
    if (javaContext_)
        statusListener_ = javaContext_->addStatusListener(
            [this](const std::string& code, const std::string& level) { onStatus(code, level); });
}

VerifyQimbo::~VerifyQimbo() {
    if (javaContext_ && statusListener_) javaContext_->removeStatusListener(statusListener_);
    // The checker's callback is static and captures this object, so it is cleared if the probe is
    // still running. Outside a probe it is left alone, as onNetworkStatus has already released it.
    if (probing_) {
        NetChecker::onStatusChanged = nullptr;
        NetChecker::stopMonitor();
    }
    if (Instance == this) Instance = nullptr;
}

std::string VerifyQimbo::userInfoActivityName() {
    return loginActivityPackagePath + PlatformSettings::loginActivityClass();
}

std::string VerifyQimbo::VersionCheckURL() {
    return PlatformSettings::address(PlatformSettings::Host::ActivityApi) + VersionCheckPath;
}

std::string VerifyQimbo::qimboDownloadUrl() {
    return PlatformSettings::address(PlatformSettings::Host::MobileSite) + "/";
}

bool VerifyQimbo::runsAsDebugBuild() const {
    // When set, the seam decides in place of the build flag, so either path can be chosen whatever
    // the build.
    if (auto seam = debugBuildSeam) return seam();
    return pf::build::debugBuild;
}

// ---- the sequence ----

void VerifyQimbo::startVerify() {
    gotoMaskPanel();
    // Without a Java context the version is -1, which is below a last_client_version of 0 or more,
    // so a reply with force_update 1 or 2 then leads to the update window.
    gameVersion = javaContext_ ? javaContext_->checkApkVersion(pf::build::packageId) : -1;
    checkNetwork();
}

void VerifyQimbo::checkNetwork() {
    showMask();
    // A debug build skips the probe and goes on from the notice's button. isTest also adds the
    // skip button to the version retry window.
    if (runsAsDebugBuild()) {
        isTest = true;
        hideMask();
        panels_.openWindowOfOneButton(tipWindowTitle, testRunNotice, "继续", [this] { checkPrivacy(); });
        return;
    }
    isTest = false;
    probing_ = true;
    // Armed before the probe starts, so a report that comes at once is not undone by it.
    startTimer(5, [this] { onNetworkStatus(false); });
    // Set before monitoring starts, so the first report already finds its handler.
    NetChecker::onStatusChanged = [this](bool available) { onNetworkStatus(available); };
    NetChecker::monitorNetwork();
}

// Both the checker's report and the five-second timer end here, and the first one decides.
// Clearing probing_ makes the other return at once, so the sequence cannot go on twice.
void VerifyQimbo::onNetworkStatus(bool available) {
    if (!probing_) return;
    probing_ = false;
    stopTimer();
    NetChecker::onStatusChanged = nullptr;
    NetChecker::stopMonitor();
    hideMask();
    if (available) {
        checkPrivacy();
        return;
    }
    // Retrying goes through checkNetwork again, which arms a new timer and restarts the monitor.
    panels_.openWindowOfOneButton(tipWindowTitle, NetErrorTip, retryButtonText, [this] { checkNetwork(); });
}

void VerifyQimbo::checkPrivacy() {
    // Defaults to false, so the consent window shows until an agreement has been stored; refusing
    // quits and stores nothing.
    if (PlayerPrefs::getBoolean(AgreePolicyKey, false)) {
        checkServiceVersion();
        return;
    }
    panels_.openWindowOfTwoButton(
        privacyWindowTitle, privacyPolicy, "拒绝", "同意", [this] { panels_.quitGame(); },
        [this] {
            // Stored before the version request, so a quit at a later step does not ask again.
            PlayerPrefs::setBoolean(AgreePolicyKey, true);
            PlayerPrefs::save();
            checkServiceVersion();
        },
        nullptr,
        [](const std::string& link) {
            // The window stays open while a policy page shows in the browser; a link that matches
            // neither name does nothing.
            const std::string site = PlatformSettings::address(PlatformSettings::Host::PolicyPages);
            if (link == serviceAgreementLink)
                VerifyPanels::openURL(site + serviceAgreementPath);
            else if (link == privacyAgreementLink)
                VerifyPanels::openURL(site + privacyAgreementPath);
        });
}

void VerifyQimbo::openHealthAnnouncement() {
    panels_.openHealthAnnouncement([this] { openLogo(); });
}

void VerifyQimbo::openLogo() {
    // The logo sits at its own height; startLogin moves the panels to 40 for what follows.
    hub_.setVerifyPanelPositionY(150);
    panels_.openLogoPanel([this] { startLogin(); });
}

void VerifyQimbo::startLogin() {
    hub_.setVerifyPanelPositionY(40);
    showMask();
    // Assigned before the login starts, so a login that completes during the call still reaches
    // onUserInfoCompleted. The mask stays up until then or until an exception is caught below.
    login_->onUserInfoCompleted = [this](std::shared_ptr<VerifyQimboUserInfo> info) {
        onUserInfoCompleted(std::move(info));
    };
    try {
        login_->startLogin();
    } catch (const std::exception& e) {
        hideMask();
        panels_.openWindowOfTwoButton(
            tipWindowTitle, StringUtils::escapeHtml(e.what()), tipQuitGame, retryButtonText,
            [this] { panels_.quitGame(); }, [this] { startLogin(); });
    }
}

void VerifyQimbo::onUserInfoCompleted(std::shared_ptr<VerifyQimboUserInfo> info) {
    hideMask();
    // Kept because a later real-name result starts the anti-addiction step again with the same
    // user.
    userInfo = std::move(info);
    antiAddiction_->startAntiAddiction(userInfo);
}

// ---- version ----

void VerifyQimbo::checkServiceVersion() {
    showMask();
    versionOpen_ = true;
    // Numbers this send. A retry raises the counter, so a callback from the send before it no
    // longer matches and is ignored.
    const std::uint64_t send = ++versionSend_;
    const std::int32_t ts = static_cast<std::int32_t>(DateUtils::getBJTimestamp());
    const std::string gameId = std::to_string(App_gid);
    // The same text goes into the digest and the form's ts field; reading the clock twice could
    // make the two disagree.
    const std::string tsText = std::to_string(ts);
    const std::string token = pf::toHex(pf::md5(
        "#" + gameId + "&" + PlatformSettings::secret(PlatformSettings::Secret::VersionToken) + "*" + tsText + "|"));
    const VerifyPanels::FormData form{{"gameid", gameId}, {"ac", "readgameversion"}, {"ts", tsText}, {"token", token}};
    const auto request = VerifyPanels::GetURLRequest(VersionCheckURL(), "POST", &form);

    // Only the reply to the latest send counts, and none once the step has gone on.
    const auto current = [this, send] { return versionOpen_ && send == versionSend_; };
    // Shared with the error callback, which may run before HttpRequest returns. In that case the
    // retry window is already open, and arming the timer would open it a second time.
    auto failed = std::make_shared<bool>(false);
    panels_.HttpRequest(
        request,
        [this, current](const VerifyPanels::RequestEvent& e) {
            if (current()) onVersionReply(e.data);
        },
        [this, current](const VerifyPanels::RequestEvent&) {
            if (current()) openVersionRetry(NetErrorTip);
        },
        [this, current, failed](const VerifyPanels::RequestEvent&) {
            *failed = true;
            if (current()) openVersionRetry(NetErrorTip);
        });
    // The time-out does not cancel the request: a later reply still decides.
    if (!*failed) startTimer(5, [this] { openVersionRetry(NetErrorTip); });
}

void VerifyQimbo::onVersionReply(const std::string& body) {
    stopTimer();
    hideMask();
    // Text that does not parse, a missing result or a missing required field throws, and the catch
    // turns each into the retry window, so the player is not left without a way on.
    try {
        const json reply = pf::JsonText::parse(body);
        if (!reply.is_object()) throw std::runtime_error("the reply is not an object");
        const std::string code = fieldText(reply, "code").value_or("");
        const json& result = reply.at("result");
        if (!result.is_object()) throw std::runtime_error("the result is not an object");
        const auto required = [&result](const char* key) {
            auto text = fieldText(result, key);
            if (!text) throw std::runtime_error(std::string("the reply has no ") + key);
            return *text;
        };
        // fieldText makes the number 100 and the string "100" the same here. Any other code shows
        // the server's own msg with a retry button.
        if (code != "100") {
            openVersionRetry(required("msg"));
            return;
        }
        const std::string force = fieldText(result, "force_update").value_or("");
        if (force != "1" && force != "2") {
            // "-1" needs no update; a rule this client does not know blocks nothing either.
            versionDone();
            return;
        }
        // Installed 7 against "8" needs an update; against "7.9", cut to 7, it does not. A missing
        // or unreadable version counts as 0.
        const bool updateNeeded = double(gameVersion) < wholeNumber(fieldText(result, "last_client_version"));
        if (!updateNeeded) {
            versionDone();
            return;
        }
        // Required only once an update is due, so a reply without tiptxt still passes when the
        // installed version is current.
        const std::string tip = StringUtils::escapeHtml(required("tiptxt"));
        // With "1" the window offers only the update and the sequence stops there; with "2" the
        // player can put it off and go on.
        if (force == "1") {
            panels_.openWindowOfOneButton(tipWindowTitle, tip, "前往更新", [this] { openGamePage(); });
        } else {
            panels_.openWindowOfTwoButton(
                tipWindowTitle, tip, "下次更新", "前往更新", [this] { versionDone(); }, [this] { openGamePage(); });
        }
    } catch (const std::exception& e) {
        VerifyTool::appDebug(std::string("[checkServiceVersion]") + e.what());
        openVersionRetry(NetErrorTip);
    }
}

// Shared by the time-out, failed requests, rejected replies and unreadable ones. A debug run also
// gets a button that goes on without a version check.
void VerifyQimbo::openVersionRetry(const std::string& text) {
    stopTimer();
    hideMask();
    if (isTest) {
        panels_.openWindowOfTwoButton(
            tipWindowTitle, StringUtils::escapeHtml(text), "跳过(测试用)", retryButtonText,
            [this] { versionDone(); }, [this] { checkServiceVersion(); });
        return;
    }
    panels_.openWindowOfOneButton(tipWindowTitle, StringUtils::escapeHtml(text), retryButtonText,
                                  [this] { checkServiceVersion(); });
}

void VerifyQimbo::versionDone() {
    // Closes the step before moving on, so a reply that comes after the player skipped cannot open
    // a version window over a later panel.
    versionOpen_ = false;
    openHealthAnnouncement();
}

void VerifyQimbo::openGamePage() {
    const std::string page = std::to_string(gamePageId);
    // With the platform's app installed, its game page opens there through a deep link; otherwise
    // the mobile site's page opens in the browser.
    if (hub_.checkApkInstall(qimboPackageName)) {
        hub_.activeActivity(qimboPackageName, qimboPackageName, -1, "qimbo://openTopic?type=gamedetail&gameId=" + page);
        return;
    }
    VerifyPanels::openURL(PlatformSettings::address(PlatformSettings::Host::MobileSite) + "/a/" + page + ".htm");
}

// ---- timer and mask ----

void VerifyQimbo::startTimer(double seconds, std::function<void()> action) {
    startTimerMs(seconds * 1000.0, std::move(action));
}

void VerifyQimbo::startTimerMs(double milliseconds, std::function<void()> action) {
    // Only one timer exists at a time: a new start drops the pending action without running it.
    // Delays under one millisecond are raised to one.
    stopTimer();
    timerAction_ = std::move(action);
    countTimer_ = std::make_unique<pf::Timer>(std::max(1.0, milliseconds), 1);
    countTimer_->onTick = [this] {
        // The action is moved to a local and the timer cleared before it runs, because the action
        // may start the next timer; clearing afterwards would wipe that one out.
        auto action = std::move(timerAction_);
        timerAction_ = nullptr;
        countTimer_.reset();
        if (action) action();
    };
    countTimer_->start();
}

void VerifyQimbo::stopTimer() {
    if (!countTimer_) return;
    countTimer_.reset();
    timerAction_ = nullptr;
}

bool VerifyQimbo::timerPending() const { return countTimer_ && countTimer_->running(); }

void VerifyQimbo::showMask(const std::string& text) {
    panels_.showProcess(true);
    panels_.setProcessText(text);
}

void VerifyQimbo::hideMask() { panels_.showProcess(false); }

void VerifyQimbo::gotoMaskPanel(const std::string& text) {
    panels_.openMaskPanel();
    panels_.setProcessText(text);
}

// ---- activity results ----

void VerifyQimbo::onStatus(const std::string& code, const std::string& level) {
    // Nothing thrown here gets back to the Java context that called the listener.
    try {
        if (code != "onActivityResult") return;
        // Only the platform app's answers to what this game started are taken.
        if (!login_->loginPending() && !antiAddiction_->realNamePending()) {
            VerifyTool::appDebug("[onActivityResult]an answer nothing waits for was dropped");
            return;
        }
        showMask();
        eventLevel = level;
        // The text is kept and read 200 ms later. A second result within that time replaces both
        // the text and the timer, so only the last one is handled.
        startTimerMs(200, [this] { handleActivityResult(); });
    } catch (...) {
    }
}

void VerifyQimbo::handleActivityResult() {
    hideMask();
    try {
        // The first two pairs are read by position, the request code and then the result code, and
        // their key names are not checked. In "a=1;b=100;user_info_sdk_id=7" the request code is
        // "1", the result "100", and the rest are user fields.
        const std::vector<std::string> pairs = split(eventLevel, ';');
        const std::optional<std::string> requestCode = pairs.size() >= 2 ? pairValue(pairs[0]) : std::nullopt;
        const std::optional<std::string> resultCode = pairs.size() >= 2 ? pairValue(pairs[1]) : std::nullopt;
        if (!requestCode || !resultCode) {
            VerifyTool::appDebug("[onActivityResult]a result that cannot be read");
            // A login waiting on it would otherwise wait with nothing on screen.
            if (login_->loginPending()) login_->userInfoCompleted(std::make_shared<VerifyQimboUserInfo>(), false);
            return;
        }
        if (*requestCode == std::to_string(loginRequestCode)) {
            // Asked again because the login may have ended during the delay since onStatus
            // checked.
            if (!login_->loginPending()) return;
            auto info = std::make_shared<VerifyQimboUserInfo>();
            info->code = *resultCode;
            // Stops at the first empty part, such as the one a closing ";" leaves.
            for (std::size_t i = 2; i < pairs.size() && !pairs[i].empty(); ++i) {
                const std::vector<std::string> parts = split(pairs[i], '=');
                if (parts.size() >= 2) info = setUserInfo(info, parts[0], parts[1]);
            }
            // Only "100" counts as success. Other codes still pass the collected fields on, so a
            // fail message among them reaches the login helper.
            login_->userInfoCompleted(info, *resultCode == "100");
        } else if (*requestCode == std::to_string(userRequestCode)) {
            if (!antiAddiction_->realNamePending()) return;
            // A result of "-1" only has its message logged; the anti-addiction step starts again
            // whatever the code was.
            if (*resultCode == "-1")
                for (std::size_t i = 2; i < pairs.size(); ++i)
                    if (pairs[i].rfind("msg=", 0) == 0) VerifyTool::appDebug("[onActivityResult]" + pairs[i]);
            antiAddiction_->startAntiAddiction(userInfo);
        }
    } catch (const std::exception& e) {
        VerifyTool::appDebug(std::string("[onActivityResult]") + e.what());
    }
}

std::shared_ptr<VerifyQimboUserInfo> VerifyQimbo::setUserInfo(std::shared_ptr<VerifyQimboUserInfo> info,
                                                              const std::string& key, const std::string& value) {
    if (!info) info = std::make_shared<VerifyQimboUserInfo>();
    // Points to the member the key names and stays null for an unknown key, which leaves the info
    // unchanged.
    std::string VerifyQimboUserInfo::*field = nullptr;
    if (key == "time_stamp")
        field = &VerifyQimboUserInfo::time_stamp;
    else if (key == "user_info_sdk_id")
        field = &VerifyQimboUserInfo::user_info_sdk_id;
    else if (key == "user_info_sdk_lock_token")
        field = &VerifyQimboUserInfo::user_info_sdk_lock_token;
    else if (key == "user_info_sdk_type")
        field = &VerifyQimboUserInfo::user_info_sdk_type;
    else if (key == "user_info_sdk_nick")
        field = &VerifyQimboUserInfo::user_info_sdk_nick;
    else if (key == "user_info_sdk_failmsg")
        field = &VerifyQimboUserInfo::user_info_sdk_failmsg;
    if (field) (*info).*field = value;
    return info;
}

void VerifyQimbo::reset() {
    isTest = false;
    // The same value startVerify uses when there is no Java context. Instance is left to the
    // constructor and destructor.
    gameVersion = -1;
    debugBuildSeam = nullptr;
}
