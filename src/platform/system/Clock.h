#pragma once
// The one wall clock of the game. Everything that reads real time goes through here, so tests and the
// headless runner can replace it with a fixed step.
#include <cstdint>

namespace pf {

class Clock {
public:
    // Milliseconds since the clock started (the platform's "timer" value).
    static double nowMs();
    // Seconds since the epoch, for dated names and play-time records.
    static double epochSeconds();

    // Switch to manual time: nowMs() only moves when advance() is called. Used by tests and the runner.
    static void useManual(double startMs = 0.0, double epochStart = 1'800'000'000.0);
    static void advance(double ms);
    static bool isManual();
    // Back to the real clock (tests only).
    static void reset();
};

} // namespace pf
