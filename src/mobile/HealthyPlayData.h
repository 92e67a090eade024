#pragma once
// How long a logged-in player of the own-server mode may still play, and whether play must end. The
// record never counts down by itself: the seconds left change only when a reply brings them.
#include <cstdint>
#include <limits>
#include <string>

#include "mobile/DateUtils.h"

class HealthyPlayData {
public:
    // Error records (refused or unreachable server) carry this date and these seconds.
    static Date errorDate() { return Date(1999, 1, 1, 1, 0, 0, 0); }
    static constexpr std::int32_t ERROR_SECONDS = std::numeric_limits<std::int32_t>::min();
    // Seconds left at and above which the player is an adult.
    static constexpr std::int32_t ADULT_SECONDS = 86400;

    HealthyPlayData(const Date& createdTime, std::int32_t remnantSeconds, const std::string& errorInfo = "",
                    int connectionStatus = 0);

    void setData(const Date& createdTime, std::int32_t remnantSeconds, const std::string& errorInfo = "",
                 int connectionStatus = 0);
    void setConnectionStatus(int connectionStatus = 0) { connectionStatus_ = connectionStatus; }

    const Date& createdTime() const { return createdTime_; }
    const std::string& errorInfo() const { return errorInfo_; }
    int connectionStatus() const { return connectionStatus_; }

    std::int32_t remnantSecondsToEnd() const { return remnantSeconds_; }
    int remnantMinutesToEnd() const { return wholeMinutes(remnantSeconds_); }
    int remnantRoundMinutesToEnd() const { return roundMinutes(remnantSeconds_); }
    // No curfew is kept on this side: it is always a whole day away.
    std::int32_t remnantSecondsToCurfew() const { return 86400; }
    int remnantMinutesToCurfew() const { return wholeMinutes(remnantSecondsToCurfew()); }
    int remnantRoundMinutesToCurfew() const { return roundMinutes(remnantSecondsToCurfew()); }
    bool isInCurfew() const { return false; }

    bool isAdult() const { return remnantSeconds_ >= ADULT_SECONDS; }
    // Only error records (dated in or before 2000) count as cut off.
    bool isDisconnected() const;
    bool otherDeviceLogin() const { return connectionStatus_ == 2; }
    bool mustQuit() const;
    bool lessThan15Minutes() const { return soonest() <= 900; }
    bool lessThan3Minutes() const { return soonest() <= 180; }
    bool lessThan1Minutes() const { return soonest() <= 60; }

    // The text to show when play ends.
    std::string getChineseMessage() const;

private:
    static int wholeMinutes(std::int32_t seconds);
    static int roundMinutes(std::int32_t seconds);
    std::int32_t soonest() const;

    Date createdTime_;
    std::int32_t remnantSeconds_ = 0;
    std::string errorInfo_;
    int connectionStatus_ = 0;
};
