/*
 * Drives an account session from the first notices to logout by chaining panel callbacks: each
 * step opens a panel or sends a request and hands over the member that goes on from there. Input
 * checks run before a request is built, and replies are reduced to a code, a text and numbers that
 * choose the next panel. A successful login installs the panels' hooks and creates the play-time
 * record. From then on heartbeat replies rewrite that record, while the frame check reads it and
 * ends the session when it demands so. Callbacks wrapped by guarded do nothing once the manager is
 * destroyed.
 */
#include "mobile/VerifyLoginManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "mobile/PlatformSettings.h"
#include "mobile/StringUtils.h"
#include "mobile/TextStrings.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/JsonText.h"

namespace {

using json = nlohmann::json;

// Letters and digits of ASCII only. Unlike the shared helper this writes nothing to the console: the
// texts checked here include passwords and identity numbers.
bool alphanumeric(const std::string& text) {
    // Bytes of non-ASCII UTF-8 text are 128 or more, so they fall outside all three ranges and
    // fail. Empty text passes, because all_of is true on an empty range; callers need a rule of
    // their own for it.
    return std::all_of(text.begin(), text.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// A reply field as a number: a JSON number, or text that holds one.
std::optional<double> number(const json& reply, const char* key) {
    auto it = reply.find(key);
    if (it == reply.end()) return std::nullopt;
    if (it->is_number()) return it->get<double>();
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        char* end = nullptr;
        // strtod stops at the first character it can't use, so the end test accepts "12.5" and
        // refuses "12abc". Empty text needs its own test, since there the end equals the start and
        // would read as 0.
        const double v = std::strtod(s.c_str(), &end);
        if (!s.empty() && end == s.c_str() + s.size()) return v;
    }
    return std::nullopt;
}

// Fraction cut, held to the 32-bit range.
int whole(double value) {
    // Text such as "nan" or "inf" gets through strtod, and converting such a value to int is
    // undefined.
    if (!std::isfinite(value)) return 0;
    // A double holds both int limits exactly, so the clamped value always fits: 3000000000 becomes
    // 2147483647, and -9.7 is cut to -9.
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return int(std::clamp(std::trunc(value), lo, hi));
}

// Absent numbers read as 0.
int wholeField(const json& reply, const char* key) { return whole(number(reply, key).value_or(0)); }

// Null counts as absent, while an empty string is still a present text. Values of other types come
// back as their JSON text, so a bare 5 gives "5".
std::optional<std::string> textField(const json& reply, const char* key) {
    auto it = reply.find(key);
    if (it == reply.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

// A reply is one JSON object with a numeric code; anything else is not understood.
std::optional<json> parseReply(const std::string& text) {
    // Text that can't be read becomes a discarded value, so one test covers both broken JSON and
    // JSON of the wrong shape. Requiring a code here matters because wholeField reads a missing
    // one as 0, which the callers take for success. A code sent as text, such as "0", is accepted.
    json reply = pf::JsonText::read(text).value_or(json::value_t::discarded);
    if (reply.is_discarded() || !reply.is_object() || !number(reply, "code")) return std::nullopt;
    return reply;
}

// The first rule that fails gives its text.
struct Rule {
    bool fails;
    const std::string& text;
};
// The result points at the string a rule refers to, not at the rule, so it stays valid after the
// list is gone as long as that string lives. Null means every rule held.
const std::string* firstFailure(std::initializer_list<Rule> rules) {
    for (const Rule& r : rules)
        if (r.fails) return &r.text;
    return nullptr;
}

} // namespace

VerifyLoginManager::VerifyLoginManager(VerifyPanels& panels) : panels_(panels) {}

VerifyLoginManager::~VerifyLoginManager() {
    // Expires the weak pointers held by guarded callbacks first, so a reply or tick that comes
    // later no longer calls into this object. A frame check id of 0 means none is registered.
    alive_.reset();
    if (frameCheck_) panels_.removeEnterFrame(frameCheck_);
}

std::string VerifyLoginManager::requestUrl(const std::string& path,
                                           const std::vector<std::pair<std::string, std::string>>& query) {
    // "https:///v2/..." would be read with "v2" as the host, and the query holds passwords.
    if (VerifyPanels::IP.empty()) return "";
    return PlatformSettings::scheme(PlatformSettings::Host::OwnServer) + "://" + VerifyPanels::IP + path + "?" +
           pf::net::formEncode(query);
}

void VerifyLoginManager::tip(VerifyPanels::Callback then, std::optional<std::string> text, const std::string& title,
                             const std::string& button) {
    panels_.openTipPanel(std::move(then), std::move(text), title, button);
}

// ---- the way in ----

void VerifyLoginManager::startVerify() { panels_.openHealthAnnouncement(guarded(&VerifyLoginManager::showRealNameTip)); }

void VerifyLoginManager::showRealNameTip() {
    panels_.showRealNameRegistrationTip(guarded(&VerifyLoginManager::openLoginPanel));
}

void VerifyLoginManager::openLoginPanel() {
    // The login and registration panels each get the other's opener or their own confirm step as
    // callbacks, so the player can go back and forth before anything is sent.
    panels_.openLoginPanel(guarded(&VerifyLoginManager::openRegistPanel), guarded(&VerifyLoginManager::confirmLogin));
    // The age tip comes up by itself with the first login panel of a run only.
    if (!showedAgeTip_) {
        showedAgeTip_ = true;
        panels_.toggleAgeTipWindow();
    }
}

void VerifyLoginManager::confirmLogin() {
    panels_.executeLoginConfirm([this](const std::string& a, const std::string& p) { checkLogin(a, p); });
}

void VerifyLoginManager::openRegistPanel() {
    panels_.openRegistPanel(guarded(&VerifyLoginManager::openLoginPanel), guarded(&VerifyLoginManager::confirmRegist));
}

void VerifyLoginManager::confirmRegist() {
    panels_.executeRegistConfirm([this](const std::string& a, const std::string& p, const std::string& n,
                                        const std::string& c) { checkRegist(a, p, n, c); });
}

void VerifyLoginManager::checkLogin(const std::string& account, const std::string& password) {
    using T = TextStrings;
    // All conditions are worked out up front and the order alone decides which text is shown:
    // account "ab_1" with an empty password reports the account. The test for a running request
    // stands last, so input errors are named before it. Nothing is stored or sent until every rule
    // holds.
    if (const std::string* failure = firstFailure({{account.empty(), T::ACCOUNT_EMPTY},
                                                   {!alphanumeric(account), T::ACCOUNT_NOT_ALPHANUMERIC},
                                                   {password.empty(), T::PASSWORD_EMPTY},
                                                   {!alphanumeric(password), T::PASSWORD_NOT_ALPHANUMERIC},
                                                   {panels_.hasRequest(), T::REQUEST_REPEAT}})) {
        tip(guarded(&VerifyLoginManager::openLoginPanel), *failure);
        return;
    }
    account_ = account;
    password_ = password;
    panels_.openLoginRequestPanel();
    send(requestUrl(LOGIN_PATH, {{"account", account}, {"password", password}, {"exinfo", VerifyPanels::GetDeviceId()}}),
         &VerifyLoginManager::onLoginComplete, &VerifyLoginManager::onLoginFailed);
}

void VerifyLoginManager::checkRegist(const std::string& account, const std::string& password, const std::string& name,
                                     const std::string& cid) {
    using T = TextStrings;
    // Letters are allowed because an identity number can end in X: 17 digits and an X pass. An
    // empty number fails this form too, so its own rule has to come earlier in the list to give
    // the more exact text. The name is tested only for being empty, as the alphanumeric test would
    // refuse Chinese characters.
    const bool cidForm = cid.size() >= 15 && cid.size() <= 18 && alphanumeric(cid);
    if (const std::string* failure = firstFailure({{account.empty(), T::ACCOUNT_EMPTY},
                                                   {!alphanumeric(account), T::ACCOUNT_NOT_ALPHANUMERIC},
                                                   {password.empty(), T::PASSWORD_EMPTY},
                                                   {!alphanumeric(password), T::PASSWORD_NOT_ALPHANUMERIC},
                                                   {name.empty(), T::NAME_EMPTY},
                                                   {cid.empty(), T::CID_EMPTY},
                                                   {!cidForm, T::CID_FORM_ERROR},
                                                   {panels_.hasRequest(), T::REQUEST_REPEAT}})) {
        tip(guarded(&VerifyLoginManager::openRegistPanel), *failure);
        return;
    }
    account_ = account;
    password_ = password;
    name_ = name;
    cid_ = cid;
    panels_.openRegistRequestPanel();
    send(requestUrl(REGIST_PATH, {{"account", account},
                                  {"password", password},
                                  {"cid", cid},
                                  {"name", name},
                                  {"loginflag", "0"},
                                  {"exinfo", VerifyPanels::GetDeviceId()}}),
         &VerifyLoginManager::onRegistComplete, &VerifyLoginManager::onRegistFailed);
}

void VerifyLoginManager::send(const std::string& url, void (VerifyLoginManager::*complete)(const Event&),
                              void (VerifyLoginManager::*failed)()) {
    pf::net::HttpRequest request = VerifyPanels::GetURLRequest(url);
    VerifyPanels::bogusURL(request);
    // The failure members take no event, so this adapter drops it; the same adapter serves both
    // failure callbacks of the request.
    auto fail = [g = guarded(failed)](const Event&) { g(); };
    panels_.HttpRequest(request, guarded(complete), fail, fail);
}

// ---- replies ----

void VerifyLoginManager::onRegistComplete(const Event& event) {
    panels_.showProcess(false);
    const auto reply = parseReply(event.data);
    if (!reply) return onRegistFailed();
    registRes_.code = wholeField(*reply, "code");
    const auto info = textField(*reply, "Info");
    registRes_.Info = info.value_or("");
    // Binds the panels themselves rather than this manager, so the quit button works even if the
    // manager is gone by then. The panels must outlive the callback.
    auto quit = [&p = panels_] { p.quitGame(); };
    if (registRes_.code == 0) {
        // A missing Adult field reads as 0 and therefore gives the underage text instead of the
        // server's own. The field is read on success only, so after a refusal registRes_ keeps its
        // earlier value.
        registRes_.Adult = wholeField(*reply, "Adult");
        tip(guarded(&VerifyLoginManager::openLoginPanel), registRes_.Adult == 0 ? std::optional<std::string>(TextStrings::UNDERAGE_REGIST_TIP) : info);
    } else if (registRes_.code == -9) {
        tip(quit, info, "提示信息", TextStrings::QUIT_GAME);
    } else {
        tip(guarded(&VerifyLoginManager::openRegistPanel), info);
    }
}

// Not reached, not understood, or not sent at all: the panel comes back behind a tip.
void VerifyLoginManager::onRegistFailed() {
    panels_.showProcess(false);
    tip(guarded(&VerifyLoginManager::openRegistPanel), TextStrings::REGIST_FAIL_UNKNOWN);
}

void VerifyLoginManager::onLoginComplete(const Event& event) {
    panels_.showProcess(false);
    const auto reply = parseReply(event.data);
    if (!reply) return onLoginFailed();
    loginRes_.code = wholeField(*reply, "code");
    const auto info = textField(*reply, "Info");
    loginRes_.Info = info.value_or("");
    // Code -9 leaves quitting as the only way on, whereas other refusals lead back to the login
    // panel with the server's text.
    if (loginRes_.code == -9) {
        tip([&p = panels_] { p.quitGame(); }, info, TextStrings::TITLE_TIP, TextStrings::QUIT_GAME);
        return;
    }
    if (loginRes_.code != 0) {
        tip(guarded(&VerifyLoginManager::openLoginPanel), info);
        return;
    }
    loginRes_.Account = textField(*reply, "Account").value_or("");
    loginRes_.Id = wholeField(*reply, "Id");
    // Despite the key's name the value is handled as seconds: it is compared with a limit in
    // seconds and divided by 60 for the tip.
    loginRes_.TodayGameSeconds = wholeField(*reply, "TodayGameMinites");
    loginRes_.UTCNow = number(*reply, "UTCNow").value_or(0);
    loginRes_.Diamond = number(*reply, "Diamond").value_or(0);
    loginRes_.Savetxt = wholeField(*reply, "Savetxt");

    // The user data and both hooks must be in place before the game starts, because the start can
    // lead to the update hook, which sets the heartbeat going with the id stored above.
    panels_.setUserData(loginRes_);
    panels_.onStartUpdate = guarded(&VerifyLoginManager::startUpdate);
    panels_.onLogoutRequest = guarded(&VerifyLoginManager::onLogoutRequest);
    // Less than the adult allowance marks an underage player, who is told the remaining whole
    // minutes first: 5459 seconds show as 90. The game then starts from the tip's callback, while
    // the login state below is set at once.
    if (loginRes_.TodayGameSeconds < HealthyPlayData::ADULT_SECONDS) {
        tip(guarded(&VerifyLoginManager::startGame),
            StringUtils::formate(TextStrings::UNDERAGE_LOGIN_TIP, loginRes_.TodayGameSeconds / 60),
            TextStrings::TITLE_HEALTHY, TextStrings::CONFIRM);
    } else {
        // Only sets off work that ends later, so the record below is there for the first beat and frame.
        startGame();
    }
    isLoggedIn_ = true;
    panels_.isLoggedIn = true;
    // UTCNow is in seconds and Date is given whole milliseconds, so 1700000000.5 becomes
    // 1700000000500.
    healthyPlayData_.emplace(Date(std::round(loginRes_.UTCNow * 1000.0)), loginRes_.TodayGameSeconds);
}

void VerifyLoginManager::onLoginFailed() {
    panels_.showProcess(false);
    tip(guarded(&VerifyLoginManager::openLoginPanel), TextStrings::LOGIN_FAIL_UNKNOWN);
}

// ---- play ----

void VerifyLoginManager::startGame() {
    panels_.openBlankPanel();
    panels_.startGame();
}

void VerifyLoginManager::startUpdate() {
    // A second start would overwrite frameCheck_ and leave the first handler registered with no id
    // to remove it by. resetLoginData clears the flag, so the next login can start both again.
    if (updating_) return;
    updating_ = true;
    frameCheck_ = panels_.addEnterFrame(guarded(&VerifyLoginManager::update));
    startHeartTimer();
}

// Runs as the frame handler and only reads the record that login and the heartbeat write. The
// reset at the end removes this handler and clears the login flag, so the tip opens once and not
// on every following frame.
void VerifyLoginManager::update() {
    if (!isLoggedIn_ || !healthyPlayData_ || !healthyPlayData_->mustQuit()) return;
    panels_.logoutGameComplete();
    tip([&p = panels_] { p.quitGame(); }, healthyPlayData_->getChineseMessage(), TextStrings::TITLE_TIP,
        TextStrings::QUIT_GAME);
    resetLoginData();
}

void VerifyLoginManager::startHeartTimer() {
    // Failures left from an earlier session must not count against the new one.
    heartErrorCount_ = 0;
    heartTimer_ = std::make_unique<pf::Timer>(HEART_INTERVAL_MS, 0);
    heartTimer_->onTick = guarded(&VerifyLoginManager::heartTimerHandler);
    heartTimer_->start();
}

void VerifyLoginManager::heartTimerHandler() {
    if (VerifyPanels::ShowHeartLog) VerifyPanels::appDebug("[heart] " + HEART_PATH);
    panels_.HttpRequestWithUrl(
        requestUrl(HEART_PATH, {{"id", std::to_string(loginRes_.Id)}, {"exinfo", VerifyPanels::GetDeviceId()}}),
        guarded(&VerifyLoginManager::onHeartComplete), [g = guarded(&VerifyLoginManager::onHeartIoError)](const Event&) { g(); });
}

void VerifyLoginManager::onHeartComplete(const Event& event) {
    const auto reply = parseReply(event.data);
    // A reply that can't be understood changes nothing: the record stands and the error count
    // neither rises nor falls. Any readable reply, even a refusal, sets the count back to 0.
    if (!reply) return;
    heartRes_.code = wholeField(*reply, "code");
    heartRes_.Info = textField(*reply, "Info").value_or("");
    heartErrorCount_ = 0;
    if (VerifyPanels::ShowHeartLog)
        VerifyPanels::appDebug("[heart] " + HEART_PATH + " code=" + std::to_string(heartRes_.code));
    const auto errorRecord = [this](const std::string& message, int status) {
        healthyPlayData_.emplace(HealthyPlayData::errorDate(), HealthyPlayData::ERROR_SECONDS, message, status);
    };
    switch (heartRes_.code) {
    case 0:
        heartRes_.TodayGameSeconds = wholeField(*reply, "TodayGameMinites");
        heartRes_.UTCNow = number(*reply, "UTCNow").value_or(0);
        // Builds a new record from the server's time and remaining seconds, so each good beat
        // replaces the local reckoning instead of adjusting it.
        healthyPlayData_.emplace(heartRes_.getServerTime(), heartRes_.TodayGameSeconds);
        break;
    case -99:
        // Only the connection status changes; the record's date and remaining time stay as they
        // were.
        if (healthyPlayData_) healthyPlayData_->setConnectionStatus(2);
        break;
    case -2:
        // A curfew ends play: the record's own date test would never count a server-dated record as cut off.
        if (healthyPlayData_)
            healthyPlayData_->setData(healthyPlayData_->createdTime(), healthyPlayData_->remnantSecondsToEnd(),
                                      heartRes_.Info.empty() ? TextStrings::UNDERAGE_TIME_CURFEW : heartRes_.Info, 1);
        break;
    default: // -1 (today's time is used up) and anything else
        errorRecord(heartRes_.Info, 0);
        break;
    }
}

void VerifyLoginManager::onHeartIoError() {
    ++heartErrorCount_;
    if (VerifyPanels::ShowHeartLog) VerifyPanels::appDebug("[heart] " + HEART_PATH + " failed");
    // With a limit of 5, failures one to five return here and the sixth swaps in the error record,
    // which the frame check then reads. The beats are 10 seconds apart, so this takes about a
    // minute of failures with no readable reply between them.
    if (heartErrorCount_ <= MAX_HEART_ERRORS) return;
    heartRes_.Info = TextStrings::DISCONNECTED;
    healthyPlayData_.emplace(HealthyPlayData::errorDate(), HealthyPlayData::ERROR_SECONDS, TextStrings::DISCONNECTED, 1);
}

// Ends the session's running parts and can be called when none are running. The play-time record
// and loginRes_ are kept, so getUserId still gives the last player's id afterwards; isLoggedIn_ is
// what tells whether a session is on.
void VerifyLoginManager::resetLoginData() {
    if (frameCheck_) panels_.removeEnterFrame(frameCheck_);
    frameCheck_ = 0;
    heartTimer_.reset();
    updating_ = false;
    isLoggedIn_ = false;
    panels_.isLoggedIn = false;
}

// ---- logout ----

void VerifyLoginManager::onLogoutRequest() {
    // Sending the request changes no login state; only an accepting reply ends the session, so
    // heartbeats go on while it is pending.
    panels_.HttpRequestWithUrl(
        requestUrl(LOGOUT_PATH, {{"id", std::to_string(loginRes_.Id)}, {"exinfo", VerifyPanels::GetDeviceId()}}),
        guarded(&VerifyLoginManager::onLogoutComplete), [g = guarded(&VerifyLoginManager::onLogoutIoError)](const Event&) { g(); });
}

void VerifyLoginManager::onLogoutComplete(const Event& event) {
    const auto reply = parseReply(event.data);
    if (!reply) return;
    const auto info = textField(*reply, "Info");
    // A refusal leaves the player logged in, with the heartbeat and the frame check going on.
    if (wholeField(*reply, "code") != 0) {
        tip([&p = panels_] { p.openBlankPanel(); }, info);
        return;
    }
    // The timer and frame check stop before the login panel can come back, so a new login starts
    // its own pair.
    resetLoginData();
    panels_.logoutGameComplete();
    tip(guarded(&VerifyLoginManager::openLoginPanel), info);
}

// With no answer the player counts as still logged in, so the blank panel of play returns rather
// than the login panel.
void VerifyLoginManager::onLogoutIoError() {
    panels_.showProcess(false);
    tip([&p = panels_] { p.openBlankPanel(); }, TextStrings::LOGOUT_FAIL_UNKNOWN);
}
