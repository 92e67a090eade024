#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/Graphics.h"
#include "core/Main.h"
#include "core/Options.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Juggler.h"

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

TEST_F(GraphicsFixture, CreateBordersPlacesBothSidesAndReplacesTheOldOnes) {
    Options::widescreenMode = true;
    Options::selectedBorder = 2;
    Graphics::initBorders();
    Sprite hud;
    Graphics::createBorders(hud);
    ASSERT_TRUE(Graphics::borderLeft && Graphics::borderRight);
    EXPECT_EQ(hud.numChildren(), 2);
    EXPECT_FLOAT_EQ(Graphics::borderLeft->scaleX(), 0.57f);
    EXPECT_FLOAT_EQ(Graphics::borderLeft->y(), -3);
    EXPECT_FLOAT_EQ(Graphics::borderLeft->x() + Graphics::borderLeft->width(), 3); // overlaps the field by 3
    EXPECT_FLOAT_EQ(Graphics::borderRight->x(), 799);
    auto firstTexture = Graphics::bordersTextures->texture();

    Graphics::createBorders(hud); // the first border's images go, its textures are released
    EXPECT_EQ(hud.numChildren(), 2);
    EXPECT_TRUE(firstTexture->disposed());

    Options::widescreenMode = false; // off the wide stage the border in place stays
    Graphics::createBorders(hud);
    EXPECT_EQ(hud.numChildren(), 2);
    EXPECT_TRUE(Graphics::borderLeft);
    Options::widescreenMode = true;
}

TEST_F(GraphicsFixture, BorderReferencesDieWithTheirParent) {
    Options::widescreenMode = true;
    {
        Sprite hud;
        Graphics::createBorders(hud);
        EXPECT_TRUE(Graphics::borderLeft);
    }
    EXPECT_FALSE(Graphics::borderLeft); // the HUD took its border with it
    Sprite next;
    Graphics::createBorders(next); // and a new one is built without touching the old images
    EXPECT_EQ(next.numChildren(), 2);
}

TEST_F(GraphicsFixture, CenterPivotUsesTheCurrentScaledSize) {
    Quad q(40, 20);
    q.setScale(0.5f);
    Graphics::centerPivot(q);
    EXPECT_FLOAT_EQ(q.pivotX(), 10); // a quarter of the unscaled width
    EXPECT_FLOAT_EQ(q.pivotY(), 5);
    Graphics::scale(q, 1.5);
    EXPECT_FLOAT_EQ(q.scaleX(), 1.5f);
    EXPECT_FLOAT_EQ(q.scaleY(), 1.5f);
}

TEST_F(GraphicsFixture, FadeOutDoublesTheScaleThenRemovesTheObject) {
    Game::gameJuggler = std::make_unique<Juggler>();
    Sprite layer;
    auto glow = std::make_unique<Quad>(10, 10);
    glow->setScale(0.6f);
    glow->setVisible(false);
    Quad* seen = glow.get();
    layer.addChild(std::move(glow));
    Graphics::fadeOut(*seen, 0.3);
    EXPECT_TRUE(seen->visible());
    EXPECT_FLOAT_EQ(seen->alpha(), 0.99f);
    Game::gameJuggler->advanceTime(0.15);
    EXPECT_NEAR(seen->scaleX(), 0.9, 1e-4);
    EXPECT_NEAR(seen->alpha(), 0.495, 1e-3);
    Game::gameJuggler->advanceTime(0.2);
    EXPECT_EQ(layer.numChildren(), 0); // gone, and nothing left on the clock
    EXPECT_TRUE(Game::gameJuggler->empty());
    Game::gameJuggler.reset();
}
