#pragma once
// Numbers as the runner's command line and input scripts write them: decimal digits, a minus sign at most,
// nothing around them. A plus sign, hexadecimal (integer or float) and spaces are refused, not read.
#include <string_view>

namespace headless::NumberText {

// A whole number from lo to hi.
bool whole(std::string_view text, long long lo, long long hi, long long& out);

// A finite decimal number: digits with an optional fraction and exponent ("0.25", "-3", "1e-2").
bool decimal(std::string_view text, double& out);

} // namespace headless::NumberText
