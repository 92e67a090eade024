#include "core/NumberFormatter.h"

#include <cmath>
#include <cstdio>

std::string NumberFormatter::format(double value) const {
    if (!std::isfinite(value)) return value > 0 ? "∞" : (value < 0 ? "-∞" : "0");
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(value));
    std::string plain(digits);
    std::string out;
    const std::size_t n = plain.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(separator_);
        out.push_back(plain[i]);
    }
    if (value < 0 && plain != "0") out.insert(out.begin(), '-');
    return out;
}
