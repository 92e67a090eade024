/*
 * Drives the youth mode as a chain of panels: a step opens a panel and hands over the follow-up
 * steps as button callbacks. The entry point offers the mode or, when its stored flag is on, loads
 * the password digest and starts the day's countdown. The countdown's ticks store the minutes left
 * and switch to the curfew or time-over panel when due. Flag, digest, day and minutes persist in
 * PlayerPrefs, and the digest must be in memory before a panel checks an entry against it. Steps
 * reachable from several panels go back through a remembered member pointer.
 */
#include "mobile/VerifyQimboAdolescentModel.h"

#include <algorithm>
#include <optional>

#include "core/SettingsFile.h"
#include "mobile/DateUtils.h"
#include "mobile/PlatformSettings.h"
#include "mobile/PlayerPrefs.h"
#include "mobile/StringUtils.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifyQimbo.h"
#include "platform/crypto/Crypto.h"
#include "platform/system/DebugConsole.h"
#include "platform/system/SecureRandom.h"
#include "platform/system/Timer.h"

namespace {

using Model = VerifyQimboAdolescentModel;

const std::string TIME_TITLE = "剩余游戏时长";
const std::string MINUTES = "分钟";
const std::string FORGOT = "忘记了？找回密码";
const std::string WRONG_PASSWORD = "密码输入错误，请重试";
const std::string NOT_THE_SAME = "与第一次输入密码不一致";
const std::string SET_PASSWORD_MESSAGE = "启动青少年模式，需先设置（4位纯数字）独立密码";
const std::string DIGEST_PREFIX = "pbkdf2_sha256";
constexpr std::size_t SALT_BYTES = 16;

// Keeps empty pieces, so "a$$b" gives "a", "" and "b", and an empty text gives one empty piece.
// parseDigest relies on this: a missing field still counts as a piece and then fails its own
// check.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Runs one index past the last character so that the final piece, which no separator ends, is
    // pushed too.
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == sep) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// Turns hex back into raw bytes: "7f" becomes 7 * 16 + 15 = 127. Empty text, an odd length, and
// characters outside 0-9 and a-f, capitals included, give no result.
std::optional<std::string> fromHex(const std::string& hex) {
    if (hex.empty() || hex.size() % 2) return std::nullopt;
    auto value = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = value(hex[i]), lo = value(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes += char(hi * 16 + lo);
    }
    return bytes;
}

// A stored password taken apart. Salt and hash are raw bytes here, already decoded from the hex
// they are stored in.
struct Digest {
    int iterations = 0;
    std::string salt, hash;
};

// The pieces of a stored password, when it is in the digest form.
std::optional<Digest> parseDigest(const std::string& stored) {
    const auto parts = split(stored, '$');
    if (parts.size() != 4 || parts[0] != DIGEST_PREFIX) return std::nullopt;
    const std::string& count = parts[1];
    // At most nine characters keep std::stoi from overflowing: 999999999 still fits a 32-bit int.
    if (count.empty() || count.size() > 9 || !StringUtils::isNumberString(count)) return std::nullopt;
    Digest d;
    d.iterations = std::stoi(count);
    auto salt = fromHex(parts[2]);
    auto hash = fromHex(parts[3]);
    // A count of "0" passes the digit test above, so the lower bound is checked here.
    if (d.iterations < 1 || !salt || !hash) return std::nullopt;
    d.salt = std::move(*salt);
    d.hash = std::move(*hash);
    return d;
}

// Builds the four-part text parseDigest reads: prefix, iteration count, salt and hash, joined by
// "$". The salt must be passed as raw bytes, since it is turned into hex here.
std::string digestOf(const std::string& password, const std::string& salt, int iterations) {
    return DIGEST_PREFIX + "$" + std::to_string(iterations) + "$" + pf::toHex(salt) + "$" +
           pf::toHex(pf::pbkdf2HmacSha256(password, salt, iterations));
}

void storeBoolean(const std::string& key, bool value) {
    PlayerPrefs::setBoolean(key, value);
    PlayerPrefs::save();
}

} // namespace

// ---- texts ----

const std::string Model::AntiAddiction_0 =
    "为呵护未成年人健康成长，游戏内特别推出青少年模式，该模式下可限制游戏时长等，请监护人主动选择，并设置监护密码。";
