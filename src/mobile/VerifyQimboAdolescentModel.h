#pragma once
// The local youth mode: a guardian switches it on with a 4-digit password; while on, play is limited to
// 90 minutes a calendar day and barred from 22:00 to 08:00 by the device clock, with reminders at 15, 10
// and 5 minutes left, and at the limit only the guardian's password lets play go on (and switches the
// mode off). Everything shows in the panels' windows, input panel and time panel; the values live in
// the preference store.
//
// The gate makes the one instance, but nothing in this edition starts it: startAdolescentModel has no
// caller in the game.
//
// The guardian password is kept only as a salted PBKDF2-HMAC-SHA256 digest ("pbkdf2_sha256$iterations$
// salt$digest", hex); a stored value in any other form is turned into that form when it is loaded.
#include <memory>
#include <string>
#include <vector>

class Date;
class JavaContext;
class VerifyPanels;
class VerifyTool;
namespace pf {
class Timer;
}

class VerifyQimboAdolescentModel {
public:
    VerifyQimboAdolescentModel(VerifyTool& tool, VerifyPanels& panels, JavaContext* native);
    ~VerifyQimboAdolescentModel();
    VerifyQimboAdolescentModel(const VerifyQimboAdolescentModel&) = delete;
    VerifyQimboAdolescentModel& operator=(const VerifyQimboAdolescentModel&) = delete;

    static inline VerifyQimboAdolescentModel* Instance = nullptr;

    // ---- stored values ----
    static inline const std::string AntiAddictionOpen_Key = "AntiAddictionOpen";
    static inline const std::string AntiAddictionPassword_Key = "AntiAddictionPassword";
    static inline const std::string AntiAddictionDay_Key = "AntiAddictionDay";
    static inline const std::string AntiAddictionTime_Key = "AntiAddictionTime";

    // ---- fixed values ----
    static constexpr int getPlayTimeMinites() { return 90; }
    static std::string getPlayTimeHours() { return "1.5"; }
    static constexpr int CURFEW_END_HOUR = 8, CURFEW_START_HOUR = 22;
    static constexpr double HEART_PERIOD_MS = 60000;
    static constexpr int TIME_PANEL_SECONDS = 3;
    static constexpr int PASSWORD_LENGTH = 4;
    static constexpr int PASSWORD_ITERATIONS = 100000;

    // ---- day kinds ----
    static inline const std::vector<std::string> WorkDaysOnWeekend = {"2021-9-18", "2021-9-26", "2021-10-9"};
    static inline const std::vector<std::string> RestDaysOnWeekday = {"2021-6-12", "2021-9-20", "2021-9-21",
                                                                      "2021-10-4", "2021-10-5", "2021-10-6",
                                                                      "2021-10-7"};
    static inline bool isHoliday = false;
    // Whether the day is a workday; sets isHoliday to the opposite. Both kinds allow the same time.
    static bool isWorkday(const Date& date);
    static bool isWorkday();

    // ---- texts ----
    static const std::string AntiAddiction_0;
    // {0}: the allowance in hours.
    static const std::string AntiAddiction_1;
    static const std::string AntiAddictionCompleteTip;
    static const std::string NightTimeTip;
    // {0}: the allowance in hours.
    static const std::string TimeOverTip;
    // With the support mail address and subject of the settings filled in.
    static std::string RetrievePasswordTip();

    // ---- settings ----
    // The fallback password every check accepts besides the guardian's: 4 digits, or none (empty) when
    // the setting is unset or not 4 digits.
    static std::string DefaultPassword();
    static std::string supportMail();
    static std::string supportMailSubject();

    // ---- the password in memory: the stored form of the guardian's, and a new one being confirmed ----
    static inline std::string antiAddictionPassword;
    static inline std::string antiAddictionPasswordNew;

    static bool isOpenAntiAddiction();
    // The stored form of a new password, with a fresh random salt.
    static std::string passwordDigest(const std::string& password);
    // Whether a value is in the stored form.
    static bool isPasswordDigest(const std::string& stored);
    // An empty entry fails; otherwise the fallback password or one whose digest matches the guardian's.
    static bool checkPassword(const std::string& entry);
    // The rule a new password breaks ("" when it keeps them all), in the order they are applied.
    static std::string passwordRuleMessage(const std::string& entry);
    // Reads the stored password into memory; a stored value not in the digest form is turned into it
    // and saved, once.
    static void loadPassword();

    int leftPlayTime = 0;

    // ---- entry and steps; each opens its window or panel ----
    void startAdolescentModel();
    void antiAddictionTip();
    void setPassword();
    void openSetPasswordPanel(const std::string& message);
    void setPasswordAgain(const std::string& entry);
    void openVerifyPasswordPanel(const std::string& message);
    void verifyPassword(const std::string& entry);
    void antiAddictionComplete();
    void startAdolescentModelTimer();
    void heartTimerHandler();
    void stopHeartTimer();
    bool heartTimerRunning() const;
    void curfewTip();
    void timeOverTip();
    void openTimeOverPanel(const std::string& message);
    void checkTimeOverPassword(const std::string& entry);
    void quitAntiAddiction();
    void openQuitAntiAddictionPanel(const std::string& message);
    void quitAntiAddictionBack();
    void checkQuitPassword(const std::string& entry);
    void changePassword();
    void openChangePasswordPanel(const std::string& message);
    void checkChangePassword(const std::string& entry);
    void setNewPassword();
    void openSetNewPasswordPanel(const std::string& message);
    void setNewPasswordAgain(const std::string& entry);
    void openVerifyNewPasswordPanel(const std::string& message);
    void verifyNewPassword(const std::string& entry);
    void retrievePassword();
    void quitGame();

    // Tests only.
    static void reset();

private:
    using Step = void (VerifyQimboAdolescentModel::*)();
    // A callback that runs a step while this instance lives, and does nothing after.
    template <class F> auto guarded(F f);
    void showTime(int minutes);
    // Every password panel takes at most 4 digits and shows dots, whichever panel opens first.
    void restrictPasswordInput();

    VerifyTool& tool_;
    VerifyPanels& panels_;
    JavaContext* native_;
    std::unique_ptr<pf::Timer> heartTimer;
    // Where the close-mode panel's "返回" leads (E or G), and where the recovery window's "返回" leads.
    Step onQuitAntiAddictionBack = nullptr;
    Step retrieveBack_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
