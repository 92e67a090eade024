#pragma once
// Timers on the game's clock (pf::Clock): one-shot or repeating, fired on the game's thread when the
// program polls them once per loop. Tests and the headless runner put the clock on manual time, so a
// timer fires exactly when virtual time reaches it.
//
// A poll fires each due timer at most once, earliest first; periods missed by a long stall are dropped
// rather than fired in a burst. A timer may be stopped, changed or destroyed from any callback, its own
// included.
#include <functional>
#include <memory>

namespace pf {

class Timer {
public:
    // delayMs: the period (at least 1 ms); repeatCount: how many times it fires before it stops, 0 for
    // no end.
    explicit Timer(double delayMs = 1000, int repeatCount = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Runs at every firing.
    std::function<void()> onTick;
    // Runs after the last firing of a timer with a repeat count.
    std::function<void()> onComplete;

    // Starts counting a full period from now; nothing when already running.
    void start();
    // Stops it; the count stays.
    void stop();
    // Stops it and sets the count back to 0.
    void reset();
    bool running() const { return running_; }
    int currentCount() const { return count_; }
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int n) { repeatCount_ = n < 0 ? 0 : n; }
    double delay() const { return delayMs_; }
    // While running, the next firing comes a full new period from now.
    void setDelay(double ms);

    // Fires every running timer whose time has come. Called once per loop by the program.
    static void pollAll();
    // Time of the earliest pending firing in clock milliseconds, or a negative value when none runs.
    static double nextDueMs();

private:
    void fire();

    double delayMs_;
    int repeatCount_;
    int count_ = 0;
    bool running_ = false;
    double dueMs_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace pf
