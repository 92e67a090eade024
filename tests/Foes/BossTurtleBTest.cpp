#include "Foes/BossTurtleB.h"

#include <cmath>
#include <set>

#include "Foes/BossFixture.h"

namespace {
const std::string DIFFICULTIES[3] = {Options::NORMAL, Options::HARD, Options::HELL};
double degrees(double dy, double dx) {
    return std::atan2(dy, dx) * 180 / M_PI;
}
} // namespace

class BossTurtleBTest : public BossLogTest {
protected:
    BossTurtleB& fight(int phase, int firstP = -1) { return enter<BossTurtleB>(phase, firstP, 160); }
};

// Hit points (1150 + offset) x 1.18, time limits floor(T x 1.33), and the enemy-speed multiplier.
TEST_F(BossTurtleBTest, EachPatternTakesItsHitPointsTimeAndSpeedFromTheTable) {
    struct Row {
        int phase;
        double offset, seconds, speed;
    };
    const Row rows[] = {{0, 50, 22, 1.05},  {1, 100, 20, 0.93}, {2, 100, 20, 0.99},  {3, 100, 23, 0.98},
                        {4, 150, 23, 0.95}, {5, 50, 24, 0.92},  {6, 150, 25, 0.97},  {7, 150, 24, 1},
                        {8, 250, 28, 0.97}, {9, 100, 26, 0.98}, {10, 150, 28, 0.97}, {11, 200, 30, 0.92}};
    BossTurtleB& boss = fight(0);
    for (const std::string& difficulty : {Options::NORMAL, Options::HELL}) {
        Options::difficulty = difficulty;
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << difficulty << " " << r.phase);
            restart(boss, r.phase);
            EXPECT_NEAR(boss.HP, (1150 + r.offset) * 1.18, 1e-9);
            EXPECT_NEAR(Game::time, std::floor(r.seconds * 1.33), 0.1);
            EXPECT_DOUBLE_EQ(Options::enemySpeedMultiplier, r.speed);
        }
    }
}

// The one-shot patterns: each volley once (pattern 8 twice) from the set-up, and again after a bomb: the
// chasing carrier in the very tick that takes the flag, the giga rings at the next tick of their period,
// the descending carrier 15 ticks on.
TEST_F(BossTurtleBTest, ABombReArmsTheOneShotPatterns) {
    struct Row {
        int phase;
        std::vector<int> first; // ticks after the set-up tick (0: the set-up tick itself)
        int bombP;              // p on the tick that takes the flag
        std::vector<int> again; // ticks after that one
        int gigas[3];           // per volley
        const ProjectileType* riders;
        int ridersPer[3];
    };
    const Row rows[] = {{3, {0}, 101, {0}, {1, 1, 1}, &Bullets::bigFireball, {0, 6, 6}},
                        {6, {29}, 213, {27}, {6, 8, 12}, &Bullets::orangeHuge3, {0, 0, 0}},
                        {8, {59, 119}, 303, {57, 117}, {6, 10, 12}, &Bullets::bigFireball, {36, 100, 144}},
                        {8, {59, 119}, 303, {57, 117}, {6, 10, 12}, &Bullets::fireball, {0, 0, 288}},
                        {10, {15}, 103, {15}, {1, 1, 1}, &Bullets::orangeHuge3, {46, 92, 184}}};
    BossTurtleB& boss = fight(0);
    for (int level = 0; level < 3; ++level) {
        Options::difficulty = DIFFICULTIES[level];
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << Options::difficulty << " " << r.phase);
            auto volleys = [&](std::vector<int>& at) {
                for (int k = 0; k < 200; ++k) {
                    forget();
                    tick();
                    const std::size_t n = of(Bullets::orangeGiga).size();
                    if (n == 0) continue;
                    EXPECT_EQ(n, std::size_t(r.gigas[level])) << k;
                    EXPECT_EQ(of(*r.riders).size(), std::size_t(r.ridersPer[level])) << k;
                    at.push_back(k);
                }
            };
            boss.patternNumber = r.phase;
            boss.patternInit = false;
            boss.p = 1;
            std::vector<int> first, again;
            volleys(first);
            EXPECT_EQ(first, r.first);
            lv().bombFlag = true;
            boss.p = r.bombP;
            volleys(again);
            EXPECT_FALSE(lv().bombFlag);
            EXPECT_EQ(again, r.again);
        }
    }
}

