/*
 * Builds atlases from short XML descriptions over a blank 64 by 64 texture, then reads regions and
 * frames back by name. Valid input is checked through the textures returned, broken input through
 * a null result and an error that names its source. No image content is needed, because only the
 * geometry is compared.
 */
#include <gtest/gtest.h>

#include "platform/display/TextureAtlas.h"

using namespace pf;

namespace {
TexturePtr blank(int w, int h) { return Texture::fromBitmap(Bitmap(w, h)); }
} // namespace

TEST(TextureAtlas, LooksUpRegionsFramesAndDuplicates) {
    std::string err;
    auto atlas = TextureAtlas::fromXml(blank(64, 64), R"(<TextureAtlas imagePath="atlas.png">
        <SubTexture name="A" x="0" y="0" width="10" height="12"/>
        <SubTexture name="B0000" x="10" y="0" width="8" height="8" frameX="-2" frameY="-3" frameWidth="12" frameHeight="14"/>
        <SubTexture name="A" x="20" y="20" width="5" height="5" frameX="0" frameY="0" frameWidth="0" frameHeight="0"/>
        </TextureAtlas>)", &err);
    ASSERT_TRUE(atlas) << err;
    EXPECT_EQ(atlas->getTexture("missing"), nullptr);
    auto a = atlas->getTexture("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->region(), (Rect{20, 20, 5, 5})); // the later of two descriptions
    EXPECT_FALSE(a->frame());                     // a zero-sized frame is no frame
    auto b = atlas->getTexture("B0000");
    // The size comes from the frame, 12 by 14, and not from the 8 by 8 region.
    EXPECT_FLOAT_EQ(b->width(), 12);
    EXPECT_FLOAT_EQ(b->height(), 14);
    // Both regions share the atlas's one underlying texture.
    EXPECT_EQ(b->id(), a->id());
    // Looks up by the start of the name, so "B" finds "B0000".
    EXPECT_EQ(atlas->getTextures("B").size(), 1u);
}

TEST(TextureAtlas, BrokenDescriptionsNameTheFault) {
    // Well-formed XML can fail too: "big" ends at 60 + 10 = 70, past the 64 wide texture, and
    // 1e400 is too large for a double.
    const char* cases[] = {
        "<TextureAtlas><SubTexture name=\"x\"", // truncated
        "<Other/>",
        "<TextureAtlas><SubTexture x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>",
        "<TextureAtlas><SubTexture name=\"big\" x=\"60\" y=\"0\" width=\"10\" height=\"1\"/></TextureAtlas>",
        "<TextureAtlas><SubTexture name=\"nan\" x=\"nan\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>",
        "<TextureAtlas><SubTexture name=\"far\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" frameX=\"1e400\" "
        "frameWidth=\"4\" frameHeight=\"4\"/></TextureAtlas>",
    };
    for (const char* xml : cases) {
        std::string err;
        EXPECT_EQ(TextureAtlas::fromXml(blank(64, 64), xml, &err, "sprites.xml"), nullptr) << xml;
        EXPECT_NE(err.find("sprites.xml"), std::string::npos) << err;
    }
    std::string err;
    EXPECT_EQ(TextureAtlas::load("/nonexistent/a.png", "/nonexistent/a.xml", &err), nullptr);
    EXPECT_NE(err.find("/nonexistent/a.xml"), std::string::npos);
}
