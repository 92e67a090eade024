#pragma once
// The game's one random generator. Every random choice of the game goes through it, so a run with a
// seed and scripted input is reproducible on every machine (integer generator, exact conversion).
#include <cstdint>

namespace pf {

class Random {
public:
    static void seed(uint64_t value);
    // Uniform in [0, 1), like the platform's Math.random.
    static double next();
    // Uniform integer in [0, n) (n > 0), floor(next() * n).
    static int below(int n);
    // Uniform in [lo, hi).
    static double range(double lo, double hi);
    static uint64_t nextBits();
};

} // namespace pf
