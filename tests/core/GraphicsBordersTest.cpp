/*
 * Tests how the side borders are placed in a HUD sprite, replaced and forgotten. Graphics keeps
 * the current border images as shared static state while the sprite owns them, so each test resets
 * Graphics at both ends. One test calls createBorders() repeatedly on the same sprite; the other
 * destroys the sprite and builds borders in a new one.
 */
#include <gtest/gtest.h>

#include "core/Graphics.h"
#include "core/Options.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

TEST(GraphicsBorders, PlacedBesideTheFieldAndReplacedByASecondCall) {
    Graphics::reset();
    Graphics::initBorders();
    Options::widescreenMode = true;
    Options::brixelVersion = true;
    Options::selectedBorder = 2;
    pf::Sprite hud;
    Graphics::createBorders(hud);
    ASSERT_TRUE(Graphics::borderLeft() && Graphics::borderRight());
    EXPECT_EQ(hud.numChildren(), 2);
    EXPECT_FLOAT_EQ(Graphics::borderLeft()->scaleX(), 0.57f);
    // The left image's right edge lies 3 units inside the field, whatever the texture's width.
    EXPECT_FLOAT_EQ(Graphics::borderLeft()->x() + Graphics::borderLeft()->width(), 3);
    EXPECT_EQ(Graphics::borderRight()->x(), 799);
    EXPECT_EQ(Graphics::borderRight()->y(), -3);
    // Holding the pointer keeps the texture object alive, so disposed() can still be asked after
    // the replacement.
    auto firstTexture = Graphics::borderLeft()->texture();

    Options::selectedBorder = 5;
    Graphics::createBorders(hud);
    EXPECT_EQ(hud.numChildren(), 2) << "the first border's images are gone";
    EXPECT_TRUE(firstTexture->disposed());

    Options::widescreenMode = false;
    pf::Image* kept = Graphics::borderLeft();
    Graphics::createBorders(hud);
    EXPECT_EQ(Graphics::borderLeft(), kept) << "without widescreen the border stays as it was";
    Options::widescreenMode = true;
    Graphics::reset();
}

TEST(GraphicsBorders, ABorderFreedWithItsParentIsForgotten) {
    Graphics::reset();
    Options::widescreenMode = true;
    Options::brixelVersion = true;
    {
        pf::Sprite oldHud;
        Graphics::createBorders(oldHud);
        ASSERT_TRUE(Graphics::borderLeft());
    }
    // The sprite destroyed its children at the end of the block, so both references have to be
    // null here and not dangle.
    EXPECT_EQ(Graphics::borderLeft(), nullptr);
    EXPECT_EQ(Graphics::borderRight(), nullptr);
    pf::Sprite newHud; // the next level's HUD: must not reach the freed images
    Graphics::createBorders(newHud);
    EXPECT_EQ(newHud.numChildren(), 2);
    Graphics::reset();
}
