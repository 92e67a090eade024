#pragma once
// Whether the device can reach the internet: a reachability monitor probes a web site (the probe site of
// the platform settings) with HEAD requests and each status report goes to the observers, in the order
// they were attached, and then to the one status action. Whoever starts the check stops it.
#include <functional>
#include <memory>
#include <vector>

#include "platform/net/ReachabilityMonitor.h"

class INetObserver;

class NetChecker {
public:
    static inline std::function<void(bool)> onStatusChanged;

    // Stops any monitor, then starts a fresh one at the current interval.
    static void monitorNetwork();
    // Stops the monitor; the object stays.
    static void stopMonitor();
    // Poll interval in milliseconds. Changing it while a monitor runs restarts it with the new interval.
    static double interval() { return _interval; }
    static void setInterval(double ms);
    static bool networkAvailable() { return available; }
    // Each observer at most once; detaching one that is not attached changes nothing.
    static void attach(INetObserver* observer);
    static void detach(INetObserver* observer);

    // The running or last monitor (tests).
    static pf::net::ReachabilityMonitor* monitor() { return monitor_.get(); }
    static void reset();

private:
    static void onStatus(const std::string& level);
    static void nodifyObservers();

    static inline double _interval = 10000;
    static inline bool available = false;
    static inline std::vector<INetObserver*> observers;
    static inline std::unique_ptr<pf::net::ReachabilityMonitor> monitor_;
    // The monitor replaced last, kept until the next replacement: it may be the one reporting right now.
    static inline std::unique_ptr<pf::net::ReachabilityMonitor> retired_;
};
