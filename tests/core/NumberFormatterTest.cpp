#include <gtest/gtest.h>

#include "core/NumberFormatter.h"

TEST(NumberFormatter, WholeNumbersWithGroupedThousands) {
    const NumberFormatter f;
    const std::pair<double, const char*> cases[] = {
        {0, "0"},         {7, "7"},           {999, "999"},         {1000, "1,000"},
        {123456, "123,456"}, {1234567.6, "1,234,568"}, {-4500, "-4,500"}, {-0.2, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(f.format(value), text) << value;
}
