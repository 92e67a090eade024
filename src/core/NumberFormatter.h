#pragma once
// Number display for scores and counts: whole numbers with thousands grouped as the system's locale groups
// them, no fraction digits. A locale without a group separator (such as "C") groups by three with ",".
#include <string>

class NumberFormatter {
public:
    // The system's locale, as the environment names it.
    NumberFormatter();
    // A fixed separator, grouping by three.
    explicit NumberFormatter(char groupSeparator) : separator_(1, groupSeparator) {}
    // A separator (any UTF-8 text) and a grouping in the C library's form: each byte a group size from the
    // right, the last repeated, CHAR_MAX for no further grouping; empty means groups of three.
    NumberFormatter(std::string separator, std::string grouping);
    // The named locale's separator and grouping; the fallback when the locale is unknown or has none.
    static NumberFormatter forLocale(const char* name);

    // Rounds to the nearest whole number.
    std::string format(double value) const;

private:
    std::string separator_ = ",";
    std::string grouping_ = "\3";
};
