// The electric and mud slimes on the recording level: their volleys by difficulty, the big mud slime's
// turning cross and its split, and their death bursts.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Foes/ElectricAndMudSlimes.h"
#include "support/RecordingLevel.h"

namespace {

const std::string DIFFICULTIES[3] = {Options::NORMAL, Options::HARD, Options::HELL};

class SlimeTest : public RecordingTest {
protected:
    // Places the kind and returns the level tick its p counts from (p = tick - base).
    template <class K> K* put(double x, double y, int* base) {
        K* foe = place<K>(x, y);
        *base = tick() + 1;
        return foe;
    }
    static double turn(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }
};

} // namespace

// Six, eight and ten volleys of two bolts a cycle, each faster than the last, all at the player who was
// nearest when the cycle began, even after another one came nearer.
TEST_F(SlimeTest, PikachuBurstsSpeedUpAtTheCyclesTarget) {
    const int volleys[3] = {6, 8, 10};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(DIFFICULTIES[d]);
        play({.difficulty = DIFFICULTIES[d], .players = 2});
        player(0).setPosition(300, 500);
        player(1).setPosition(700, 560);
        int base = 0;
        put<SlimePikachu>(300, 200, &base);
        runTicks(5);
        player(1).setPosition(320, 260);
        runTicks(215);
        std::vector<int> ticks = rec.ticksOf("yellowthunder");
        ASSERT_EQ(int(ticks.size()), volleys[d]);
        EXPECT_EQ(rec.count("yellowthunder"), 2 * volleys[d]);
        for (std::size_t k = 0; k < ticks.size(); ++k)
            EXPECT_EQ(ticks[k] - base, 52 + 4 * int(k));
        double last = 0;
        for (const auto& b : rec.bullets) {
            EXPECT_NEAR(b.angle, Entity::angleBetween(b.x, b.y, 300, 500), 1e-9);
            EXPECT_GE(b.speed, last);
            last = b.speed;
        }
        EXPECT_NEAR(rec.bullets.front().speed, 2.7, 1e-9);
        EXPECT_NEAR(rec.bullets.back().speed, 2.5 + (48 + 4 * volleys[d] - 50) / 10.0, 1e-9);
        std::set<double> origins;
        for (const auto& b : rec.bullets)
            origins.insert(b.x);
        EXPECT_EQ(origins, (std::set<double>{282, 318}));
        restart();
    }
}

// The first sparks come at p = 30 / 22 / 13, never at p = 0, two at a time, fast and braking.
TEST_F(SlimeTest, PichuFirstFiresAtItsPeriod) {
    const int periods[3] = {30, 22, 13};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(DIFFICULTIES[d]);
        play({.difficulty = DIFFICULTIES[d]});
        int base = 0;
        put<SlimePichu>(400, 200, &base);
        runTicks(3 * periods[d] + 1);
        const std::vector<int> ticks = rec.ticksOf("yellowDot");
        ASSERT_EQ(ticks.size(), 3u);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(ticks[std::size_t(k)] - base, periods[d] * (k + 1));
        EXPECT_EQ(rec.count("yellowDot"), 6);
        EXPECT_DOUBLE_EQ(rec.bullets[0].speed, 18);
        EXPECT_EQ(rec.bullets[0].behavior, &Bullets::slowdown);
        restart();
    }
}

// The small mud slime's fan at phase 50: 3, 6 and 10 pads, centred on the player.
TEST_F(SlimeTest, MudSlimeFansWidenWithDifficulty) {
    const int pads[3] = {3, 6, 10};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(DIFFICULTIES[d]);
        play({.difficulty = DIFFICULTIES[d]});
        int base = 0;
        put<SlimeMud>(400, 200, &base);
        runTicks(100);
        EXPECT_EQ(rec.count("lilypad"), pads[d]);
        EXPECT_EQ(rec.ticksOf("lilypad"), std::vector<int>{base + 50});
        double sum = 0;
        for (const auto& b : rec.bullets)
            sum += std::remainder(b.angle - 90, 360.0);
        EXPECT_NEAR(sum, 0, 1e-9); // symmetric about the aim straight down
        restart();
    }
}

// A big mud slime that enters at the middle turns its cross as one from the left half; right of the
// middle it turns the other way.
TEST_F(SlimeTest, BigMudSlimeTurnsByItsEntrySide) {
    for (double x : {200.0, 400.0, 401.0, 600.0}) {
        SCOPED_TRACE(x);
        play();
        int base = 0;
        SlimeMudBig* slime = put<SlimeMudBig>(x, 200, &base);
        const int r = x > 400 ? -1 : 1;
        EXPECT_EQ(slime->reverse, r);
        runTicks(9);
        std::vector<const FieldRecorder::BulletShot*> second;
        for (const auto& b : rec.bullets)
            if (b.tick - base == 8) second.push_back(&b);
        ASSERT_EQ(second.size(), 4u);
        for (int arm = 0; arm < 4; ++arm) {
            EXPECT_LT(turn(second[std::size_t(arm)]->angle, (8 + 90 * arm) * r), 1e-9) << arm;
            EXPECT_NEAR(second[std::size_t(arm)]->speed, 1 + 8 / 50.0, 1e-9);
        }
        restart();
    }
}

// Killed in a corner, it leaves four small mud slimes sliding to targets held 50 px inside the field;
// they are counted foes, and the manual point stays at the big one.
TEST_F(SlimeTest, BigMudSlimeSplitsInsideTheMargin) {
    play();
    SlimeMudBig* slime = place<SlimeMudBig>(30, 570);
    rec.clear();
    slime->hit(1e6);
    ASSERT_EQ(rec.spawnedKinds(), (std::vector<std::string>(4, "SlimeMud")));
    EXPECT_EQ(Formations::currentFormation, Formations::MANUAL);
    EXPECT_DOUBLE_EQ(Formations::originX, 30);
    EXPECT_DOUBLE_EQ(Formations::originY, 570);
    step(40);
    const double want[4][2] = {{50, 520}, {50, 550}, {80, 520}, {80, 550}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(rec.spawns[std::size_t(k)].foe->x(), want[k][0], 1e-3) << k;
        EXPECT_NEAR(rec.spawns[std::size_t(k)].foe->y(), want[k][1], 1e-3) << k;
    }
    EXPECT_EQ(lv().foeCount, 4);
}

// Nothing on Normal; the Hard and Heavenly rings of each kind.
TEST_F(SlimeTest, DeathBurstsByDifficulty) {
    struct Burst {
        const char* type;
        int counts[3];
    };
    const Burst bursts[] = {{"yellowthunder", {0, 18, 18}}, {"yellowDot", {0, 0, 36}},
                            {"paleDot", {0, 18, 18}},       {"lilypad", {0, 48, 48}},
                            {"greenDot", {0, 0, 12}},       {"greenBall", {0, 0, 36}}};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(DIFFICULTIES[d]);
        play({.difficulty = DIFFICULTIES[d]});
        place<SlimePikachu>(200, 200)->hit(1e6);
        place<SlimePichu>(400, 200)->hit(1e6);
        place<SlimeMud>(600, 200)->hit(1e6);
        place<SlimeMudBig>(400, 350)->hit(1e6);
        if (d == 0) {
            EXPECT_TRUE(rec.bullets.empty());
        }
        for (const Burst& b : bursts)
            EXPECT_EQ(rec.count(b.type), b.counts[d]) << b.type;
        restart();
    }
}