// The placeholder {0} is filled with the hours when antiAddictionTip opens the panel.
// AntiAddiction_0 must stay defined above this line: statics in one file are initialized in the
// order of their definitions, and this one copies it.
const std::string Model::AntiAddiction_1 =
    Model::AntiAddiction_0 +
    "<br><br>1、开启青少年模式后，将启动时间锁，时间锁为{0}小时，超过时长需输入密码才能继续使用。"
    "<br><br>2、每日晚22时至次日早8时期间无法进入游戏。"
    "<br><br>3、开启青少年模式，需先设置独立密码，如忘记密码可通过申诉重置密码。";
const std::string Model::AntiAddictionCompleteTip =
    "1、青少年模式下，时间锁为1.5小时，每日累计游戏超过1.5小时，需输入密码才能继续使用。"
    "<br><br>2、每日晚22时至次日早8时期间无法进入游戏。";
const std::string Model::NightTimeTip =
    "为呵护青少年健康成长，在青少年模式下，晚上22时至次日早上8时，无法进入游戏。";
// Its {0} is filled with the hours of play in timeOverTip.
const std::string Model::TimeOverTip =
    "今日你已累计使用{0}小时。根据青少年模式规则，今日无法继续使用，或由监护人输入密码后继续使用，合理安排使用时间。";

std::string Model::RetrievePasswordTip() {
    const std::string mail = supportMail();
    const std::string subject = supportMailSubject();
    // Without a mail address the first point sends the player to customer service instead. Address
    // and subject come from the settings and land inside markup, so they are escaped first.
    const std::string first = mail.empty() ? "1、请联系游戏客服申请重置青少年模式密码。"
                                           : "1、请发送邮件至<font color=\"#3399FF\">" +
                                                 StringUtils::escapeHtml(mail) + "</font>，邮件主题为“" +
                                                 StringUtils::escapeHtml(subject) + "”。";
    return first +
           "<br><br>2、邮件中请附上申请人手持身份证及一张纸条的照片，纸条上写明“仅用于青少年模式密码重置”，"
           "要求证件信息与字迹清晰可见。"
           "<br><br>3、您提交的材料仅用于本次申诉，我们会尽快为您处理。";
}

// ---- settings ----

std::string Model::DefaultPassword() {
    // An empty result means there is no fallback, and checkPassword then skips that comparison. A
    // setting that is not exactly PASSWORD_LENGTH digits is logged and treated as not set.
    const std::string value = PlatformSettings::secret(PlatformSettings::Secret::DefaultPassword);
    if (value.empty()) return value;
    if (value.size() != std::size_t(PASSWORD_LENGTH) || !StringUtils::isNumberString(value)) {
        pf::DebugConsole::write("The youth mode's fallback password setting is not 4 digits; it is not used.");
        return {};
    }
    return value;
}

std::string Model::supportMail() { return SettingsFile::text("platform.youthMode.supportMail"); }

std::string Model::supportMailSubject() {
    return SettingsFile::text("platform.youthMode.supportMailSubject", "青少年模式密码重置申请");
}

// ---- life ----

Model::VerifyQimboAdolescentModel(VerifyTool& tool, VerifyPanels& panels, JavaContext* native)
    : tool_(tool), panels_(panels), native_(native) {
    Instance = this;
}

Model::~VerifyQimboAdolescentModel() {
    // Callbacks left with the panels (buttons, the youth-mode button, timers) do nothing from now on; the
    // panels themselves may already be gone, so they are not touched here.
    *alive_ = false;
    // Cleared only while it still points here, so that destroying an older model does not wipe out
    // a newer one's registration.
    if (Instance == this) Instance = nullptr;
}

// Wraps a callback so that it does nothing once the model is gone. It holds a weak reference to
// the alive flag, and the flag is tested before f runs, so a captured "this" is not used after
// destruction. The return type is deduced, so this definition must stay above its first use.
template <class F> auto Model::guarded(F f) {
    return [alive = std::weak_ptr<bool>(alive_), f = std::move(f)](auto&&... args) {
        if (auto a = alive.lock(); a && *a) f(std::forward<decltype(args)>(args)...);
    };
}

// ---- days and passwords ----

bool Model::isWorkday(const Date& date) {
    const std::string day = DateUtils::getDayFormat(date);
    auto listed = [&day](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), day) != list.end();
    };
    // A weekend day is a rest day unless WorkDaysOnWeekend lists it; a weekday is a workday unless
    // RestDaysOnWeekday lists it. So a listed Saturday counts as a workday.
    const bool workday = DateUtils::isWeekend(date) ? listed(WorkDaysOnWeekend) : !listed(RestDaysOnWeekday);
    // The answer is also kept in shared state; startAdolescentModelTimer calls this method for
    // that effect alone.
    isHoliday = !workday;
    return workday;
}

