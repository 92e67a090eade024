#pragma once
// The one wall clock of the game. Everything that reads real time goes through here, so tests and the
// headless runner can replace it with a fixed step.
//
// Time is kept in whole ticks of 1/720,720,000 s: every frame time of 1/N s for N up to 16 times a power of
// ten, and every whole millisecond, is a whole number of ticks, so a fixed step adds up without drift and
// the time between two readings of N steps is exactly N steps.
#include <cstdint>

namespace pf {

class Clock {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 720'720'000;

    // Milliseconds since the clock started (the platform's "timer" value).
    static double nowMs();
    // Ticks since the clock started.
    static std::int64_t nowTicks();
    // A tick count in seconds (correctly rounded, so one step of 1/60 s reads as the double nearest 1/60).
    static double seconds(std::int64_t ticks) { return double(ticks) / double(TICKS_PER_SECOND); }
    // Seconds since the epoch, for dated names and play-time records.
    static double epochSeconds();

    // Switch to manual time: the clock only moves when advance() is called. Used by tests and the runner.
    static void useManual(double startMs = 0.0, double epochStart = 1'800'000'000.0);
    static void advance(double ms);
    // One fixed step, rounded to the nearest tick.
    static void advanceSeconds(double s);
    static bool isManual();
    // Back to the real clock (tests only).
    static void reset();
};

} // namespace pf
