#include "Foes/BossTurtle.h"

#include <cmath>
#include <map>
#include <set>

#include "Foes/BossFixture.h"
#include "core/Keys.h"

namespace {
const std::string DIFFICULTIES[3] = {Options::NORMAL, Options::HARD, Options::HELL};
} // namespace

class BossTurtleTest : public BossLogTest {
protected:
    BossTurtle& fight(int phase, int firstP = -1) { return enter<BossTurtle>(phase, firstP, 160); }
    // The bullets of a type made on each of the next n ticks, by tick.
    std::vector<std::size_t> perTick(const ProjectileType& type, int n) {
        std::vector<std::size_t> out;
        for (int k = 0; k < n; ++k) {
            forget();
            tick();
            out.push_back(of(type).size());
        }
        return out;
    }
    // A bullet of `type` at (x, y) flying at `angle` with `speed`, driven by hand.
    static Bullet& loose(const ProjectileType& type, double x, double y, double angle, double speed) {
        Bullet::setOrigin(x, y);
        return kit::fire(type, angle, speed);
    }
    static double heading(const Bullet& b) { return std::atan2(b.speedY, b.speedX) * 180 / M_PI; }
};

// Hit points (1120 + offset) x 1.18, time limits floor(T x 1.33), and the enemy-speed multiplier.
TEST_F(BossTurtleTest, EachPatternTakesItsHitPointsTimeAndSpeedFromTheTable) {
    struct Row {
        int phase;
        double offset, seconds, speed;
    };
    const Row rows[] = {{0, 0, 20, 0.9},   {1, 0, 22, 0.82},   {2, 0, 22, 0.73},    {3, 0, 23, 0.92},
                        {4, 100, 24, 0.8}, {5, 150, 24, 0.82}, {6, 100, 22, 0.85},  {7, 100, 24, 0.8},
                        {8, 250, 28, 0.8}, {9, 200, 25, 0.88}, {10, 200, 30, 0.87}, {11, 350, 30, 0.9}};
    BossTurtle& boss = fight(0);
    for (const std::string& difficulty : {Options::NORMAL, Options::HELL}) {
        Options::difficulty = difficulty;
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << difficulty << " " << r.phase);
            restart(boss, r.phase);
            EXPECT_NEAR(boss.HP, (1120 + r.offset) * 1.18, 1e-9);
            EXPECT_NEAR(Game::time, std::floor(r.seconds * 1.33), 0.1);
            EXPECT_DOUBLE_EQ(Options::enemySpeedMultiplier, r.speed);
        }
    }
    EXPECT_NEAR(1120 * 1.18, 1321.6, 1e-9);
    EXPECT_NEAR((1120 + 350) * 1.18, 1734.6, 1e-9);
}

// The heart spiral's move to 500 takes 5 s, but its sweep to 300 starts at 4 s from where the move had
// got: from then on the sweep, started later, has the last word.
TEST_F(BossTurtleTest, TheSpiralsSweepTakesOverFromTheMoveAtFourSeconds) {
    BossTurtle& boss = fight(2);
    player().superArmor = 999999; // no hit slows the clocks meanwhile
    auto gameSeconds = [this](double s) { runFor(s / Options::enemySpeed); };
    gameSeconds(4);
    const double at4 = boss.x();
    EXPECT_GT(at4, 480);
    EXPECT_LT(at4, 500);
    gameSeconds(0.9); // the move would still be climbing to 500
    EXPECT_LT(boss.x(), at4);
    gameSeconds(4.1); // halfway through the first leg
    EXPECT_NEAR(boss.x(), (at4 + 300) / 2, 2);
    gameSeconds(5);
    EXPECT_NEAR(boss.x(), 300, 1);
}