bool Model::isWorkday() { return isWorkday(Date()); }

bool Model::isOpenAntiAddiction() { return PlayerPrefs::getBoolean(AntiAddictionOpen_Key, false); }

// Draws a new salt on each call, so the same password gives a different text each time; compare
// entries through checkPassword, not by comparing digests made here. The iteration count is part
// of the text, so digests stored before a change of PASSWORD_ITERATIONS can still be checked.
std::string Model::passwordDigest(const std::string& password) {
    const auto salt = pf::SecureRandom::bytes(SALT_BYTES);
    return digestOf(password, std::string(salt.begin(), salt.end()), PASSWORD_ITERATIONS);
}

bool Model::isPasswordDigest(const std::string& stored) { return parseDigest(stored).has_value(); }

// Accepts the fallback password, when one is set, or the player's own. An empty entry is refused
// first.
bool Model::checkPassword(const std::string& entry) {
    if (entry.empty()) return false;
    const std::string fallback = DefaultPassword();
    if (!fallback.empty() && pf::equalDigests(entry, fallback)) return true;
    // Only a digest is ever compared: a plain stored value was turned into one when it was loaded.
    const auto stored = parseDigest(antiAddictionPassword);
    // With no usable digest in memory, the fallback is the one entry that can pass.
    if (!stored) return false;
    // Hashes the entry with the salt and count of the stored digest, not the current constants;
    // otherwise the two hashes could not match.
    return pf::equalDigests(pf::pbkdf2HmacSha256(entry, stored->salt, stored->iterations), stored->hash);
}

// Returns the first broken rule as text for the panel, or an empty string when the entry is
// acceptable. Digits are checked before length: "12a" gets the digits message, "123" the length
// message.
std::string Model::passwordRuleMessage(const std::string& entry) {
    if (entry.empty()) return "密码不能为空";
    if (!StringUtils::isNumberString(entry)) return "密码必须为纯数字";
    if (entry.size() != std::size_t(PASSWORD_LENGTH)) return "密码必须为4位数";
    return {};
}

// Brings the stored password into memory. A value not in digest form is taken as a plain password,
// replaced by its digest and saved at once, so this conversion happens once. An empty value stays
// empty.
void Model::loadPassword() {
    std::string stored = PlayerPrefs::getString(AntiAddictionPassword_Key);
    if (!stored.empty() && !isPasswordDigest(stored)) {
        stored = passwordDigest(stored);
        PlayerPrefs::setString(AntiAddictionPassword_Key, stored);
        PlayerPrefs::save();
    }
    antiAddictionPassword = stored;
}

// ---- A to E: switching the mode on ----

void Model::startAdolescentModel() {
    if (isOpenAntiAddiction()) {
        // Must come before the timer starts: that step may go straight to the curfew or time-over
        // panel, which lead to password checks.
        loadPassword();
        startAdolescentModelTimer();
        return;
    }
    VerifyPanels::ShowAntiAddictionButton = false;
    panels_.openWindowOfTwoButton(VerifyQimbo::tipWindowTitle, AntiAddiction_0, "我知道了", "进入青少年模式",
                                  guarded([this] { panels_.openBlankPanel(); }),
                                  guarded([this] { antiAddictionTip(); }));
}

void Model::antiAddictionTip() {
    // The flag goes off before the panel opens because its back button calls startAdolescentModel,
    // which would otherwise start the countdown instead of showing the offer. This is also how
    // closing the mode takes effect. The stored password is left in place.
    storeBoolean(AntiAddictionOpen_Key, false);
    VerifyPanels::ShowAntiAddictionButton = false;
    panels_.openWindowOfTwoButton("青少年模式", StringUtils::formate(AntiAddiction_1, getPlayTimeHours()), "返回",
                                  "开启青少年模式", guarded([this] { startAdolescentModel(); }),
                                  guarded([this] { setPassword(); }));
}

// Called before each password panel in this file opens, so that they share the same limits on
// input.
void Model::restrictPasswordInput() {
    panels_.setInputRestrict("0-9");
    panels_.setInputMaxChars(PASSWORD_LENGTH);
    panels_.setInputDisplayAsPassword(true);
}

