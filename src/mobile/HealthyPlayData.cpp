/*
 * Derives the time warnings, the decision to quit and the message from the stored seconds, error
 * text and connection status. The message takes the first cause that applies: error text, login on
 * another device, disconnection, then time. As the curfew distance is a fixed 86400 seconds, the
 * stored seconds decide soonest() unless they exceed a day.
 */
#include "mobile/HealthyPlayData.h"

#include <algorithm>
#include <cmath>

#include "mobile/StringUtils.h"
#include "mobile/TextStrings.h"

HealthyPlayData::HealthyPlayData(const Date& createdTime, std::int32_t remnantSeconds, const std::string& errorInfo,
                                 int connectionStatus)
    : createdTime_(createdTime), remnantSeconds_(remnantSeconds), errorInfo_(errorInfo),
      connectionStatus_(connectionStatus) {}

void HealthyPlayData::setData(const Date& createdTime, std::int32_t remnantSeconds, const std::string& errorInfo,
                              int connectionStatus) {
    createdTime_ = createdTime;
    remnantSeconds_ = remnantSeconds;
    errorInfo_ = errorInfo;
    connectionStatus_ = connectionStatus;
}

int HealthyPlayData::wholeMinutes(std::int32_t seconds) {
    if (seconds <= 0) return 0;
    // Whole minutes are cut, but a started first minute counts as one: 59 gives 1, 119 gives 1,
    // 120 gives 2.
    return std::max(1, int(seconds / 60));
}

int HealthyPlayData::roundMinutes(std::int32_t seconds) {
    if (seconds <= 0) return 0;
    // Halves round up, with 1 as the floor for any time left: 20 gives 1, 89 gives 1, 90 gives 2.
    return std::max(1, int(std::floor(double(seconds) / 60.0 + 0.5)));
}

std::int32_t HealthyPlayData::soonest() const { return std::min(remnantSecondsToCurfew(), remnantSeconds_); }

bool HealthyPlayData::isDisconnected() const { return connectionStatus_ == 1 && createdTime_.year() <= 2000; }

bool HealthyPlayData::mustQuit() const {
    // ERROR_SECONDS is negative, so a record carrying it counts as out of time even without an
    // error text.
    const bool outOfTime = !isAdult() && (remnantSeconds_ <= 0 || remnantSecondsToCurfew() <= 0);
    return outOfTime || isDisconnected() || otherDeviceLogin() || !errorInfo_.empty();
}

std::string HealthyPlayData::getChineseMessage() const {
    if (!errorInfo_.empty()) return errorInfo_;
    if (otherDeviceLogin()) return TextStrings::OTHER_DEVICE_LOGIN;
    if (isDisconnected()) return TextStrings::DISCONNECTED;
    const std::int32_t toCurfew = remnantSecondsToCurfew();
    // The nearer limit picks the wording: 125 seconds left is below 86400, so the play time text
    // is used, with 2 minutes.
    if (remnantSeconds_ <= toCurfew) {
        if (remnantSeconds_ <= 0) return TextStrings::UNDERAGE_TIME_END;
        if (remnantSeconds_ <= 60) return StringUtils::formate(TextStrings::UNDERAGE_TIME_SECONDS, remnantSeconds_);
        return StringUtils::formate(TextStrings::UNDERAGE_TIME_MINUTES, remnantRoundMinutesToEnd());
    }
    if (toCurfew <= 0) return TextStrings::UNDERAGE_TIME_CURFEW;
    if (toCurfew <= 60) return StringUtils::formate(TextStrings::UNDERAGE_TIME_CURFEW_SECONDS, toCurfew);
    return StringUtils::formate(TextStrings::UNDERAGE_TIME_CURFEW_MINUTES, remnantRoundMinutesToCurfew());
}
