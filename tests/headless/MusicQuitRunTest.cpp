// A run that ends while the level's music is still being composed: its end closes the sound as the game's
// quitting does, the composition first, then the mixer and the device.
#include <gtest/gtest.h>

#include "core/BGM.h"
#include "headless/GameRun.h"
#include "platform/audio/Audio.h"

TEST(MusicQuitRun, TheRunsEndEndsTheCompositionsAndClosesTheDevice) {
    headless::RunnerOptions o;
    o.world = 1;
    o.slot = 2;
    o.frames = 3; // the level has just asked for its track
    std::string error;
    ASSERT_EQ(headless::runGame(o, error), 0) << error;
    EXPECT_FALSE(BGM::thisSong.empty());
    EXPECT_FALSE(pf::Audio::isOpen());
    EXPECT_EQ(pf::MusicChannel::tracksHeld(), 0);
}
