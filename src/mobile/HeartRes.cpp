#include "mobile/HeartRes.h"

#include <cmath>

// Scales seconds to the milliseconds Date holds, rounding away floating-point residue.
Date HeartRes::getServerTime() const { return Date(std::round(UTCNow * 1000.0)); }