void Model::setPassword() { openSetPasswordPanel(SET_PASSWORD_MESSAGE); }

// The message is either the instruction or the rule the last entry broke, so a refused entry
// reopens the same panel with the reason on it.
void Model::openSetPasswordPanel(const std::string& message) {
    restrictPasswordInput();
    panels_.openInputPanel("设置密码", message, "上一步", "", "下一步",
                           guarded([this](const std::string&) { antiAddictionTip(); }), nullptr,
                           guarded([this](const std::string& entry) { setPasswordAgain(entry); }));
}

void Model::setPasswordAgain(const std::string& entry) {
    if (const std::string broken = passwordRuleMessage(entry); !broken.empty()) {
        openSetPasswordPanel(broken);
        return;
    }
    // Held in plain form only to compare it with the second entry; verifyPassword clears it after
    // a match.
    antiAddictionPasswordNew = entry;
    openVerifyPasswordPanel(SET_PASSWORD_MESSAGE);
}

void Model::openVerifyPasswordPanel(const std::string& message) {
    restrictPasswordInput();
    panels_.openInputPanel("确认密码", message, "上一步", "", "下一步",
                           guarded([this](const std::string&) { setPassword(); }), nullptr,
                           guarded([this](const std::string& entry) { verifyPassword(entry); }));
}

void Model::verifyPassword(const std::string& entry) {
    // A mismatch keeps the first entry, so the player can retype the second one or go back and
    // choose anew.
    if (entry != antiAddictionPasswordNew) {
        openVerifyPasswordPanel(NOT_THE_SAME);
        return;
    }
    // The digest is only in memory at this point; antiAddictionComplete writes it together with
    // the flag.
    antiAddictionPassword = passwordDigest(entry);
    antiAddictionPasswordNew.clear();
    antiAddictionComplete();
}

// Both the last step of switching on and the mode's status panel, reached again from the
// youth-mode button and from back buttons. Repeated calls are harmless to the stored data, as they
// write the same flag and digest again.
void Model::antiAddictionComplete() {
    PlayerPrefs::setBoolean(AntiAddictionOpen_Key, true);
    // What is in memory is already the stored form, new or loaded; never write an empty one over it.
    if (!antiAddictionPassword.empty()) PlayerPrefs::setString(AntiAddictionPassword_Key, antiAddictionPassword);
    PlayerPrefs::save();
    panels_.openWindowPanel(
        "青少年模式开启", AntiAddictionCompleteTip, "修改密码", "关闭青少年模式", "进入游戏",
        guarded([this] { changePassword(); }),
        guarded([this] {
            // Remembers this panel, so that going back from the closing panel returns here and not
            // to the curfew notice.
            onQuitAntiAddictionBack = &Model::antiAddictionComplete;
            quitAntiAddiction();
        }),
        guarded([this] { startAdolescentModelTimer(); }));
}

// ---- F: the daily check and the minute timer ----

void Model::startAdolescentModelTimer() {
    const Date now;
    // The night crosses midnight, so it is two ranges joined by "or". With the hours the notices
    // give, 22 to 8, both 23 and 3 are refused, while 8 and 21 pass.
    if (now.hours() < CURFEW_END_HOUR || now.hours() >= CURFEW_START_HOUR) {
        curfewTip();
        return;
    }
    // Called for isHoliday, which it sets; the returned value is not needed.
    isWorkday(now);
    const std::string today = DateUtils::getDayFormat(now);
    // A restart on the same day resumes the stored rest, so 12 minutes left stay 12. On another
    // day the full allowance applies.
    leftPlayTime = PlayerPrefs::getString(AntiAddictionDay_Key) == today
                       ? PlayerPrefs::getInt(AntiAddictionTime_Key, getPlayTimeMinites())
                       : getPlayTimeMinites();
    // Saved before play begins, so that quitting before the first tick still leaves the day and
    // its minutes on record.
    PlayerPrefs::setString(AntiAddictionDay_Key, today);
    PlayerPrefs::setInt(AntiAddictionTime_Key, leftPlayTime);
    PlayerPrefs::save();
    if (leftPlayTime <= 0) {
        timeOverTip();
        return;
    }
    stopHeartTimer();
    VerifyPanels::ShowAntiAddictionButton = true;
    // During play the youth-mode button leads to the status panel, where the password can be
    // changed or the mode closed.
    panels_.onAntiAddiction = guarded([this] { antiAddictionComplete(); });
    showTime(leftPlayTime);
    heartTimer = std::make_unique<pf::Timer>(HEART_PERIOD_MS, 0);
    heartTimer->onTick = guarded([this] { heartTimerHandler(); });
    heartTimer->start();
}