// The first converging ring aims from wherever the pattern before left the origin; each later one from
// the last point of the ring before it (or, after a ring from the centre, from the centre).
TEST_F(BossTurtleBTest, TheConvergingRingsAimFromTheOriginLeftBeforeThem) {
    Options::difficulty = Options::HARD;
    BossTurtleB& boss = fight(0, 1);
    player().setPosition(250, 520);
    tick(3);
    const double fromX = Bullet::originX, fromY = Bullet::originY;
    ASSERT_NEAR(fromX, boss.x() + 85, 1e-3); // where pattern 0's last volley was made
    auto check = [&](double ox, double oy) {
        const double a = degrees(520 - oy, 250 - ox);
        const auto ring = of(Bullets::orangeWave2);
        EXPECT_EQ(ring.size(), 20u);
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const double at = a + 18.0 * k;
            EXPECT_NEAR(turn(ring[k].angle, at + 180), 0, 1e-6);
            EXPECT_NEAR(ring[k].x, 400 + 510 * std::cos(at * M_PI / 180), 1e-3);
            EXPECT_NEAR(ring[k].y, 300 + 510 * std::sin(at * M_PI / 180), 1e-3);
        }
        return ring.back();
    };
    forget();
    restart(boss, 1, 50); // the set-up tick fires the first ring
    const Made last = check(fromX, fromY);
    boss.p = 75; // the ring from the centre aims from the last circle point
    forget();
    tick();
    const auto centre = of(Bullets::orangeDot);
    ASSERT_EQ(centre.size(), 20u);
    EXPECT_NEAR(centre[0].x, 400, 1e-3);
    EXPECT_NEAR(turn(centre[0].angle, degrees(520 - last.y, 250 - last.x) + 180), 0, 1e-3);
    boss.p = 100;
    forget();
    tick();
    check(400, 300);
}

// The two streams come every 7 / 6 / 5 ticks; the orange companions never on Normal, with every second
// volley on Hard, with every volley on Heavenly.
TEST_F(BossTurtleBTest, TheStreamsCompanionsComeWithEverySecondVolleyOnHard) {
    struct Row {
        int period;
        int companionEvery; // volleys; 0: none
    };
    const Row rows[] = {{7, 0}, {6, 2}, {5, 1}};
    BossTurtleB& boss = fight(0);
    for (int level = 0; level < 3; ++level) {
        Options::difficulty = DIFFICULTIES[level];
        SCOPED_TRACE(Options::difficulty);
        const Row& r = rows[level];
        restart(boss, 2, 1);
        boss.p = 0;
        std::vector<int> withCompanions;
        int volleys = 0;
        for (int k = 0; k < 84; ++k) {
            const int p = boss.p;
            forget();
            tick();
            const std::size_t red = of(Bullets::redWave2).size(), orange = of(Bullets::orangeWave2).size();
            EXPECT_EQ(red, p % r.period == 0 ? 2u : 0u) << p;
            if (red == 0) continue;
            if (orange) {
                EXPECT_EQ(orange, 2u);
                withCompanions.push_back(volleys);
            }
            ++volleys;
        }
        std::vector<int> expected;
        for (int v = 0; r.companionEvery && v < volleys; v += r.companionEvery)
            expected.push_back(v);
        EXPECT_EQ(withCompanions, expected);
    }
}

// The last bomb of each row falls 100 px beyond the right edge and still bursts at the bottom edge, its
// balls coming into the field from the right.
TEST_F(BossTurtleBTest, TheTenthGigaBombFallsBeyondTheRightEdgeAndStillBursts) {
    const std::size_t balls[] = {8, 22, 60};
    BossTurtleB& boss = fight(0);
    player().setPosition(600, 500);
    player().superArmor = 999999; // nothing slows the field down meanwhile
    for (int level = 0; level < 3; ++level) {
        Options::difficulty = DIFFICULTIES[level];
        SCOPED_TRACE(Options::difficulty);
        restart(boss, 5);
        boss.p = 150;
        forget();
        tick();
        const auto bombs = of(Bullets::orangeGiga);
        ASSERT_EQ(bombs.size(), 1u);
        EXPECT_NEAR(bombs[0].x, 900, 1e-3);
        EXPECT_NEAR(bombs[0].y, -100, 1e-3);
        Bullet* bomb = const_cast<Bullet*>(bombs[0].bullet);
        const auto serial = bomb->serial();
        std::vector<Made> burst;
        for (int k = 0; k < 400 && burst.empty(); ++k) {
            forget();
            frame();
            for (const Made& m : of(Bullets::orangeBallGlow))
                if (std::abs(m.x - 900) < 1e-3) burst.push_back(m);
        }
        ASSERT_EQ(burst.size(), balls[level]);
        for (const Made& m : burst)
            EXPECT_NEAR(m.y, 600, 1e-3);
        EXPECT_TRUE(bomb->killed || bomb->serial() != serial);
        const double aim = degrees(500 - 600, 600 - 900);
        EXPECT_NEAR(turn(burst[0].angle, aim), 0, 1e-3);
    }
}

