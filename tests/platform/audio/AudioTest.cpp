/*
 * Exercises the sound bank and the music channel, first as plain logic and then as voices on an
 * open device. The parameterised tests run once with a device and once without, and expect the
 * same answers both times. The voice tests always open a device, since they ask how many copies of
 * a sound are still playing. In both fixtures the device is opened before the bank is created and
 * closed after it is reset.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "platform/audio/Audio.h"

namespace {

// The parameter is true for the run with an open device and false for the run without one.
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
        // Also called in the runs that never opened a device.
        pf::Audio::close();
    }
};

TEST_P(AudioTest, EveryIdHasItsOwnSound) {
    EXPECT_FALSE(pf::SoundBank::has(1));
    EXPECT_FALSE(pf::SoundBank::has(322));
    // The set compares whole sample vectors, so two ids with identical sound would collapse into
    // one entry and the count below would fall short.
    std::set<std::vector<int16_t>> distinct;
    for (int id = pf::SoundBank::FIRST_ID; id <= pf::SoundBank::LAST_ID; ++id) {
        ASSERT_TRUE(pf::SoundBank::has(id));
        const auto& pcm = pf::SoundBank::samples(id);
        ASSERT_GT(pcm.size(), 1000u) << id;
        // Fewer samples than RATE, which is under one second for a single channel.
        EXPECT_LT(pcm.size(), static_cast<size_t>(pf::Audio::RATE)) << id;
        distinct.insert(pcm);
    }
    // Ids 2 to 321 make 320 sounds; 1 and 322 lie just outside on either side.
    EXPECT_EQ(distinct.size(), 320u);
    EXPECT_TRUE(pf::SoundBank::samples(1).empty());
}

TEST_P(AudioTest, AnIdPlaysAtMostOncePerFrame) {
    EXPECT_TRUE(pf::SoundBank::play(287));
    EXPECT_FALSE(pf::SoundBank::play(287));
    EXPECT_TRUE(pf::SoundBank::play(293));
    EXPECT_FALSE(pf::SoundBank::play(1));
    EXPECT_FALSE(pf::SoundBank::play(400));
    // Only the two accepted plays count. The repeat of 287 and the unknown ids 1 and 400 leave the
    // number alone.
    EXPECT_EQ(pf::SoundBank::playsThisFrame(), 2);
    pf::SoundBank::beginFrame();
    EXPECT_TRUE(pf::SoundBank::play(287));
    // NaN fails every ordinary comparison, so it would slip through a simple clamp; the bank must
    // turn it into 0.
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
    // An unknown key is refused and leaves the current track as it was, here none.
    EXPECT_FALSE(pf::MusicChannel::start("NoSuchTheme", 999));
    EXPECT_TRUE(pf::MusicChannel::current().empty());
    for (const char* key : {"Silence", "MenuTheme", "Boss6Theme", "SpaceTheme"}) {
        EXPECT_TRUE(pf::MusicChannel::start(key, 999)) << key;
        EXPECT_EQ(pf::MusicChannel::current(), key);
    }
    EXPECT_NE(pf::MusicChannel::samples("ForestTheme"), pf::MusicChannel::samples("SeaTheme"));
    // Volumes above 1 are cut to 1.
    pf::MusicChannel::setVolume(2);
    EXPECT_EQ(pf::MusicChannel::volume(), 1);
    pf::MusicChannel::stop();
    EXPECT_TRUE(pf::MusicChannel::current().empty());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, AudioTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Device" : "NoDevice"; });

// How copies of one sound share the channels of a device.
class SoundVoices : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pf::Audio::open());
        pf::SoundBank::create();
    }
    void TearDown() override {
        pf::SoundBank::reset();
        pf::Audio::close();
    }
};

// Four players losing a heart in four frames: one copy sounds, while a foe's deaths pile up as before.
TEST_F(SoundVoices, TheLostHeartPlaysOneCopyAtATime) {
    // The new frame lifts the limit of one play per id, so what is left to see is how copies share
    // the channels. The loop never waits, so the earlier copies are still sounding when the next
    // is asked for.
    for (int frame = 0; frame < 4; ++frame) {
        pf::SoundBank::beginFrame();
        EXPECT_TRUE(pf::SoundBank::play(8));
        EXPECT_TRUE(pf::SoundBank::play(5));
    }
    EXPECT_EQ(pf::SoundBank::sounding(8), 1);
    EXPECT_EQ(pf::SoundBank::sounding(5), 4);
}

// Asked for on every frame of a count, the tick is left to its end before it starts again; the counter's
// click still starts over at once.
TEST_F(SoundVoices, TheCountingTickIsNotRestartedWhileItSounds) {
    ASSERT_TRUE(pf::SoundBank::play(291));
    pf::SoundBank::beginFrame();
    // Refused although a new frame has begun, so this is not the once-per-frame rule: this id is
    // also turned down while a copy of it is still sounding.
    EXPECT_FALSE(pf::SoundBank::play(291));
    EXPECT_EQ(pf::SoundBank::sounding(291), 1);
    // The deadline keeps the test from hanging. If the sound never ends, the loop gives up after 5
    // s and the assertion below reports it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (pf::SoundBank::sounding(291) > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(pf::SoundBank::sounding(291), 0);
    pf::SoundBank::beginFrame();
    EXPECT_TRUE(pf::SoundBank::play(291));

    EXPECT_TRUE(pf::SoundBank::play(290));
    pf::SoundBank::beginFrame();
    EXPECT_TRUE(pf::SoundBank::play(290));
    // Both plays were accepted and yet one copy sounds, so the second took the place of the first
    // and was not added to it.
    EXPECT_EQ(pf::SoundBank::sounding(290), 1);
}

} // namespace
