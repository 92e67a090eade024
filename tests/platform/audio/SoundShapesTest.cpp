#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/audio/Audio.h"

namespace {

// Rough pitch: zero crossings per second of the first half (before the tail has decayed away).
double pitchOf(const std::vector<int16_t>& pcm) {
    const size_t n = pcm.size() / 2;
    int crossings = 0;
    for (size_t i = 1; i < n; ++i) crossings += (pcm[i - 1] < 0) != (pcm[i] < 0);
    return crossings / 2.0 / (double(n) / pf::Audio::RATE);
}

double secondsOf(const std::vector<int16_t>& pcm) { return double(pcm.size()) / pf::Audio::RATE; }

// Sounds a player must tell apart differ clearly in pitch (by more than half an octave) or length (by
// more than half).
TEST(SoundShapes, SoundsOfDifferentMeaningAreFarApart) {
    pf::SoundBank::create();
    const std::pair<int, int> pairs[] = {{8, 9}, {316, 318}, {315, 318}, {8, 318}};
    for (auto [a, b] : pairs) {
        const auto &p = pf::SoundBank::samples(a), &q = pf::SoundBank::samples(b);
        const double pitchRatio = std::max(pitchOf(p), pitchOf(q)) / std::max(1.0, std::min(pitchOf(p), pitchOf(q)));
        const double lengthRatio = std::max(secondsOf(p), secondsOf(q)) / std::min(secondsOf(p), secondsOf(q));
        EXPECT_TRUE(pitchRatio > 1.41 || lengthRatio > 1.5) << a << " and " << b;
    }
    // A pick-up is short and bright, a lost heart low and long.
    EXPECT_LT(secondsOf(pf::SoundBank::samples(9)), 0.12);
    EXPECT_GT(secondsOf(pf::SoundBank::samples(8)), 0.3);
    EXPECT_GT(pitchOf(pf::SoundBank::samples(9)), 2 * pitchOf(pf::SoundBank::samples(8)));
    pf::SoundBank::reset();
}

// The families sound like what they mean: every coin, gem and power-up chime is short and brighter
// than any foe's death, and a bomb outlasts and underlies both.
TEST(SoundShapes, FamiliesKeepTheirCharacter) {
    pf::SoundBank::create();
    const int pickups[] = {9, 12, 15, 34, 35, 37, 45}, deaths[] = {21, 77, 196, 41}, bombs[] = {59, 102, 276};
    double lowestPickup = 1e9, highestDeath = 0, longestOther = 0;
    for (int id : pickups) {
        EXPECT_LT(secondsOf(pf::SoundBank::samples(id)), 0.12) << id;
        lowestPickup = std::min(lowestPickup, pitchOf(pf::SoundBank::samples(id)));
        longestOther = std::max(longestOther, secondsOf(pf::SoundBank::samples(id)));
    }
    for (int id : deaths) {
        highestDeath = std::max(highestDeath, pitchOf(pf::SoundBank::samples(id)));
        longestOther = std::max(longestOther, secondsOf(pf::SoundBank::samples(id)));
    }
    EXPECT_GT(lowestPickup, 1.41 * highestDeath);
    for (int id : bombs) {
        EXPECT_GT(secondsOf(pf::SoundBank::samples(id)), 2 * longestOther) << id;
        EXPECT_LT(pitchOf(pf::SoundBank::samples(id)), lowestPickup / 2) << id;
    }
    pf::SoundBank::reset();
}

// Music repeats end to start: the step across the seam is no larger than a quiet sample step.
TEST(SoundShapes, EveryMusicLoopEndMeetsItsStart) {
    for (const char* key : {"MenuTheme", "ForestTheme", "SeaTheme", "DesertTheme", "SnowTheme", "SwampTheme",
                            "VolcanoTheme", "FactoryTheme", "DarknessTheme", "SkyTheme", "SpaceTheme", "Boss1Theme",
                            "Boss2Theme", "Boss3Theme", "Boss4Theme", "Boss5Theme", "Boss6Theme"}) {
        const auto& pcm = pf::MusicChannel::samples(key);
        ASSERT_GT(pcm.size(), 2u) << key;
        EXPECT_LT(std::abs(int(pcm.back()) - int(pcm.front())), 600) << key;
    }
    pf::MusicChannel::reset();
}

} // namespace
