/*
 * Checks the screen effects by running them by hand and reading back what they leave on the level,
 * the background and the top layer. The shake moves on through Effects::update, one call per
 * frame, while the flash and the two glows run on Game::gameJuggler3, so a test advances that
 * clock to the moment it wants to look at. The tests of the shake lengths and of the filters do
 * without the level fixture.
 */
#include <gtest/gtest.h>

#include "core/Background.h"
#include "core/Effects.h"
#include "core/EntityFixture.h"
#include "platform/display/Filter.h"

using namespace entitytest;

namespace {

// Frames until a shake of `amplitude` has ended, at step unit `step`.
int shakeFrames(double amplitude, double step) {
    Level::inbetweenTime = step;
    Effects::screenShake(amplitude);
    int frames = 0;
    // The cap of 1000 ends the loop if the amplitude does not reach zero; the count then fails the
    // comparison instead of hanging the run.
    while (Effects::shakeAmplitude() != 0 && frames < 1000) {
        Effects::update();
        ++frames;
    }
    // The step unit is static, so it goes back to 1 for the tests that follow.
    Level::inbetweenTime = 1;
    return frames;
}

using EffectsOnLevel = LevelFixture;

} // namespace

TEST(Effects, ShakeLengthsFollowTheStepUnit) {
    // The counts fit a loss of 5% times the step per update, ending below 1: 3 x 0.95^22 is about
    // 0.97, and at step 2, 10 x 0.9^22 is about 0.98.
    struct Case {
        double amplitude, step;
        int frames;
    } cases[] = {{3, 1, 22}, {7, 1, 38}, {10, 1, 45}, {15, 1, 53}, {10, 2, 22}};
    for (const Case& c : cases) EXPECT_EQ(shakeFrames(c.amplitude, c.step), c.frames) << c.amplitude << " " << c.step;
}

TEST_F(EffectsOnLevel, ShakeMovesTheFieldAndRestartsAtTheNewAmplitude) {
    Effects::screenShake(3);
    Effects::update();
    EXPECT_FLOAT_EQ(level->y(), 3);
    EXPECT_NEAR(Effects::shakeAmplitude(), -2.85, 1e-9); // sign flips, 5% smaller
    Effects::update();
    EXPECT_NEAR(level->y(), -2.85, 1e-6);
    Effects::screenShake(10); // replaces the shake in progress
    Effects::update();
    EXPECT_FLOAT_EQ(level->y(), 10);
    while (Effects::shakeAmplitude() != 0) Effects::update();
    EXPECT_FLOAT_EQ(level->y(), 0); // back in place when it ends
}

TEST_F(EffectsOnLevel, RedFlashCoversTheFieldAboveTheArtThenGoes) {
    Background bg;
    level->bg = &bg;
    bg.addChild(std::make_unique<pf::Sprite>()); // the scrolling art
    Effects::redFlash(0.3);
    ASSERT_EQ(bg.numChildren(), 2);
    pf::DisplayObject* flash = bg.getChildAt(1);
    // From -50, a width of 900 reaches x = 850, which leaves 50 px to spare on either side of the
    // 800 px field.
    EXPECT_FLOAT_EQ(flash->x(), -50);
    EXPECT_FLOAT_EQ(flash->width(), 900);
    EXPECT_FLOAT_EQ(flash->height(), 700);
    Game::gameJuggler3->advanceTime(0.15);
    EXPECT_NEAR(flash->alpha(), 0.5, 1e-3);
    Game::gameJuggler3->advanceTime(0.2);
    EXPECT_EQ(bg.numChildren(), 1);
    // bg is local to the test and the level outlives it, so the pointer is taken out before bg
    // goes.
    level->bg = nullptr;
}

TEST_F(EffectsOnLevel, ClosingGlowFollowsThePlayerAndGoesWhenTheWindowEnds) {
    // Takes the place of the fixture's atlas 4, which has no DamageGlow.
    Main::textures4 = atlasWith({"DamageGlow"});
    Graphics::reset();
    Player& p = addPlayer(200, 300);
    p.redActive = true;
    Effects::redTint2(p, 1.0, 5);
    ASSERT_EQ(level->topLayer->numChildren(), 1);
    pf::DisplayObject* glow = level->topLayer->getChildAt(0);
    EXPECT_FLOAT_EQ(glow->scaleX(), 5);
    p.setPosition(250, 320);
    Game::gameJuggler3->advanceTime(0.5);
    EXPECT_FLOAT_EQ(glow->x(), 250); // follows the player
    EXPECT_LT(glow->scaleX(), 5);
    p.redActive = false; // left the window early: gone at the next update
    Game::gameJuggler3->advanceTime(0.1);
    EXPECT_EQ(level->topLayer->numChildren(), 0);

    p.redActive = true; // staying in the window: the glow shrinks to nothing and goes
    Effects::redTint2(p, 1.0, 5);
    Game::gameJuggler3->advanceTime(0.99);
    // A linear shrink from 5 would still stand at 0.05 here, outside the tolerance, so the glow
    // has to slow down towards its end.
    EXPECT_NEAR(level->topLayer->getChildAt(0)->scaleX(), 0, 0.01);
    Game::gameJuggler3->advanceTime(0.05);
    EXPECT_EQ(level->topLayer->numChildren(), 0);
}

TEST_F(EffectsOnLevel, HitGlowGrowsWhereThePlayerWasHit) {
    Main::textures4 = atlasWith({"DamageGlow"});
    Graphics::reset();
    Player& p = addPlayer(100, 400);
    Effects::redTint(p, 4);
    pf::DisplayObject* glow = level->topLayer->getChildAt(0);
    EXPECT_FLOAT_EQ(glow->scaleX(), 0.2f);
    p.setPosition(500, 100);
    Game::gameJuggler3->advanceTime(0.6);
    EXPECT_FLOAT_EQ(glow->x(), 100); // stays where the hit was
    EXPECT_GT(glow->scaleX(), 0.2f);
    Game::gameJuggler3->advanceTime(0.75);
    EXPECT_EQ(level->topLayer->numChildren(), 0);
}

TEST(Effects, BrightnessFiltersRaiseEveryChannel) {
    Effects::init();
    float v = 0;
    ASSERT_TRUE(Effects::brightFilter && Effects::brightFilter->isBrightnessOnly(&v));
    EXPECT_FLOAT_EQ(v, 0.8f);
    ASSERT_TRUE(Effects::brightFilterLess->isBrightnessOnly(&v));
    EXPECT_FLOAT_EQ(v, 0.5f);
}
