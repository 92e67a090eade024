/*
 * Keeps one reachability monitor in static state and spreads its reports. monitorNetwork wires the
 * monitor's callback to onStatus, which stores the result in available and passes it on through
 * nodifyObservers.
 */
#include "mobile/NetChecker.h"

#include <algorithm>

#include "mobile/INetObserver.h"
#include "mobile/PlatformSettings.h"

void NetChecker::monitorNetwork() {
    stopMonitor();
    pf::net::HttpRequest probe;
    probe.url = PlatformSettings::address(PlatformSettings::Host::ProbeSite) + "/";
    probe.method = "HEAD";
    retired_ = std::move(monitor_);
    monitor_ = std::make_unique<pf::net::ReachabilityMonitor>(probe, _interval);
    pf::net::ReachabilityMonitor* m = monitor_.get();
    m->onStatus = [m](const std::string&, const std::string& level) {
        // A replaced monitor may still report; comparing pointers drops what it says.
        if (monitor_.get() == m) onStatus(level);
    };
    m->start();
}

void NetChecker::stopMonitor() {
    if (monitor_) monitor_->stop();
}

void NetChecker::setInterval(double ms) {
    if (ms == _interval) return;
    _interval = ms;
    // A stopped monitor is left alone, since the next monitorNetwork builds one with the new
    // interval.
    if (monitor_ && monitor_->running()) {
        monitor_->stop();
        monitor_->setPollInterval(ms);
        monitor_->start();
    }
}

void NetChecker::attach(INetObserver* observer) {
    // Null and repeated observers are ignored.
    if (observer && std::find(observers.begin(), observers.end(), observer) == observers.end()) observers.push_back(observer);
}

void NetChecker::detach(INetObserver* observer) {
    observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
}

void NetChecker::onStatus(const std::string& level) {
    if (level != "status") return;
    available = monitor_ && monitor_->available();
    nodifyObservers();
}

void NetChecker::nodifyObservers() {
    // Looping over a copy lets an observer attach or detach during its own call. The action is
    // copied below for the same reason.
    const auto list = observers;
    for (INetObserver* o : list) o->updateNetAvailable(available);
    if (auto action = onStatusChanged) action(available);
}

void NetChecker::reset() {
    onStatusChanged = nullptr;
    _interval = 10000;
    available = false;
    observers.clear();
    monitor_.reset();
    retired_.reset();
}
