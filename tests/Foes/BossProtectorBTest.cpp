#include "Foes/BossProtectorB.h"

#include <cmath>
#include <set>

#include "Foes/BossFixture.h"

class BossProtectorBTest : public BossLogTest {
protected:
    // Fights follow each other on one level: no player is ever hit, so no bomb-chance window slows
    // the next one down.
    void SetUp() override {
        BossLogTest::SetUp();
        for (Player* p : lv().players) p->superArmor = 1e9;
    }
    static double heading(const Bullet& b) { return std::atan2(b.speedY, b.speedX) * 180 / 3.14159265358979323846; }
};

// Patterns 0, 1, 2 and 9 run on from the p the pattern before left; the others start it at 0.
TEST_F(BossProtectorBTest, OnlyFourPatternsKeepTheirP) {
    for (int phase = 0; phase < 12; ++phase) {
        SCOPED_TRACE(phase);
        BossProtectorB& boss = walkIn<BossProtectorB>(phase, 57);
        const bool keeps = phase == 0 || phase == 1 || phase == 2 || phase == 9;
        EXPECT_EQ(int(boss.p), keeps ? 58 : 1);
        boss.kill();
        forget();
    }
}

// Every icicle shot is two icicles flying together, the second a little slower and drawn reversed,
// and a crystal; Hard and Heavenly add shots 25 and 50 degrees off.
TEST_F(BossProtectorBTest, IcicleShotsFlyAsReversedTwins) {
    for (const auto& [difficulty, shots] : {std::pair{&Options::NORMAL, 1}, {&Options::HARD, 3}, {&Options::HELL, 5}}) {
        SCOPED_TRACE(*difficulty);
        Options::difficulty = *difficulty;
        BossProtectorB& boss = walkIn<BossProtectorB>(0, 0);
        const auto icicles = of(Bullets::icicle);
        ASSERT_EQ(icicles.size(), std::size_t(2 * 2 * shots));
        EXPECT_EQ(of(Bullets::crystalBig).size(), std::size_t(2 * shots));
        for (std::size_t k = 0; k < icicles.size(); k += 2) {
            const Bullet& a = *icicles[k].bullet;
            const Bullet& b = *icicles[k + 1].bullet;
            EXPECT_NEAR(turn(b.angle, a.angle), 180, 1e-9);
            EXPECT_NEAR(heading(a), heading(b), 1e-6);
            EXPECT_NEAR(std::hypot(b.speedX, b.speedY), 5.7, 1e-9);
        }
        boss.kill();
        forget();
    }
}

// The cluster ring: 5, 9 or 13 crystals per spoke on 12 spokes.
TEST_F(BossProtectorBTest, ClusterRingsGrowWithDifficulty) {
    for (const auto& [difficulty, perSpoke] : {std::pair{&Options::NORMAL, 5}, {&Options::HARD, 9}, {&Options::HELL, 13}}) {
        SCOPED_TRACE(*difficulty);
        Options::difficulty = *difficulty;
        BossProtectorB& boss = walkIn<BossProtectorB>(0, 40);
        EXPECT_EQ(of(Bullets::crystalSmall).size(), std::size_t(12 * perSpoke));
        boss.kill();
        forget();
    }
}

// The core glides to the player with its 16 (20) orbiters; when it fades after 300 frames they fly
// off along the headings they were made with, not along the orbit.
TEST_F(BossProtectorBTest, OrbitersLeaveAlongTheirCreationHeadings) {
    for (const auto& [difficulty, orbiters] : {std::pair{&Options::NORMAL, 16}, {&Options::HELL, 20}}) {
        SCOPED_TRACE(*difficulty);
        Options::difficulty = *difficulty;
        BossProtectorB& boss = walkIn<BossProtectorB>(1, 0);
        std::vector<Made> ring = of(Bullets::crystalSmall);
        for (const Made& m : of(Bullets::icicle)) ring.push_back(m);
        ASSERT_EQ(ring.size(), std::size_t(orbiters));
        const auto core = of(Bullets::icicleBig);
        ASSERT_EQ(core.size(), 1u);
        boss.kill();
        frames(420);
        for (const Made& m : ring) {
            const Bullet& b = *m.bullet;
            ASSERT_EQ(b.behavior, nullptr);
            EXPECT_NEAR(turn(heading(b), m.angle), 0, 1e-6);
            EXPECT_NEAR(std::hypot(b.speedX, b.speedY), 2, 1e-9);
        }
        forget();
    }
}

// The icicle rain: 1 / 1 / 2 big icicles and 0 / 2 / 3 small ones every 12 ticks.
TEST_F(BossProtectorBTest, IcicleRainByDifficulty) {
    for (const auto& [difficulty, big, small] :
         {std::tuple{&Options::NORMAL, 1, 0}, {&Options::HARD, 1, 2}, {&Options::HELL, 2, 3}}) {
        SCOPED_TRACE(*difficulty);
        Options::difficulty = *difficulty;
        BossProtectorB& boss = walkIn<BossProtectorB>(4);
        tick(11);
        EXPECT_EQ(of(Bullets::icicleBig).size(), std::size_t(big));
        EXPECT_EQ(of(Bullets::icicle).size(), std::size_t(small));
        forget();
        tick();
        EXPECT_EQ(of(Bullets::icicleBig).size(), std::size_t(big));
        boss.kill();
        forget();
    }
}