// The one-shot patterns fire their rings once; a bomb re-arms them and the whole sequence leaves again
// from the next tick of the pattern's period.
TEST_F(BossTurtleTest, ABombReArmsTheBouncerPatternsForTheirWholeSequence) {
    struct Row {
        int phase, period, rings;
        const ProjectileType* type;
        int perRing[3];
    };
    const Row rows[] = {{3, 30, 1, &Bullets::blueHuge, {6, 8, 12}},
                        {4, 20, 3, &Bullets::paleBall, {6, 12, 24}},
                        {5, 10, 5, &Bullets::yellowBall, {6, 8, 12}}};
    BossTurtle& boss = fight(0);
    for (int level = 0; level < 3; ++level) {
        Options::difficulty = DIFFICULTIES[level];
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << Options::difficulty << " " << r.phase);
            restart(boss, r.phase, 1);
            auto volleys = [&](int ticks, std::vector<int>& at) {
                for (int k = 0; k < ticks; ++k) {
                    const int p = boss.p;
                    forget();
                    tick();
                    const std::size_t n = of(*r.type).size();
                    if (n == 0) continue;
                    EXPECT_EQ(n, std::size_t(r.perRing[level]));
                    at.push_back(p);
                }
            };
            std::vector<int> first, again;
            volleys(200, first);
            ASSERT_EQ(first.size(), std::size_t(r.rings));
            EXPECT_EQ(first[0], r.period);
            lv().bombFlag = true;
            boss.p = 7 * r.period + 3;
            volleys(200, again);
            EXPECT_FALSE(lv().bombFlag);
            ASSERT_EQ(again.size(), std::size_t(r.rings));
            EXPECT_EQ(again[0], 8 * r.period);
            for (std::size_t k = 1; k < again.size(); ++k)
                EXPECT_EQ(again[k] - again[k - 1], r.period);
        }
    }
}

// Under "No Bullet Clearing" a bomb raises no flag: no ring comes again, and the bouncers stay until the
// pattern's end, which takes them off the field.
TEST_F(BossTurtleTest, WithoutBulletClearingABombLeavesTheBouncersUntilThePatternEnds) {
    Options::noClearScreen = true;
    BossTurtle& boss = fight(3, 0);
    ASSERT_EQ(bulletsOf(Bullets::blueHuge).size(), 6u);
    readyPlayer();
    Game::bombs = 3;
    Keys::keyIsDown[Keys::bombKey] = true;
    frames(1);
    ASSERT_TRUE(player().bombActive);
    player().superArmor = 999999; // no hit from the bouncers meanwhile
    frames(60 * 8);
    ASSERT_FALSE(player().bombActive);
    EXPECT_FALSE(lv().bombFlag);
    auto live = [this] {
        int n = 0;
        for (Bullet* b : bulletsOf(Bullets::blueHuge))
            n += !b->dead;
        return n;
    };
    EXPECT_EQ(live(), 6); // still bouncing, and none added
    boss.hit(boss.HP);
    frames(10);
    EXPECT_EQ(live(), 0);
}

// A ring made while new bullets are refused (the clear of a pattern change, here with a "hurt" cut short)
// counts all the same: the pattern stays silent until a bomb.
TEST_F(BossTurtleTest, ARingLostToTheClearCountsUntilTheNextBomb) {
    BossTurtle& boss = fight(2, 1);
    boss.hit(boss.HP); // on to pattern 3; the field is cleared and bullets refused for a while
    ASSERT_EQ(boss.patternNumber, 3);
    ASSERT_GT(Bullet::bulletsDisabled, 0);
    complete(boss, "hurt");
    boss.p = 30;
    forget();
    tick(); // the set-up, and the ring, into the refusal window
    EXPECT_TRUE(of(Bullets::blueHuge).empty());
    EXPECT_EQ(int(boss.c), 1);
    while (Bullet::bulletsDisabled > 0)
        frame();
    EXPECT_EQ(perTick(Bullets::blueHuge, 120), std::vector<std::size_t>(120, 0));
    lv().bombFlag = true;
    boss.p = 119;
    const auto after = perTick(Bullets::blueHuge, 2);
    EXPECT_EQ(after, (std::vector<std::size_t>{0, 6}));
}

