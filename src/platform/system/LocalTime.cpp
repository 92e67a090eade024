/*
 * Looks up the zone offset for one moment, with zero as the answer when the conversion fails.
 */
#include "platform/system/LocalTime.h"

#include <cmath>
#include <ctime>

namespace pf {

long LocalTime::utcOffsetSeconds(double epochSeconds) {
    if (fixedOffset) return *fixedOffset;
    const std::time_t t = static_cast<std::time_t>(std::floor(epochSeconds));
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

} // namespace pf
