#pragma once
// The device's time zone: its offset from UTC (positive east of Greenwich). Tests fix it.
#include <optional>

namespace pf {

class LocalTime {
public:
    LocalTime() = delete;
    // The offset in seconds at that moment (seconds since the epoch), from the system's time zone.
    static long utcOffsetSeconds(double epochSeconds);
    // When set, every reading gives this offset.
    static inline std::optional<long> fixedOffset;
};

} // namespace pf
