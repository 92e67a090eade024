#include "platform/system/Clock.h"

#include <chrono>

namespace pf {
namespace {
using SteadyClock = std::chrono::steady_clock;
const SteadyClock::time_point startTime = SteadyClock::now();
bool manual = false;
double manualMs = 0.0;
double manualEpochStart = 0.0;
} // namespace

double Clock::nowMs() {
    if (manual) return manualMs;
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - startTime).count();
}

double Clock::epochSeconds() {
    if (manual) return manualEpochStart + manualMs / 1000.0;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::useManual(double startMs, double epochStart) {
    manual = true;
    manualMs = startMs;
    manualEpochStart = epochStart;
}

void Clock::advance(double ms) { manualMs += ms; }
bool Clock::isManual() { return manual; }
void Clock::reset() {
    manual = false;
    manualMs = 0.0;
}

} // namespace pf
