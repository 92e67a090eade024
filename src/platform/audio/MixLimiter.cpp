/*
 * Restores the level of a quiet mix frame by frame, with one gain shared by a frame's channels so
 * their balance holds.
 */
#include "platform/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pf {

void MixLimiter::setRate(int rate) { release_ = 1 - std::exp(-1.0 / (0.08 * std::max(1, rate))); }

void MixLimiter::process(int16_t* samples, size_t frames, int channels) {
    const double ceiling = CEILING * 32767.0;
    for (size_t f = 0; f < frames; ++f) {
        int16_t* frame = samples + f * static_cast<size_t>(channels);
        int peak = 0;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(static_cast<int>(frame[c])));
        const double loud = peak * HEADROOM;
        // Down at once to what the peak allows, back up slowly.
        gain_ += (1 - gain_) * release_;
        // The cut applies to the very frame that needs it: a mixed peak of 16000 gives loud 64000,
        // so gain_ drops to 0.486 and the peak leaves at about 31129.
        if (loud * gain_ > ceiling) gain_ = ceiling / loud;
        const double g = HEADROOM * gain_;
        for (int c = 0; c < channels; ++c)
            frame[c] = static_cast<int16_t>(std::clamp(std::lround(frame[c] * g), -32767L, 32767L));
    }
}

} // namespace pf
