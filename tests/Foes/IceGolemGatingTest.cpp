// Both ice golems fire only in the B half of each pattern's pose; any completed animation restarts the
// pattern's rhythm.
#include <cmath>

#include "Foes/BossIceGolem.h"
#include "Foes/BossIceGolemB.h"
#include "Foes/IceGolemFixture.h"
#include "core/Game.h"
#include "core/HUD.h"

class IceGolemGatingTest : public IceGolemFightTest {
protected:
    // The pattern's A pose holds the fire yet sets HP, bar and clock; its B pose fires on its first tick.
    template <class B> void holdsFireUntilTheStance(int phase, int pose) {
        SCOPED_TRACE(phase);
        B& boss = enter<B>(phase);
        EXPECT_EQ(boss.armature->currentAnimation(), "pose" + std::to_string(pose) + "A");
        EXPECT_NE(boss.HP, Foe::INFINITE_HP);
        ASSERT_NE(lv().hud, nullptr);
        EXPECT_EQ(lv().hud->bossMaxHP, boss.HP);
        EXPECT_GT(Game::time, 20);
        forget();
        tick(150);
        EXPECT_TRUE(made.empty());
        intoStance(boss);
        EXPECT_EQ(boss.p, 0);
        tick();
        EXPECT_FALSE(made.empty());
        boss.kill();
        forget();
    }
};

TEST_F(IceGolemGatingTest, TheIceGolemHoldsEveryPatternsFireUntilItsStance) {
    const int poses[12] = {6, 6, 3, 2, 4, 5, 1, 2, 6, 2, 3, 2};
    for (int phase = 0; phase < 12; ++phase) holdsFireUntilTheStance<BossIceGolem>(phase, poses[phase]);
}

TEST_F(IceGolemGatingTest, TheForestGolemHoldsItsFirstElevenPatternsFireUntilItsStance) {
    Options::difficulty = Options::HARD; // the flower rings' p 0 volley is Hard's own
    const int poses[11] = {2, 3, 3, 6, 2, 6, 4, 5, 1, 2, 3};
    for (int phase = 0; phase < 11; ++phase) holdsFireUntilTheStance<BossIceGolemB>(phase, poses[phase]);
}

// The first stance tick retargets the nearest player and fires the slowest pair of the saw-tooth.
TEST_F(IceGolemGatingTest, TheSawToothStartsAtSpeedOneOnTheNearestPlayer) {
    player().setPosition(200, 500);
    BossIceGolem& boss = inStance<BossIceGolem>(0);
    boss.targetPlayer = nullptr;
    tick();
    EXPECT_EQ(boss.targetPlayer, &player());
    const auto flakes = of(Bullets::snowflake);
    ASSERT_EQ(flakes.size(), 2u);
    const double aim = std::atan2(500 - (boss.y() - 100), 200 - boss.x()) * 180 / M_PI;
    for (const Made& m : flakes) {
        EXPECT_NEAR(m.speed, 1, 1e-9);
        EXPECT_LE(turn(m.angle, aim), 30);
    }
    boss.p = 4;
    forget();
    tick();
    ASSERT_EQ(of(Bullets::snowflake).size(), 2u);
    EXPECT_NEAR(of(Bullets::snowflake)[0].speed, 1 + 4 / 14.0, 1e-9);
}

// A B pose whose data let it end restarts the cycle at that moment: the sword bloom opens again from
// the centre, re-aimed.
TEST_F(IceGolemGatingTest, ABPoseThatEndsRestartsThePatternsCycle) {
    BossIceGolem& boss = inStance<BossIceGolem>(3);
    tick(41);
    ASSERT_EQ(boss.p, 41);
    complete(boss, "pose2B");
    EXPECT_EQ(boss.p, 0);
    EXPECT_EQ(boss.armature->currentAnimation(), "pose2B"); // still firing in its stance
    forget();
    tick();
    const auto swords = of(Bullets::blueSword);
    ASSERT_EQ(swords.size(), 4u);
    for (const Made& m : swords) {
        EXPECT_NEAR(m.x, boss.x(), 1e-3); // distance 2 x (p % P) = 0
        EXPECT_NEAR(m.y, boss.y() + 70, 1e-3);
        EXPECT_NEAR(m.speed, 2.5, 1e-9);
    }
}

// The forest golem's closing spiral is not gated; the end of "pose6A" restarts its sound parity.
TEST_F(IceGolemGatingTest, TheClosingSpiralFiresThroughItsAPoseAndRestartsItsParity) {
    BossIceGolemB& boss = enter<BossIceGolemB>(11);
    ASSERT_EQ(boss.armature->currentAnimation(), "pose6A");
    EXPECT_EQ(of(Bullets::pinkDot).size(), 1u); // the set-up tick fired
    EXPECT_TRUE(heard(252));
    forget();
    tick(); // p 1: odd, silent
    EXPECT_EQ(of(Bullets::pinkDot).size(), 1u);
    EXPECT_FALSE(heard(252));
    tick(); // p 3 next
    ASSERT_EQ(boss.p % 2, 1);
    intoStance(boss);
    EXPECT_EQ(boss.p, 0);
    forget();
    tick();
    EXPECT_TRUE(heard(252));
}

// Every completion resets p, the stage between patterns ("hurt") included, and only A poses lead on.
TEST_F(IceGolemGatingTest, EveryCompletionResetsTheTickButOnlyAPosesLeadOn) {
    BossIceGolemB& boss = inStance<BossIceGolemB>(0);
    for (const char* done : {"hurt", "pose2B", "idle"}) {
        SCOPED_TRACE(done);
        tick(7);
        complete(boss, done);
        EXPECT_EQ(boss.p, 0);
        EXPECT_EQ(boss.armature->currentAnimation(), "pose2B");
    }
}
