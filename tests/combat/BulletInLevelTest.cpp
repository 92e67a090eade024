// Bullets inside a running level: its frame moves, tests and removes them, its pattern tick runs their
// second behaviours, and a clear makes construction inert for its length.
#include "support/TestWorld.h"

TEST_F(WorldTest, TheLevelFrameMovesBulletsAndRemovesThemAtTheirBounds) {
    TestLevel& l = start();
    l.make<TestFoe>(); // keeps the wave open, so no wave close clears the field
    passDialogue();
    frame();
    ASSERT_LE(Bullet::bulletsDisabled, 0);
    Bullet::setOrigin(400, 590);
    Bullet& b = Bullet::create(90, 4, Bullets::redDot); // bound 612
    static int ticks;
    ticks = 0;
    b.setAltFunction([](Bullet&, BehaviorParams&) { ++ticks; }, {});
    const int before = l.bulletCount;
    frame();
    EXPECT_NEAR(b.y(), 590 + 4 * DT * 60, 1e-3);
    frames(6);
    EXPECT_TRUE(b.killed);
    EXPECT_EQ(l.bulletCount, before - 1);
    EXPECT_GT(ticks, 0); // pattern ticks of 24 ms while it flew
}

TEST_F(WorldTest, AClearMakesBulletsInertForItsLength) {
    TestLevel& l = start();
    l.make<TestFoe>();
    passDialogue();
    frame();
    l.clearBullets(10, false);
    EXPECT_TRUE(Bullet::create(0, 1, Bullets::redDot).inert());
    frames(12); // 12 steps of 0.9375 > 10
    EXPECT_FALSE(Bullet::create(0, 1, Bullets::redDot).inert());
}
