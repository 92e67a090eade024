/*
 * Serves time from either the steady clock, counted from this file's static initialisation, or a
 * manual tick counter; one flag picks the source for every reading. Manual steps are rounded to
 * ticks once, then added as integers.
 */
#include "platform/system/Clock.h"

#include <chrono>
#include <cmath>

namespace pf {
namespace {
using SteadyClock = std::chrono::steady_clock;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Clock::TICKS_PER_SECOND>>;
const SteadyClock::time_point startTime = SteadyClock::now();
bool manual = false;
std::int64_t manualTicks = 0;
double manualEpochStart = 0.0;

// A 1/60 s step gives exactly 12,012,000 ticks.
std::int64_t toTicks(double seconds) { return std::llround(seconds * double(Clock::TICKS_PER_SECOND)); }
} // namespace

std::int64_t Clock::nowTicks() {
    if (manual) return manualTicks;
    return std::chrono::duration_cast<Ticks>(SteadyClock::now() - startTime).count();
}

double Clock::nowMs() { return double(nowTicks()) / double(TICKS_PER_SECOND / 1000); }

double Clock::epochSeconds() {
    // The manual start offset counts too: startMs 5000 puts the first reading 5 s after
    // epochStart.
    if (manual) return manualEpochStart + seconds(manualTicks);
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::useManual(double startMs, double epochStart) {
    manual = true;
    manualTicks = toTicks(startMs / 1000.0);
    manualEpochStart = epochStart;
}

// Has no effect on readings until useManual, which overwrites the counter.
void Clock::advance(double ms) { manualTicks += toTicks(ms / 1000.0); }
void Clock::advanceSeconds(double s) { manualTicks += toTicks(s); }
bool Clock::isManual() { return manual; }
void Clock::reset() {
    manual = false;
    manualTicks = 0;
}

} // namespace pf
