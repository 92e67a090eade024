/*
 * Drives the blue wasp boss through single patterns and checks what it fires, where, and on which
 * tick. A test usually enters a pattern, empties the record of made bullets with forget, runs
 * frames or ticks, then counts the record by bullet type. Bullet behaviours are also tested alone,
 * by calling them on a hand-aged bullet. Difficulty is a shared static, so tests that loop over it
 * set it before entering the boss and kill that boss before the next round.
 */
#include "Foes/BossWaspB.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Foes/WaspFixture.h"

class BossWaspBTest : public WaspFightTest {
protected:
    // Plays frames until the boss has struck `n` poses and the last has ended (its walk has begun); what
    // was made in each pose, counted for `type`.
    std::vector<std::vector<Made>> perPose(BossWaspB& boss, const ProjectileType& type, int n) {
        // One entry per pose. If the frame limit runs out first, fewer than n come back, so
        // callers check the size before indexing.
        std::vector<std::vector<Made>> out;
        forget();
        // Starting at false means a pose already under way on the first frame still counts as pose
        // one.
        bool was = false;
        for (int k = 0; k < 64 * 20 && int(out.size()) <= n; ++k) {
            frame();
            const bool now = posing(boss);
            // The record is emptied after the frame that begins the pose, so leftovers from the
            // walk are dropped, and so is anything made in that same frame.
            if (now && !was) {
                out.emplace_back();
                forget();
            }
            // Tested before the store below, so the frame in which the last pose ends adds nothing
            // to its entry.
            if (!now && was && int(out.size()) == n) break;
            // Replaces the entry instead of appending: the record has been growing since the pose
            // began, so each frame's list already holds the earlier volleys.
            if (now) out.back() = of(type);
            was = now;
        }
        return out;
    }
};

