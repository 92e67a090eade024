#pragma once
// Tells whether a web site can be reached: sends a probe request every poll interval while running and
// reports after the first probe and after every change, at the level "status" with the code
// "Service.available" or "Service.unavailable". A site is reachable when it answers with a status below
// 400; a refusal, a failed transfer or no answer before the next probe is due counts as unreachable.
// Runs on the game's clock (pf::Timer) and the game's HTTP client.
#include <functional>
#include <memory>
#include <string>

#include "platform/net/HttpClient.h"
#include "platform/system/Timer.h"

namespace pf::net {

class ReachabilityMonitor {
public:
    ReachabilityMonitor(HttpRequest probe, double pollIntervalMs, HttpClient& client = HttpClient::shared());
    ~ReachabilityMonitor();
    ReachabilityMonitor(const ReachabilityMonitor&) = delete;
    ReachabilityMonitor& operator=(const ReachabilityMonitor&) = delete;

    // code, level.
    std::function<void(const std::string&, const std::string&)> onStatus;

    // Probes at once, then every interval. Nothing when already running.
    void start();
    // Stops probing; a probe in flight is dropped and nothing more is reported.
    void stop();
    bool running() const { return running_; }

    double pollInterval() const { return intervalMs_; }
    // Takes effect at the next start.
    void setPollInterval(double ms) { intervalMs_ = ms; }

    // The outcome of the last probe (false before the first).
    bool available() const { return available_; }
    // A probe is out and not answered yet.
    bool probing() const { return pending_ != 0; }
    // The HTTP status of the last probe's answer, 0 when there was none.
    long lastStatus() const { return lastStatus_; }

private:
    void probe();
    void finish(bool up, long status);

    HttpRequest request_;
    double intervalMs_;
    HttpClient& client_;
    Timer timer_;
    bool running_ = false;
    bool reported_ = false;
    bool available_ = false;
    long lastStatus_ = 0;
    HttpClient::CallId pending_ = 0;
    // Tells a callback whether this monitor still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace pf::net
