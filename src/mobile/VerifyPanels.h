#pragma once
// The platform layer's panel clip: one panel per labelled frame (opening one moves the clip there and
// stops, so one panel shows at a time), the process mask and the bubble popup above whatever panel shows,
// and the services the whole layer shares through it: the request slot with its cache-busting counter,
// one one-shot timer, the stored device id, the browser openers and two dormant monitors.
//
// Each panel's children stay built from construction on (hidden off their frame), so what a panel
// remembers, such as the typed field's restriction, lasts from one opening to the next. Buttons run the
// callbacks of their panel's latest opening.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mobile/LoginRes.h"
#include "mobile/NetChecker.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/net/HttpClient.h"
#include "platform/net/ReachabilityMonitor.h"
#include "platform/system/Timer.h"

class PanelButton;
class VerifyAntiAddictionManager;
class VerifyLoginManager;
class VerifySaveFileManager;

class VerifyPanels : public pf::Clip {
public:
    using Callback = std::function<void()>;
    using TextCallback = std::function<void(const std::string&)>;

    // What a request's callbacks receive: the reply's status and text on completion, the reason in words
    // on a failure (never the address).
    struct RequestEvent {
        long status = 0;
        std::string data;
        std::string text;
    };
    using RequestHandler = std::function<void(const RequestEvent&)>;
    using FormData = std::vector<std::pair<std::string, std::string>>;

    VerifyPanels();
    ~VerifyPanels() override;

    // ---- class-level state ----
    static inline double HttpCounter = 0;
    static inline std::string DeviceId;
    static inline const std::string DeviceId_Key = "deviceId";
    // The own-server address, host and port: from the settings at the clip's construction.
    static inline std::string IP;
    static inline bool UseOrbitVerify = true;


    // ---- panels ----
    static inline const std::string Lable_health_game_announcement = "health_game_announcement";
    static inline const std::string Lable_logo_panel = "logo_panel";
    static inline const std::string Lable_mask_panel = "mask_panel";
    static inline const std::string Lable_blank_panel = "blank_panel";
    static inline const std::string Lable_window_panel = "window_panel";
    static inline const std::string Lable_input_panel = "input_panel";
    static inline const std::string Lable_time_panel = "time_panel";
    static inline const std::string Lable_tip_panel = "tip_panel";
    static inline const std::string Lable_healthy_alert_panel = "healthy_alert_panel";
    static inline const std::string Lable_loading_file_panel = "loading_file_panel";
    static inline const std::string Lable_login_panel = "login_panel";
    static inline const std::string Lable_regist_panel = "regist_panel";

    static inline VerifyPanels* Instance = nullptr;
    static inline pf::TextFormat boldTextFormat, regularTextFormat;
    static inline std::function<void(pf::TextField&)> onSetBoldFont, onSetRegularFont;
    static inline bool ShowAntiAddictionButton = false;
    static inline bool ShowLogoutButton = false;
    static inline bool ShowBackupButton = false;
    static constexpr double oneLineY = 7.5;
    static constexpr double twoLineY = -2.25;
    // The window's scroll bar runs between these heights of its top edge: at the top the text shows from
    // its first line, at the bottom down to its last.
    static constexpr float SCROLL_BAR_TOP = 78, SCROLL_BAR_BOTTOM = 212;
    // The debug log's switches: the on-screen log, console output, the own-server heartbeat's trace.
    static inline bool DevelopMode = false;
    static inline bool AllowConsoleLog = false;
    static inline bool ShowHeartLog = false;

    Callback onStartGame, onAntiAddiction, onLogoutRequest, onLogoutComplete, onQuit, onBackup, onStartUpdate,
        onStopUpdate;
    bool isLoggedIn = false;

    // The panel whose frame shows ("" before the first opening).
    std::string currentPanel() const { return currentLabel(); }
    // A named child of one panel (names repeat between panels), or of the clip for the popup and mask.
    pf::DisplayObject* panelChild(const std::string& label, std::string_view name) const;
    template <class T> T* panelChildAs(const std::string& label, std::string_view name) const {
        return dynamic_cast<T*>(panelChild(label, name));
    }

