#pragma once
// The start-up gate: network check, privacy consent, version check, health notice, logo and the login
// through the platform's own app, then the minors' heartbeat. It runs as a modal overlay on the panels,
// driven by its one timer, the panels' timer, request completions and the native wrapper's status
// events, and sends no completion signal: when it is done the panels rest on their blank panel. Every
// way out other than going on quits the application.
//
// Its texts and constants are shared by the login, the heartbeat and the youth mode. The gate also
// receives the platform app's activity results for as long as it lives: the login's and, during play,
// those of the real-name hand-off the heartbeat starts.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "mobile/VerifyQimboUserInfo.h"

class VerifyTool;
class VerifyPanels;
class JavaContext;
class VerifyQimboLogin;
class VerifyQimboAdolescentModel;
class VerifyQimboAntiaddiction;
namespace pf {
class Timer;
}

class VerifyQimbo {
public:
    VerifyQimbo(VerifyTool& hub, VerifyPanels& panels, JavaContext* javaContext);
    ~VerifyQimbo();
    VerifyQimbo(const VerifyQimbo&) = delete;
    VerifyQimbo& operator=(const VerifyQimbo&) = delete;

    static inline VerifyQimbo* Instance = nullptr;
    // A desktop test run: decided anew at every network step.
    static inline bool isTest = false;
    static inline int gameVersion = -1;

    static inline const std::string tipWindowTitle = "游戏提示";
    static inline const std::string tipFriendlyTitle = "温馨提示";
    static inline const std::string tipQuitGame = "退出游戏";
    static inline const std::string retryButtonText = "重试";
    static inline const std::string maskTip = "加载中，请耐心等候\n（若长时间加载，请尝试退出重进）";
    static inline const std::string NetErrorTip = "当前网络不可用，请检查设备联网状态后重试。";
    static constexpr int App_gid = 23184;
    static inline const std::string qimboPackageName = "com.vantor.qimbo";
    static inline const std::string idCardActivityName = "com.vantor.qimbo.app.ui.idcard.IdCardActivity";
    static constexpr int userRequestCode = 1002;
    static constexpr int loginRequestCode = 2002;
    static inline const std::string AgreePolicyKey = "AgreePolicy";

    // The oldest version code of the platform's app that can log the player in.
    static constexpr int qimboMinVersion = 252;
    static constexpr int gamePageId = 130186;
    static inline const std::string loginActivityPackagePath = "com.vantor.qimbo.app.ui.mine.";
    static inline const std::string VersionCheckPath = "/qimbo/gave/api/ApiGameActionV2.php";
    static inline const std::string privacyWindowTitle = "个人信息保护政策";
    static inline const std::string serviceAgreementLink = "用户服务协议";
    static inline const std::string privacyAgreementLink = "隐私协议";
    static inline const std::string serviceAgreementPath = "/a4.html";
    static inline const std::string privacyAgreementPath = "/a3.html";
    static inline const std::string testRunNotice =
        "当前为桌面测试运行，平台的网络检测、登录与防沉迷服务在此不可用，将直接进入游戏。";
    // Rich text: its two links report their names to the window's link action.
    static inline const std::string privacyPolicy =
        "欢迎来到本游戏！我们非常重视你的个人信息与隐私保护。\n"
        "为了向你提供游戏服务，我们会在你同意后收集设备标识与平台账号信息，仅用于登录、"
        "防沉迷与版本检查，不会出售或向无关第三方提供。\n"
        "请你在使用前仔细阅读<a href=\"event:用户服务协议\"><u>《用户服务协议》</u></a>与"
        "<a href=\"event:隐私协议\"><u>《隐私协议》</u></a>。点击“同意”即表示你已阅读并同意上述内容。";

    // The platform app's login activity: the package path and the class name the settings give.
    static std::string userInfoActivityName();
    static std::string VersionCheckURL();
    // The platform's mobile web site, where its app is downloaded.
    static std::string qimboDownloadUrl();

    // ---- the sequence ----
    void startVerify();
    // Step 2; also the action of its retry button.
    void checkNetwork();
    // Step 3.
    void checkPrivacy();
    // Step 4; also the action of its retry buttons.
    void checkServiceVersion();
    // Steps 5, 6 and 7 (7 is also the action of its retry button).
    void openHealthAnnouncement();
    void openLogo();
    void startLogin();
    // Step 8: the login's completion, given the user record (none in a test run).
    void onUserInfoCompleted(std::shared_ptr<VerifyQimboUserInfo> info);

    // ---- the gate's one timer: a start cancels the pending one ----
    void startTimer(double seconds, std::function<void()> action);
    void startTimerMs(double milliseconds, std::function<void()> action);
    void stopTimer();
    bool timerPending() const;

    // ---- the mask ----
    void showMask(const std::string& text = maskTip);
    void hideMask();
    void gotoMaskPanel(const std::string& text = maskTip);

    // ---- activity results ----
    // Receives the native wrapper's status events; "onActivityResult" ones are handled 200 ms later.
    void onStatus(const std::string& code, const std::string& level);
    void handleActivityResult();
    // Sets the field a result key names, making the record when there is none. Other keys change nothing.
    static std::shared_ptr<VerifyQimboUserInfo> setUserInfo(std::shared_ptr<VerifyQimboUserInfo> info,
                                                            const std::string& key, const std::string& value);

    // The text of the last activity result, and the record of the last successful login (none in a test run).
    std::string eventLevel;
    std::shared_ptr<VerifyQimboUserInfo> userInfo;

    VerifyQimboLogin& login() { return *login_; }
    VerifyQimboAntiaddiction& antiAddiction() { return *antiAddiction_; }

    // Tests only: answers in place of the build's debug flag, so a test reaches the desktop test run.
    static inline std::function<bool()> debugBuildSeam;
    // Tests only.
    static void reset();

private:
    bool runsAsDebugBuild() const;
    void onNetworkStatus(bool available);
    void sendVersionRequest();
    void onVersionReply(const std::string& body);
    void openVersionRetry(const std::string& text);
    void openGamePage();
    void versionDone();

    VerifyTool& hub_;
    VerifyPanels& panels_;
    JavaContext* javaContext_;
    std::unique_ptr<VerifyQimboLogin> login_;
    std::unique_ptr<VerifyQimboAdolescentModel> adolescentModel_;
    std::unique_ptr<VerifyQimboAntiaddiction> antiAddiction_;
    int statusListener_ = 0;

    std::unique_ptr<pf::Timer> countTimer_;
    std::function<void()> timerAction_;
    // Whether the network step still waits for its first report.
    bool probing_ = false;
    // The version step's sends: only the reply to the latest one, while the step has not gone on, counts.
    std::uint64_t versionSend_ = 0;
    bool versionOpen_ = false;
};
