#include <gtest/gtest.h>

#include "core/Graphics.h"
#include "core/Main.h"
#include "core/Options.h"

using namespace pf;

namespace {

std::shared_ptr<TextureAtlas> atlasWith(std::initializer_list<const char*> names) {
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromBitmap(Bitmap(64, 64)));
    float x = 0;
    for (const char* n : names) {
        atlas->addRegion(n, Rect{x, 0, 4, 4});
        x += 5;
    }
    return atlas;
}

struct GraphicsFixture : ::testing::Test {
    void SetUp() override {
        Graphics::reset();
        Main::textures3 = atlasWith({"RedDot", "lifeBar2"});
        Main::textures4 = atlasWith({"RedDot", "WhiteDot"});
    }
};

} // namespace

TEST_F(GraphicsFixture, FirstAtlasAskedServesANameForBothLookUps) {
    auto fromThree = Graphics::getTextureFromAtlas3("RedDot");
    ASSERT_TRUE(fromThree);
    EXPECT_EQ(fromThree->id(), Main::textures3->texture()->id());
    EXPECT_EQ(Graphics::getTextureFromAtlas("RedDot"), fromThree); // atlas 4 holds it too, but the cache decides

    auto white = Graphics::getTextureFromAtlas("WhiteDot");
    EXPECT_EQ(white->id(), Main::textures4->texture()->id());
    // Once cached, a name not in atlas 3 is still served through the atlas-3 look-up.
    EXPECT_EQ(Graphics::getTextureFromAtlas3("WhiteDot"), white);
}

TEST_F(GraphicsFixture, AMissIsNeverRemembered) {
    EXPECT_EQ(Graphics::getTextureFromAtlas("lifeBar2"), nullptr); // only in atlas 3
    EXPECT_EQ(Graphics::getTextureFromAtlas("Nothing"), nullptr);
    EXPECT_EQ(Graphics::getTextureFromAtlas("Nothing"), nullptr);
    EXPECT_TRUE(Graphics::textures.empty());
    EXPECT_TRUE(Graphics::getTextureFromAtlas3("lifeBar2"));
    // An atlas that gains the name later is asked again.
    Main::textures4->addRegion("Nothing", Rect{40, 40, 2, 2});
    EXPECT_TRUE(Graphics::getTextureFromAtlas("Nothing"));
    EXPECT_EQ(Graphics::textures.size(), 2u);
}

TEST_F(GraphicsFixture, LookUpsBeforeTheAtlasesExistFindNothing) {
    Main::textures3.reset();
    Main::textures4.reset();
    EXPECT_EQ(Graphics::getTextureFromAtlas("RedDot"), nullptr);
    EXPECT_EQ(Graphics::getTextureFromAtlas3("RedDot"), nullptr);
    EXPECT_TRUE(Graphics::textures.empty());
}

TEST_F(GraphicsFixture, BorderSidesComeFromTheSelectedDesign) {
    Graphics::initBorders();
    EXPECT_EQ(Graphics::getBorder("left"), nullptr); // nothing loaded yet

    Options::selectedBorder = 3;
    ASSERT_TRUE(Graphics::loadBorderTextures());
    auto left = Graphics::getBorder("left");
    auto right = Graphics::getBorder("right");
    ASSERT_TRUE(left && right);
    EXPECT_GT(left->height(), 1000); // tall enough for the stage at scale 0.57
    EXPECT_GE(left->width() * 0.57, 143);
    EXPECT_EQ(Graphics::textureList.size(), 3u); // the atlas texture and both sides
    auto firstTexture = Graphics::bordersTextures->texture();

    // Loading again releases the previous border's textures.
    Options::selectedBorder = 4;
    ASSERT_TRUE(Graphics::loadBorderTextures());
    EXPECT_TRUE(firstTexture->disposed());
    EXPECT_EQ(Graphics::textureList.size(), 1u);
    EXPECT_NE(Graphics::getBorder("left")->bitmap().pixels, left->bitmap().pixels);

    // Outside the wide stage nothing changes.
    Options::widescreenMode = false;
    auto kept = Graphics::bordersTextures;
    EXPECT_FALSE(Graphics::loadBorderTextures());
    EXPECT_EQ(Graphics::bordersTextures, kept);
    EXPECT_FALSE(kept->texture()->disposed());
}
