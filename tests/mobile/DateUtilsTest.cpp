/*
 * Checks date texts, calendar steps, month bounds, weekday names and the Beijing timestamp against
 * fixed expected values. The fixture saves the process's TZ, switches to UTC before a test and
 * puts the old value back afterwards, so results don't depend on the machine's zone. The text and
 * step tests walk tables, with a trace that names the failing row. The timestamp test also sets
 * the manual clock and the fixed offset.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "mobile/DateUtils.h"
#include "platform/system/Clock.h"
#include "platform/system/LocalTime.h"

namespace {

// Local time is the process's time zone; these cases pin it to UTC.
class DateUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // Copied into a string before setenv, which may invalidate the pointer from getenv. An
        // empty optional means TZ was unset, which differs from set but empty.
        savedTz_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "UTC", 1);
        // The C library keeps its zone data until told to read TZ again, here and after the
        // restore.
        tzset();
    }
    void TearDown() override {
        if (savedTz_)
            setenv("TZ", savedTz_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::optional<std::string> savedTz_;
};

struct Ymd {
    int y, m, d;
};
void expectDay(const Date& date, Ymd want) {
    EXPECT_EQ(date.year(), want.y);
    EXPECT_EQ(date.month(), want.m);
    EXPECT_EQ(date.date(), want.d);
}

TEST_F(DateUtilsTest, TextsHaveNoPaddingExceptTheShortDay) {
    struct Case {
        Date date;
        const char *day, *time, *shortDay;
    };
    const Case cases[] = {
        {Date(2022, 1, 1, 0, 0, 0), "2022-1-1", "0:0:0", "20220101"},
        {Date(2021, 9, 18, 9, 5, 3), "2021-9-18", "9:5:3", "20210918"},
        {Date(1999, 12, 31, 23, 59, 59), "1999-12-31", "23:59:59", "19991231"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(DateUtils::getDayFormat(c.date), c.day);
        EXPECT_EQ(DateUtils::getTimeFormat(c.date), c.time);
        EXPECT_EQ(DateUtils::getDayShortFormat(c.date), c.shortDay);
    }
}

TEST_F(DateUtilsTest, MonthAndYearSteps) {
    struct Case {
        Date from;
        // The steps take a const Date and return a new one, so the row's starting date is still
        // intact for the hour check.
        Date (*step)(const Date&);
        Ymd want;
    };
    // A day the target month lacks runs over into the following month instead of being clamped: 31
    // January 2021 plus a month is 31 February, three days past the 28th, so 3 March. In 2020
    // February has 29 days, which gives 2 March.
    const Case cases[] = {
        {Date(2021, 1, 31), &DateUtils::getNextMonth, {2021, 3, 3}},
        {Date(2020, 1, 31), &DateUtils::getNextMonth, {2020, 3, 2}},
        {Date(2021, 3, 31), &DateUtils::getLastMonth, {2021, 3, 3}},
        {Date(2021, 12, 15), &DateUtils::getNextMonth, {2022, 1, 15}},
        {Date(2020, 2, 29), &DateUtils::getNextYear, {2021, 3, 1}},
        {Date(2020, 2, 29), &DateUtils::getLastYear, {2019, 3, 1}},
        {Date(2021, 2, 28), &DateUtils::getNextDay, {2021, 3, 1}},
        {Date(2021, 3, 1), &DateUtils::getLastDay, {2021, 2, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DateUtils::getDayFormat(c.from));
        const Date to = c.step(c.from);
        expectDay(to, c.want);
        EXPECT_EQ(to.hours(), c.from.hours());
    }
}

TEST_F(DateUtilsTest, FirstAndLastDayOfMonthChangeTheirArgument) {
    Date d(2021, 2, 10, 13, 14, 15);
    Date& same = DateUtils::getLastDayOfMonth(d);
    // The helper returns the very object it was given, not a copy.
    EXPECT_EQ(&same, &d);
    expectDay(d, {2021, 2, 28});
    // Only the day moved; the time of day set at construction is kept.
    EXPECT_EQ(DateUtils::getTimeFormat(d), "13:14:15");
    DateUtils::getFristDayOfMonth(d);
    expectDay(d, {2021, 2, 1});
    Date leap(2024, 2, 3);
    expectDay(DateUtils::getLastDayOfMonth(leap), {2024, 2, 29});
}

TEST_F(DateUtilsTest, WeekdaysInBothLanguages) {
    const Date sunday(2022, 1, 2), wednesday(2022, 1, 5), saturday(2022, 1, 8);
    EXPECT_EQ(DateUtils::getChineseDay(sunday), "星期日");
    EXPECT_EQ(DateUtils::getEnglishDay(wednesday), "Wednesday");
    EXPECT_EQ(DateUtils::getChineseDay(saturday), "星期六");
    EXPECT_TRUE(DateUtils::isWeekend(sunday));
    EXPECT_TRUE(DateUtils::isWeekend(saturday));
    EXPECT_FALSE(DateUtils::isWeekend(wednesday));
}

// The expected value is the clock's whole seconds plus eight hours minus the local offset. At +8 h
// nothing is added, at 0 it is 28,800 s, and at -5 h it is 13 hours. The .75 is dropped, not
// rounded up.
TEST_F(DateUtilsTest, BeijingTimestampFromTheClockAndTheOffset) {
    pf::Clock::useManual(0, 1'700'000'000.75);
    pf::LocalTime::fixedOffset = 8 * 3600;
    EXPECT_EQ(DateUtils::getBJTimestamp(), 1'700'000'000u);
    pf::LocalTime::fixedOffset = 0;
    EXPECT_EQ(DateUtils::getBJTimestamp(), 1'700'028'800u);
    pf::LocalTime::fixedOffset = -5 * 3600;
    EXPECT_EQ(DateUtils::getBJTimestamp(), 1'700'000'000u + 13 * 3600u);
    // Today and now come from the same clock.
    EXPECT_EQ(DateUtils::getToday(), "2023-11-14");
    // 1,700,000,000 s is 22:13:20 UTC; the -5 h offset still in force does not shift this text.
    EXPECT_EQ(DateUtils::getCurrentTime(), "2023-11-14 22:13:20");
}

} // namespace
