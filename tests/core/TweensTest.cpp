/*
 * Checks the tween helpers by starting a tween on a quad, advancing one juggler by hand and
 * reading back where the quad ended up. The jugglers and the bullet switch are static state shared
 * by the whole program, so the fixture rebuilds them around each test. No time passes unless a
 * test calls advanceTime, which makes every result exact.
 */
#include <gtest/gtest.h>

#include "combat/Bullet.h"
#include "core/Game.h"
#include "core/Tweens.h"
#include "platform/display/Quad.h"
#include "platform/tween/Juggler.h"

namespace {

struct TweensFixture : ::testing::Test {
    void SetUp() override {
        Game::gameJuggler = std::make_unique<pf::Juggler>();
        Game::bulletJuggler = std::make_unique<pf::Juggler>();
        Game::gameJuggler3 = std::make_unique<pf::Juggler>();
        Bullet::bulletsDisabled = 0;
    }
    void TearDown() override {
        Game::gameJuggler.reset();
        Game::bulletJuggler.reset();
        Game::gameJuggler3.reset();
        Bullet::bulletsDisabled = 0;
    }
};

} // namespace

TEST_F(TweensFixture, SimpleTweenHoldsTargetsInsideTheField) {
    // Coordinates are pulled into 50..750 across and 50..550 down: 20 becomes 50 and 790 becomes
    // 750. A 0 is the exception and stays 0, while -5 is clamped to 50.
    struct Case {
        float x, y, wantX, wantY;
    } cases[] = {
        {20, 580, 50, 550}, {0, 0, 0, 0}, {790, 10, 750, 50}, {400, 300, 400, 300}, {-5, 555, 50, 550},
    };
    for (const Case& c : cases) {
        pf::Quad foe(10, 10);
        foe.setPosition(123, 77);
        pf::TweenProps clamped{{"x", c.x}, {"y", c.y}};
        Tweens::clampToField(clamped); // the options themselves change
        EXPECT_FLOAT_EQ(*clamped.find("x"), c.wantX);
        // A fresh set of options, so that the clamping seen on the quad must come from simpleTween
        // itself.
        pf::TweenProps props{{"x", c.x}, {"y", c.y}};
        Tweens::simpleTween(foe, 1.0, props);
        Game::gameJuggler->advanceTime(1.0);
        EXPECT_FLOAT_EQ(foe.x(), c.wantX) << c.x;
        EXPECT_FLOAT_EQ(foe.y(), c.wantY) << c.y;
    }
    pf::Quad foe(10, 10);
    foe.setPosition(300, 200);
    Tweens::simpleTween(foe, 1.0, pf::TweenProps{{"alpha", 0}}); // no x or y: nothing to clamp
    Game::gameJuggler->advanceTime(1.0);
    EXPECT_FLOAT_EQ(foe.x(), 300);
    EXPECT_FLOAT_EQ(foe.alpha(), 0);
}

TEST_F(TweensFixture, EachKindRunsOnItsOwnClock) {
    pf::Quad foe(1, 1), bullet(1, 1), shot(1, 1);
    Tweens::plainTween(foe, 1.0, {{"x", 900}}); // no clamp here
    Tweens::bulletTween(bullet, 1.0, {{"x", 10}});
    Tweens::shotTween(shot, 1.0, {{"x", 10}});
    // Only one clock moves at first; the bullet and the shot must still stand at 0.
    Game::gameJuggler->advanceTime(1.0);
    EXPECT_FLOAT_EQ(foe.x(), 900);
    EXPECT_FLOAT_EQ(bullet.x(), 0);
    EXPECT_FLOAT_EQ(shot.x(), 0);
    Game::bulletJuggler->advanceTime(1.0);
    Game::gameJuggler3->advanceTime(1.0);
    EXPECT_FLOAT_EQ(bullet.x(), 10);
    EXPECT_FLOAT_EQ(shot.x(), 10);
}

TEST_F(TweensFixture, NoBulletTweenWhileBulletsAreDisabled) {
    pf::Quad bullet(1, 1);
    bullet.setX(5);
    Bullet::bulletsDisabled = 3;
    EXPECT_FALSE(Tweens::bulletTween(bullet, 0.5, {{"x", 100}}));
    EXPECT_TRUE(Game::bulletJuggler->empty());
    Game::bulletJuggler->advanceTime(1.0);
    EXPECT_FLOAT_EQ(bullet.x(), 5); // the bullet keeps its own motion
}