void Model::showTime(int minutes) {
    // Cancels the closing of an earlier notice, which would otherwise blank the new one too soon.
    panels_.stopTimer();
    panels_.openTimePanel(TIME_TITLE, std::to_string(minutes) + MINUTES);
    // The callback captures the panels object itself and nothing of this model, so it needs no
    // guard and stays valid after this method returns.
    VerifyPanels& panels = panels_;
    panels_.startTimer(TIME_PANEL_SECONDS, [&panels] { panels.openBlankPanel(); });
}

// One tick costs one minute. The new rest is saved before the checks, so it is kept whichever
// panel follows, and curfew is tested before time over.
void Model::heartTimerHandler() {
    const int before = leftPlayTime;
    leftPlayTime -= 1;
    PlayerPrefs::setInt(AntiAddictionTime_Key, leftPlayTime);
    PlayerPrefs::save();
    const Date now;
    if (now.hours() < CURFEW_END_HOUR || now.hours() >= CURFEW_START_HOUR) {
        curfewTip();
        return;
    }
    if (leftPlayTime <= 0) {
        timeOverTip();
        return;
    }
    // Shows a notice when the rest crosses a mark: going from 16 to 15 shows 15. Starting with
    // exactly 15 does not repeat it on the next tick, since 15 is not above the mark, and the
    // start has already shown the time.
    for (int mark : {5, 10, 15})
        if (before > mark && leftPlayTime <= mark) {
            showTime(mark);
            return;
        }
}

void Model::stopHeartTimer() {
    // The minute timer may be the one firing now; a timer may be released from its own tick.
    heartTimer.reset();
    // The panels' timer may still hold the closing of a time notice; left running, it would blank
    // the panel opened next.
    panels_.stopTimer();
}

bool Model::heartTimerRunning() const { return heartTimer && heartTimer->running(); }

// ---- G and H: curfew and time over ----

void Model::curfewTip() {
    // The countdown ends here but the mode stays on, so the next start meets the curfew check
    // again.
    stopHeartTimer();
    panels_.openWindowOfTwoButton("夜间模式提醒", NightTimeTip, "关闭青少年模式", VerifyQimbo::tipQuitGame,
                                  guarded([this] {
                                      // Going back from the closing panel must return to this
                                      // notice, not to the status panel.
                                      onQuitAntiAddictionBack = &Model::curfewTip;
                                      quitAntiAddiction();
                                  }),
                                  guarded([this] { quitGame(); }));
}

void Model::timeOverTip() {
    stopHeartTimer();
    VerifyPanels::ShowAntiAddictionButton = false;
    openTimeOverPanel(StringUtils::formate(TimeOverTip, getPlayTimeHours()));
}

// Separate from timeOverTip so that a wrong password reopens just the panel, with the error in
// place of the hours.
void Model::openTimeOverPanel(const std::string& message) {
    restrictPasswordInput();
    panels_.openInputPanel("输入青少年模式密码", message, "立即验证", FORGOT, VerifyQimbo::tipQuitGame,
                           guarded([this](const std::string& entry) { checkTimeOverPassword(entry); }),
                           guarded([this](const std::string&) {
                               retrieveBack_ = &Model::timeOverTip;
                               retrievePassword();
                           }),
                           guarded([this](const std::string&) { quitGame(); }));
}

void Model::checkTimeOverPassword(const std::string& entry) {
    if (!checkPassword(entry)) {
        openTimeOverPanel(WRONG_PASSWORD);
        return;
    }
    // The right password switches the mode off altogether instead of adding minutes. The countdown
    // was already stopped by timeOverTip, so play goes on uncounted, and the next start offers the
    // mode again.
    storeBoolean(AntiAddictionOpen_Key, false);
    panels_.openBlankPanel();
}

// ---- I: closing the mode ----

void Model::quitAntiAddiction() { openQuitAntiAddictionPanel("请输入密码确认"); }

