/*
 * Plays chosen phases of a boss fight and checks hit points, time limits, bullet counts,
 * directions, targets and the final blast. Most tests enter a phase, write p to reach a given tick
 * without playing up to it, run one tick and look only at the bullets that tick made. Options and
 * the bullet origin are class-wide state, so tests that change options do so before the tick or
 * set-up that reads them.
 */
#include "Foes/BossBigBush.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Foes/BossFixture.h"

class BossBigBushTest : public BossFightTest {};

TEST_F(BossBigBushTest, PatternHitPointsAndTimeLimitsComeFromTheTable) {
    struct Row {
        int phase;
        double hp;
        double seconds; // floor(T x 1.33)
    };
    for (const Row& r : {Row{0, 1298, 26}, Row{8, 1534, 31}, Row{11, 1416, 37}}) {
        SCOPED_TRACE(r.phase);
        BossBigBush& boss = enter<BossBigBush>(r.phase);
        EXPECT_NEAR(boss.HP, r.hp, 1e-6);
        EXPECT_NEAR(Game::time, r.seconds, 0.1);
        boss.kill();
    }
}

TEST_F(BossBigBushTest, TheFirstThreePatternsPickANewOriginOverTheCrownEveryTick) {
    for (int phase : {0, 1, 2}) {
        SCOPED_TRACE(phase);
        BossBigBush& boss = enter<BossBigBush>(phase);
        std::vector<std::pair<double, double>> seen;
        for (int p : {1, 2, 3}) { // no volley on these ticks
            boss.p = p;
            tick();
            // The origin belongs to the Bullet class and not to one bullet, so it has to be read
            // straight after the tick that set it; the next tick overwrites it.
            seen.emplace_back(Bullet::originX, Bullet::originY);
            EXPECT_GE(Bullet::originX, boss.x() - 100);
            EXPECT_LT(Bullet::originX, boss.x() + 100);
            EXPECT_GT(Bullet::originY, boss.y() - 150);
            EXPECT_LE(Bullet::originY, boss.y() - 50);
        }
        EXPECT_NE(seen[0], seen[1]);
        EXPECT_NE(seen[1], seen[2]);
        boss.kill();
    }
}

TEST_F(BossBigBushTest, TwoLeafRingsOverlapWhereTheTwoPeriodsMeet) {
    BossBigBush& boss = enter<BossBigBush>(1, 1);
    struct Row {
        int p;
        std::size_t leaves;
    };
    // A full ring is 36 leaves, so 72 means that both rings leave on the same tick, as at 40 and
    // 100. At 10 and 20 only one is due, at 30 none.
    for (const Row& r : {Row{40, 72}, Row{20, 36}, Row{10, 36}, Row{100, 72}, Row{30, 0}}) {
        SCOPED_TRACE(r.p);
        boss.p = r.p;
        const auto made = madeBy(Bullets::leaf, [&] { tick(); });
        ASSERT_EQ(made.size(), r.leaves);
        std::map<long, int> atAngle;
        // Angles are keyed in thousandths of a degree so that tiny rounding differences don't
        // split one direction in two. With 72 leaves each key must hold 72 / 36 = 2, which proves
        // that the rings lie on top of each other.
        for (Bullet* b : made) ++atAngle[std::lround(b->angle * 1000)];
        for (const auto& [angle, n] : atAngle) EXPECT_EQ(n, int(r.leaves / 36)) << angle;
    }
}

TEST_F(BossBigBushTest, TheCrossingSpiralsBackwardLeavesFlyWithTheirBigLeaves) {
    BossBigBush& boss = enter<BossBigBush>(7, 1);
    boss.p = 20;
    const auto leaves = madeBy(Bullets::leaf, [&] { tick(); });
    const auto big = bulletsOf(Bullets::bigLeaf);
    ASSERT_EQ(leaves.size(), 8u);
    ASSERT_EQ(big.size(), 8u);
    for (Bullet* leaf : leaves) {
        // The speed vector gives the real direction of flight even when a leaf's angle points
        // elsewhere. The remainder by a full turn below treats -pi and pi as the same direction.
        const double along = std::atan2(leaf->speedY, leaf->speedX);
        const bool withABigLeaf = std::any_of(big.begin(), big.end(), [&](Bullet* b) {
            return std::abs(std::remainder(std::atan2(b->speedY, b->speedX) - along, 2 * M_PI)) < 1e-9;
        });
        EXPECT_TRUE(withABigLeaf) << leaf->angle;
        EXPECT_NEAR(std::hypot(leaf->speedX, leaf->speedY), 2.4, 1e-9);
    }
}

