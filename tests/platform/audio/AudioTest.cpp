#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/audio/Audio.h"

namespace {

class AudioTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            ASSERT_TRUE(pf::Audio::open()); // the dummy driver stands in for a sound card
        }
        pf::SoundBank::create();
    }
    void TearDown() override {
        pf::SoundBank::reset();
        pf::MusicChannel::reset();
        pf::Audio::close();
    }
};

TEST_P(AudioTest, EveryIdHasItsOwnSound) {
    EXPECT_FALSE(pf::SoundBank::has(1));
    EXPECT_FALSE(pf::SoundBank::has(322));
    std::set<std::vector<int16_t>> distinct;
    for (int id = pf::SoundBank::FIRST_ID; id <= pf::SoundBank::LAST_ID; ++id) {
        ASSERT_TRUE(pf::SoundBank::has(id));
        const auto& pcm = pf::SoundBank::samples(id);
        ASSERT_GT(pcm.size(), 1000u) << id;
        EXPECT_LT(pcm.size(), static_cast<size_t>(pf::Audio::RATE)) << id;
        distinct.insert(pcm);
    }
    EXPECT_EQ(distinct.size(), 320u);
    EXPECT_TRUE(pf::SoundBank::samples(1).empty());
}

TEST_P(AudioTest, AnIdPlaysAtMostOncePerFrame) {
    EXPECT_TRUE(pf::SoundBank::play(287));
    EXPECT_FALSE(pf::SoundBank::play(287));
    EXPECT_TRUE(pf::SoundBank::play(293));
    EXPECT_FALSE(pf::SoundBank::play(1));
    EXPECT_FALSE(pf::SoundBank::play(400));
    EXPECT_EQ(pf::SoundBank::playsThisFrame(), 2);
    pf::SoundBank::beginFrame();
    EXPECT_TRUE(pf::SoundBank::play(287));
    pf::SoundBank::setVolume(std::nan(""));
    EXPECT_EQ(pf::SoundBank::volume(), 0);
    pf::SoundBank::setVolume(0.7);
    EXPECT_DOUBLE_EQ(pf::SoundBank::volume(), 0.7);
}

TEST_P(AudioTest, MusicChannelPlaysKnownKeysOnly) {
    // The game's keys, as BGM hands them over (the platform layer knows no game name).
    pf::MusicChannel::setTracks({"Silence", "MenuTheme", "ForestTheme", "SeaTheme", "DesertTheme", "SnowTheme",
                                 "SwampTheme", "VolcanoTheme", "FactoryTheme", "DarknessTheme", "SkyTheme",
                                 "SpaceTheme", "Boss1Theme", "Boss2Theme", "Boss3Theme", "Boss4Theme", "Boss5Theme",
                                 "Boss6Theme"},
                                "Silence");
    EXPECT_TRUE(pf::MusicChannel::current().empty());
    EXPECT_FALSE(pf::MusicChannel::start("NoSuchTheme", 999));
    EXPECT_TRUE(pf::MusicChannel::current().empty());
    for (const char* key : {"Silence", "MenuTheme", "Boss6Theme", "SpaceTheme"}) {
        EXPECT_TRUE(pf::MusicChannel::start(key, 999)) << key;
        EXPECT_EQ(pf::MusicChannel::current(), key);
    }
    EXPECT_NE(pf::MusicChannel::samples("ForestTheme"), pf::MusicChannel::samples("SeaTheme"));
    pf::MusicChannel::setVolume(2);
    EXPECT_EQ(pf::MusicChannel::volume(), 1);
    pf::MusicChannel::stop();
    EXPECT_TRUE(pf::MusicChannel::current().empty());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, AudioTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Device" : "NoDevice"; });

} // namespace
