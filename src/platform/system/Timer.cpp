/*
 * Keeps a registry of every constructed timer and fires the due ones from pollAll. Constructors
 * and destructors maintain the registry, start and setDelay set the due time, and fire schedules
 * the next one before running callbacks. The registry has no lock, so timers belong to one thread.
 */
#include "platform/system/Timer.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/system/Clock.h"

namespace pf {
namespace {

// Never destroyed: timers held in class-level state may be destroyed after it at exit.
union Registry {
    std::vector<Timer*> timers;
    Registry() : timers() {}
    ~Registry() {}
};

// Built on first use, so a timer constructed during static initialisation finds it ready.
std::vector<Timer*>& live() {
    static Registry registry;
    return registry.timers;
}

bool isLive(const Timer* t) {
    const auto& all = live();
    return std::find(all.begin(), all.end(), t) != all.end();
}

double clampDelay(double ms) { return ms < 1 ? 1 : ms; }

} // namespace

Timer::Timer(double delayMs, int repeatCount) : delayMs_(clampDelay(delayMs)), repeatCount_(repeatCount < 0 ? 0 : repeatCount) {
    live().push_back(this);
}

Timer::~Timer() {
    auto& all = live();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Timer::start() {
    if (running_) return;
    // A timer that has used up its count starts over; one stopped midway continues its count.
    if (repeatCount_ > 0 && count_ >= repeatCount_) count_ = 0;
    running_ = true;
    dueMs_ = Clock::nowMs() + delayMs_;
}

void Timer::stop() { running_ = false; }

void Timer::reset() {
    running_ = false;
    count_ = 0;
}

void Timer::setDelay(double ms) {
    delayMs_ = clampDelay(ms);
    if (running_) dueMs_ = Clock::nowMs() + delayMs_;
}

void Timer::fire() {
    const double now = Clock::nowMs();
    ++count_;
    const bool last = repeatCount_ > 0 && count_ >= repeatCount_;
    if (last) {
        running_ = false;
    } else {
        dueMs_ += delayMs_;
        // With a 100 ms delay due at 1000, firing at 1030 keeps the beat at 1100; firing at 1250
        // has missed that, so the next is 1350.
        if (dueMs_ <= now) dueMs_ = now + delayMs_;
    }
    // Copies: a callback may destroy this timer.
    auto tick = onTick;
    // Chosen before the tick runs, so a tick that resets or restarts the timer does not cancel
    // completion.
    auto complete = last ? onComplete : nullptr;
    std::weak_ptr<bool> alive = alive_;
    if (tick) tick();
    // The weak pointer expires if the tick destroyed this timer; completion is then skipped.
    if (complete && !alive.expired()) complete();
}

void Timer::pollAll() {
    const double now = Clock::nowMs();
    // A snapshot, because callbacks may add or remove timers and so change the registry.
    std::vector<std::pair<double, Timer*>> due;
    for (Timer* t : live())
        if (t->running_ && t->dueMs_ <= now) due.emplace_back(t->dueMs_, t);
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [at, t] : due) {
        // An earlier callback may have stopped, rescheduled or destroyed it.
        if (!isLive(t) || !t->running_ || t->dueMs_ != at) continue;
        t->fire();
    }
}

double Timer::nextDueMs() {
    double best = -1;
    for (const Timer* t : live())
        if (t->running_ && (best < 0 || t->dueMs_ < best)) best = t->dueMs_;
    return best;
}

} // namespace pf
