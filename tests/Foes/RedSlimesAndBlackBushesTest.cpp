// The volcano's red slimes, black bushes and fire tree on the recording level: their volleys by
// difficulty, the lobbed dots under gravity, the big ones' rings and children, and the death bursts.
#include <cmath>
#include <set>

#include "Foes/Bushes.h"
#include "Foes/Slimes.h"
#include "KindRecording.h"

namespace {

class RedSlimesAndBlackBushesTest : public KindRecordingTest {
protected:
    // The pattern ticks (as p of a foe placed with `base`) on which bullets left from x below `split`
    // (or at or above it).
    std::vector<int> phases(int base, double split, bool left) const {
        std::vector<int> t;
        for (const Shot& s : rec.bullets)
            if ((s.x < split) == left && (t.empty() || t.back() != s.tick - base)) t.push_back(s.tick - base);
        return t;
    }
};

} // namespace

// The small slime lobs one dot every 25 / 16 / 9 ticks; the big one two dots and two balls every
// 16 / 9 / 5, the balls from its middle and the dots from beside it.
TEST_F(RedSlimesAndBlackBushesTest, RedSlimesLobOnTheirPeriodsByDifficulty) {
    const int small[3] = {25, 16, 9}, big[3] = {16, 9, 5};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        SlimeRed* s = put<SlimeRed>(200, 300, &base);
        SlimeRedBig* b = place<SlimeRedBig>(600, 300);
        runTicks(2 * small[d] + 1);
        EXPECT_EQ(s->period, small[d]);
        EXPECT_EQ(b->period, big[d]);
        EXPECT_EQ(phases(base, 400, true), (std::vector<int>{0, small[d], 2 * small[d]}));
        const std::vector<int> bigPhases = phases(base, 400, false);
        ASSERT_FALSE(bigPhases.empty());
        for (std::size_t k = 0; k < bigPhases.size(); ++k)
            EXPECT_EQ(bigPhases[k], int(k) * big[d]);
        for (const Shot& shot : rec.bullets) {
            EXPECT_EQ(shot.behavior, &Bullets::gravity);
            EXPECT_DOUBLE_EQ(shot.params.num(1), 0.05);
            if (shot.x < 400) {
                EXPECT_EQ(shot.type, "orangeDot2");
                EXPECT_DOUBLE_EQ(shot.x, 204);
                EXPECT_DOUBLE_EQ(shot.y, 265);
                EXPECT_NEAR(shot.angle, -90 + 20 * std::sin((shot.tick - base) / 60.0), 1e-9);
                EXPECT_GE(shot.speed, 2.2);
                EXPECT_LT(shot.speed, 2.6);
            }
        }
        // One big volley: its dots from 25 px either side, its balls from the middle with the lower limit.
        std::vector<double> bigDotsX;
        for (const Shot& dot : of("orangeDot2"))
            if (dot.x > 400 && dot.tick - base == big[d]) bigDotsX.push_back(dot.x);
        EXPECT_EQ(bigDotsX, (std::vector<double>{575, 625}));
        EXPECT_EQ(at("orangeBall", base, big[d]), 2);
        for (const Shot& ball : of("orangeBall")) {
            EXPECT_DOUBLE_EQ(ball.x, 600);
            EXPECT_DOUBLE_EQ(ball.y, 255);
            EXPECT_DOUBLE_EQ(ball.params.num(2), 2.5);
        }
        restart();
    }
}

