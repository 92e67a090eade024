/*
 * Enters single phases of a boss fight and counts or measures what each tick leaves behind: where
 * diamond fans start, when wall pieces appear, how mines wait for a full cycle, and which
 * directions a turret bullet fires in. A phase is entered through the fixture, p is sometimes
 * written directly to land on a firing tick, and madeBy collects the bullets made while its
 * callback runs.
 */
#include "Foes/BossBigBushB.h"

#include <cmath>

#include "Foes/BossFixture.h"
#include "Foes/WallTiles.h"

class BossBigBushBTest : public BossFightTest {
protected:
    // Null entries in the foe list add nothing, because dynamic_cast of a null pointer gives null.
    int bonePieces() {
        int n = 0;
        for (Foe* f : lv().foes)
            n += dynamic_cast<BoneSpine*>(f) != nullptr || dynamic_cast<BoneSpineEnd*>(f) != nullptr;
        return n;
    }
};

TEST_F(BossBigBushBTest, TheDiamondFansLeaveFromThreePointsInTurnStartingHighLeft) {
    BossBigBushB& boss = enter<BossBigBushB>(3, 1);
    // The fourth entry repeats the first, so the loop also checks that the turn wraps round after
    // three volleys.
    const std::pair<double, double> want[] = {{-30, -120}, {80, -100}, {0, -60}, {-30, -120}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        boss.p = 70 * (k + 1);
        const auto made = madeBy(Bullets::redDiamond, [&] { tick(); });
        ASSERT_EQ(made.size(), 18u); // three a layer, six layers
        EXPECT_NEAR(made.front()->x(), boss.x() + want[k].first, 1e-3);
        EXPECT_NEAR(made.front()->y(), boss.y() + want[k].second, 1e-3);
    }
}

TEST_F(BossBigBushBTest, WallsRiseOnTheFirstTwentyFirstAndFortyFirstTick) {
    struct Row {
        int phase, piecesAWall;
    };
    for (const Row& r : {Row{5, 10}, Row{6, 16}}) {
        SCOPED_TRACE(r.phase);
        BossBigBushB& boss = enter<BossBigBushB>(r.phase, 7);
        ASSERT_EQ(boss.c, 1); // the set-up tick was the first
        EXPECT_EQ(bonePieces(), r.piecesAWall);
        // Counting the set-up tick as the first, 19 more end on the twentieth, still with one
        // wall. The tick after that is the twenty-first and brings the second wall.
        tick(19);
        EXPECT_EQ(bonePieces(), r.piecesAWall);
        tick();
        EXPECT_EQ(bonePieces(), 2 * r.piecesAWall);
        tick(19);
        EXPECT_EQ(bonePieces(), 2 * r.piecesAWall);
        tick();
        EXPECT_EQ(bonePieces(), 3 * r.piecesAWall);
        tick(60);
        EXPECT_EQ(bonePieces(), 3 * r.piecesAWall);
        for (Foe* f : lv().foes)
            if (f) f->kill();
    }
}

TEST_F(BossBigBushBTest, MinesEnteredPastTheirCycleWaitForTheNextOne) {
    BossBigBushB& boss = enter<BossBigBushB>(10, 5);
    const auto early = madeBy(Bullets::redHuge, [&] {
        while (boss.p < 75) tick();
    });
    EXPECT_TRUE(early.empty());
    tick(); // p 75: the points
    EXPECT_EQ(boss.arr.size(), 11u);
    // The 11 points stored in arr at p 75 must give exactly 11 mines by p 150, one for each.
    const auto mines = madeBy(Bullets::redHuge, [&] {
        while (boss.p < 150) tick();
    });
    EXPECT_EQ(mines.size(), 11u);
}

TEST_F(BossBigBushBTest, TheExpandingTurretOpensOnItsTick128AtRadius32AndFiresTheAimedDirectionTwice) {
    BossBigBushB& boss = enter<BossBigBushB>(11);
    const auto cores = bulletsOf(Bullets::redHuge);
    ASSERT_EQ(cores.size(), 1u); // fired on the set-up tick
    Bullet& core = *cores.front();
    EXPECT_EQ(core.p, 1);
    EXPECT_EQ(BossBigBushB::dd, 180);
    EXPECT_TRUE(madeBy(Bullets::redBall, [&] { tick(126); }).empty());
    ASSERT_EQ(core.p, 127);
    const auto balls = madeBy(Bullets::redBall, [&] { tick(); });
    ASSERT_EQ(balls.size(), 6u); // directions 0, 180 and 360
    int atAim = 0;
    for (Bullet* b : balls) {
        EXPECT_NEAR(std::hypot(b->x() - core.x(), b->y() - core.y()), 32, 1e-3);
        const double a = std::atan2(b->y() - core.y(), b->x() - core.x()) * 180 / M_PI;
        // The remainder by 360 makes 0 and 360 the same direction. At two balls a direction, those
        // two give the four hits and 180 gives the other two balls.
        atAim += std::abs(std::remainder(a - core.tempNum, 360)) < 1e-3;
    }
    EXPECT_EQ(atAim, 4);
    (void)boss;
}
