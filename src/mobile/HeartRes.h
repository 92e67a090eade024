#pragma once
// The fields of a heartbeat reply as the account mode copies them.
#include <string>

#include "mobile/DateUtils.h"

class HeartRes {
public:
    int code = 0;
    std::string Info;
    // Play seconds left today (the reply's "TodayGameMinites", fraction cut).
    int TodayGameSeconds = 0;
    // The server's time in seconds since the epoch.
    double UTCNow = 0;

    // UTCNow as a date, to the millisecond.
    Date getServerTime() const;
};