// A lobbed dot goes up, slows and comes down: its vertical speed grows by 0.05 a frame unit to the limit
// of 3 (x the enemy speed), which also caps its sideways speed.
TEST_F(RedSlimesAndBlackBushesTest, LobbedDotsRiseSlowAndFall) {
    play();
    place<SlimeRed>(100, 100)->activateAt(99);
    for (double es : {1.0, 0.5}) {
        SCOPED_TRACE(es);
        Options::enemySpeed = es;
        Bullet::setOrigin(400, 300);
        Bullet& dot = kit::fire(Bullets::orangeDot2, -60, 2.6 * es, Bullets::gravity, {0, 0.05, 3});
        const double vx = dot.speedX;
        double lastVy = dot.speedY, highest = 300;
        for (int f = 0; f < 200; ++f) {
            step();
            EXPECT_NEAR(dot.speedY - lastVy, std::min(0.05 * kit::step() * es, 3 * es - lastVy), 1e-9) << f;
            lastVy = dot.speedY;
            highest = std::min(highest, double(dot.y()));
        }
        EXPECT_DOUBLE_EQ(dot.speedY, 3 * es);
        EXPECT_DOUBLE_EQ(dot.speedX, vx);
        EXPECT_LT(highest, 290);
        EXPECT_GT(dot.y(), 300);
        dot.kill();
        Bullet::setOrigin(400, 300);
        Bullet& wide = kit::fire(Bullets::orangeDot2, 0, 5, Bullets::gravity, {0, 0.05, 3});
        step();
        EXPECT_DOUBLE_EQ(wide.speedX, 3 * es);
        wide.kill();
    }
    Options::enemySpeed = 1;
}

// The dots' record lets them rise up to 102 px beyond the top edge and come back; further, they are gone.
TEST_F(RedSlimesAndBlackBushesTest, ALobbedDotComesBackUnlessItRisesTooFarAboveTheTop) {
    struct Case {
        double y;
        bool back;
    };
    play();
    place<SlimeRed>(100, 500)->activateAt(99);
    for (const Case c : {Case{10, true}, Case{-30, false}}) {
        SCOPED_TRACE(c.y);
        Bullet::setOrigin(400, c.y);
        kit::fire(Bullets::orangeDot2, -90, 3, Bullets::gravity, {0, 0.05, 3}); // about 90 px more up
        const Shot dot = rec.bullets.back();
        step(150);
        EXPECT_EQ(dot.same() && !dot.bullet->killed && dot.bullet->y() > 0, c.back);
    }
}

// On Normal the big slime throws nothing when it dies but leaves four counted small slimes; Hard 75 dots,
// Heavenly 150. The small one: 0 / 25 / 50.
TEST_F(RedSlimesAndBlackBushesTest, RedSlimeDeaths) {
    const int bigDots[3] = {0, 75, 150}, smallDots[3] = {0, 25, 50};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        SlimeRedBig* big = place<SlimeRedBig>(400, 200);
        rec.clear();
        big->hit(1e6);
        EXPECT_EQ(rec.count("redDot"), bigDots[d]);
        EXPECT_EQ(rec.spawnedKinds(), std::vector<std::string>(4, "SlimeRed"));
        EXPECT_EQ(lv().foeCount, 4);
        rec.clear();
        place<SlimeRed>(600, 400)->hit(1e6);
        EXPECT_EQ(rec.count("redDot"), smallDots[d]);
        restart();
    }
}

// The four children slide to the diagonal points 50 px away, kept 50 px inside the field.
TEST_F(RedSlimesAndBlackBushesTest, TheBigRedSlimesChildrenStayInsideTheField) {
    play();
    SlimeRedBig* big = place<SlimeRedBig>(30, 300);
    rec.clear();
    big->hit(1e6);
    ASSERT_EQ(rec.spawns.size(), 4u);
    step(40);
    const double want[4][2] = {{50, 250}, {50, 350}, {80, 250}, {80, 350}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(rec.spawns[std::size_t(k)].foe->x(), want[k][0], 1e-3) << k;
        EXPECT_NEAR(rec.spawns[std::size_t(k)].foe->y(), want[k][1], 1e-3) << k;
        EXPECT_TRUE(rec.spawns[std::size_t(k)].foe->active) << k;
    }
}

