#pragma once
// Number display for scores and counts: whole numbers with thousands grouped, no fraction digits.
#include <string>

class NumberFormatter {
public:
    NumberFormatter() = default;
    explicit NumberFormatter(char groupSeparator) : separator_(groupSeparator) {}
    // Rounds to the nearest whole number.
    std::string format(double value) const;

private:
    char separator_ = ',';
};
