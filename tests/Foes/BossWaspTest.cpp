#include "Foes/BossWasp.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Foes/IceSprites.h"
#include "Foes/WaspFixture.h"

class BossWaspTest : public WaspFightTest {
protected:
    // Ticks until the boss's pattern makes a bullet; the `p` of that tick (or `limit` past the last).
    int firstVolleyAt(BossWasp& boss, int limit) {
        forget();
        while (made.empty() && boss.p < limit) {
            const int p = boss.p;
            tick();
            if (!made.empty()) return p;
        }
        return limit;
    }
};

TEST_F(BossWaspTest, TheBodyAndEachPatternsHitPointsAndTimeLimit) {
    struct Row {
        int phase;
        double hp;      // (1200 + offset) x 1.18
        double seconds; // floor(T x 1.33)
    };
    forget();
    BossWasp& boss = enter<BossWasp>(0);
    EXPECT_TRUE(heard(305));
    EXPECT_EQ(boss.radius, 106);
    EXPECT_EQ(boss.collisionRadius, 120);
    EXPECT_EQ(boss.score, 9500);
    ASSERT_TRUE(boss.plat);
    EXPECT_EQ(boss.plat->y, 180);
    EXPECT_TRUE(boss.plat->fly);
    for (const Row& r : {Row{0, 1416, 29}, Row{6, 1180, 34}, Row{8, 1770, 37}, Row{11, 1652, 39}}) {
        SCOPED_TRACE(r.phase);
        restart(boss, r.phase);
        EXPECT_NEAR(boss.HP, r.hp, 1e-6);
        EXPECT_NEAR(Game::time, r.seconds, 0.1);
    }
}

// Each wall pattern starts unshifted at its first row's y; rows come 80 px apart and alternate.
TEST_F(BossWaspTest, WallPatternsBuildTheirHoneycombRows) {
    struct Row {
        int phase;
        const std::string* difficulty;
        int firstY;
        std::size_t rows;
    };
    for (const Row& r :
         {Row{5, &Options::NORMAL, 140, 2}, Row{6, &Options::HARD, 60, 4}, Row{7, &Options::NORMAL, 60, 5},
          Row{7, &Options::HARD, 60, 6}, Row{7, &Options::HELL, 60, 6}}) {
        SCOPED_TRACE(testing::Message() << r.phase << " " << *r.difficulty);
        Options::difficulty = *r.difficulty;
        BossWasp& boss = enter<BossWasp>(r.phase);
        tick(110);
        const auto built = rows(cells<Honeycomb>());
        EXPECT_EQ(cells<Honeycomb>().size(), 11 * r.rows);
        ASSERT_EQ(built.size(), r.rows);
        int k = 0;
        for (const auto& [y, xs] : built) {
            EXPECT_EQ(y, r.firstY + 80 * k);
            std::vector<long> want;
            for (long x = 0; x <= 800; x += 80)
                want.push_back(x + (k % 2 ? 40 : 0));
            EXPECT_EQ(xs, want) << "row " << k;
            ++k;
        }
        boss.kill();
        for (Foe* cell : cells<Honeycomb>())
            cell->kill();
    }
}

TEST_F(BossWaspTest, EachPatternHoldsItsFireForItsWarmUp) {
    struct Row {
        int phase;
        const std::string* difficulty;
        int firstP; // the p of the first tick that fires
    };
    const Row rows[] = {
        {0, &Options::NORMAL, 60}, {0, &Options::HARD, 15},  {0, &Options::HELL, 15},
        {1, &Options::NORMAL, 24}, {1, &Options::HARD, 20},  {1, &Options::HELL, 24}, // p starts at -20
        {2, &Options::NORMAL, 0},  {2, &Options::HELL, 0},   {3, &Options::HARD, 100},
        {9, &Options::NORMAL, 20}, {11, &Options::HELL, 40}, {11, &Options::NORMAL, 51},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.phase << " " << *r.difficulty);
        Options::difficulty = *r.difficulty;
        BossWasp& boss = enter<BossWasp>(r.phase);
        EXPECT_EQ(firstVolleyAt(boss, 200), r.firstP);
        boss.kill();
    }
}

// 12 chevrons of five thorns (nine on Heavenly), the outer ones fastest at the start and slowest at the end.
TEST_F(BossWaspTest, ChevronsOpenOutAsTheySlow) {
    for (auto [difficulty, thorns] : {std::pair{&Options::NORMAL, 60u}, std::pair{&Options::HELL, 108u}}) {
        SCOPED_TRACE(*difficulty);
        Options::difficulty = *difficulty;
        BossWasp& boss = enter<BossWasp>(0);
        firstVolleyAt(boss, 100);
        const auto volley = of(Bullets::yellowThorn);
        ASSERT_EQ(volley.size(), thorns);
        EXPECT_NEAR(volley[0].angle, 16 - 180 + 16, 1e-9); // a += 16, then the first chevron's +16
        for (const Made& m : volley) {
            EXPECT_EQ(m.bullet->behavior, &Bullets::slowdown);
            EXPECT_NEAR(m.bullet->params.num(1), 0.88, 1e-12);
        }
        // Outer thorns of the first chevron: start 17, end at 1.8; the centre one 9 and 3.
        EXPECT_NEAR(volley[0].speed, 17, 1e-9);
        EXPECT_NEAR(volley[0].bullet->params.num(0), 1.8, 1e-9);
        const Made& centre = volley[thorns / 12 - 1];
        EXPECT_NEAR(centre.speed, 9, 1e-9);
        EXPECT_NEAR(centre.bullet->params.num(0), 3, 1e-9);
        boss.kill();
    }
}