// Volleys every 4 ticks from q 60 to 80 / 90 / 110 of the 200-tick cycle (6, 8, 13 of them), each a long
// bullet and two dots flying parallel, each volley faster: 3 up to 4, 4.4 and 5.4.
TEST_F(RedSlimesAndBlackBushesTest, BlackBushVolleysByDifficulty) {
    const int volleys[3] = {6, 8, 13};
    const double fastest[3] = {4, 4.4, 5.4};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(300, 520);
        int base = 0;
        put<BushBlack>(400, 200, &base);
        runTicks(261);
        std::vector<int> wantPhases;
        for (int v = 0; v < volleys[d]; ++v)
            wantPhases.push_back(base + 60 + 4 * v);
        wantPhases.push_back(base + 260); // the next cycle
        EXPECT_EQ(rec.ticksOf("redLong"), wantPhases);
        EXPECT_EQ(rec.count("redDot"), 2 * (volleys[d] + 1));
        const double aim = Entity::angleBetween(400, 155, 300, 520);
        for (const Shot& s : rec.bullets)
            EXPECT_NEAR(s.angle, aim, 1e-9);
        const std::vector<Shot> longs = of("redLong");
        EXPECT_DOUBLE_EQ(longs.front().speed, 3);
        EXPECT_DOUBLE_EQ(longs[std::size_t(volleys[d] - 1)].speed, fastest[d]);
        const Shot& right = rec.bullets[2];
        EXPECT_DOUBLE_EQ(right.x, 433);
        EXPECT_DOUBLE_EQ(right.y, 195);
        restart();
    }
}

// The rustle after a black bush's death is drawn once when it is built: one of 188 to 190, or none four
// times in ten.
TEST_F(RedSlimesAndBlackBushesTest, BlackBushRustleIsDrawnAtBirth) {
    play();
    std::multiset<int> drawn;
    for (int k = 0; k < 200; ++k) {
        BushBlack* bush = place<BushBlack>(100 + (k % 10) * 60, 100 + (k / 10 % 4) * 100);
        ASSERT_TRUE(bush);
        drawn.insert(bush->dieSound2);
    }
    for (int id : drawn)
        EXPECT_TRUE(id == 0 || (id >= 188 && id <= 190)) << id;
    for (int id : {188, 189, 190})
        EXPECT_GT(drawn.count(id), 20u) << id;
    EXPECT_GT(drawn.count(0), 50u);
    EXPECT_LT(drawn.count(0), 110u);
}

// The crown fires on q 60 and 210 (rings: 160 dots on Normal, 240 above) and 90 and 240 (rings2: 240
// braking long bullets, Heavenly only); sound 248 comes at all four steps on every difficulty.
TEST_F(RedSlimesAndBlackBushesTest, BigBlackBushRingsByDifficulty) {
    const int dots[3] = {160, 240, 240}, longs[3] = {0, 0, 240};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<BushBlackBig>(400, 300, &base);
        runTicks(300);
        EXPECT_EQ(rec.ticksOf("redDot"), (std::vector<int>{base + 60, base + 210}));
        EXPECT_EQ(at("redDot", base, 60), dots[d]);
        EXPECT_EQ(at("redDot", base, 210), dots[d]);
        EXPECT_EQ(at("redLong", base, 90), longs[d]);
        EXPECT_EQ(at("redLong", base, 240), longs[d]);
        std::vector<int> sounds;
        for (const auto& s : rec.sounds)
            if (s.id == 248) sounds.push_back(s.tick - base);
        EXPECT_EQ(sounds, (std::vector<int>{60, 90, 210, 240}));
        // Left point, then right.
        EXPECT_DOUBLE_EQ(of("redDot").front().x, 340);
        EXPECT_DOUBLE_EQ(of("redDot").back().x, 460);
        EXPECT_DOUBLE_EQ(of("redDot").front().y, 225);
        if (d == 2) {
            for (const Shot& s : of("redLong"))
                EXPECT_EQ(s.behavior, &Bullets::slowdown);
            const Shot first = of("redLong").front();
            EXPECT_DOUBLE_EQ(first.speed, 15);
            step(60);
            ASSERT_TRUE(first.same());
            EXPECT_DOUBLE_EQ(first.bullet->speed, 2.2); // braked to its floor
        }
        restart();
    }
}

