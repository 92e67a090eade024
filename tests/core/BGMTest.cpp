/*
 * Drives BGM one frame at a time through loop() and compares its own volume with what
 * pf::MusicChannel reports. A request made with play() changes nothing by itself: the next loop()
 * starts the track if nothing is sounding, otherwise the old track fades out first. BGM and
 * Options are static state shared between the tests, so the fixture resets both before each one.
 * Start counts are compared with a value saved in the same test, not with fixed numbers.
 */
#include <gtest/gtest.h>

#include "core/BGM.h"
#include "core/Options.h"
#include "platform/audio/Audio.h"
#include "platform/system/DataDir.h"

namespace {

class BGMTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests change frameRate and music, and TearDown resets only BGM, so this keeps one
        // test's options out of the next.
        Options::reset();
        BGM::reset();
    }
    void TearDown() override { BGM::reset(); }

    // Steps until the track changes; the number of frames it took, or -1.
    static int framesUntil(const std::string& key, int limit = 200) {
        // The key is checked after each step, so 1 means the very next frame, and also comes back
        // when the track was current already.
        for (int i = 1; i <= limit; ++i) {
            BGM::loop();
            if (pf::MusicChannel::current() == key) return i;
        }
        return -1;
    }
    // Expects silence before the call, since a sounding track would have to fade out first. At
    // steps of 0.02 the way from 0.04 to 1 takes 48 frames, so 60 are enough. A failed ASSERT
    // leaves only this helper, not the calling test.
    static void playing(const std::string& key) {
        BGM::play(key);
        ASSERT_EQ(framesUntil(key), 1);
        for (int i = 0; i < 60; ++i) BGM::loop();
        ASSERT_DOUBLE_EQ(BGM::volume, 1);
    }
};

TEST_F(BGMTest, NothingPlaysUntilTheFirstKeyWhichStartsOnTheNextFrame) {
    BGM::loop();
    EXPECT_TRUE(pf::MusicChannel::current().empty());
    EXPECT_EQ(BGM::volume, 0);
    BGM::play(BGM::MENU);
    EXPECT_TRUE(pf::MusicChannel::current().empty());
    BGM::loop();
    EXPECT_EQ(pf::MusicChannel::current(), "MenuTheme");
    EXPECT_EQ(BGM::thisSong, "MenuTheme");
    EXPECT_DOUBLE_EQ(BGM::volume, 0.04);
    EXPECT_TRUE(BGM::fade);
    // The channel receives the fader's value scaled down: 0.04 * 0.7 = 0.028.
    EXPECT_DOUBLE_EQ(pf::MusicChannel::volume(), 0.04 * 0.7);
}

TEST_F(BGMTest, CrossFadeTakesAboutFiveSixthsOfASecond) {
    for (int rate : {30, 60}) {
        BGM::reset();
        Options::frameRate = rate;
        BGM::play(BGM::FOREST);
        ASSERT_EQ(framesUntil(BGM::FOREST), 1);
        // Fading in from 0.04 to 1.
        int in = 0;
        while (BGM::volume < 1 && in < 200) {
            BGM::loop();
            ++in;
        }
        // At 30 frames a second the step is 0.04, so 0.96 takes 24 frames; at 60 the step is 0.02
        // and it takes 48. The tolerance of one frame absorbs rounding in the repeated additions.
        EXPECT_NEAR(in, (1 - 0.04) / (0.04 * 30 / rate), 1) << rate;
        BGM::play(BGM::BOSS_1);
        int out = framesUntil(BGM::BOSS_1);
        // Fading out is slightly longer than fading in: 25 frames at 30 a second and 50 at 60.
        EXPECT_GE(out, rate * 5 / 6 - 1) << rate;
        EXPECT_LE(out, rate * 5 / 6 + 1) << rate;
        EXPECT_DOUBLE_EQ(BGM::volume, 0.04);
    }
}

TEST_F(BGMTest, RequestsForTheSameOrAWaitingTrack) {
    playing(BGM::SEA);
    int starts = pf::MusicChannel::starts();
    BGM::play(BGM::SEA);
    for (int i = 0; i < 100; ++i) BGM::loop();
    EXPECT_EQ(pf::MusicChannel::starts(), starts);
    EXPECT_DOUBLE_EQ(BGM::volume, 1);

    // A then B before A started: only B starts.
    BGM::play(BGM::DESERT);
    BGM::loop();
    BGM::play(BGM::SNOW);
    // One frame of the fade-out has already run for DESERT, so 49 more complete the 50. Replacing
    // the waiting request does not restart the fade.
    EXPECT_EQ(framesUntil(BGM::SNOW), 49);
    EXPECT_EQ(pf::MusicChannel::starts(), starts + 1);

    // Asking for the current track while it fades out starts it again afterwards.
    for (int i = 0; i < 60; ++i) BGM::loop();
    BGM::play(BGM::SWAMP);
    BGM::loop();
    BGM::play(BGM::SNOW);
    for (int i = 0; i < 60; ++i) BGM::loop();
    EXPECT_EQ(pf::MusicChannel::current(), "SnowTheme");
    // The current track is SNOW before and after, so only the start count tells a restart from a
    // track that never stopped.
    EXPECT_EQ(pf::MusicChannel::starts(), starts + 2);
}

