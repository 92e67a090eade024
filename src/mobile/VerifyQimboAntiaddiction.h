#pragma once
// The minors' play-time heartbeat with the platform's play-time service. After the login it sends a first
// request for the user, then one every interval the server chooses (a tick skips while the last request
// still has its time), reporting how long the game has been played; the reply's code decides what
// happens: nothing, notices (windows and bubbles), a countdown to the end of the allowed play time, a
// stop, or a refusal with the server's message. Window buttons quit the game or hand the user over to the
// platform app's real-name activity; quitting through the hub sends one last report for users the server
// has not marked as adults.
//
// Everything runs on the game's thread: replies, the three timers and button presses come one at a time.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "mobile/VerifyPanels.h"
#include "mobile/VerifyQimboHeartResult.h"
#include "mobile/VerifyQimboUserInfo.h"

class VerifyTool;
class JavaContext;
namespace pf {
class Timer;
}

class VerifyQimboAntiaddiction {
public:
    VerifyQimboAntiaddiction(VerifyTool& tool, VerifyPanels& panels, JavaContext* javaContext);
    ~VerifyQimboAntiaddiction();
    VerifyQimboAntiaddiction(const VerifyQimboAntiaddiction&) = delete;
    VerifyQimboAntiaddiction& operator=(const VerifyQimboAntiaddiction&) = delete;

    static inline VerifyQimboAntiaddiction* Instance = nullptr;

    static inline const std::string HeartbeatPath = "/qimbo/heartbeat";
    static inline const std::string FirstQuery = "?ptid={0}&gid={1}&uid={2}";
    static inline const std::string HeartQuery = "?ptid={0}&gid={1}&uid={2}&is_adult={3}&token={4}&duration={5}";
    static constexpr int REQUEST_SECONDS = 5;
    // Transport errors in a row that open the network-error window.
    static constexpr int MAX_IO_ERRORS = 5;
    static constexpr double LAST_HEART_WAIT_MS = 2000;

    int ptid = 1020;
    int gid = 23184;
    std::string uid;
    std::shared_ptr<VerifyQimboUserInfo> userInfo;
    int is_adult = 1;
    // None sends "null".
    std::optional<std::string> token;
    int duration = 0;
    double gameStartTime = 0;
    int remainingTime = 0;
    int code = 0;
    std::string message;
    std::optional<VerifyQimboHeartResult> heartResult;
    int heartErrorCount = 0;
    bool isEndTiming = false;
    int remainingGameTime = 0;

    // Starts or restarts the heartbeat for a user; none only rests the panels on their blank panel.
    void startAntiAddiction(std::shared_ptr<VerifyQimboUserInfo> user);
    // From starting the real-name activity until the heartbeat is started again.
    bool realNamePending() const { return realNamePending_; }
    // The real-name hand-off to the platform's app.
    void userRequestCode();

    // Whether the last report sent at quitting is still on its way (the program's exit waits for it).
    static bool lastHeartPending();

    bool heartTimerRunning() const;
    double heartTimerPeriodMs() const;
    bool requestTimerRunning() const;

    // Whether an address may open from a notice: https and on one of the platform's configured hosts.
    static bool mayOpen(const std::string& address);
    // The real-name activity's extra-info text for a user; ";" and "\" in values are escaped with "\".
    static std::string realNameExtra(const VerifyQimboUserInfo& user, const std::string& signInfo);

    // Tests only.
    static void reset();

private:
    enum class Retry { First, Heart };

    void stopAntiAddiction(bool keepNotices = false);
    void firstHeart();
    void onHeartTick();
    void heartTimerRequest();
    void retryHeart();
    void lastHeartRequest();
    void send(bool first);
    std::string requestUrl(bool first);
    void onComplete(int serial, bool first, const std::string& data);
    void onIoError(int serial, bool first);
    void onRequestTimerEnd(bool first);
    void handleHeartResult(const std::string& data, bool first);
    void startHeartTimer(bool windowOpened);
    void stopHeartTimer();
    bool checkPopConfig(const std::optional<VerifyQimboHeartResult::Popups>& list);
    bool openTipWindow(const VerifyQimboHeartPopup* popup);
    void handleButtonFunc(const std::optional<std::string>& func);
    void startGameTimer();
    void onGameTimerTick();
    void gameCountdown();
    void stopGameTimer();
    void startTimer(std::function<void()> onEnd);
    void stopTimer();
    void weakNetwork(Retry retry);
    void networkError(const std::string& text, const std::string& retryLabel, Retry retry);
    void armQuitHook(bool armed);
    double now() const;
    void quit();

    VerifyTool& tool_;
    VerifyPanels& panels_;
    JavaContext* javaContext_;
    std::unique_ptr<pf::Timer> countTimer_, heartTimer_, gameTimer_;
    // Numbers the first and periodic requests; only the reply to the latest one sent is handled.
    int serial_ = 0;
    // The request whose reply is awaited within the request time (0: none); a tick leaves it be.
    int awaitedSerial_ = 0;
    // Whether the reply being handled showed a bubble.
    bool bubbleShown_ = false;
    std::optional<VerifyQimboHeartResult> countdownResult_;
    bool realNamePending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