TEST_F(BossWaspTest, SwingingSpiralThornsCurlAlongTheWraithsSpiral) {
    BossWasp& boss = enter<BossWasp>(2);
    firstVolleyAt(boss, 100);
    const auto thorns = of(Bullets::yellowThorn);
    ASSERT_EQ(thorns.size(), 24u);
    std::set<long> turns;
    for (const Made& m : thorns) {
        EXPECT_EQ(m.bullet->behavior, &WraithIce::spiral);
        EXPECT_NEAR(m.bullet->params.num(0), 0.95, 1e-12);
        turns.insert(std::lround(m.bullet->params.num(1) * 10));
        EXPECT_NEAR(m.y, boss.y() + 180, 1e-3);
    }
    EXPECT_EQ(*turns.begin(), -180);
    EXPECT_EQ(*turns.rbegin(), 165);
    EXPECT_TRUE(turns.count(0)); // the middle thorn flies straight
}

// While the boss walks, or in the first 0.3 s of a pose, the posing patterns hold their fire.
TEST_F(BossWaspTest, PosingPatternsFireOnlyOnceAPoseHasSettled) {
    for (int phase : {5, 8}) {
        SCOPED_TRACE(phase);
        BossWasp& boss = enter<BossWasp>(phase);
        double poseBegan = -1;
        int volleys = 0;
        std::set<long> from;
        for (int k = 0; k < 64 * 9; ++k) {
            const bool wasPosing = posing(boss);
            const std::string_view before = boss.armature->currentAnimation();
            forget();
            frame();
            if (posing(boss) && (!wasPosing || boss.armature->currentAnimation() != before))
                poseBegan = gameTime();
            std::size_t shots = 0;
            for (const Made& m : made)
                shots += m.type == &Bullets::yellowThorn || m.type == &Bullets::yellowDot;
            if (shots == 0) continue;
            ++volleys;
            ASSERT_TRUE(posing(boss)) << boss.armature->currentAnimation();
            EXPECT_GE(gameTime() - poseBegan, 0.3 - 1e-6);
            from.insert(std::lround(boss.x()));
        }
        EXPECT_GT(volleys, 4);
        EXPECT_EQ(from, (std::set<long>{200, 600})); // at both ends of the walk
        boss.kill();
    }
}

// The walk 2 s after a pose and the pose's `ready` are calls on the boss: a pattern change drops them.
TEST_F(BossWaspTest, APatternChangeDropsAPendingReadyAndWalk) {
    for (bool change : {false, true}) {
        SCOPED_TRACE(change);
        BossWasp& boss = enter<BossWasp>(0);
        boss.movingLeft = true;
        boss.pose(2);
        EXPECT_FALSE(boss.ready);
        if (change) boss.hit(boss.HP);
        kit::gameClock()->advanceTime(0.35);
        EXPECT_EQ(boss.ready, !change);
        kit::gameClock()->advanceTime(2);
        EXPECT_EQ(boss.armature->currentAnimation(), change ? "hurt" : "left");
        EXPECT_EQ(boss.movingLeft, change); // a walk turns the next leg round
        EXPECT_FALSE(boss.ready);
        boss.kill();
    }
}

TEST_F(BossWaspTest, WalksAndPosesDoNothingOnceTheBossIsDead) {
    BossWasp& boss = enter<BossWasp>(8);
    boss.hit(boss.HP); // the last pattern without bonus: the real death
    ASSERT_TRUE(boss.dead);
    const bool left = boss.movingLeft, posed = boss.posed;
    boss.walk();
    boss.pose(0);
    kit::gameClock()->advanceTime(1);
    EXPECT_EQ(boss.armature->currentAnimation(), "dead");
    EXPECT_EQ(boss.movingLeft, left);
    EXPECT_EQ(boss.posed, posed);
    EXPECT_FALSE(boss.ready);
}

