#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/BGM.h"
#include "platform/audio/Audio.h"

namespace {

double seconds(const std::vector<int16_t>& pcm) { return double(pcm.size()) / pf::Audio::RATE; }

// How like the track's first two seconds the two seconds from `at` are (1: the same).
double likeness(const std::vector<int16_t>& pcm, size_t at) {
    const size_t n = 2 * pf::Audio::RATE;
    double diff = 0, energy = 0;
    for (size_t i = 0; i < n; ++i) {
        const double d = double(pcm[i]) - pcm[at + i];
        diff += d * d;
        energy += double(pcm[i]) * pcm[i];
    }
    return 1 - diff / (2 * energy);
}

// Every track of the game lasts half a minute or more before it starts again, and nothing in it comes
// round sooner: no stretch of it, at any beat, is the same as its opening.
TEST(MusicSynth, EveryTrackLastsHalfAMinuteWithoutComingRound) {
    for (const std::string& key : BGM::MUSIC_LIST) {
        const auto& pcm = pf::MusicChannel::samples(key);
        ASSERT_GE(seconds(pcm), pf::MusicSynth::MIN_SECONDS) << key;
        EXPECT_LT(seconds(pcm), 60) << key;
        const size_t beat = pf::Audio::RATE / 20; // finer than any beat
        for (size_t at = beat; at + 2 * pf::Audio::RATE < pcm.size(); at += beat)
            ASSERT_LT(likeness(pcm, at), 0.9) << key << " at " << seconds({pcm.begin(), pcm.begin() + long(at)});
    }
}

} // namespace
