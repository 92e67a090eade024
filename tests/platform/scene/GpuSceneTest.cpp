// The GPU scene: root built at once, frame listeners only while running, changes during a frame.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/GpuScene.h"

TEST(GpuScene, RootIsBuiltOnceUnderTheStageAndTheOverlayIsApart) {
    int built = 0;
    // The factory runs inside the constructor, so `built` is already 1 on the next line, before
    // any start or frame.
    pf::GpuScene scene(1080, 600, [&] {
        ++built;
        auto root = std::make_unique<pf::Sprite>();
        root->setName("game");
        return root;
    });
    EXPECT_EQ(built, 1);
    ASSERT_TRUE(scene.hasContext());
    EXPECT_EQ(scene.root()->name(), "game");
    EXPECT_EQ(scene.root()->parent(), &scene.stage().root());
    EXPECT_EQ(scene.overlay().numChildren(), 0);
    EXPECT_EQ(scene.stage().width(), 1080);
    pf::GpuScene empty(800, 600, nullptr);
    EXPECT_FALSE(empty.hasContext());
}

TEST(GpuScene, ListenersRunOnlyWhileRunningAndChangesDuringAFrameAreSafe) {
    pf::GpuScene scene(800, 600, nullptr);
    std::vector<char> calls;
    int second = -1;
    const int first = scene.addFrameListener([&] {
        calls.push_back('a');
        // The size is 1 only in the first call of this listener, so the nested one is added once,
        // although this one runs again in the next frame.
        if (calls.size() == 1) scene.addFrameListener([&] { calls.push_back('c'); }); // from the next frame on
    });
    second = scene.addFrameListener([&] {
        calls.push_back('b');
        // `second` is captured by reference and holds its id by the time a frame runs, which is
        // why it is declared before the lambda.
        scene.removeFrameListener(second); // removes itself
    });
    scene.advanceFrame();
    EXPECT_TRUE(calls.empty()); // not started
    scene.start();
    scene.advanceFrame();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'b'}));
    scene.advanceFrame();
    // The second frame adds 'a' and then 'c': 'b' removed itself in the first.
    EXPECT_EQ(calls, (std::vector<char>{'a', 'b', 'a', 'c'}));
    scene.removeFrameListener(first);
    scene.addFrameListener([&] { scene.stop(); });
    scene.addFrameListener([&] { calls.push_back('x'); }); // a stop inside the frame ends it
    scene.advanceFrame();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'b', 'a', 'c', 'c'}));
    EXPECT_FALSE(scene.isRunning());
    // Five were added and two removed. Stopping keeps the rest registered: 'c', the stopper and
    // 'x'.
    EXPECT_EQ(scene.frameListenerCount(), 3u);
}

TEST(GpuScene, ViewportFitsTheStageShowAll) {
    pf::GpuScene scene(800, 600, nullptr);
    scene.fitViewport(1600, 600);
    // The smaller ratio wins: min(1600/800, 600/600) = 1. The 800 left over in width is halved
    // into an offset of 400.
    EXPECT_FLOAT_EQ(scene.viewport().scale, 1.0f);
    EXPECT_FLOAT_EQ(scene.viewport().offsetX, 400.0f);
    scene.setStageSize(1080, 600);
    scene.fitViewport(540, 600);
    // Here the width limits: min(540/1080, 600/600) = 0.5. The stage is then 300 high, and half of
    // the remaining 300 goes above it.
    EXPECT_FLOAT_EQ(scene.viewport().scale, 0.5f);
    EXPECT_FLOAT_EQ(scene.viewport().offsetY, 150.0f);
}
