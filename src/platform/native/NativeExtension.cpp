/*
 * Converts a native value to text, truth or a whole number by testing for each kind in turn, with
 * a fallback for null.
 */
#include "platform/native/NativeExtension.h"

#include <cmath>

namespace pf {

std::string nativeText(const NativeValue& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) {
        // 3.0 gives "3" and 2.5 gives "2.500000"; the bound keeps the cast within long long.
        if (std::isfinite(*d) && *d == std::floor(*d) && std::abs(*d) < 1e15) return std::to_string(static_cast<long long>(*d));
        return std::to_string(*d);
    }
    return "null";
}

bool nativeBool(const NativeValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i != 0;
    if (auto* d = std::get_if<double>(&v)) return *d != 0 && !std::isnan(*d);
    // Text counts by length alone: "false" and "0" are true.
    if (auto* s = std::get_if<std::string>(&v)) return !s->empty();
    return false;
}

int nativeInt(const NativeValue& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto* d = std::get_if<double>(&v)) return std::isfinite(*d) ? static_cast<int>(std::trunc(*d)) : 0;
    if (auto* s = std::get_if<std::string>(&v)) {
        try {
            // Reads a leading number, so "12px" gives 12; text without one, or beyond int's range,
            // throws and gives 0.
            return std::stoi(*s);
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

} // namespace pf