// Each pose fires a series of dashers from points marching away from the boss, 50 px a volley.
TEST_F(BossWaspBTest, PosedDashersMarchOutFromTheBoss) {
    struct Row {
        const std::string* difficulty;
        std::size_t dashers;
        std::size_t hexagons; // per dasher
    };
    for (const Row& r : {Row{&Options::NORMAL, 3, 0}, Row{&Options::HARD, 5, 4}, Row{&Options::HELL, 8, 8}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossWaspB& boss = enter<BossWaspB>(3);
        const auto poses = perPose(boss, Bullets::blueHuge2, 2);
        ASSERT_EQ(poses.size(), 2u);
        for (std::size_t k = 0; k < poses.size(); ++k) {
            SCOPED_TRACE(k);
            ASSERT_EQ(poses[k].size(), r.dashers);
            // The sign turns both poses into a distance toward the far side. For j = 0, 1, 2 the
            // first pose expects x 450, 500, 550 and the second 350, 300, 250.
            const double side = k == 0 ? 1 : -1; // at x 200 toward the middle, then back from x 600
            for (std::size_t j = 0; j < r.dashers; ++j) {
                const Made& m = poses[k][j];
                EXPECT_NEAR((m.x - (k == 0 ? 200 : 600)) * side, 250 + 50 * j, 1.5);
                EXPECT_EQ(m.bullet->behavior, &BossWaspB::speedBursts);
            }
        }
        boss.kill();
    }
}

// One volley a pose, however long it is held: N carriers from each of the two points.
TEST_F(BossWaspBTest, PosedCarriersFireOnceAPose) {
    struct Row {
        const std::string* difficulty;
        std::size_t carriers;  // per pose
        std::size_t triangles; // round each
    };
    for (const Row& r :
         {Row{&Options::NORMAL, 2, 2}, Row{&Options::HARD, 4, 3}, Row{&Options::HELL, 6, 12}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossWaspB& boss = enter<BossWaspB>(5);
        const auto poses = perPose(boss, Bullets::blueHuge2, 2);
        ASSERT_EQ(poses.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            ASSERT_EQ(poses[k].size(), r.carriers);
            std::set<long> angles;
            for (const Made& m : poses[k]) {
                angles.insert(std::lround(m.angle));
                EXPECT_EQ(m.bullet->behavior, &Bullets::chase);
            }
            // Only half the carriers need distinct angles, since there are two firing points. With
            // 6 carriers the first pose must include 0, 30 and 60, the second -180, -210 and -240;
            // the size check above covers the rest.
            for (std::size_t j = 0; j < r.carriers / 2; ++j)
                EXPECT_TRUE(angles.count(k == 0 ? long(30 * j) : long(-180 - 30 * j))) << j;
        }
        boss.kill();
    }
}

TEST_F(BossWaspBTest, SpeedBurstsDashEverySixtyFramesThenBurst) {
    enter<BossWaspB>(0);
    Player& target = player();
    target.setPosition(100, 500);
    Bullet::setOrigin(400, 300);
    Bullet& huge = kit::fire(Bullets::blueHuge2, 0, 0, &BossWaspB::speedBursts, {240, 60, 15});
    huge.targetPlayer = &target;
    struct Step {
        double age;
        int dashes;
        bool dashed;
    };
    BehaviorParams list{240, 60, 15};
    // A dash falls due once the age passes 60 times the dashes already made. With one made, age 60
    // is not yet past 60, but 60.5 is, and the count becomes 2.
    for (const Step& s : {Step{0.5, 1, true}, Step{30, 1, false}, Step{60, 1, false}, Step{60.5, 2, true},
                          Step{120.5, 3, true}, Step{180.5, 4, true}, Step{200, 4, false}}) {
        SCOPED_TRACE(s.age);
        // Setting the age by hand puts each call exactly on either side of a dash, without
        // depending on frame length.
        huge.age = s.age;
        BossWaspB::speedBursts(huge, list);
        EXPECT_EQ(int(huge.tempInt), s.dashes);
        if (s.dashed) {
            EXPECT_EQ(huge.speed, 15);
            EXPECT_LT(turn(huge.angle, huge.getAngleToPlayer(&target)), 1e-6);
        } else {
            // The bullet loses speed between dashes, so exactly 15 is the mark of a dash made in
            // this very call.
            EXPECT_LT(huge.speed, 15);
        }
        EXPECT_FALSE(huge.dead);
    }
    forget();
    // Age 240.5 passes both the fifth dash's mark (4 x 60) and the 240 limit, so one call raises
    // the count to 5 and bursts.
    huge.age = 240.5;
    BossWaspB::speedBursts(huge, list);
    EXPECT_EQ(int(huge.tempInt), 5);
    EXPECT_EQ(of(Bullets::blueTriangle).size(), 8u);
    EXPECT_TRUE(huge.dead);
    forget();
    BossWaspB::speedBursts(huge, list); // fading: no second burst
    EXPECT_TRUE(made.empty());
}

// No target: at the living player nearest the bullet at each dash; a dead one: straight down.
TEST_F(BossWaspBTest, SpeedBurstsAimWithoutATargetOrAtADeadOne) {
    enter<BossWaspB>(0);
    player().setPosition(700, 300);
    for (bool deadTarget : {false, true}) {
        SCOPED_TRACE(deadTarget);
        Bullet::setOrigin(400, 300);
        // Fired at 45 degrees, which is neither expected answer, so an angle of 0 or 90 must come
        // from the dash. Speed 0 and an unmoved clock keep the bullet at 400, 300.
        Bullet& huge = kit::fire(Bullets::blueHuge2, 45, 0, &BossWaspB::speedBursts, {240, 60, 15});
        huge.targetPlayer = deadTarget ? &player() : nullptr;
        player().dead = deadTarget;
        BehaviorParams list{240, 60, 15};
        huge.age = 1;
        BossWaspB::speedBursts(huge, list);
        EXPECT_NEAR(huge.angle, deadTarget ? 90 : 0, 1e-6);
        player().setPosition(400, 590); // moves below: the next dash follows
        huge.age = 61;
        BossWaspB::speedBursts(huge, list);
        EXPECT_LT(turn(huge.angle, 90), 1e-6);
        player().dead = false;
        // With the player back at 700, 300, aiming would give 0, so the 90 expected in the
        // dead-target round can only come from the straight-down rule.
        player().setPosition(700, 300);
    }
}

TEST_F(BossWaspBTest, DroppingTrailFromTheTwelfthTickUntilTheCarrierFades) {
    enter<BossWaspB>(0);
    Bullet::setOrigin(300, 200);
    Bullet& carrier = kit::fire(Bullets::blueHuge2, 0, 0);
    carrier.setAltFunction(&BossWaspB::dropBullets, {});
    forget();
    tick(11);
    EXPECT_TRUE(of(Bullets::blueHexagon).empty());
    tick();
    const auto first = of(Bullets::blueHexagon);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(first[0].x, 300, 1e-3);
    EXPECT_NEAR(first[0].angle, 90, 1e-9);
    EXPECT_NEAR(first[0].speed, 0.4, 1e-9);
    EXPECT_EQ(first[0].bullet->behavior, &Bullets::doNothing);
    forget();
    // The second hexagon needs another 12 ticks, which fixes the interval as well as the first
    // delay.
    tick(12);
    EXPECT_EQ(of(Bullets::blueHexagon).size(), 1u);
    carrier.fadeAnimation();
    forget();
    // Long enough for two more drops if fading did not stop the trail.
    tick(24);
    EXPECT_TRUE(of(Bullets::blueHexagon).empty());
}

TEST_F(BossWaspBTest, AimedRingsWaitNinetyTicks) {
    BossWaspB& boss = enter<BossWaspB>(9);
    forget();
    int first = -1;
    for (int k = 0; k < 120 && first < 0; ++k) {
        // Read before the tick, because the tick moves p on; this is the value the pattern saw
        // when it fired.
        const int p = boss.p;
        tick();
        if (!made.empty()) first = p;
    }
    EXPECT_EQ(first, 90);
}

// The lattice comes 90 ticks into the pattern and again 90 ticks after every bomb.
TEST_F(BossWaspBTest, TheLatticeIsBuiltAtTickNinetyAndAgainAfterABomb) {
    struct Row {
        const std::string* difficulty;
        std::size_t bullets; // huge and ball together
    };
    for (const Row& r : {Row{&Options::NORMAL, 48}, Row{&Options::HARD, 80}, Row{&Options::HELL, 128}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossWaspB& boss = enter<BossWaspB>(10);
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            forget();
            tick(89);
            EXPECT_TRUE(of(Bullets::blueHuge2).empty());
            tick();
            EXPECT_EQ(of(Bullets::blueHuge2).size() + of(Bullets::blueBall).size(), r.bullets);
            // An even split: on NORMAL the 48 are 24 huge ones and 24 balls.
            EXPECT_EQ(of(Bullets::blueHuge2).size(), of(Bullets::blueBall).size());
            EXPECT_EQ(of(Bullets::emptyBullet).size(), 1u);
            tick(30);
            lv().bombFlag = true; // a bomb has ended: the tick that sees it starts the count again, at 0
            tick();
            // Having run at 0, that tick leaves p at 1. The next round's 89 quiet ticks then see 1
            // to 89, and the one after sees 90.
            EXPECT_EQ(int(boss.p), 1);
        }
        EXPECT_TRUE(lv().forceClearBullets);
        boss.kill();
    }
}

// The cage comes on tick 1 and the tick after a bomb; its walls close in turn, right, bottom, left, top,
// 3 s apart, each coming again 12 s after it last began.
TEST_F(BossWaspBTest, TheCagesWallsCloseInTurn) {
    BossWaspB& boss = enter<BossWaspB>(11);
    forget();
    tick();
    ASSERT_EQ(of(Bullets::blueHuge2).size(), 60u);
    const auto cage = of(Bullets::blueHuge2);
    auto wall = [&](int which) { // 0 top, 1 bottom, 2 left, 3 right
        std::vector<Bullet*> out;
        for (const Made& m : cage) {
            // Sorted by the position recorded at creation, so a bullet keeps its wall after it
            // moves. The y tests come first, which gives the corners to top and bottom: 17 + 17 +
            // 13 + 13 = 60.
            const int w = m.y < -50 ? 0 : m.y > 650 ? 1 : m.x < -50 ? 2 : 3;
            if (w == which) out.push_back(const_cast<Bullet*>(m.bullet));
        }
        return out;
    };
    EXPECT_EQ(wall(0).size(), 17u);
    EXPECT_EQ(wall(3).size(), 13u);
    struct Sample {
        double at; // seconds of the bullet clock
        double top, bottom, left, right;
    };
    // Each wall is in for two samples out of four. The right one stands at 300 at 4 s and 7 s, is
    // back at 800 by 10 s, and is in again at 16 s, 12 s after the first time.
    const Sample samples[] = {{1, 0, 600, 0, 800},    {4, 0, 600, 0, 300},      {7, 0, 200, 0, 300},
                              {10, 0, 200, 500, 800}, {13, 400, 600, 500, 800}, {16, 400, 600, 0, 300},
                              {19, 0, 200, 0, 300}};
    double clock = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        // Sample times are absolute, so the clock moves by the difference. Only the bullet clock
        // is advanced, which moves the walls without ticking the boss's pattern.
        kit::bulletClock()->advanceTime(s.at - clock);
        clock = s.at;
        for (Bullet* b : wall(0))
            EXPECT_NEAR(b->y(), s.top, 0.5);
        for (Bullet* b : wall(1))
            EXPECT_NEAR(b->y(), s.bottom, 0.5);
        for (Bullet* b : wall(2))
            EXPECT_NEAR(b->x(), s.left, 0.5);
        for (Bullet* b : wall(3))
            EXPECT_NEAR(b->x(), s.right, 0.5);
    }
    tick(40);
    lv().bombFlag = true;
    forget();
    tick();
    EXPECT_TRUE(of(Bullets::blueHuge2).empty());
    tick();
    EXPECT_EQ(of(Bullets::blueHuge2).size(), 60u);
    (void)boss;
}

// The blue rows' stagger runs on through the fight: each wall pattern's first row takes it as it is.
TEST_F(BossWaspBTest, TheRowStaggerRunsOnFromPatternToPattern) {
    BossWaspB& boss = enter<BossWaspB>(3);
    auto newRows = [&](const std::vector<Foe*>& before) {
        std::vector<Foe*> fresh;
        for (Foe* f : cells<HoneycombB>())
            if (std::find(before.begin(), before.end(), f) == before.end()) fresh.push_back(f);
        std::vector<bool> shifted; // in the order built
        // A row is 11 cells, so every eleventh new cell starts one; its x is 40 in a shifted row
        // and 0 otherwise. This relies on cells being listed in the order they were built.
        for (std::size_t k = 0; k < fresh.size(); k += 11)
            shifted.push_back(std::lround(fresh[k]->x()) == 40);
        return shifted;
    };
    EXPECT_EQ(newRows({}), (std::vector<bool>{true}));
    // Taken before the restart, so that whatever the next pattern builds counts as new.
    auto before = cells<HoneycombB>();
    restart(boss, 5);
    tick(25);
    EXPECT_EQ(newRows(before), (std::vector<bool>{false, true}));
    before = cells<HoneycombB>();
    restart(boss, 7);
    tick(90);
    // Read across the three patterns, the rows alternate without a break: shifted; plain, shifted;
    // plain, shifted, plain, shifted, plain.
    EXPECT_EQ(newRows(before), (std::vector<bool>{false, true, false, true, false}));
    EXPECT_TRUE(cells<Honeycomb>().empty()); // none of the yellow ones
}

TEST_F(BossWaspBTest, APoseSetsTheFireOnceFlagEvenWhenDead) {
    BossWaspB& boss = enter<BossWaspB>(8);
    boss.hit(boss.HP);
    ASSERT_TRUE(boss.dead);
    // Cleared first, so that finding it true afterwards proves pose set it. The dead boss must
    // otherwise stay as it was, with the same posed value and animation.
    boss.bool1 = false;
    const bool posed = boss.posed;
    boss.pose(0);
    EXPECT_TRUE(boss.bool1);
    EXPECT_EQ(boss.posed, posed);
    EXPECT_EQ(boss.armature->currentAnimation(), "dead");
}

TEST_F(BossWaspBTest, TheDeathBlastFlashesTwice) {
    Options::difficulty = Options::HARD;
    BossWaspB& boss = enter<BossWaspB>(8);
    boss.hit(boss.HP);
    // Waits until bullets may be made again; a blast set off earlier could not be counted in full.
    while (Bullet::bulletsDisabled > 0)
        frame();
    forget();
    // The blast hangs on the end of the death animation, so the test reports that end itself.
    complete(boss, "dead");
    EXPECT_EQ(made.size(), 1000u);
    std::vector<std::pair<std::string, double>> big;
    // The scale limit leaves out smaller flashes. The comparison below is ordered, so the dot must
    // come before the ring.
    for (const Flash& f : flashes)
        if (f.scale >= 9) big.emplace_back(f.texture, f.scale);
    EXPECT_EQ(big, (std::vector<std::pair<std::string, double>>{{"BlueDot", 12}, {"BlueRing", 9}}));
}
