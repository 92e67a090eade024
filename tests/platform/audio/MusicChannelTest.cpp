// The music channel with a sound device (the dummy driver): a start never composes on the calling thread,
// a track begins once its composition is done, preparations replaced before their start are dropped and
// the tracks held stay within the kept ones; reset and close end the compositions first.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/audio/Audio.h"

namespace {

const char* const KEYS[] = {"MenuTheme", "ForestTheme", "SeaTheme",   "DesertTheme", "SnowTheme", "SwampTheme",
                            "VolcanoTheme", "FactoryTheme", "DarknessTheme", "SkyTheme", "SpaceTheme",
                            "Boss1Theme", "Boss2Theme", "Boss3Theme", "Boss4Theme", "Boss5Theme", "Boss6Theme"};

class MusicChannelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pf::Audio::open()); }
    void TearDown() override {
        pf::MusicChannel::reset();
        pf::Audio::close();
    }
    // Frames (an update each) until `done`, for at most 20 s of real time; the held tracks are checked on
    // every frame.
    template <class F> static bool frames(F done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < until) {
            pf::MusicChannel::update();
            EXPECT_LE(pf::MusicChannel::tracksHeld(), pf::MusicChannel::KEPT_TRACKS);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
};

TEST_F(MusicChannelTest, AStartReturnsAtOnceAndTheTrackBeginsOnceComposed) {
    ASSERT_TRUE(pf::MusicChannel::start("ForestTheme", 999));
    // Composing takes a tenth of a second and more: it has not been done by the call.
    EXPECT_FALSE(pf::MusicChannel::playing());
    EXPECT_FALSE(pf::MusicChannel::ready("ForestTheme"));
    EXPECT_EQ(pf::MusicChannel::current(), "ForestTheme");
    EXPECT_EQ(pf::MusicChannel::starts(), 1);
    ASSERT_TRUE(frames([] { return pf::MusicChannel::playing(); }));
    EXPECT_EQ(pf::MusicChannel::current(), "ForestTheme");
    EXPECT_EQ(pf::MusicChannel::starts(), 1);

    // Kept: started again, it plays at once.
    pf::MusicChannel::stop();
    EXPECT_FALSE(pf::MusicChannel::playing());
    ASSERT_TRUE(pf::MusicChannel::start("ForestTheme", 999));
    EXPECT_TRUE(pf::MusicChannel::playing());

    // Stopped while its composition runs, a track never begins.
    ASSERT_TRUE(pf::MusicChannel::start("SeaTheme", 999));
    pf::MusicChannel::stop();
    ASSERT_TRUE(frames([] { return pf::MusicChannel::tracksHeld() <= 1; }));
    for (int i = 0; i < 20; ++i) pf::MusicChannel::update();
    EXPECT_FALSE(pf::MusicChannel::playing());
    EXPECT_TRUE(pf::MusicChannel::current().empty());
}

// Stepping through the gallery's music: each track asked for and replaced by the next, some of them
// composed by then. The replaced ones are dropped, finished or not, and the last one asked for is ready.
TEST_F(MusicChannelTest, PreparationsReplacedBeforeTheirStartAreDropped) {
    ASSERT_TRUE(pf::MusicChannel::start("MenuTheme", 999));
    ASSERT_TRUE(frames([] { return pf::MusicChannel::playing(); }));
    for (int round = 0; round < 2; ++round)
        for (int i = 1; i < 17; ++i) {
            const std::string key = KEYS[i], before = KEYS[i - 1];
            pf::MusicChannel::prepare(key);
            EXPECT_LE(pf::MusicChannel::tracksHeld(), pf::MusicChannel::KEPT_TRACKS);
            if (i > 1) {
                EXPECT_FALSE(pf::MusicChannel::ready(before)) << before;
            }
            if (i % 5 == 0) {
                ASSERT_TRUE(frames([&] { return pf::MusicChannel::ready(key); })) << key;
            }
        }
    EXPECT_TRUE(pf::MusicChannel::playing());
    EXPECT_EQ(pf::MusicChannel::current(), "MenuTheme");
    ASSERT_TRUE(frames([] { return pf::MusicChannel::ready("Boss6Theme"); }));
    ASSERT_TRUE(pf::MusicChannel::start("Boss6Theme", 999));
    EXPECT_TRUE(pf::MusicChannel::playing());
    // The track heard before it is kept; nothing else of the gallery is.
    EXPECT_TRUE(pf::MusicChannel::ready("MenuTheme"));
    EXPECT_LE(pf::MusicChannel::tracksHeld(), 2);
}

// Many changes, each heard: the last three heard stay ready, the current one among them.
TEST_F(MusicChannelTest, TheTracksHeardLastAreKeptWithinThree) {
    for (int i = 0; i < 8; ++i) {
        pf::MusicChannel::prepare(KEYS[i]);
        ASSERT_TRUE(pf::MusicChannel::start(KEYS[i], 999));
        ASSERT_TRUE(frames([] { return pf::MusicChannel::playing(); })) << KEYS[i];
    }
    ASSERT_TRUE(frames([] { return pf::MusicChannel::tracksHeld() == 3; }));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(pf::MusicChannel::ready(KEYS[i]), i >= 5) << KEYS[i];
    EXPECT_EQ(pf::MusicChannel::starts(), 8);
}

TEST_F(MusicChannelTest, ResetAndCloseEndTheCompositionsFirst) {
    pf::MusicChannel::prepare("SeaTheme");
    ASSERT_TRUE(pf::MusicChannel::start("SkyTheme", 999));
    pf::MusicChannel::reset();
    EXPECT_EQ(pf::MusicChannel::tracksHeld(), 0);
    EXPECT_TRUE(pf::MusicChannel::current().empty());

    ASSERT_TRUE(pf::MusicChannel::start("SkyTheme", 999));
    pf::MusicChannel::prepare("SeaTheme");
    pf::Audio::close();
    EXPECT_FALSE(pf::Audio::isOpen());
    EXPECT_EQ(pf::MusicChannel::tracksHeld(), 0);
    EXPECT_FALSE(pf::MusicChannel::playing());

    // The channel works again on the device opened anew.
    ASSERT_TRUE(pf::Audio::open());
    ASSERT_TRUE(pf::MusicChannel::start("SkyTheme", 999));
    EXPECT_TRUE(frames([] { return pf::MusicChannel::playing(); }));
}

} // namespace
