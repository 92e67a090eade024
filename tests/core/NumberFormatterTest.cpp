#include <gtest/gtest.h>

#include <climits>

#include "core/NumberFormatter.h"

TEST(NumberFormatter, WholeNumbersWithGroupedThousands) {
    const NumberFormatter f(',');
    const std::pair<double, const char*> cases[] = {
        {0, "0"},         {7, "7"},           {999, "999"},         {1000, "1,000"},
        {123456, "123,456"}, {1234567.6, "1,234,568"}, {-4500, "-4,500"}, {-0.2, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(f.format(value), text) << value;
}

// Separators and groupings as locales give them.
TEST(NumberFormatter, FollowsTheLocalesSeparatorAndGrouping) {
    const struct {
        std::string separator, grouping;
        double value;
        const char* text;
    } cases[] = {
        {".", "\3\3", 1234567, "1.234.567"},
        {"\u202f", "\3", 1234567, "1\u202f234\u202f567"}, // a narrow space, several bytes long
        {",", "\3\2", 123456789, "12,34,56,789"},          // groups of three, then of two
        {",", std::string("\3") + char(CHAR_MAX), 123456789, "123456,789"}, // one group, then no more
        {"'", "", 1234567, "1'234'567"},                   // no grouping given: by three
        {".", "\3", -98765, "-98.765"},
        {".", "\3", 999, "999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormatter(c.separator, c.grouping).format(c.value), c.text) << c.text;
}

TEST(NumberFormatter, LocalesWithoutASeparatorFallBackToCommas) {
    for (const char* name : {"C", "POSIX", "no_SUCH.locale"})
        EXPECT_EQ(NumberFormatter::forLocale(name).format(1234567), "1,234,567") << name;
}