// A ball that leaves the field is held on the edge, turned at the nearest player, slowed to 2, and puffs
// dots; it does so at every exit.
TEST_F(BossTurtleTest, TheReAimingBallsTurnAtThePlayerAtEveryExit) {
    struct Row {
        double x, y;   // where the ball is found
        double ex, ey; // where it is held
    };
    const Row rows[] = {
        {812, 300, 800, 300}, {-4, 120, 0, 120}, {300, 611, 300, 600}, {500, -9, 500, 0}, {-3, 604, 0, 600}};
    fight(4);
    player().setPosition(400, 500);
    for (int level = 0; level < 3; ++level) {
        Options::difficulty = DIFFICULTIES[level];
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << Options::difficulty << " " << r.x << "," << r.y);
            Bullet& ball = loose(Bullets::paleBall, 400, 300, 20, 4);
            ball.behavior = &BossTurtle::bounce;
            BehaviorParams none;
            for (int exit = 0; exit < 2; ++exit) {
                ball.setPosition(float(r.x), float(r.y));
                forget();
                BossTurtle::bounce(ball, none);
                EXPECT_FLOAT_EQ(ball.x(), float(r.ex));
                EXPECT_FLOAT_EQ(ball.y(), float(r.ey));
                const double aim = std::atan2(500 - r.ey, 400 - r.ex) * 180 / M_PI;
                EXPECT_NEAR(turn(ball.angle, aim), 0, 1e-3);
                EXPECT_NEAR(turn(heading(ball), aim), 0, 1e-3);
                EXPECT_DOUBLE_EQ(ball.speed, 2);
                EXPECT_EQ(of(Bullets::paleDot).size(), std::size_t(3 + level));
                EXPECT_EQ(ball.behavior, &BossTurtle::bounce);
            }
            forget();
            ball.setPosition(400, 300); // inside: nothing
            BossTurtle::bounce(ball, none);
            EXPECT_TRUE(made.empty());
            ball.kill();
        }
    }
}

// The reflection off each edge, and through a corner on both axes in one step: bounce4 keeps bouncing,
// bounce3 stops after the first, bounce2 sheds dots on both sides of its new heading.
TEST_F(BossTurtleTest, BouncersReflectOffEveryEdgeAndThroughCornersOnBothAxes) {
    struct Row {
        double x, y, angle;
        double ex, ey, eAngle;
    };
    const Row rows[] = {{803, 300, 30, 800, 300, 150},  {-2, 300, 150, 0, 300, 30},
                        {400, 602, 60, 400, 600, -60},  {400, -2, -60, 400, 0, 60},
                        {805, 605, 45, 800, 600, -135}, {-5, -5, -135, 0, 0, 45}};
    Options::difficulty = Options::HARD;
    fight(5);
    BehaviorParams none;
    for (BulletBehavior bounce : {&BossTurtle::bounce4, &BossTurtle::bounce3, &BossTurtle::bounce2}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
            Bullet& b = loose(Bullets::yellowBall, 400, 300, r.angle, 2.7);
            b.behavior = bounce;
            b.setPosition(float(r.x), float(r.y));
            forget();
            bounce(b, none);
            EXPECT_FLOAT_EQ(b.x(), float(r.ex));
            EXPECT_FLOAT_EQ(b.y(), float(r.ey));
            EXPECT_NEAR(turn(b.angle, r.eAngle), 0, 1e-9);
            EXPECT_NEAR(turn(heading(b), r.eAngle), 0, 1e-6);
            EXPECT_NEAR(std::hypot(b.speedX, b.speedY), 2.7, 1e-9);
            EXPECT_EQ(b.behavior, bounce == &BossTurtle::bounce3 ? nullptr : bounce);
            const auto dots = of(Bullets::yellowDot);
            if (bounce != &BossTurtle::bounce2) {
                EXPECT_TRUE(dots.empty());
            } else {
                ASSERT_EQ(dots.size(), 4u);
                for (std::size_t k = 0; k < 4; ++k) {
                    const double off = std::remainder(dots[k].angle - r.eAngle, 360);
                    EXPECT_GE(std::abs(off), 5);
                    EXPECT_LT(std::abs(off), 12);
                    EXPECT_EQ(off > 0, k < 2);
                    EXPECT_NEAR(dots[k].x, r.ex, 1e-3);
                }
            }
            b.kill();
        }
    }
}

