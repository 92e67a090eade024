/*
 * Checks how a movie clip turns elapsed time into frames and when it reports completion. The tests
 * feed advanceTime by hand, so the outcome depends only on the steps given. Frames count from 0
 * here. A looping clip wraps and plays on, while one without loop stays on its last frame and
 * reports once.
 */
#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"

using namespace pf;

namespace {
// Cuts n textures side by side from one bitmap 40 wide, so n can be at most 4 to stay inside it.
std::vector<TexturePtr> frames(int n) {
    auto atlas = Texture::fromBitmap(Bitmap(40, 10));
    std::vector<TexturePtr> out;
    for (int i = 0; i < n; ++i)
        out.push_back(Texture::fromTexture(atlas, Rect{float(i * 10), 0, 10, 10}));
    return out;
}
} // namespace

TEST(MovieClip, StepsThroughFramesAtItsRate) {
    auto f = frames(4);
    MovieClip mc(f, 10); // 0.1 s a frame
    EXPECT_EQ(mc.texture(), f[0]);
    mc.advanceTime(0.05f);
    EXPECT_EQ(mc.currentFrame(), 0);
    mc.advanceTime(0.06f);
    EXPECT_EQ(mc.currentFrame(), 1);
    EXPECT_EQ(mc.texture(), f[1]);
    mc.advanceTime(0.2f);
    // Time left over within a frame is carried on: 0.05 + 0.06 + 0.2 = 0.31 s, which falls in
    // frame 3.
    EXPECT_EQ(mc.currentFrame(), 3);
    mc.pause();
    mc.advanceTime(1);
    EXPECT_EQ(mc.currentFrame(), 3);
    mc.stop();
    EXPECT_EQ(mc.currentFrame(), 0);
    EXPECT_FALSE(mc.isPlaying());
}

TEST(MovieClip, CompletionLoopingAndNot) {
    int completions = 0;
    MovieClip looping(frames(4), 10);
    looping.setOnComplete([&] { ++completions; });
    // Four frames last 0.4 s, so 0.05 s of the second round have passed.
    looping.advanceTime(0.45f); // past the end: wraps to frame 0
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(looping.currentFrame(), 0);
    EXPECT_TRUE(looping.isPlaying());

    int once = 0;
    MovieClip single(frames(4), 10);
    single.setLoop(false);
    single.setOnComplete([&] { ++once; });
    single.advanceTime(0.35f);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(single.currentFrame(), 3);
    single.advanceTime(1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(single.currentFrame(), 3); // stays on its last frame
    EXPECT_TRUE(single.isComplete());
    single.advanceTime(1);
    EXPECT_EQ(once, 1);
    single.setCurrentFrame(0);
    single.play();
    EXPECT_FALSE(single.isComplete());
}

TEST(MovieClip, CompletionCallbackMayDestroyTheClip) {
    auto mc = std::make_unique<MovieClip>(frames(2), 10);
    mc->setLoop(false);
    // Deletes the clip inside its own advanceTime, which must not touch the clip any more once the
    // callback has run.
    mc->setOnComplete([&] { mc.reset(); });
    mc->advanceTime(1);
    EXPECT_FALSE(mc);
}
