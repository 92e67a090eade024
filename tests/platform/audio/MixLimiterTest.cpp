#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/audio/MixLimiter.h"

namespace {

// A stereo sine at a level (of full scale, before the headroom is given back) for a time.
std::vector<int16_t> tone(double level, double seconds, int rate) {
    std::vector<int16_t> out(size_t(seconds * rate) * 2);
    for (size_t i = 0; i < out.size() / 2; ++i) {
        const auto v = int16_t(std::lround(32767 * level / pf::MixLimiter::HEADROOM * std::sin(i * 0.05)));
        out[2 * i] = out[2 * i + 1] = v;
    }
    return out;
}

int peakOf(const std::vector<int16_t>& x, size_t from = 0) {
    int p = 0;
    for (size_t i = from; i < x.size(); ++i) p = std::max(p, std::abs(int(x[i])));
    return p;
}

TEST(MixLimiter, GivesTheHeadroomBackAndHoldsEveryPeakUnderFullScale) {
    const int rate = 44100;
    const int ceiling = int(pf::MixLimiter::CEILING * 32767) + 1;
    struct Case {
        double level;      // the sum's peak against full scale
        bool untouched;    // comes out as it went in, times the headroom
    } cases[] = {{0.3, true}, {0.9, true}, {1.0, false}, {1.6, false}, {3.9, false}};
    for (const Case& c : cases) {
        pf::MixLimiter limiter;
        limiter.setRate(rate);
        const auto in = tone(c.level, 0.5, rate);
        auto out = in;
        limiter.process(out.data(), out.size() / 2, 2);
        EXPECT_LE(peakOf(out), ceiling) << c.level;
        if (c.untouched) {
            for (size_t i = 0; i < in.size(); i += 97)
                ASSERT_NEAR(out[i], in[i] * pf::MixLimiter::HEADROOM, 1.0) << c.level << " at " << i;
        } else {
            EXPECT_GT(peakOf(out, out.size() / 2), 0.9 * ceiling) << c.level; // limited, not silenced
        }
    }
}

// After a loud moment the level comes back within a fraction of a second.
TEST(MixLimiter, RecoversAfterALoudMoment) {
    const int rate = 44100;
    pf::MixLimiter limiter;
    limiter.setRate(rate);
    auto loud = tone(3.9, 0.2, rate);
    limiter.process(loud.data(), loud.size() / 2, 2);
    EXPECT_LT(limiter.gain(), 0.3);
    auto quiet = tone(0.25, 0.5, rate);
    limiter.process(quiet.data(), quiet.size() / 2, 2);
    EXPECT_GT(limiter.gain(), 0.99);
}

} // namespace
