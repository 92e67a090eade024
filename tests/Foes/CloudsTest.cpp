// The clouds on the recording level: the water cloud's drops, the thunder cloud's salvo and its fixed
// target, the small cloud's cone, the ice cloud's shared fall, the wind cloud's arcs and the deaths.
#include "Foes/Clouds.h"
#include "KindRecording.h"

namespace {

// Holds the check shared by the water, thunder and ice clouds, whose bullets all start from the
// same box below the cloud.
class CloudsTest : public KindRecordingTest {
protected:
    // Every bullet came from the rain box under a cloud at (cx, cy).
    static void fromRainBox(const std::vector<Shot>& shots, double cx, double cy) {
        // The lower edges belong to the box and the upper ones do not: a cloud at (300, 150) gives
        // x from 240 up to but not including 360, and y from 160 up to 190. An empty list passes,
        // so callers check the count themselves.
        for (const Shot& s : shots) {
            EXPECT_GE(s.x, cx - 60);
            EXPECT_LT(s.x, cx + 60);
            EXPECT_GE(s.y, cy + 10);
            EXPECT_LT(s.y, cy + 40);
        }
    }
};

} // namespace

TEST_F(CloudsTest, TheWaterCloudDripsFromItsFirstTickAtThePlayer) {
    const int periods[3] = {25, 18, 10};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        // Off to the side, so that a drop aimed at the player cannot be mistaken for one falling
        // straight down.
        player().setPosition(600, 500);
        int base = 0;
        put<CloudWater>(300, 150, &base);
        // The extra tick takes in the third drop: with a period of 25, 51 ticks cover phases 0 to
        // 50 and drops come at 0, 25 and 50.
        runTicks(2 * periods[d] + 1);
        EXPECT_EQ(rec.ticksOf("waterDrop"),
                  (std::vector<int>{base, base + periods[d], base + 2 * periods[d]}));
        const auto drops = of("waterDrop");
        fromRainBox(drops, 300, 150);
        const auto first = drops.front();
        const double aim = Entity::angleBetween(first.x, first.y, 600, 500);
        // The angle is turned half round and the speed is negative; the two cancel out, so the
        // drop still travels along the aim.
        EXPECT_NEAR(turn(first.angle, aim + 180), 0, 1e-4);
        EXPECT_LE(first.speed, -2);
        EXPECT_GT(first.speed, -4);
        // Its picture points away, yet it falls toward the player.
        ASSERT_TRUE(first.same());
        // No further steps are needed, as the drop from the first tick has been moving while the
        // later two were awaited.
        const double before = std::hypot(first.x - 600, first.y - 500);
        EXPECT_LT(std::hypot(first.bullet->x() - 600, first.bullet->y() - 500), before - 20);
        restart();
    }
}

TEST_F(CloudsTest, TheThunderSalvoGathersSpeedAndKeepsItsCyclesTarget) {
    const int bolts[3] = {11, 16, 21};
    const double last[3] = {3.5, 4.5, 5.5};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d], .players = 2});
        // About 255 from the cloud, against some 570 for the second player.
        player(0).setPosition(250, 400); // nearest at the cycle's start
        player(1).setPosition(700, 560);
        int base = 0;
        put<CloudThunder>(300, 150, &base);
        // Long enough to pass phase 0, where the target is taken, and well before the first bolt
        // at 50.
        runTicks(10);
        // The target falls: the bolts still go where it was.
        player(0).dead = true;
        // Brings the total to 100 ticks, enough for the longest salvo: its 21st bolt comes at 50 +
        // 2 * 20 = 90.
        runTicks(90);
        const auto salvo = of("yellowthunder");
        ASSERT_EQ(int(salvo.size()), bolts[d]);
        fromRainBox(salvo, 300, 150);
        for (int k = 0; k < bolts[d]; ++k) {
            const auto& b = salvo[std::size_t(k)];
            EXPECT_EQ(b.tick - base, 50 + 2 * k);
            EXPECT_NEAR(b.speed, 1.5 + 0.2 * k, 1e-9);
            // Each bolt is aimed from its own point in the rain box, so the angles differ though
            // they all meet at the fallen player's place.
            EXPECT_NEAR(turn(b.angle, Entity::angleBetween(b.x, b.y, 250, 400)), 0, 1e-4);
        }
        // The end speeds are given by hand as a cross-check on the formula: 1.5 + 0.2 * 10 = 3.5
        // for eleven bolts.
        EXPECT_NEAR(salvo.back().speed, last[d], 1e-9);
        restart();
    }
}