TEST_F(BGMTest, PauseSilencesAtOnceAndResumeFadesBackIn) {
    playing(BGM::VOLCANO);
    BGM::pause();
    EXPECT_EQ(BGM::volume, 0);
    EXPECT_EQ(pf::MusicChannel::volume(), 0);
    EXPECT_EQ(pf::MusicChannel::current(), "VolcanoTheme"); // keeps running silently
    for (int i = 0; i < 10; ++i) BGM::loop();
    EXPECT_EQ(BGM::volume, 0);

    BGM::resume();
    // Resuming sets a small volume at once, before the next loop(), which then adds the usual
    // 0.02.
    EXPECT_DOUBLE_EQ(BGM::volume, 0.007);
    EXPECT_DOUBLE_EQ(pf::MusicChannel::volume(), 0.007 * 0.7);
    BGM::loop();
    EXPECT_DOUBLE_EQ(BGM::volume, 0.027);
    EXPECT_EQ(pf::MusicChannel::current(), "VolcanoTheme");

    // A change requested before the pause waits for the resume.
    BGM::play(BGM::FACTORY);
    BGM::pause();
    for (int i = 0; i < 100; ++i) BGM::loop();
    EXPECT_EQ(pf::MusicChannel::current(), "VolcanoTheme");
    BGM::resume();
    // The old track is not faded back up first: the waiting change happens in the first frame
    // after the resume.
    EXPECT_EQ(framesUntil(BGM::FACTORY), 1);
}

TEST_F(BGMTest, UnknownKeyPlaysSilenceAndMusicVolumeZeroMutes) {
    BGM::play("NoSuchTheme");
    BGM::loop();
    EXPECT_EQ(pf::MusicChannel::current(), "Silence");
    // thisSong keeps the key that was asked for, not the track that sounds instead, so asking for
    // the same unknown key again starts nothing.
    EXPECT_EQ(BGM::thisSong, "NoSuchTheme");
    // It counts as the current track.
    int starts = pf::MusicChannel::starts();
    BGM::play("NoSuchTheme");
    for (int i = 0; i < 60; ++i) BGM::loop();
    EXPECT_EQ(pf::MusicChannel::starts(), starts);

    Options::music = 0;
    BGM::play(BGM::SKY);
    // The silent track has to fade out like a real one, so the change takes more than one frame.
    EXPECT_GT(framesUntil(BGM::SKY), 1);
    for (int i = 0; i < 10; ++i) BGM::loop();
    // The fader runs on while muted: ten steps of 0.02 from 0.04 give 0.24. Only the channel's
    // volume is held at 0.
    EXPECT_GT(BGM::volume, 0.2);
    EXPECT_EQ(pf::MusicChannel::volume(), 0);
}

TEST_F(BGMTest, JukeboxOrder) {
    EXPECT_EQ(BGM::MUSIC_LIST.front(), "MenuTheme");
    // The order is fixed by position, not by the number in the name: Boss4Theme comes before
    // Boss3Theme.
    EXPECT_EQ(BGM::MUSIC_LIST[12], "Boss2Theme");
    EXPECT_EQ(BGM::MUSIC_LIST[13], "Boss4Theme");
    EXPECT_EQ(BGM::MUSIC_LIST[14], "Boss3Theme");
    EXPECT_EQ(BGM::MUSIC_LIST.back(), "Boss6Theme");
    for (const auto& key : BGM::MUSIC_LIST) EXPECT_TRUE(pf::MusicChannel::hasTrack(key)) << key;
    EXPECT_TRUE(pf::MusicChannel::hasTrack(BGM::SILENCE));
}

} // namespace

// The music folder is handed over while the program's objects are still being made: it must still be
// there once they all are, or dropped-in tracks are never found.
TEST(BGMFolder, TheDataFoldersMusicIsWhereDroppedInTracksAreLookedFor) {
    EXPECT_EQ(pf::MusicChannel::folder(), pf::dataDir() + "/music");
}
