/*
 * Puts the golem into one numbered stance at a time, runs an exact number of ticks and compares
 * the shots recorded with the places, counts, speeds and angles expected. The record behind made,
 * of() and flashes grows until forget() empties it, so each test clears it before the step it
 * wants to measure. Difficulty is set before the stance begins, and tests that need a late step
 * write the boss's p or c directly instead of waiting for it. Tables that reuse one level kill the
 * boss and empty the record after each row. The last part kills the boss and counts its death
 * blast.
 */
#include "Foes/BossIceGolemB.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Foes/IceGolemFixture.h"

class BossIceGolemBTest : public IceGolemFightTest {};

// alt starts true and flips before the first salvo, so the first cycle comes from the far point.
TEST_F(BossIceGolemBTest, TheWideningSalvosFirstSixComeFromTheFarPoint) {
    BossIceGolemB& boss = inStance<BossIceGolemB>(6);
    const std::size_t perSalvo[6] = {1, 2, 2, 2, 2, 2};
    // Salvos are five ticks apart, so each round sees one. Rounds 0 to 5 come from 290 left of the
    // boss at its own height, and round 6 from the near point, 30 left and 90 below.
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        forget();
        tick(5);
        ASSERT_FALSE(made.empty());
        const bool far = k < 6;
        for (const Made& m : made) {
            EXPECT_NEAR(m.x, boss.x() + (far ? -290 : -30), 1e-3);
            EXPECT_NEAR(m.y, boss.y() + (far ? 0 : 90), 1e-3);
        }
        if (k < 6) {
            EXPECT_EQ(made.size(), perSalvo[k]);
        }
    }
}

