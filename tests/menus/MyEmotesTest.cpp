/*
 * Tests the portrait clip MyEmotes: a new face rests on frame 1 with skin 1 and its named parts,
 * and going to a frame swaps the picture it shows. Portrait n sits on frame n + 1.
 */
#include <gtest/gtest.h>

#include "menus/MyEmotes.h"
#include "platform/display/Image.h"

TEST(MyEmotes, OneFramePerPortraitWithItsNamedParts) {
    MyEmotes face;
    EXPECT_EQ(face.totalFrames(), MyEmotes::LOCKED);
    EXPECT_EQ(face.currentFrame(), 1);
    EXPECT_FALSE(face.isPlaying());
    EXPECT_EQ(face.skin, 1);
    for (const char* part : {"box", "box2", "glow", "select"})
        EXPECT_TRUE(face.findByName(part)) << part;
    EXPECT_NEAR(face.width(), MyEmotes::WIDTH, 1e-3);
    EXPECT_NEAR(face.height(), MyEmotes::HEIGHT, 1e-3);
}

TEST(MyEmotes, EachPortraitShowsItsOwnPicture) {
    MyEmotes face;
    auto shown = [&] {
        // Ends up as the last image the walk meets. The raw texture pointer is compared, so
        // returning to frame 2 must give the same texture.
        const pf::Image* picture = nullptr;
        face.forEachChild([&](const pf::DisplayObject& c) {
            if (auto* i = dynamic_cast<const pf::Image*>(&c)) picture = i;
        });
        return picture ? picture->texture().get() : nullptr;
    };
    face.gotoAndStop(2); // portrait 1: Brodin's neutral face
    const auto* neutral = shown();
    face.gotoAndStop(4); // portrait 3: Brodin winning
    const auto* win = shown();
    face.gotoAndStop(2);
    EXPECT_TRUE(neutral);
    EXPECT_NE(neutral, win);
    EXPECT_EQ(shown(), neutral);
}
