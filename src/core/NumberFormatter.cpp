#include "core/NumberFormatter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <langinfo.h>
#include <locale.h>

NumberFormatter::NumberFormatter() : NumberFormatter(forLocale("")) {}

NumberFormatter::NumberFormatter(std::string separator, std::string grouping)
    : separator_(std::move(separator)), grouping_(grouping.empty() ? std::string("\3") : std::move(grouping)) {}

NumberFormatter NumberFormatter::forLocale(const char* name) {
    // Read through a locale object of its own: the process-wide locale stays "C", so number parsing and
    // printing elsewhere keep their "." decimal point.
    locale_t loc = newlocale(LC_NUMERIC_MASK, name, locale_t(0));
    if (!loc) return NumberFormatter(',');
    const char* sep = nl_langinfo_l(THOUSEP, loc);
    const char* grouping = nl_langinfo_l(GROUPING, loc);
    NumberFormatter f = sep && *sep ? NumberFormatter(sep, grouping ? grouping : "") : NumberFormatter(',');
    freelocale(loc);
    return f;
}

std::string NumberFormatter::format(double value) const {
    if (!std::isfinite(value)) return value > 0 ? "∞" : (value < 0 ? "-∞" : "0");
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(value));
    const std::string plain(digits);
    // Groups from the right, each as long as the grouping says (its last size repeats).
    std::string out;
    std::size_t end = plain.size();
    std::size_t g = 0;
    int size = static_cast<unsigned char>(grouping_[0]);
    while (end > 0) {
        const bool noMore = size <= 0 || size == CHAR_MAX;
        const std::size_t take = noMore ? end : std::min<std::size_t>(end, std::size_t(size));
        const std::string group = plain.substr(end - take, take);
        out = out.empty() ? group : group + separator_ + out;
        end -= take;
        if (g + 1 < grouping_.size()) size = static_cast<unsigned char>(grouping_[++g]);
    }
    if (value < 0 && plain != "0") out.insert(out.begin(), '-');
    return out;
}
