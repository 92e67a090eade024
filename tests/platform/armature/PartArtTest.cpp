/*
 * Draws three parts of different shapes into one shared sheet and reads pixels back through each
 * part's region. The regions come in the order the parts were passed in, and they are measured in
 * sheet pixels, so sizes grow with the texture scale.
 */
#include <gtest/gtest.h>

#include "platform/armature/PartArt.h"

namespace {

uint32_t alphaOf(uint32_t argb) { return argb >> 24; }

TEST(PartArt, PartsAreDrawnWhereTheirRegionsSayAtTheTextureScale) {
    pf::PartDisplay red{pf::PartDisplay::Shape::Ellipse, 20, 10, 0xffff0000, {}};
    pf::PartDisplay blue{pf::PartDisplay::Shape::Rect, 8, 8, 0xff0000ff, {}};
    pf::PartDisplay label{pf::PartDisplay::Shape::Text, 60, 20, 0xffffffff, "Go"};
    // At 1.5 the 20 by 10 ellipse should take about 30 by 15 pixels; the tolerance of 1 leaves
    // room for rounding.
    for (float scale : {1.0f, 1.5f}) {
        SCOPED_TRACE(scale);
        pf::PartSheet sheet = pf::drawPartSheet({&red, &blue, &label}, scale);
        ASSERT_TRUE(sheet.texture);
        ASSERT_EQ(sheet.parts.size(), 3u);
        const pf::Bitmap& bmp = sheet.texture->bitmap();
        const pf::Rect& r = sheet.parts[0]->region();
        EXPECT_NEAR(r.width, 20 * scale, 1);
        EXPECT_NEAR(r.height, 10 * scale, 1);
        uint32_t centre = bmp.at(int(r.x + r.width / 2), int(r.y + r.height / 2));
        EXPECT_EQ(alphaOf(centre), 255u);
        EXPECT_GT((centre >> 16) & 0xff, 200u); // red
        EXPECT_LT(centre & 0xff, 60u);
        EXPECT_EQ(alphaOf(bmp.at(int(r.x), int(r.y))), 0u); // an ellipse leaves its corners clear
        const pf::Rect& b = sheet.parts[1]->region();
        uint32_t inside = bmp.at(int(b.x + b.width / 2), int(b.y + b.height / 2));
        EXPECT_GT(inside & 0xff, 200u); // blue
        const pf::Rect& t = sheet.parts[2]->region();
        // Counts pixels that are more than half opaque. The exact glyph shapes depend on the font,
        // so only a minimum amount of ink is asked for.
        int inked = 0;
        for (int yy = int(t.y); yy < int(t.y + t.height); ++yy)
            for (int xx = int(t.x); xx < int(t.x + t.width); ++xx) inked += alphaOf(bmp.at(xx, yy)) > 128;
        EXPECT_GT(inked, 20); // the caption's letters are there
    }
}

} // namespace
