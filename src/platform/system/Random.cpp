/*
 * Produces a repeatable sequence from four shared state words. Seeding fills them, and each draw
 * by next, below or range advances them one step, so adding or removing a draw shifts all later
 * results.
 */
#include "platform/system/Random.h"

#include <cmath>

namespace pf {
namespace {
uint64_t state[4];

uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Gives the state a fixed seed at start-up; all-zero words would make the generator return zero
// forever.
struct Seeder {
    Seeder() { Random::seed(1); }
} seeder;
} // namespace

void Random::seed(uint64_t value) {
    uint64_t x = value;
    for (auto& s : state) s = splitmix(x);
}

uint64_t Random::nextBits() {
    // xoshiro256**
    const uint64_t result = rotl(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = rotl(state[3], 45);
    return result;
}

// Keeps the top 53 bits, a double's precision, so the largest result is 1 - 2^-53.
double Random::next() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }

// A non-positive n draws nothing and leaves the sequence unmoved.
int Random::below(int n) { return n <= 0 ? 0 : static_cast<int>(std::floor(next() * n)); }

double Random::range(double lo, double hi) { return lo + next() * (hi - lo); }

} // namespace pf
