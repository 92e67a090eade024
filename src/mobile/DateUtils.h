#pragma once
// Date helpers of the platform layer: the Beijing timestamp the platform's servers receive, date and
// time texts, date arithmetic and weekday names. Everything reads local time except getBJTimestamp;
// "now" is the game's clock.
#include <cstdint>
#include <string>

// A calendar date with time of day, kept as milliseconds since the epoch and read in local time.
// Months are 1 to 12.
class Date {
public:
    // Now, by the game's clock.
    Date();
    explicit Date(double msSinceEpoch) : ms_(msSinceEpoch) {}
    // Local time; out-of-range parts roll over (day 31 of February is in March).
    Date(int year, int month, int day, int hours = 0, int minutes = 0, int seconds = 0, int milliseconds = 0);

    double time() const { return ms_; }
    void setTime(double ms) { ms_ = ms; }
    int year() const;
    int month() const;
    int date() const;
    // 0 Sunday to 6 Saturday.
    int day() const;
    int hours() const;
    int minutes() const;
    int seconds() const;
    int milliseconds() const;
    bool operator==(const Date& other) const { return ms_ == other.ms_; }

private:
    double ms_ = 0;
};

class DateUtils {
public:
    DateUtils() = delete;
    static constexpr double MILLISECOND = 1, SECOND = 1000, MINUTE = 60000, HOUR = 3600000, DAY = 86400000,
                            WEEK = 604800000;
    static inline const std::string CHINESE_DATE_FORMAT = "YYYY-MM-DD";
    static inline const std::string CHINESE_DATETIME_FORMAT = "YYYY-MM-DD";

    // Now in Unix seconds, less the device's offset from UTC, plus eight hours, fraction dropped.
    static std::uint32_t getBJTimestamp();
    static bool isWeekend(const Date& date = Date());
    static std::string getToday();
    static std::string getCurrentTime();
    // "2021-9-18": no leading zeros.
    static std::string getDayFormat(const Date& date);
    // "20210918".
    static std::string getDayShortFormat(const Date& date);
    // "9:5:3": no leading zeros.
    static std::string getTimeFormat(const Date& date);
    static Date addMilliseconds(const Date& date, double ms);
    static Date addSeconds(const Date& date, double seconds) { return addMilliseconds(date, seconds * SECOND); }
    // Days of exactly 24 hours.
    static Date addDays(const Date& date, double days) { return addMilliseconds(date, days * DAY); }
    static Date getNextDay(const Date& date) { return addDays(date, 1); }
    static Date getLastDay(const Date& date) { return addDays(date, -1); }
    // Same day of the month; a day past the new month's end rolls over into the month after.
    static Date getNextMonth(const Date& date);
    static Date getLastMonth(const Date& date);
    // 29 February becomes 1 March.
    static Date getNextYear(const Date& date);
    static Date getLastYear(const Date& date);
    // These two change the date given, and return it.
    static Date& getFristDayOfMonth(Date& date);
    static Date& getLastDayOfMonth(Date& date);
    static std::string getChineseDay(const Date& date);
    static std::string getEnglishDay(const Date& date);
};