TEST_F(CloudsTest, TheSmallCloudsConeAndTheIceCloudsSharedFall) {
    const int dots[3] = {4, 7, 12}, flakes[3] = {1, 2, 4};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(200, 500);
        // Each cloud keeps its own base tick, since phases are counted separately for the two.
        int smallBase = 0, iceBase = 0;
        put<CloudSmall>(200, 150, &smallBase);
        put<CloudIce>(600, 150, &iceBase);
        // Reaches phase 50, so one run covers both the small cloud's cone at 40 and the ice
        // cloud's flakes.
        runTicks(51);
        EXPECT_EQ(at("blueDot", smallBase, 40), dots[d]);
        // The cone opens from 5 below the cloud's centre, and its dots may stray up to 15 degrees
        // either side of this line.
        const double aim = Entity::angleBetween(200, 155, 200, 500);
        for (const auto& b : of("blueDot")) {
            EXPECT_LE(turn(b.angle, aim), 15);
            EXPECT_GE(b.speed, 0.5);
            EXPECT_LT(b.speed, 2.5);
        }
        const auto snow = of("snowflakeWhite");
        ASSERT_EQ(int(snow.size()), flakes[d]);
        EXPECT_EQ(snow.front().tick - iceBase, 50);
        fromRainBox(snow, 600, 150);
        for (const auto& b : snow) {
            EXPECT_EQ(b.angle, snow.front().angle); // one fall angle; they part only by their sway
            // Exact equality is meant: the flakes of one fall share a single drawn point and
            // angle, and are not drawn one by one.
            EXPECT_EQ(b.x, snow.front().x);
            EXPECT_LE(turn(b.angle, 90), 20);
            EXPECT_EQ(b.behavior, &Bullets::sway);
            EXPECT_EQ(b.params.num(0), 0.5);
            EXPECT_LE(std::abs(b.params.num(1)), 1);
        }
        restart();
    }
}

// The small cloud's shadow is its own, smaller and closer under it than the big clouds'.
TEST_F(CloudsTest, TheSmallCloudCastsItsOwnShadow) {
    play();
    Options::disablePlatforms = false;
    struct Case {
        Foe* cloud;
        double scale, below;
    };
    // The water cloud stands in for the big clouds here.
    const Case cases[] = {{place<CloudSmall>(200, 150), 0.45, 24}, {place<CloudWater>(500, 150), 0.7, 45}};
    step(); // the shadow follows its cloud each frame
    for (const Case& c : cases) {
        ASSERT_NE(c.cloud->platform, nullptr);
        // Positions and scales are compared as floats, because a value such as 0.45 differs
        // between float and double.
        EXPECT_FLOAT_EQ(c.cloud->platform->y() - c.cloud->y(), float(c.below));
        ASSERT_EQ(c.cloud->platform->numChildren(), 1);
        EXPECT_FLOAT_EQ(c.cloud->platform->getChildAt(0)->scaleX(), float(c.scale));
    }
}

TEST_F(CloudsTest, TheWindCloudsArcsOnTheirCarrier) {
    struct Arc {
        double radius, rate, from, spacing;
    };
    // Each pair of arcs starts on opposite sides of the carrier. The hardest level adds an outer
    // pair at half the rate, whose second arc is packed closer: 180, 188, 196, 204, 212.
    const std::vector<Arc> arcs[3] = {
        {{55, 0.8, 0, 10}, {55, 0.8, 180, 10}},
        {{55, 1.6, 0, 10}, {55, 1.6, 180, 10}},
        {{55, 1.6, 0, 10}, {55, 1.6, 180, 10}, {67, 0.8, 0, 10}, {67, 0.8, 180, 8}},
    };
    const int n[3] = {3, 5, 5};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(600, 500);
        int base = 0;
        put<CloudWind>(300, 150, &base);
        runTicks(41);
        const auto carriers = of("emptyBulletBig");
        ASSERT_EQ(carriers.size(), 1u);
        EXPECT_EQ(carriers[0].tick - base, 40);
        // The carrier starts 30 below the cloud's centre, so the aim is measured from there.
        EXPECT_NEAR(turn(carriers[0].angle, Entity::angleBetween(300, 180, 600, 500)), 0, 1e-9);
        EXPECT_EQ(carriers[0].speed, 1.8);
        const auto wind = of("wind");
        ASSERT_EQ(wind.size(), arcs[d].size() * std::size_t(n[d]));
        for (std::size_t a = 0; a < arcs[d].size(); ++a)
            for (int k = 0; k < n[d]; ++k) {
                // The wind is recorded arc by arc. With five to an arc, arc 1, bullet 2 is index 7
                // and starts at 180 + 2 * 10 = 200.
                const auto& b = wind[a * std::size_t(n[d]) + std::size_t(k)];
                EXPECT_EQ(b.behavior, &Bullets::orbit);
                EXPECT_EQ(b.params.num(0), arcs[d][a].radius);
                EXPECT_EQ(b.params.num(1), arcs[d][a].rate);
                EXPECT_EQ(b.params.num(2), arcs[d][a].from + arcs[d][a].spacing * k) << a << " " << k;
                // The arcs circle the carrier and travel with it, so each bullet must have that
                // very bullet as its parent.
                EXPECT_EQ(b.bullet->parentEntity.get(), carriers[0].bullet);
            }
        restart();
    }
}

TEST_F(CloudsTest, DeathBurstsByDifficulty) {
    struct Row {
        const char* name;
        int bullets[3];
    };
    // Totals over all bullet types; on the first difficulty no cloud leaves anything behind.
    const Row rows[] = {{"CloudWater", {0, 9, 18}},
                        {"CloudThunder", {0, 8, 24}},
                        {"CloudSmall", {0, 10, 20}},
                        {"CloudIce", {0, 9, 18}},
                        {"CloudWind", {0, 12, 24}}};
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.name) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            // The test runs no ticks before the blow, so the cloud's ordinary fire does not mix
            // with the burst being counted.
            spawnAt(row.name, 400, 200)->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            restart();
        }
}