// A big icicle that reaches a side turns back once and no more; one that reaches the floor first
// bounces up and falls back under a light pull.
TEST_F(BossProtectorBTest, BigIciclesBounceOffASideOrTheFloorNotBoth) {
    walkIn<BossProtectorB>(4).kill();
    Bullet::setOrigin(795, 560);
    Bullet& side = kit::fire(Bullets::icicleBig, 30, 4.5, &BossProtectorB::iceBounce);
    Bullet::setOrigin(400, 596);
    Bullet& floor = kit::fire(Bullets::icicleBig, 90, 4.5, &BossProtectorB::iceBounce);
    frames(3);
    EXPECT_NEAR(side.angle, 150, 1e-9);
    EXPECT_EQ(side.behavior, nullptr);
    EXPECT_LT(floor.speedY, 0);
    EXPECT_EQ(floor.behavior, &Bullets::gravity);
    EXPECT_GE(floor.speed, 3 - 1e-9);
    EXPECT_LE(floor.speed, 5 + 1e-9);
    const double vx = side.speedX, vy = side.speedY;
    for (int k = 0; k < 200 && side.y() < 610; ++k) frame();
    EXPECT_GT(side.y(), 600);
    EXPECT_EQ(side.speedX, vx); // past the floor: no second bounce
    EXPECT_EQ(side.speedY, vy);
}

// The streams open from the left edge, with white snowflakes.
TEST_F(BossProtectorBTest, StreamsOpenFromTheLeft) {
    BossProtectorB& boss = walkIn<BossProtectorB>(5);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].type, &Bullets::snowflakeWhite);
    EXPECT_NEAR(made[0].x, -10, 1e-9);
    EXPECT_FALSE(boss.bool_);
}

// One full lattice cycle: Normal drops only crystals; Hard adds two dots per block every 12 ticks,
// Heavenly every 6 ticks, with the lattice tips and the widest rows' ends.
TEST_F(BossProtectorBTest, LatticesByDifficulty) {
    struct Row {
        const std::string* difficulty;
        std::size_t dots, small, big;
    };
    // Per block, lattice one holds rows -6..6 and lattice two the same, 26 rows in all.
    // Small crystals: 2 per row 1..5 (20 per lattice), tips and the widest row 4 more on Heavenly.
    const Row rows[] = {{&Options::NORMAL, 0, 5 * 2 * 20, 5 * 2 * 9},
                        {&Options::HARD, 50, 5 * 2 * 20, 5 * 2 * 9},
                        {&Options::HELL, 100, 5 * 2 * 24, 5 * 2 * 9}};
    for (const Row& r : rows) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossProtectorB& boss = walkIn<BossProtectorB>(11);
        forget();
        tick(60); // j runs 10, 20, ..., 190, 0 once
        EXPECT_EQ(of(Bullets::blueDot).size(), r.dots);
        EXPECT_EQ(of(Bullets::crystalSmall).size(), r.small);
        EXPECT_EQ(of(Bullets::crystalBig).size(), r.big);
        for (const Made& m : made) {
            EXPECT_NEAR(m.angle, 90, 1e-9);
            EXPECT_NEAR(m.speed, 2, 1e-9);
            EXPECT_NEAR(m.y, -10, 1e-9);
        }
        boss.kill();
        forget();
    }
}

// A big icicle shatters where it leaves the field: 20 big crystals, with a ring of 15 icicles on Hard
// and 40 small crystals on Heavenly.
TEST_F(BossProtectorBTest, BigIciclesShatterAtTheEdge) {
    walkIn<BossProtectorB>(2).kill();
    for (const auto& [difficulty, icicles, small] :
         {std::tuple{&Options::NORMAL, 0, 0}, {&Options::HARD, 15, 0}, {&Options::HELL, 15, 40}}) {
        SCOPED_TRACE(*difficulty);
        Options::difficulty = *difficulty;
        Bullet::setOrigin(400, 590);
        Bullet& big = kit::fire(Bullets::icicleBig, 90, 5, &BossProtectorB::shatter);
        forget();
        for (int k = 0; k < 10 && big.behavior; ++k) frame();
        EXPECT_EQ(big.behavior, nullptr);
        EXPECT_TRUE(big.dead);
        EXPECT_EQ(of(Bullets::icicle).size(), std::size_t(icicles));
        EXPECT_EQ(of(Bullets::crystalBig).size(), 20u);
        EXPECT_EQ(of(Bullets::crystalSmall).size(), std::size_t(small));
        for (const Made& m : made) EXPECT_GT(m.y, 600);
        Bullet::killAllBullets();
    }
}