void Model::openQuitAntiAddictionPanel(const std::string& message) {
    restrictPasswordInput();
    panels_.openInputPanel("关闭青少年模式", message, "返回", FORGOT, "下一步",
                           guarded([this](const std::string&) { quitAntiAddictionBack(); }),
                           guarded([this](const std::string&) {
                               // Kept apart from onQuitAntiAddictionBack: a detour through
                               // recovery returns to this panel, and its own way back, such as the
                               // curfew notice, is still remembered.
                               retrieveBack_ = &Model::quitAntiAddiction;
                               retrievePassword();
                           }),
                           guarded([this](const std::string& entry) { checkQuitPassword(entry); }));
}

void Model::quitAntiAddictionBack() {
    // The target is copied and cleared before the jump, so it serves one return. With none set,
    // the status panel is the way back.
    const Step back = onQuitAntiAddictionBack ? onQuitAntiAddictionBack : &Model::antiAddictionComplete;
    onQuitAntiAddictionBack = nullptr;
    (this->*back)();
}

void Model::checkQuitPassword(const std::string& entry) {
    if (!checkPassword(entry)) {
        openQuitAntiAddictionPanel(WRONG_PASSWORD);
        return;
    }
    // Stops the minutes before the mode goes off; a later tick could otherwise still bring up the
    // curfew or time-over panel.
    stopHeartTimer();
    antiAddictionTip();
}

// ---- J to L: changing the password ----

void Model::changePassword() { openChangePasswordPanel("请输入当前密码"); }

void Model::openChangePasswordPanel(const std::string& message) {
    restrictPasswordInput();
    panels_.openInputPanel("修改密码", message, "返回", FORGOT, "下一步",
                           guarded([this](const std::string&) { antiAddictionComplete(); }),
                           guarded([this](const std::string&) {
                               retrieveBack_ = &Model::changePassword;
                               retrievePassword();
                           }),
                           guarded([this](const std::string& entry) { checkChangePassword(entry); }));
}

// The current password, or the fallback, must be given before a new one can be chosen.
void Model::checkChangePassword(const std::string& entry) {
    if (!checkPassword(entry)) {
        openChangePasswordPanel(WRONG_PASSWORD);
        return;
    }
    setNewPassword();
}

void Model::setNewPassword() { openSetNewPasswordPanel("（4位纯数字）"); }

void Model::openSetNewPasswordPanel(const std::string& message) {
    restrictPasswordInput();
    panels_.openInputPanel("请输入新密码", message, "返回", "", "下一步",
                           guarded([this](const std::string&) { antiAddictionComplete(); }), nullptr,
                           guarded([this](const std::string& entry) { setNewPasswordAgain(entry); }));
}

void Model::setNewPasswordAgain(const std::string& entry) {
    if (const std::string broken = passwordRuleMessage(entry); !broken.empty()) {
        openSetNewPasswordPanel(broken);
        return;
    }
    // Shares its field with the first set-up. The old digest stays in force until
    // verifyNewPassword replaces it, so backing out changes nothing.
    antiAddictionPasswordNew = entry;
    openVerifyNewPasswordPanel("");
}

void Model::openVerifyNewPasswordPanel(const std::string& message) {
    restrictPasswordInput();
    panels_.openInputPanel("确认密码", message, "上一步", "", "下一步",
                           guarded([this](const std::string&) { setNewPassword(); }), nullptr,
                           guarded([this](const std::string& entry) { verifyNewPassword(entry); }));
}

void Model::verifyNewPassword(const std::string& entry) {
    if (entry != antiAddictionPasswordNew) {
        openVerifyNewPasswordPanel(NOT_THE_SAME);
        return;
    }
    // Replaces the old digest in memory; antiAddictionComplete then stores it and shows the status
    // panel.
    antiAddictionPassword = passwordDigest(entry);
    antiAddictionPasswordNew.clear();
    antiAddictionComplete();
}

// ---- M: recovery, and quitting ----

void Model::retrievePassword() {
    panels_.openWindowOfOneButton("找回密码", RetrievePasswordTip(), "返回", guarded([this] {
                                      // Not cleared after use, since the panels that offer
                                      // recovery set it just before opening this one.
                                      const Step back = retrieveBack_ ? retrieveBack_ : &Model::antiAddictionComplete;
                                      (this->*back)();
                                  }));
}

void Model::quitGame() { panels_.quitGame(); }

// Puts back the state held in memory only; the flag, digest, day and minutes in PlayerPrefs stay
// as they are.
void Model::reset() {
    Instance = nullptr;
    isHoliday = false;
    antiAddictionPassword.clear();
    antiAddictionPasswordNew.clear();
}
