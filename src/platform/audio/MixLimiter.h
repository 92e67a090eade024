#pragma once
// The last stage of the sound mix. Every sound reaches the mixer HEADROOM times quieter than it is made,
// so that many at once add up without clipping inside the mixer; this stage gives the level back and
// holds every peak under full scale, easing off again over a short release. One sound alone leaves it
// as loud as it was made.
#include <cstddef>
#include <cstdint>

namespace pf {

class MixLimiter {
public:
    static constexpr double HEADROOM = 4;    // 12 dB
    static constexpr double CEILING = 0.95;  // of full scale
    // Interleaved samples, `channels` per frame, changed in place.
    void process(int16_t* samples, size_t frames, int channels);
    double gain() const { return gain_; }
    void reset() { gain_ = 1; }
    // The release per frame for a sample rate.
    void setRate(int rate);

private:
    double gain_ = 1;
    double release_ = 0.0003;
};

} // namespace pf