// A cycle of 60 ticks: one turning thorn ring always; ball rings from Hard; a slow dot ring on Heavenly.
TEST_F(BossWaspTest, TurningRingsByDifficulty) {
    struct Row {
        const std::string* difficulty;
        std::size_t thorns, balls, dots;
    };
    for (const Row& r : {Row{&Options::NORMAL, 36, 0, 0}, Row{&Options::HARD, 45, 90, 0},
                         Row{&Options::HELL, 72, 144, 72}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossWasp& boss = enter<BossWasp>(10);
        forget();
        tick(60);
        EXPECT_EQ(of(Bullets::yellowThorn).size(), r.thorns);
        EXPECT_EQ(of(Bullets::yellowBall).size(), r.balls);
        EXPECT_EQ(of(Bullets::yellowDot).size(), r.dots);
        for (const Made& m : of(Bullets::yellowThorn)) {
            EXPECT_EQ(m.bullet->behavior, &Bullets::curve);
            EXPECT_NEAR(m.bullet->params.num(0), 0.3, 1e-12); // the mirror ring, turning back, never comes
        }
        boss.kill();
    }
}

// The carriers' rings fly off straight once their carrier has gone; the dots round pattern 7's thrown
// balls stop and fade instead.
TEST_F(BossWaspTest, CarrierRingsFlyOffButThrownBallDotsFade) {
    struct Row {
        int phase, p;
        const ProjectileType* carrier;
        const ProjectileType* ring;
        bool flyOff;
    };
    Options::difficulty = Options::HARD;
    for (const Row& r : {Row{3, 100, &Bullets::emptyBulletBig2, &Bullets::yellowThorn, true},
                         Row{3, 100, &Bullets::emptyBulletBig2, &Bullets::yellowDot, true},
                         Row{4, 50, &Bullets::emptyBulletBig2, &Bullets::yellowThorn, true},
                         Row{7, 18, &Bullets::yellowBall, &Bullets::yellowDot, false}}) {
        SCOPED_TRACE(r.phase);
        BossWasp& boss = enter<BossWasp>(r.phase);
        boss.c = 20;
        boss.p = r.p;
        kit::gameClock()->removeTweens(boss); // held mid-field, so no ring leaves the field meanwhile
        boss.setPosition(400, 330);
        forget();
        tick();
        const auto carriers = of(*r.carrier);
        const auto ring = of(*r.ring);
        ASSERT_FALSE(carriers.empty());
        ASSERT_FALSE(ring.empty());
        frames(40); // the rings open out and circle
        for (const Made& m : ring)
            EXPECT_EQ(m.bullet->behavior, &Bullets::orbit);
        for (const Made& c : carriers)
            const_cast<Bullet*>(c.bullet)->kill();
        frame();
        for (const Made& m : ring) {
            Bullet& b = *const_cast<Bullet*>(m.bullet);
            EXPECT_EQ(b.behavior, nullptr);
            if (r.flyOff) {
                EXPECT_FALSE(b.dead);
                EXPECT_NEAR(std::hypot(b.speedX, b.speedY), m.speed, 1e-6);
                EXPECT_LT(turn(std::atan2(b.speedY, b.speedX) * 180 / M_PI, m.angle), 1e-6);
            } else {
                EXPECT_TRUE(b.dead);
                EXPECT_EQ(b.speedX, 0);
                EXPECT_EQ(b.speedY, 0);
            }
        }
        boss.kill();
    }
}

struct WaspBlast {
    const std::string* difficulty;
    std::size_t bullets;
};

class BossWaspDeathBlast : public BossWaspTest, public ::testing::WithParamInterface<WaspBlast> {};

TEST_P(BossWaspDeathBlast, BurstsFromTheBossWithARedFlash) {
    Options::difficulty = *GetParam().difficulty;
    BossWasp& boss = enter<BossWasp>(8);
    boss.hit(boss.HP);
    ASSERT_TRUE(boss.dead);
    while (Bullet::bulletsDisabled > 0)
        frame();
    forget();
    complete(boss, "dead");
    EXPECT_EQ(made.size(), GetParam().bullets);
    for (const Made& m : made) {
        EXPECT_NEAR(m.x, boss.x(), 1e-3);
        EXPECT_NEAR(m.y, boss.y(), 1e-3);
    }
    EXPECT_TRUE(std::any_of(flashes.begin(), flashes.end(),
                            [](const Flash& f) { return f.texture == "RedDot" && f.scale == 12; }));
}

INSTANTIATE_TEST_SUITE_P(ByDifficulty, BossWaspDeathBlast,
                         ::testing::Values(WaspBlast{&Options::NORMAL, 600}, WaspBlast{&Options::HARD, 1000},
                                           WaspBlast{&Options::HELL, 1400}));

// The cells still standing when a wall pattern ends go in the pattern change's clear, without a burst.
TEST_F(BossWaspTest, StandingCellsDieSilentlyWhenThePatternEnds) {
    BossWasp& boss = enter<BossWasp>(5);
    tick(25);
    ASSERT_EQ(cells<Honeycomb>().size(), 22u);
    forget();
    boss.hit(boss.HP);
    frames(3);
    for (Foe* cell : cells<Honeycomb>())
        EXPECT_TRUE(cell->dead); // going, if not yet gone
    EXPECT_TRUE(of(Bullets::yellowHexagon).empty());
}