TEST_F(BossBigBushTest, SixWayRingsTakeTheirTicksByDifficulty) {
    struct Row {
        const std::string* difficulty;
        int rings[4]; // bullets made at p % 4 == 0, 1, 2, 3
    };
    // One boss serves all three rows, so the number of rings has to follow the difficulty as it
    // stands on the tick, not as it stood on entry.
    BossBigBush& boss = enter<BossBigBush>(9, 1);
    for (const Row& r : {Row{&Options::NORMAL, {0, 0, 6, 6}}, Row{&Options::HARD, {0, 6, 6, 6}},
                         Row{&Options::HELL, {6, 6, 6, 6}}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        for (int k = 0; k < 4; ++k) {
            // 64 is a multiple of 4, so 64 + k leaves exactly k as the remainder.
            boss.p = 64 + k;
            const int before = bulletsAlive();
            tick();
            EXPECT_EQ(bulletsAlive() - before, r.rings[k]) << k;
        }
    }
}

class BossBigBushTwoPlayers : public BossBigBushTest {
protected:
    // The options are set before the base set-up, so that the level it builds already has two
    // players.
    void SetUp() override {
        Options::players = 2;
        Options::playerEnabled = {true, true, false, false};
        Options::controls = {Options::KEYBOARD, Options::GAMEPAD_0, Options::GAMEPAD_1, Options::GAMEPAD_2};
        BossBigBushTest::SetUp();
    }
    // Options outlive the test, so the one-player values are put back; otherwise later tests would
    // start with two players enabled.
    void TearDown() override {
        BossBigBushTest::TearDown();
        Options::players = 1;
        Options::playerEnabled = {true, false, false, false};
        Options::controls = {Options::MOUSE, Options::GAMEPAD_0, Options::GAMEPAD_0, Options::GAMEPAD_0};
    }
};

TEST_F(BossBigBushTwoPlayers, TheClimbingStreamsAimAtTheLeafBombsTargetUntilTheirOwnCycleStarts) {
    ASSERT_EQ(lv().players.size(), 2u);
    Player& first = *lv().players[0];
    Player& second = *lv().players[1];
    first.setPosition(300, 400);
    second.setPosition(700, 580);
    BossBigBush& boss = enter<BossBigBush>(2, 1);
    boss.p = 10; // the leaf bomb picks its target
    tick();
    ASSERT_EQ(boss.targetPlayer, &first);
    // The next pattern, with the other player nearer now.
    first.setPosition(60, 580);
    second.setPosition(420, 400);
    // Switching the pattern by hand keeps the same boss and with it the targetPlayer chosen in
    // pattern 2. Clearing patternInit makes the next tick run the set-up of pattern 3.
    boss.patternNumber = 3;
    boss.patternInit = false;
    boss.p = 1;
    tick(); // set-up
    // Returns true when each glow lies within 9 degrees of the line from a point 50 above the boss
    // to the given player. The remainder keeps the comparison right across the 360 degree seam.
    auto aimedAt = [&](const Player& who) {
        const double aim = std::atan2(who.y() - (boss.y() - 50), who.x() - boss.x()) * 180 / M_PI;
        const auto glows = madeBy(Bullets::greenGlow, [&] { tick(); });
        EXPECT_EQ(glows.size(), 2u);
        return std::all_of(glows.begin(), glows.end(),
                           [&](Bullet* b) { return std::abs(std::remainder(b->angle - aim, 360)) <= 9; });
    };
    // The first player is now the farther one, so a hit here can only come from the stored target;
    // by p 60 the nearer second player must have replaced it.
    boss.p = 3;
    EXPECT_TRUE(aimedAt(first));
    boss.p = 60;
    EXPECT_TRUE(aimedAt(second));
}

struct BlastRow {
    const std::string* difficulty;
    int bullets;
};

class BossBigBushDeathBlast : public BossBigBushTest, public ::testing::WithParamInterface<BlastRow> {};

TEST_P(BossBigBushDeathBlast, ThrowsItsBulletsWhileNobodyCanBeHurt) {
    Options::difficulty = *GetParam().difficulty;
    BossBigBush& boss = enter<BossBigBush>(8);
    boss.hit(boss.HP); // the last pattern without bonus: the real death
    ASSERT_TRUE(boss.dead);
    while (Bullet::bulletsDisabled > 0) frame(); // "dead" plays longer than the clear's refusal
    frames(30);
    const int before = bulletsAlive();
    complete(boss, "dead");
    EXPECT_EQ(bulletsAlive() - before, GetParam().bullets);
    readyPlayer();
    player().superArmor = 999999; // as "dead" left it; readyPlayer cleared it
    // The player stands in the middle of the fresh bullets for 20 frames, so contact is certain to
    // be tested; neither redActive nor dead may be set.
    player().setPosition(float(boss.x()), float(boss.y()));
    frames(20);
    EXPECT_FALSE(player().redActive);
    EXPECT_FALSE(player().dead);
}

INSTANTIATE_TEST_SUITE_P(ByDifficulty, BossBigBushDeathBlast,
                         ::testing::Values(BlastRow{&Options::NORMAL, 600}, BlastRow{&Options::HARD, 1000},
                                           BlastRow{&Options::HELL, 1400}));