    static void setBoldFont(pf::TextField& field);
    static void setRegularFont(pf::TextField& field);
    void moveToTop();

    void openBlankPanel();
    void openMaskPanel();
    void openLoadingFilePanel();
    void openLogoPanel(Callback callback, int seconds = 2);
    void openHealthAnnouncement(Callback callback, int seconds = 4);

    void openWindowPanel(const std::string& title, const std::string& text, const std::string& label0,
                         const std::string& label1, const std::string& label2, Callback callback0, Callback callback1,
                         Callback callback2, Callback backgroundCallback = nullptr, TextCallback linkCallback = nullptr);
    void openWindowOfOneButton(const std::string& title, const std::string& text, const std::string& label,
                               Callback callback, Callback backgroundCallback = nullptr,
                               TextCallback linkCallback = nullptr);
    void openWindowOfTwoButton(const std::string& title, const std::string& text, const std::string& label0,
                               const std::string& label2, Callback callback0, Callback callback2,
                               Callback backgroundCallback = nullptr, TextCallback linkCallback = nullptr);

    void openInputPanel(const std::string& title, const std::string& message, const std::string& label0,
                        const std::string& label1, const std::string& label2, TextCallback callback0,
                        TextCallback callback1, TextCallback callback2, const std::string& defaultText = "");
    void setInputRestrict(std::optional<std::string> characters = std::nullopt);
    void setInputMaxChars(int count = 0);
    // ---- youth mode (VerifyPanelsYouth.cpp) ----
    // The typed field shows each character as a dot; like the restriction, opening the panel keeps it.
    void setInputDisplayAsPassword(bool on);
    // ---- end youth mode ----

    // A missing text (none) shows the own-server's unknown-error message.
    void openTipPanel(Callback callback, std::optional<std::string> text, const std::string& title = "提示信息",
                      const std::string& buttonLabel = "确认");
    void openHealthyAlertPanel(Callback callback, const std::string& text, const std::string& buttonLabel = "确认");
    void openTimePanel(const std::string& title, const std::string& content);
    void openRemanentTimePanel();
    void updateRemanentTime(const std::string& text);

    void openPopupPanel(const std::string& text, const std::string& linkText = "", const std::string& linkAddress = "",
                        const std::string& linkWindow = "");
    void closePopupPanel();
    bool popupShows() const;

    // ---- own-server panels ----
    using LoginCallback = std::function<void(const std::string& account, const std::string& password)>;
    using RegistCallback = std::function<void(const std::string& account, const std::string& password,
                                              const std::string& name, const std::string& cid)>;
    void openLoginPanel(Callback registerCallback, Callback confirmCallback);
    void executeLoginConfirm(const LoginCallback& callback);
    void openLoginRequestPanel();
    void openRegistPanel(Callback backCallback, Callback confirmCallback);
    void executeRegistConfirm(const RegistCallback& callback);
    void openRegistRequestPanel();
    void toggleAgeTipWindow();
    void showRealNameRegistrationTip(Callback callback);
    void setUserData(const LoginRes& reply) { userData_ = reply; }
    int getUserId() const { return userData_.Id; }
    int getUserSavetxt() const { return userData_.Savetxt; }
    // ---- cloud saves: the storage client they send through ----
    VerifySaveFileManager* cloudFileManager() const { return cloudFileManager_.get(); }
    // ---- end cloud saves ----
    void startVerify();

    // ---- hooks ----
    void quitGame();
    void startGame();
    void startUpdate();
    void stopUpdate();
    void logoutRequest();
    void logoutGameComplete();

    // ---- debug log ----
    static void appDebug(const std::string& text);
    static void consoleLog(const std::string& text);
    // The on-screen log's text ("" until the first entry while DevelopMode is on).
    std::string debugLogText() const { return logText_; }

