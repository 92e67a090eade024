/*
 * Converts between epoch milliseconds and local calendar fields, and builds the date arithmetic
 * and texts on that. Reading goes through local(), which keeps the milliseconds that std::tm
 * cannot hold; writing goes through fromLocal(), where mktime normalizes fields that are out of
 * range. Month and year steps and the first and last day of a month therefore just change a field
 * and convert back.
 */
#include "mobile/DateUtils.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/system/Clock.h"
#include "platform/system/LocalTime.h"

namespace {

struct Parts {
    std::tm tm{};
    int ms = 0;
};

Parts local(double msSinceEpoch) {
    // Floor, not truncation, keeps ms within 0 to 999 before 1970 too: -1 gives second -1 and ms
    // 999.
    const double seconds = std::floor(msSinceEpoch / 1000.0);
    Parts p;
    p.ms = int(msSinceEpoch - seconds * 1000.0);
    const std::time_t t = static_cast<std::time_t>(seconds);
    localtime_r(&t, &p.tm);
    return p;
}

double fromLocal(std::tm tm, int ms) {
    // Lets mktime work out daylight saving for the new date; the flag copied from the old date
    // could move the hour when a step crosses a clock change.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    return double(t) * 1000.0 + ms;
}

Date shifted(const Date& date, int months, int years) {
    Parts p = local(date.time());
    // The month may leave 0 to 11 here: December (11) plus 1 is 12, which mktime reads as January
    // of the next year.
    p.tm.tm_mon += months;
    p.tm.tm_year += years;
    return Date(fromLocal(p.tm, p.ms));
}

} // namespace

Date::Date() : ms_(std::floor(pf::Clock::epochSeconds() * 1000.0)) {}

Date::Date(int year, int month, int day, int hours, int minutes, int seconds, int milliseconds) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hours;
    tm.tm_min = minutes;
    tm.tm_sec = seconds;
    // Added after the conversion, so 1500 or a negative value simply carries into the seconds.
    ms_ = fromLocal(tm, 0) + milliseconds;
}

int Date::year() const { return local(ms_).tm.tm_year + 1900; }
int Date::month() const { return local(ms_).tm.tm_mon + 1; }
int Date::date() const { return local(ms_).tm.tm_mday; }
int Date::day() const { return local(ms_).tm.tm_wday; }
int Date::hours() const { return local(ms_).tm.tm_hour; }
int Date::minutes() const { return local(ms_).tm.tm_min; }
int Date::seconds() const { return local(ms_).tm.tm_sec; }
int Date::milliseconds() const { return local(ms_).ms; }

std::uint32_t DateUtils::getBJTimestamp() {
    const double now = pf::Clock::epochSeconds();
    // With an offset of 28800 the two terms cancel and the result is now itself; with an offset of
    // 0 it is 28800 ahead.
    const double bj = now - double(pf::LocalTime::utcOffsetSeconds(now)) + 28800.0;
    // The step through int64 matters: converting a double outside the uint32 range directly is
    // undefined, while int64 to uint32 wraps.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(bj)));
}

bool DateUtils::isWeekend(const Date& date) {
    const int d = date.day();
    return d == 0 || d == 6;
}

std::string DateUtils::getToday() { return getDayFormat(Date()); }

std::string DateUtils::getCurrentTime() {
    // One reading serves both halves, so the day and the time cannot fall on different sides of
    // midnight.
    const Date now;
    return getDayFormat(now) + " " + getTimeFormat(now);
}

std::string DateUtils::getDayFormat(const Date& date) {
    const Parts p = local(date.time());
    return std::to_string(p.tm.tm_year + 1900) + "-" + std::to_string(p.tm.tm_mon + 1) + "-" + std::to_string(p.tm.tm_mday);
}

std::string DateUtils::getDayShortFormat(const Date& date) {
    const Parts p = local(date.time());
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", p.tm.tm_year + 1900, p.tm.tm_mon + 1, p.tm.tm_mday);
    return text;
}

std::string DateUtils::getTimeFormat(const Date& date) {
    const Parts p = local(date.time());
    return std::to_string(p.tm.tm_hour) + ":" + std::to_string(p.tm.tm_min) + ":" + std::to_string(p.tm.tm_sec);
}

Date DateUtils::addMilliseconds(const Date& date, double ms) { return Date(date.time() + ms); }
Date DateUtils::getNextMonth(const Date& date) { return shifted(date, 1, 0); }
Date DateUtils::getLastMonth(const Date& date) { return shifted(date, -1, 0); }
Date DateUtils::getNextYear(const Date& date) { return shifted(date, 0, 1); }
Date DateUtils::getLastYear(const Date& date) { return shifted(date, 0, -1); }

Date& DateUtils::getFristDayOfMonth(Date& date) {
    Parts p = local(date.time());
    p.tm.tm_mday = 1;
    date.setTime(fromLocal(p.tm, p.ms));
    return date;
}

Date& DateUtils::getLastDayOfMonth(Date& date) {
    Parts p = local(date.time());
    // Day 0 of the next month is the last day of this one.
    p.tm.tm_mon += 1;
    // In December tm_mon is 12 by now, and day 0 of that January leads back to 31 December.
    p.tm.tm_mday = 0;
    date.setTime(fromLocal(p.tm, p.ms));
    return date;
}

std::string DateUtils::getChineseDay(const Date& date) {
    // Indexed by day(), so the list has to start with Sunday.
    static const char* names[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    return names[date.day()];
}

std::string DateUtils::getEnglishDay(const Date& date) {
    static const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return names[date.day()];
}
