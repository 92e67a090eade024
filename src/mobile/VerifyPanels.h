#pragma once
// The platform layer's panel clip and the services the whole layer shares through it: the process mask,
// the request slot with its cache-busting counter, one one-shot timer, the stored device id, the browser
// openers and two dormant monitors. (The panels themselves are built on this clip's frames.)
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mobile/NetChecker.h"
#include "platform/display/Clip.h"
#include "platform/net/HttpClient.h"
#include "platform/net/ReachabilityMonitor.h"
#include "platform/system/Timer.h"

class VerifyPanels : public pf::Clip {
public:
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

    // ---- bubble popup (built with the panels; nothing to close until then) ----
    void closePopupPanel() {}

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
    // A reply with a status of 400 or more, a cut or overlong reply and a failed connection reach
    // onIoError; a request that cannot start reaches onError alone. Several may be in flight: each
    // reaches its own callbacks, once.
    void HttpRequest(const pf::net::HttpRequest& request, RequestHandler onComplete, RequestHandler onIoError,
                     RequestHandler onError = nullptr);
    bool hasLoader() const { return !inFlight_.empty(); }
    bool hasRequest() const { return !inFlight_.empty(); }
    // Cancels every request in flight; none of their callbacks runs.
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

    std::vector<pf::net::HttpClient::CallId> inFlight_;
    std::unique_ptr<pf::Timer> timer_;
    std::function<void()> timerCallback_;
    std::unique_ptr<pf::net::ReachabilityMonitor> urlMonitor_;
};