// A huge bouncer sheds its first pair of waves when its own tick count reaches 60 / 42 / 26, across its
// path, and again a period later.
TEST_F(BossTurtleTest, TheHugeBouncersShedWavesOnTheirOwnPeriod) {
    const int periods[] = {60, 42, 26};
    fight(0, 1); // pattern 0 makes no waves of its own
    for (int level = 0; level < 3; ++level) {
        Options::difficulty = DIFFICULTIES[level];
        SCOPED_TRACE(Options::difficulty);
        Bullet& huge = loose(Bullets::blueHuge, 400, 300, 30, 0);
        huge.setAltFunction(&BossTurtle::waves, {});
        const int n = periods[level];
        std::vector<std::size_t> seen = perTick(Bullets::blueWave, 2 * n);
        for (int k = 0; k < 2 * n; ++k)
            EXPECT_EQ(seen[std::size_t(k)], (k + 1) % n == 0 ? 2u : 0u) << k;
        std::set<long> angles;
        for (const Made& m : of(Bullets::blueWave))
            angles.insert(std::lround(m.angle));
        EXPECT_EQ(angles, (std::set<long>{-60, 120}));
        huge.kill();
    }
}

// Twelve volleys of growing glow (72 ticks) before the first ring.
TEST_F(BossTurtleTest, TheChargeGlowsForTwelveVolleysBeforeTheRingsStart) {
    BossTurtle& boss = fight(8, 1);
    boss.p = 6;
    std::vector<double> glow;
    int bullets = 0;
    for (int k = 0; k < 72; ++k) {
        forget();
        tick();
        bullets += int(made.size());
        for (const Flash& f : flashes)
            glow.push_back(f.scale);
    }
    EXPECT_EQ(bullets, 0);
    ASSERT_EQ(glow.size(), 12u);
    for (std::size_t k = 0; k < 12; ++k)
        EXPECT_NEAR(glow[k], (k + 1) / 60.0, 1e-12);
    EXPECT_EQ(int(boss.d), 12);
    EXPECT_EQ(perTick(Bullets::blueWave, 6)[0], 6u);
}

