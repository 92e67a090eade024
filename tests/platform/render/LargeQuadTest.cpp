#include <gtest/gtest.h>

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

using namespace pf;

// A full-field background copy (800 x 1200, partly above the stage) must come out whole in software
// frames: each pixel row of the picture has its own colour, so a stretched or missing picture shows.
TEST(LargeQuads, AFieldSizedPictureDrawsWholeInSoftwareFrames) {
    Bitmap b(800, 1200);
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 800; ++x)
            b.at(x, y) = 0xFF000000u | uint32_t((y % 256) << 16) | uint32_t(x / 4);
    for (float top : {0.0f, -300.0f, -575.5f}) {
        Stage stage(800, 600);
        auto& image = stage.root().addChild(std::make_unique<Image>(Texture::fromBitmap(b)));
        image.setY(top);
        Bitmap frame = Renderer::renderToBitmap(stage);
        int wrong = 0;
        for (int y = 5; y < 600; y += 37)
            for (int x = 5; x < 800; x += 53) {
                const uint32_t px = frame.at(x, y);
                const int wantRow = int(float(y) - top) % 256;
                if (std::abs(int((px >> 16) & 0xFF) - wantRow) > 2 || std::abs(int(px & 0xFF) - x / 4) > 2)
                    ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "picture at y " << top;
    }
}
