/*
 * Pins down how a play-time record turns a date, seconds left, message and connection status into
 * a quit decision, minute counts and a Chinese text, and how a heartbeat reply gives the server
 * time. Records are built directly, so no clock or network takes part. The date matters as well as
 * the seconds: the same status can count on an error record and be ignored on one with a server
 * date.
 */
#include <gtest/gtest.h>

#include "mobile/HealthyPlayData.h"
#include "mobile/HeartRes.h"
#include "mobile/StringUtils.h"
#include "mobile/TextStrings.h"

namespace {

// A reply date well after 2000.
Date serverDate() { return Date(2025, 6, 1, 12, 0, 0); }

TEST(HealthyPlayDataTest, ErrorRecordsAlwaysEndPlayWithTheirText) {
    struct Case {
        std::string message;
        int status;
        std::string text;
    };
    // The message wins over the status, as the first two rows show with status 0 and 2. With no
    // message, the status picks the text.
    const Case cases[] = {
        {"服务器拒绝", 0, "服务器拒绝"},
        {"服务器拒绝", 2, "服务器拒绝"},
        {"", 2, TextStrings::OTHER_DEVICE_LOGIN},
        {"", 1, TextStrings::DISCONNECTED},
        {"", 0, TextStrings::UNDERAGE_TIME_END},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const HealthyPlayData record(HealthyPlayData::errorDate(), HealthyPlayData::ERROR_SECONDS, c.message, c.status);
        EXPECT_TRUE(record.mustQuit());
        EXPECT_EQ(record.getChineseMessage(), c.text);
    }
    EXPECT_EQ(HealthyPlayData::errorDate().year(), 1999);
    EXPECT_EQ(HealthyPlayData::errorDate().hours(), 1);
}

TEST(HealthyPlayDataTest, StatusCountsOnlyWhereTheRulesSay) {
    // Status 1 alone neither counts as disconnected nor ends play when the date is a server date
    // and time is left; status 2 does end it, even with 3600 s left.
    const HealthyPlayData cut(serverDate(), 3600, "", 1);
    EXPECT_FALSE(cut.isDisconnected());
    EXPECT_FALSE(cut.mustQuit());
    const HealthyPlayData elsewhere(serverDate(), 3600, "", 2);
    EXPECT_TRUE(elsewhere.otherDeviceLogin());
    EXPECT_TRUE(elsewhere.mustQuit());

    // 86400 s, a full day, is the threshold for an adult, and one second less falls below it.
    const HealthyPlayData adult(serverDate(), 86400);
    EXPECT_TRUE(adult.isAdult());
    EXPECT_FALSE(adult.mustQuit());
    EXPECT_FALSE(adult.lessThan15Minutes());
    EXPECT_FALSE(HealthyPlayData(serverDate(), 86399).isAdult());
    // Play ends at exactly zero seconds; a single second left still lets it go on.
    EXPECT_TRUE(HealthyPlayData(serverDate(), 0).mustQuit());
    EXPECT_FALSE(HealthyPlayData(serverDate(), 1).mustQuit());
}

TEST(HealthyPlayDataTest, MinutesAndThresholds) {
    struct Case {
        int seconds, whole, rounded;
    };
    // Whole minutes round down but stay at least 1 while time is left, so 30 s gives 1. Rounded
    // minutes go to the nearest: 90 s is 1.5 and gives 2, 89 s gives 1. Zero and negative seconds
    // give 0 in both.
    const Case cases[] = {{90, 1, 2}, {89, 1, 1}, {30, 1, 1}, {0, 0, 0}, {-5, 0, 0}, {3600, 60, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const HealthyPlayData record(serverDate(), c.seconds);
        EXPECT_EQ(record.remnantMinutesToEnd(), c.whole);
        EXPECT_EQ(record.remnantRoundMinutesToEnd(), c.rounded);
    }
    // The 15-minute limit is inclusive: 900 s is exactly 15 minutes and already counts as less.
    const HealthyPlayData record(serverDate(), 900);
    EXPECT_TRUE(record.lessThan15Minutes());
    EXPECT_FALSE(record.lessThan3Minutes());
    EXPECT_EQ(record.remnantMinutesToCurfew(), 1440);
    EXPECT_EQ(record.remnantRoundMinutesToCurfew(), 1440);
    EXPECT_FALSE(record.isInCurfew());
    EXPECT_TRUE(HealthyPlayData(serverDate(), HealthyPlayData::ERROR_SECONDS).lessThan1Minutes());
}

TEST(HealthyPlayDataTest, MessageForTimeLeft) {
    // 60 s is still told in seconds; from 61 s the text changes to whole minutes, 61 / 60 = 1.
    EXPECT_EQ(HealthyPlayData(serverDate(), 60).getChineseMessage(),
              StringUtils::formate(TextStrings::UNDERAGE_TIME_SECONDS, 60));
    EXPECT_EQ(HealthyPlayData(serverDate(), 61).getChineseMessage(),
              StringUtils::formate(TextStrings::UNDERAGE_TIME_MINUTES, 1));
    // Past a whole day the curfew, always a day away, is what is told.
    EXPECT_EQ(HealthyPlayData(serverDate(), 90000).getChineseMessage(),
              StringUtils::formate(TextStrings::UNDERAGE_TIME_CURFEW_MINUTES, 1440));
}

TEST(HealthyPlayDataTest, SetDataReplacesEverything) {
    HealthyPlayData record(serverDate(), 600, "已在别处登录", 2);
    ASSERT_TRUE(record.mustQuit());
    // The omitted message and status fall back to empty and 0, so the old status 2 no longer ends
    // play.
    record.setData(serverDate(), 600);
    EXPECT_FALSE(record.mustQuit());
    EXPECT_EQ(record.errorInfo(), "");
    EXPECT_EQ(record.connectionStatus(), 0);
    // Changing the status alone leaves the 600 s untouched, yet is enough to end play.
    record.setConnectionStatus(2);
    EXPECT_EQ(record.remnantSecondsToEnd(), 600);
    EXPECT_TRUE(record.mustQuit());
}

TEST(HeartResTest, ServerTimeIsEpochMilliseconds) {
    HeartRes reply;
    EXPECT_EQ(reply.getServerTime().time(), 0.0);
    reply.UTCNow = 1700000000.123;
    // The reply holds seconds with a fraction; the comparison is exact, so the product must land
    // on the whole millisecond.
    EXPECT_EQ(reply.getServerTime().time(), 1700000000123.0);
}

} // namespace
