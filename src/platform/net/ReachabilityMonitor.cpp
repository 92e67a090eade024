/*
 * Turns a repeating probe request into up and down reports. start() and each timer tick send one
 * request; its reply, its failure to start, or the next tick finding it unanswered leads to
 * finish(), which reports the first outcome and every change. A report may stop or destroy the
 * monitor, so code that runs on after one checks alive_ first.
 */
#include "platform/net/ReachabilityMonitor.h"

#include <utility>

namespace pf::net {

ReachabilityMonitor::ReachabilityMonitor(HttpRequest request, double pollIntervalMs, HttpClient& client)
    : request_(std::move(request)), intervalMs_(pollIntervalMs), client_(client) {
    timer_.onTick = [this] { probe(); };
}

ReachabilityMonitor::~ReachabilityMonitor() {
    *alive_ = false;
    stop();
}

void ReachabilityMonitor::start() {
    if (running_) return;
    running_ = true;
    // Makes the first outcome after every start count as a change, even if it equals the last one.
    reported_ = false;
    timer_.setDelay(intervalMs_);
    timer_.reset();
    timer_.start();
    probe();
}

void ReachabilityMonitor::stop() {
    running_ = false;
    timer_.stop();
    if (pending_ && HttpClient::exists(&client_)) client_.cancel(pending_);
    pending_ = 0;
}

void ReachabilityMonitor::probe() {
    if (!running_) return;
    // The last probe had its whole interval: no answer by now is no answer.
    if (pending_) {
        client_.cancel(pending_);
        pending_ = 0;
        std::weak_ptr<bool> alive = alive_;
        finish(false, 0);
        if (alive.expired() || !running_) return;
    }
    try {
        std::weak_ptr<bool> alive = alive_;
        pending_ = client_.send(request_, [this, alive](HttpResult& r) {
            if (alive.expired()) return;
            // Cleared before reporting, so that the handler sees no probe out and may stop or
            // destroy the monitor.
            pending_ = 0;
            finish(r.complete && r.status > 0 && r.status < 400, r.complete ? r.status : 0);
        });
    } catch (const HttpStartError&) {
        pending_ = 0;
        finish(false, 0);
    }
}

void ReachabilityMonitor::finish(bool up, long status) {
    lastStatus_ = status;
    const bool changed = !reported_ || up != available_;
    available_ = up;
    reported_ = true;
    if (changed && onStatus) {
        auto report = onStatus; // the handler may destroy this monitor
        report(up ? "Service.available" : "Service.unavailable", "status");
    }
}

} // namespace pf::net
