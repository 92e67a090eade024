#pragma once
// A sine by table look-up for the synthesisers: a phase in turns (0 to 1) gives the sine of that turn,
// close enough for sound and several times cheaper than std::sin in a loop over every sample.
#include <array>
#include <cmath>
#include <numbers>

namespace pf {

inline double tableSin(double turns) {
    static constexpr int SIZE = 4096;
    static const std::array<float, SIZE + 1> table = [] {
        std::array<float, SIZE + 1> t{};
        for (int i = 0; i <= SIZE; ++i) t[static_cast<size_t>(i)] = static_cast<float>(std::sin(2 * std::numbers::pi * i / SIZE));
        return t;
    }();
    const double x = (turns - std::floor(turns)) * SIZE;
    const int i = static_cast<int>(x);
    const double f = x - i;
    return table[static_cast<size_t>(i)] + f * (table[static_cast<size_t>(i) + 1] - table[static_cast<size_t>(i)]);
}

} // namespace pf