// Dying, it fires 0 / 36 / 72 waves and scatters eight black bushes, each kept 50 px inside the field:
// at x 20 the three targets left of 50 go to 50; at y 100 the one aimed at y 10 goes to 50.
TEST_F(RedSlimesAndBlackBushesTest, BigBlackBushDeathScattersEightBushesInsideTheField) {
    struct Case {
        double x, y;
        double want[8][2];
    };
    const Case cases[] = {
        {400,
         300,
         {{400, 390}, {350, 350}, {450, 350}, {490, 300}, {310, 300}, {350, 250}, {450, 250}, {400, 210}}},
        {20, 300, {{50, 390}, {50, 350}, {70, 350}, {110, 300}, {50, 300}, {50, 250}, {70, 250}, {50, 210}}},
        {400,
         100,
         {{400, 190}, {350, 150}, {450, 150}, {490, 100}, {310, 100}, {350, 50}, {450, 50}, {400, 50}}},
    };
    const int waves[3] = {0, 36, 72};
    for (int d = 0; d < 3; ++d)
        for (const Case& c : cases) {
            SCOPED_TRACE(KIND_DIFFICULTIES[d] + " " + std::to_string(c.x) + "," + std::to_string(c.y));
            play({.difficulty = KIND_DIFFICULTIES[d]});
            BushBlackBig* big = place<BushBlackBig>(c.x, c.y);
            rec.clear();
            big->hit(1e6);
            EXPECT_EQ(rec.count("redWave"), waves[d]);
            ASSERT_EQ(rec.spawnedKinds(), std::vector<std::string>(8, "BushBlack"));
            ASSERT_EQ(rec.shakes.size(), 1u);
            EXPECT_DOUBLE_EQ(rec.shakes[0].amount, 5);
            step(40);
            for (int k = 0; k < 8; ++k) {
                EXPECT_NEAR(rec.spawns[std::size_t(k)].foe->x(), c.want[k][0], 1e-3) << k;
                EXPECT_NEAR(rec.spawns[std::size_t(k)].foe->y(), c.want[k][1], 1e-3) << k;
            }
            EXPECT_EQ(lv().foeCount, 8);
            restart();
        }
}

// A leaf every 12 ticks on every difficulty; from Hard on a swaying dot every 5 ticks, two mirrored ones
// on Heavenly; on multiples of 60 leaf and dots come on the same tick.
TEST_F(RedSlimesAndBlackBushesTest, TreeLeavesAndSwayingDots) {
    const int dotsPerTick[3] = {0, 1, 2};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<Tree>(400, 200, &base);
        runTicks(61);
        EXPECT_EQ(rec.ticksOf("orangeLeaf"),
                  (std::vector<int>{base, base + 12, base + 24, base + 36, base + 48, base + 60}));
        for (const Shot& leaf : of("orangeLeaf")) {
            EXPECT_DOUBLE_EQ(leaf.x, 397);
            EXPECT_DOUBLE_EQ(leaf.y, 235);
        }
        EXPECT_EQ(at("orangeDot", base, 60), dotsPerTick[d]);
        EXPECT_EQ(rec.count("orangeDot"), 13 * dotsPerTick[d]);
        if (d == 2) {
            // The twins leave together and drift apart sideways by the same amount each way.
            const std::vector<Shot> dots = of("orangeDot");
            const Shot a = dots[dots.size() - 2], b = dots.back();
            EXPECT_DOUBLE_EQ(a.params.num(1), 6);
            EXPECT_DOUBLE_EQ(b.params.num(1), -6);
            step(7);
            ASSERT_TRUE(a.same() && b.same());
            EXPECT_GT(std::abs(a.bullet->x() - 397), 5);
            EXPECT_NEAR(a.bullet->x() - 397, -(b.bullet->x() - 397), 1e-3);
            EXPECT_NEAR(a.bullet->y(), b.bullet->y(), 1e-3);
        }
        restart();
    }
}

TEST_F(RedSlimesAndBlackBushesTest, BlackBushAndTreeDeathRings) {
    struct Row {
        const char* kind;
        const char* type;
        int bullets[3];
    };
    const Row rows[] = {
        {"BushBlack", "redWave", {0, 9, 18}},
        {"Tree", "orangeLeaf", {0, 36, 36}},
        {"Tree", "orangeBigLeaf", {0, 0, 36}},
    };
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + row.type + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* foe = spawnAt(row.kind, 400, 200);
            ASSERT_TRUE(foe);
            foe->activateAt(99);
            rec.clear();
            foe->hit(1e6);
            EXPECT_EQ(rec.count(row.type), row.bullets[d]);
            restart();
        }
}
