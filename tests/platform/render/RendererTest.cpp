#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/Filter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

using namespace pf;

namespace {
uint32_t rgb(uint32_t px) { return px & 0xFFFFFF; }
int ch(uint32_t px, int shift) { return int((px >> shift) & 0xFF); }
// Channel values within a small tolerance (blending rounds).
void expectNear(uint32_t px, uint32_t want, int tol = 3) {
    for (int s : {16, 8, 0})
        EXPECT_NEAR(ch(px, s), ch(want, s), tol) << std::hex << "got " << rgb(px) << " want " << want;
}
} // namespace

TEST(Renderer, DrawsQuadsWithPositionScaleRotationAndPivot) {
    Stage stage(100, 100, 0x000000);
    auto& q = stage.root().addChild(std::make_unique<Quad>(10, 10, 0xFF0000));
    q.setPosition(50, 50);
    q.setPivot(5, 5);
    q.setScale(2);            // covers 40..60
    q.setRotation(float(M_PI / 4)); // a diamond reaching 50 +- 14.1
    Bitmap b = Renderer::renderToBitmap(stage);
    EXPECT_EQ(rgb(b.at(50, 50)), 0xFF0000u);
    EXPECT_EQ(rgb(b.at(50, 37)), 0xFF0000u); // inside the diamond's top corner
    EXPECT_EQ(rgb(b.at(41, 41)), 0x000000u); // the unrotated square's corner is now outside
    EXPECT_EQ(rgb(b.at(5, 5)), 0x000000u);
}