// On Normal the ring tick of the curling stream is a tell only: its sound and both flashes, no ring.
TEST_F(BossIceGolemBTest, TheCurlingStreamsRingTickOnNormalHasSoundAndFlashesOnly) {
    struct Row {
        const std::string* difficulty;
        std::size_t rings;
    };
    for (const Row& r : {Row{&Options::NORMAL, 0}, Row{&Options::HARD, 30}, Row{&Options::HELL, 60}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossIceGolemB& boss = inStance<BossIceGolemB>(8);
        // Jumps straight to the ring tick. The count below takes in everything made, so on Normal
        // this tick may fire nothing at all.
        boss.p = 20;
        tick();
        EXPECT_EQ(made.size(), r.rings);
        EXPECT_TRUE(heard(248));
        std::vector<std::string> shown;
        for (const Flash& f : flashes) shown.push_back(f.texture);
        EXPECT_EQ(shown, (std::vector<std::string>{"PinkBall", "Flower3"}));
        boss.kill();
        forget();
    }
}

// Rows placed above or below the field are gone before they reach it; the rows a volley has.
TEST_F(BossIceGolemBTest, SideRowsOffTheFieldNeverEnterIt) {
    struct Row {
        const std::string* difficulty;
        std::size_t rows;
    };
    for (const Row& r : {Row{&Options::NORMAL, 1}, Row{&Options::HARD, 3}, Row{&Options::HELL, 6}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossIceGolemB& boss = inStance<BossIceGolemB>(1);
        // The right-hand row starts at c + 25 and the left-hand one at 562.5 - c: 175 gives 200
        // and 387.5, while the -150 used below gives -125 and 712.5.
        boss.c = 175; // this volley's rows at 200 and below (right), 387.5 and above (left)
        tick();
        EXPECT_EQ(made.size(), 2 * r.rows);
        EXPECT_EQ(of(Bullets::greenGlow).size(), 2u);
        // The thorns belong to the six-row volley only, while the two green glows come on every
        // difficulty.
        EXPECT_EQ(of(Bullets::greenThorn).size(), r.rows == 6 ? 2u : 0u);
        forget();
        boss.c = -150; // the right-hand rows from -125 down, the left-hand ones from 712.5 up
        // Back to the tick that fires, so the same volley leaves again with the new c.
        boss.p = 0;
        tick();
        std::vector<Made> outside;
        for (const Made& m : made)
            if (m.y < -20 || m.y > 620) outside.push_back(m);
        ASSERT_FALSE(outside.empty());
        frames(30);
        for (const Made& m : outside) {
            const Bullet* b = m.bullet;
            // The pointer may by now lead to an object that serves as another bullet, so a changed
            // type also counts as gone.
            EXPECT_TRUE(b->killed || b->inert() || b->type != m.type) << m.x << "," << m.y;
        }
        boss.kill();
        forget();
    }
}

TEST_F(BossIceGolemBTest, ThornColumnsStepFrom760To40) {
    BossIceGolemB& boss = inStance<BossIceGolemB>(2);
    // The volley moves c on by 40 before it fires, so 720 becomes 760 and the columns stand at 760
    // and, mirrored, at 800 - 760 = 40. Seven ticks later c wraps to 40, which gives the same
    // pair, and the volley after that uses 80 and 720.
    boss.c = 720;
    tick();
    auto xs = [&] {
        // The set folds the thorns of one column into a single entry, and rounding takes out float
        // error.
        std::set<long> out;
        for (const Made& m : of(Bullets::greenThorn)) out.insert(std::lround(m.x));
        return out;
    };
    EXPECT_EQ(xs(), (std::set<long>{40, 760}));
    EXPECT_EQ(int(boss.c), 760);
    forget();
    tick(7);
    EXPECT_EQ(xs(), (std::set<long>{40, 760}));
    EXPECT_EQ(int(boss.c), 40);
    forget();
    tick(7);
    EXPECT_EQ(xs(), (std::set<long>{80, 720}));
}

// One cycle of the flower rings: the curving green rings come from Hard on.
TEST_F(BossIceGolemBTest, TheFlowerRingsAloneOnNormal) {
    struct Row {
        const std::string* difficulty;
        std::size_t glow, flowers; // of each flower type
    };
    // Where there are green glows, they are twice as many as each flower type: 96 to 48 on Hard,
    // 144 to 72 on Hell.
    for (const Row& r : {Row{&Options::NORMAL, 0, 48}, Row{&Options::HARD, 96, 48}, Row{&Options::HELL, 144, 72}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossIceGolemB& boss = inStance<BossIceGolemB>(4);
        tick(60);
        EXPECT_EQ(of(Bullets::greenGlow).size(), r.glow);
        EXPECT_EQ(of(Bullets::flower2).size(), r.flowers);
        EXPECT_EQ(of(Bullets::flower3).size(), r.flowers);
        boss.kill();
        forget();
    }
}

TEST_F(BossIceGolemBTest, TheFlowerCrossesLaunchAFastCarrierEveryTickOnHeavenly) {
    Options::difficulty = Options::HELL;
    BossIceGolemB& boss = inStance<BossIceGolemB>(7);
    tick(12);
    const auto carriers = of(Bullets::flower);
    // One carrier for each of the twelve ticks.
    ASSERT_EQ(carriers.size(), 12u);
    for (const Made& m : carriers) {
        EXPECT_NEAR(m.speed, 9, 1e-9);
        EXPECT_NEAR(m.x, boss.x() + 120, 1e-3);
        EXPECT_EQ(m.bullet->behavior, &BossIceGolemB::leafBomb2);
    }
    EXPECT_EQ(of(Bullets::flower2).size(), 48u);
}

// curveOut rewrites its list as the bullet turns: five bullets of one volley, each with its own list,
// turn exactly alike.
TEST_F(BossIceGolemBTest, TheCurlingStreamsFiveFlowersTurnAlike) {
    inStance<BossIceGolemB>(8);
    tick();
    const auto five = of(Bullets::flower3);
    ASSERT_EQ(five.size(), 5u);
    frames(40);
    // remainder brings the difference into -180 to 180, so a turn from 350 to 10 counts as 20 and
    // not -340.
    const double turned = std::remainder(five[0].bullet->angle - five[0].angle, 360);
    // Without this, five flowers that never turned would pass the comparison below.
    EXPECT_GT(std::abs(turned), 10);
    for (const Made& m : five) EXPECT_NEAR(std::remainder(m.bullet->angle - m.angle - turned, 360), 0, 1e-9);
}

// The thorn bursts upward only past the bottom edge, the flower back into the field only past the right.
TEST_F(BossIceGolemBTest, EachLeafBombBurstsAtItsOwnEdgeOnly) {
    struct Row {
        BulletBehavior behavior;
        double x, y;
        std::size_t burst;
    };
    inStance<BossIceGolemB>(2);
    for (const Row& r : {Row{&BossIceGolemB::leafBomb, 400, 603, 1}, Row{&BossIceGolemB::leafBomb, 803, 300, 0},
                         Row{&BossIceGolemB::leafBomb, -3, 300, 0}, Row{&BossIceGolemB::leafBomb2, 803, 300, 2},
                         Row{&BossIceGolemB::leafBomb2, 400, 603, 0}, Row{&BossIceGolemB::leafBomb2, -3, 300, 0},
                         Row{&BossIceGolemB::leafBomb2, 400, -3, 0}}) {
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
        Bullet::setOrigin(r.x, r.y);
        Bullet& b = kit::fire(Bullets::greenThorn, 90, 4, r.behavior);
        // Drops the bullet just fired, so made holds only what the burst adds.
        forget();
        BehaviorParams none;
        // The behaviour is called once by hand and no frame runs, so the bullet is still exactly
        // at the row's position, 3 pixels past an edge.
        r.behavior(b, none);
        EXPECT_EQ(made.size(), r.burst);
        // A burst takes the behaviour off the bullet, so it can't burst again on the next tick. At
        // a wrong edge the behaviour stays on.
        EXPECT_EQ(b.behavior == nullptr, r.burst > 0);
        for (const Made& m : made) {
            EXPECT_NEAR(m.x, r.x, 1e-3);
            EXPECT_NEAR(m.speed, r.behavior == &BossIceGolemB::leafBomb ? 1.5 : 3.5, 1e-9);
            if (r.behavior == &BossIceGolemB::leafBomb) {
                // Up is -90, so the thorn's shots stay within 30 degrees of it. The flower's
                // range, 90 to 270, is the half circle that faces left, away from the right edge.
                EXPECT_GE(m.angle, -120);
                EXPECT_LE(m.angle, -60);
            } else {
                EXPECT_GE(m.angle, 90);
                EXPECT_LE(m.angle, 270);
            }
        }
    }
}

struct ForestBlast {
    const std::string* difficulty;
    std::size_t bullets;
};

class BossIceGolemBDeathBlast : public BossIceGolemBTest, public ::testing::WithParamInterface<ForestBlast> {};

TEST_P(BossIceGolemBDeathBlast, BurstsFromAHundredPixelsBelowTheGolem) {
    Options::difficulty = *GetParam().difficulty;
    BossIceGolemB& boss = enter<BossIceGolemB>(8);
    boss.hit(boss.HP);
    ASSERT_TRUE(boss.dead);
    while (Bullet::bulletsDisabled > 0) frame();
    // Shots from before this point must not count towards the blast. The wait above lets
    // bulletsDisabled run down first, so that the blast is free to fire.
    forget();
    // Reports the "dead" animation as finished without playing it through; the blast is fired in
    // answer to that.
    complete(boss, "dead");
    EXPECT_EQ(made.size(), GetParam().bullets);
    for (const Made& m : made) EXPECT_NEAR(m.y, boss.y() + 100, 1e-3);
}

// Each value runs as a test of its own with a new fixture, so unlike the tables above there is
// nothing to clear between difficulties.
INSTANTIATE_TEST_SUITE_P(ByDifficulty, BossIceGolemBDeathBlast,
                         ::testing::Values(ForestBlast{&Options::NORMAL, 600}, ForestBlast{&Options::HARD, 1000},
                                           ForestBlast{&Options::HELL, 1400}));