// The fountain column runs 750, 800, then back to 0, mirrored across the field.
TEST_F(BossTurtleTest, TheFountainColumnWrapsFrom800ToTheEdgeAtZero) {
    struct Row {
        const std::string* difficulty;
        int period, drops;
    };
    BossTurtle& boss = fight(9, 1);
    for (const Row& r :
         {Row{&Options::NORMAL, 32, 8}, Row{&Options::HARD, 16, 9}, Row{&Options::HELL, 8, 10}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        restart(boss, 9, 1);
        boss.c = 700;
        for (int column : {750, 800, 0, 50}) {
            boss.p = 4 * r.period;
            forget();
            tick();
            EXPECT_EQ(int(boss.c), column);
            std::map<long, int> at;
            for (const Made& m : of(Bullets::blueDot)) {
                EXPECT_NEAR(m.y, 605, 1e-3);
                ++at[std::lround(m.x)];
            }
            const int perSide = r.drops + 1; // the base marker
            EXPECT_EQ(at[column], column == 800 - column ? 2 * perSide : perSide);
            EXPECT_EQ(at[800 - column], column == 800 - column ? 2 * perSide : perSide);
        }
    }
}

// Each 180-tick cycle: the right-hand tide for ticks 0 to 80, the left-hand one for 91 to 170.
TEST_F(BossTurtleTest, TheTidesRestInTicks81To90And171To179) {
    BossTurtle& boss = fight(10);
    for (const std::string& difficulty : DIFFICULTIES) {
        SCOPED_TRACE(difficulty);
        Options::difficulty = difficulty;
        restart(boss, 10);
        tick(179); // the set-up tick was q = 0
        for (int cycle = 0; cycle < 2; ++cycle) {
            for (int q = 0; q < 180; ++q) {
                forget();
                tick();
                const auto balls = of(Bullets::blueBall);
                const bool quiet = (q > 80 && q <= 90) || q > 170;
                ASSERT_EQ(balls.size(), quiet ? 0u : 1u) << q;
                if (quiet) {
                    EXPECT_TRUE(made.empty()) << q;
                } else {
                    EXPECT_NEAR(balls[0].x, q <= 80 ? 806 : -6, 1e-3);
                    EXPECT_EQ(balls[0].bullet->behavior,
                              q <= 80 ? &BossTurtle::leftWave : &BossTurtle::rightWave);
                }
            }
        }
    }
}

// The staggered rows stand 40 and 25 px on, their last column beyond the right edge.
TEST_F(BossTurtleTest, TheStaggeredRowsEndBeyondTheRightEdge) {
    struct Row {
        bool flag; // of both rows
        double firstHuge, firstBall;
    };
    Options::difficulty = Options::HELL;
    BossTurtle& boss = fight(11, 1);
    for (const Row& r : {Row{false, 40, 25}, Row{true, 0, 0}}) {
        SCOPED_TRACE(r.flag);
        boss.bool1 = boss.bool2 = r.flag;
        boss.p = 120;
        forget();
        tick();
        const auto huge = of(Bullets::blueHuge), balls = of(Bullets::blueBall);
        ASSERT_EQ(huge.size(), 11u);
        ASSERT_EQ(balls.size(), 17u);
        for (std::size_t k = 0; k < huge.size(); ++k) {
            EXPECT_NEAR(huge[k].x, r.firstHuge + 80.0 * k, 1e-3);
            EXPECT_NEAR(huge[k].y, 650, 1e-3);
        }
        for (std::size_t k = 0; k < balls.size(); ++k)
            EXPECT_NEAR(balls[k].x, r.firstBall + 50.0 * k, 1e-3);
        EXPECT_EQ(of(Bullets::blueDot).size(), 17u * 6);
        EXPECT_EQ(boss.bool1, !r.flag);
        EXPECT_EQ(boss.bool2, !r.flag);
    }
}

// The coral stream's origin lies 100 x sin(10 p) from its centre: a negative distance puts it across.
TEST_F(BossTurtleTest, TheCoralOriginCrossesItsCentreWhenTheDistanceIsNegative) {
    BossTurtle& boss = fight(0, 1);
    int negative = 0;
    for (int p : {2, 3, 5, 8, 13}) {
        SCOPED_TRACE(p);
        boss.p = p;
        const double a = boss.a + 182;
        forget();
        tick();
        const auto coral = of(Bullets::redCoralBig);
        ASSERT_EQ(coral.size(), 1u);
        const double r = 100 * std::sin(10.0 * p);
        negative += r < 0;
        const double rad = a * M_PI / 180;
        EXPECT_NEAR(coral[0].x, boss.x() + r * std::cos(rad), 1e-3);
        EXPECT_NEAR(coral[0].y, boss.y() - 50 + r * std::sin(rad), 1e-3);
        EXPECT_NEAR(coral[0].angle, 2 * a, 1e-9);
    }
    EXPECT_GT(negative, 0);
}

TEST_F(BossTurtleTest, ABamOfItsArmatureShakesTheField) {
    BossTurtle& boss = fight(0);
    ASSERT_EQ(boss.armature->currentAnimation(), "idleAll");
    forget();
    boss.onFrame({pf::ArmatureEventType::Frame, "bam", *boss.armature});
    boss.onFrame({pf::ArmatureEventType::Frame, "step", *boss.armature});
    EXPECT_EQ(shakes, std::vector<double>{7});
}

struct TurtleBlast {
    const std::string* difficulty;
    std::size_t pale, coralBig, coral;
};

class BossTurtleDeathBlast : public BossTurtleTest, public ::testing::WithParamInterface<TurtleBlast> {};

TEST_P(BossTurtleDeathBlast, ThrowsPaleCoralFromTheShell) {
    Options::difficulty = *GetParam().difficulty;
    BossTurtle& boss = fight(8);
    boss.hit(boss.HP); // the last pattern without bonus: the real death
    ASSERT_TRUE(boss.dead);
    while (Bullet::bulletsDisabled > 0)
        frame();
    forget();
    complete(boss, "dead");
    EXPECT_EQ(of(Bullets::paleBall).size(), GetParam().pale);
    EXPECT_EQ(of(Bullets::paleCoralBig).size(), GetParam().coralBig);
    EXPECT_EQ(of(Bullets::paleCoral).size(), GetParam().coral);
    for (const Made& m : made)
        EXPECT_NEAR(m.y, boss.y(), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(ByDifficulty, BossTurtleDeathBlast,
                         ::testing::Values(TurtleBlast{&Options::NORMAL, 0, 0, 600},
                                           TurtleBlast{&Options::HARD, 0, 400, 600},
                                           TurtleBlast{&Options::HELL, 400, 400, 600}));
