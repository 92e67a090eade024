#include "headless/NumberText.h"

#include <charconv>
#include <cmath>

namespace headless::NumberText {

bool whole(std::string_view text, long long lo, long long hi, long long& out) {
    long long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool decimal(std::string_view text, double& out) {
    // The general format reads neither hexadecimal nor a plus sign, unlike strtod and stod; it does read
    // "inf" and "nan", which the finite check refuses.
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

} // namespace headless::NumberText