    // ---- process mask (the child "process" with its text "process_text"; absent on some frames) ----
    void showProcess(bool show);
    void setProcessText(const std::string& text);

    // ---- requests ----
    // Data goes as a form body, or into the query of a GET.
    static pf::net::HttpRequest GetURLRequest(const std::string& url, const std::string& method = "GET",
                                              const FormData* data = nullptr);
    static void bogusURL(pf::net::HttpRequest& request);
    void HttpRequestWithUrl(const std::string& url, RequestHandler onComplete, RequestHandler onIoError,
                            const std::string& method = "GET");
    // A reply with a status of 400 or more, a cut or overlong reply, a failed connection and a request
    // that outlasts the client's time-outs reach onIoError; a request that cannot start reaches onError
    // alone. The slot holds one request: a new one cancels the one in flight (its connection closes and
    // none of its callbacks runs), so the layer never has two open.
    void HttpRequest(const pf::net::HttpRequest& request, RequestHandler onComplete, RequestHandler onIoError,
                     RequestHandler onError = nullptr);
    bool hasLoader() const { return inFlight_ != 0; }
    bool hasRequest() const { return inFlight_ != 0; }
    // Cancels the request in flight; none of its callbacks runs.
    void closeCurrentLoader();

    // ---- timer ----
    // Dropped (with a warning on the console) while the timer runs.
    void startTimer(int seconds, std::function<void()> callback);
    void stopTimer();
    bool timerRunning() const { return timer_ && timer_->running(); }

    // ---- device id ----
    static void SetDeviceId(const std::string& id);
    static std::string GetDeviceId();
    // A random version-4 UUID from the system's secure source.
    static std::string GenerateDeviceId();

    // ---- browser ----
    static void openURL(const std::string& url);
    // Desktop browsers have no named windows: the name is not used.
    static void openUrlWithWindowType(const std::string& url, const std::string& windowName);

    // ---- dormant monitors ----
    void startURLMonitor();
    void appActiveListener();
    NetChecker getNetChecker() { return NetChecker(); }

    // Tests only.
    static void reset();

private:
    pf::DisplayObject* processMask() const;
    void build();
    // Pressing the window's scroll bar drags it, and the text with it, until the pointer is released.
    void wireScrollBar();
    void scrollWindowTo(float barY);
    void gotoPanel(const std::string& label);
    pf::TextField* text(const std::string& label, std::string_view name) const;
    PanelButton* button(const std::string& label, std::string_view name) const;
    // The window's and input panel's button rule: an empty label hides and disables the button.
    void setButton(const std::string& label, int index, const std::string& text);
    void resetAgeTipWindow(const std::string& label);
    void writeLog(const std::string& text);

    std::map<std::string, pf::Sprite*, std::less<>> panels_;
    Callback windowCallbacks_[3];
    Callback windowBackgroundCallback_;
    TextCallback windowLinkCallback_;
    TextCallback inputCallbacks_[3];
    Callback tipCallback_, healthyCallback_, realNameCallback_;
    Callback loginRegister_, loginConfirm_, registBack_, registConfirm_;
    std::unique_ptr<pf::Timer> popupTimer_;
    std::string popupAddress_, popupWindow_;
    std::string account_, password_, name_, cid_;
    LoginRes userData_;
    std::unique_ptr<VerifySaveFileManager> cloudFileManager_;
    std::unique_ptr<VerifyLoginManager> loginManager_;
    std::unique_ptr<VerifyAntiAddictionManager> versionManager_;
    pf::TextField* logField_ = nullptr;
    std::string logText_;
    int logEntries_ = 0;

    pf::net::HttpClient::CallId inFlight_ = 0;
    std::unique_ptr<pf::Timer> timer_;
    std::function<void()> timerCallback_;
    int scrollFollow_ = 0; // the drag's enter-frame handler, 0 when no drag runs
    float scrollGrip_ = 0; // where on the bar it was pressed
    std::unique_ptr<pf::net::ReachabilityMonitor> urlMonitor_;
};