// With nobody left alive a burst is laid out round straight down, each direction with its slower balls.
TEST_F(BossTurtleBTest, AGigaBombWithNoLivingPlayerBurstsRoundStraightDown) {
    struct Row {
        int step, perDirection;
    };
    const Row rows[] = {{45, 1}, {35, 2}, {25, 4}};
    fight(5);
    for (Player* p : lv().players)
        p->dead = true;
    BehaviorParams none;
    for (int level = 0; level < 3; ++level) {
        Options::difficulty = DIFFICULTIES[level];
        SCOPED_TRACE(Options::difficulty);
        const Row& r = rows[level];
        Bullet::setOrigin(300, 590);
        Bullet& bomb = kit::fire(Bullets::orangeGiga, 90, 8, &BossTurtleB::explode);
        BossTurtleB::explode(bomb, none); // still inside: nothing
        EXPECT_FALSE(bomb.killed);
        bomb.setY(604);
        forget();
        BossTurtleB::explode(bomb, none);
        EXPECT_TRUE(bomb.killed);
        const auto burst = of(Bullets::orangeBallGlow);
        ASSERT_EQ(int(burst.size()), ((359 / r.step) + 1) * r.perDirection);
        for (std::size_t k = 0; k < burst.size(); ++k) {
            const int direction = int(k) / r.perDirection, j = int(k) % r.perDirection;
            EXPECT_NEAR(burst[k].angle, 90 + direction * r.step, 1e-9);
            EXPECT_NEAR(burst[k].speed, 3 - j / 5.0, 1e-9);
            EXPECT_NEAR(burst[k].y, 600, 1e-3);
        }
        EXPECT_EQ(shakes, std::vector<double>{4});
    }
    for (Player* p : lv().players)
        p->dead = false;
}

class BossTurtleBTwoPlayers : public BossTurtleBTest {
protected:
    void SetUp() override {
        Options::players = 2;
        Options::playerEnabled = {true, true, false, false};
        Options::controls = {Options::KEYBOARD, Options::GAMEPAD_0, Options::GAMEPAD_1, Options::GAMEPAD_2};
        BossTurtleBTest::SetUp();
    }
    void TearDown() override {
        BossTurtleBTest::TearDown();
        Options::players = 1;
        Options::playerEnabled = {true, false, false, false};
        Options::controls = {Options::MOUSE, Options::GAMEPAD_0, Options::GAMEPAD_0, Options::GAMEPAD_0};
    }
    // The aim of the red ring of the braking pattern's cycle start.
    double brakingAim(BossTurtleB& boss) {
        boss.p = 0;
        forget();
        tick();
        const auto ring = of(Bullets::redBall);
        EXPECT_EQ(ring.size(), 30u);
        return ring.empty() ? 0 : ring[0].angle;
    }
};

// The braking rings aim at the player the chasing carrier went after, even once that player is dead;
// in a fight that has not chosen one yet, at the player nearest the origin.
TEST_F(BossTurtleBTwoPlayers, TheBrakingRingsAimAtTheChasingCarriersTarget) {
    ASSERT_EQ(lv().players.size(), 2u);
    Player& first = *lv().players[0];
    Player& second = *lv().players[1];
    first.setPosition(200, 520);
    second.setPosition(700, 540);
    BossTurtleB& boss = fight(9, 1);
    ASSERT_EQ(boss.targetPlayer, nullptr);
    const double ox = boss.x() + 85, oy = boss.y() - 25;
    const Player& nearest =
        std::hypot(first.x() - ox, first.y() - oy) < std::hypot(second.x() - ox, second.y() - oy) ? first
                                                                                                  : second;
    EXPECT_NEAR(turn(brakingAim(boss), degrees(nearest.y() - oy, nearest.x() - ox)), 0, 1e-3);

    restart(boss, 3, 1); // the carrier goes after the player nearest the boss: the first
    ASSERT_EQ(boss.targetPlayer, &first);
    first.setPosition(60, 580);
    second.setPosition(480, 300);
    first.dead = true;
    restart(boss, 9, 1);
    EXPECT_NEAR(turn(brakingAim(boss), degrees(first.y() - oy, first.x() - ox)), 0, 1e-3);
    first.dead = false;
}

struct FireBlast {
    const std::string* difficulty;
    std::size_t balls, fireballs, dots;
};

class BossTurtleBDeathBlast : public BossTurtleBTest, public ::testing::WithParamInterface<FireBlast> {};

TEST_P(BossTurtleBDeathBlast, ThrowsFireFromTheShell) {
    Options::difficulty = *GetParam().difficulty;
    BossTurtleB& boss = fight(8);
    boss.hit(boss.HP); // the last pattern without bonus: the real death
    ASSERT_TRUE(boss.dead);
    while (Bullet::bulletsDisabled > 0)
        frame();
    forget();
    complete(boss, "dead");
    EXPECT_EQ(of(Bullets::orangeBall).size(), GetParam().balls);
    EXPECT_EQ(of(Bullets::bigFireball).size(), GetParam().fireballs);
    EXPECT_EQ(of(Bullets::orangeDot).size(), GetParam().dots);
}

INSTANTIATE_TEST_SUITE_P(ByDifficulty, BossTurtleBDeathBlast,
                         ::testing::Values(FireBlast{&Options::NORMAL, 0, 0, 600},
                                           FireBlast{&Options::HARD, 0, 400, 600},
                                           FireBlast{&Options::HELL, 400, 400, 600}));
