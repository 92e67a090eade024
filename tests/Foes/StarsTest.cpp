// The pale and yellow stars on the recording level: the small stars that ride the pale star's carrier
// and fade only when it goes, the yellow star's lopsided fans and the extra step of its counter, and the
// death fans of both by difficulty and by how lately the yellow star fired.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "Foes/Stars.h"
#include "KindRecording.h"

namespace {

using StarsTest = KindRecordingTest;

} // namespace

TEST_F(StarsTest, SmallStarsRideTheCarrierPastTheEdgeAndFadeOnlyWhenItGoes) {
    const double radius[3] = {33, 50, 66};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(400, 560);
        int base = 0;
        StarPale* star = put<StarPale>(400, 300, &base);
        runTicks(91);
        star->active = false; // one volley is enough to follow
        ASSERT_EQ(rec.ticksOf("paleStarBig2"), std::vector<int>{base + 90});
        const auto carrier = of("paleStarBig2").front();
        EXPECT_NEAR(turn(carrier.angle, 90), 0, 1e-9);
        EXPECT_EQ(carrier.speed, 3);
        const auto small = of("paleStar");
        ASSERT_EQ(small.size(), 20u);
        std::map<int, int> rings; // radius in hundredths of R -> members
        for (const auto& s : small) {
            EXPECT_EQ(s.behavior, &Bullets::orbit);
            EXPECT_EQ(s.params.num(1), 1.5);
            ++rings[int(std::lround(100 * s.params.num(0) / radius[d]))];
        }
        EXPECT_EQ(rings, (std::map<int, int>{{70, 5}, {85, 10}, {100, 5}}));
        for (const auto& snd : rec.sounds) EXPECT_NE(snd.tick, base + 90) << snd.id; // a silent volley

        // Down past the bottom edge with the cluster still round it.
        while (carrier.same() && carrier.bullet->y() < kit::FIELD_HEIGHT + 20) step();
        ASSERT_TRUE(carrier.same());
        for (const auto& s : small) {
            ASSERT_TRUE(s.same());
            EXPECT_FALSE(s.bullet->dead);
            EXPECT_NEAR(std::hypot(s.bullet->x() - carrier.bullet->x(), s.bullet->y() - carrier.bullet->y()),
                        s.params.num(0), 0.5);
        }
        // The carrier leaves like any bullet; its cluster stops where it is and fades.
        while (carrier.same() && !carrier.bullet->killed) step();
        step();
        for (const auto& s : small) {
            ASSERT_TRUE(s.same());
            EXPECT_TRUE(s.bullet->dead);
            EXPECT_EQ(s.bullet->behavior, nullptr);
            EXPECT_EQ(s.bullet->speedX, 0);
            EXPECT_EQ(s.bullet->speedY, 0);
        }
        step(30);
        for (const auto& s : small) EXPECT_FALSE(s.same() && !s.bullet->killed);
        restart();
    }
}

TEST_F(StarsTest, YellowFansAreLopsidedAndTheVolleyStepsTheCounterTwice) {
    const std::vector<double> offsets[3] = {
        {0, 36}, {-24, -12, 0, 12, 24, 36}, {-30, -24, -18, -12, -6, 0, 6, 12, 18, 24, 30, 36}};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(250, 560);
        int base = 0;
        StarYellow* star = put<StarYellow>(400, 200, &base);
        runTicks(121);
        EXPECT_EQ(star->p, 122);
        const double aim = Entity::angleBetween(400, 200, 250, 560);
        const auto fans = of("yellowStar");
        ASSERT_EQ(fans.size(), 5 * offsets[d].size());
        // Direction after direction, so neighbouring fans may overlap on Heavenly.
        const std::size_t n = offsets[d].size();
        for (std::size_t k = 0; k < 5; ++k) {
            std::vector<double> got;
            for (std::size_t i = k * n; i < (k + 1) * n; ++i) {
                const auto& b = fans[i];
                const double off = std::remainder(b.angle - aim - 72.0 * double(k), 360.0);
                got.push_back(std::round(off * 1e6) / 1e6);
                EXPECT_NEAR(b.speed, 2 + std::abs(off) / 36, 1e-9);
                EXPECT_NEAR(b.x, 400, 1e-9);
                EXPECT_NEAR(b.y, 200, 1e-9);
            }
            std::sort(got.begin(), got.end());
            EXPECT_EQ(got, offsets[d]) << "direction " << k;
        }
        EXPECT_EQ(rec.soundCount(248), 1);
        // The next volley comes a tick early by the count of ticks: the counter skipped one.
        runTicks(240);
        std::vector<int> ticks;
        for (int t : rec.ticksOf("yellowStar")) ticks.push_back(t - base);
        EXPECT_EQ(ticks, (std::vector<int>{120, 359}));
        restart();
    }
}

TEST_F(StarsTest, DeathFansByDifficultyAndByHowLatelyTheYellowStarFired) {
    struct Row {
        const char* kind;
        const char* type;
        int ticks; // pattern ticks lived before the hit (the yellow volley is at the 121st)
        int fans[3];
    };
    const Row rows[] = {
        {"StarPale", "paleStar", 10, {0, 20, 40}},      {"StarYellow", "yellowStar", 10, {10, 30, 60}},
        {"StarYellow", "yellowStar", 121, {0, 0, 0}},   {"StarYellow", "yellowStar", 133, {0, 0, 0}},
        {"StarYellow", "yellowStar", 134, {10, 30, 60}},
    };
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " after " + std::to_string(row.ticks) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* star = spawnAt(row.kind, 400, 200);
            ASSERT_TRUE(star && star->armature);
            runTicks(row.ticks);
            rec.clear();
            star->hit(1e6);
            EXPECT_EQ(rec.count(row.type), row.fans[d]);
            for (const auto& b : rec.bullets) {
                EXPECT_NEAR(b.x, 400, 1e-9);
                EXPECT_NEAR(b.y, 200, 1e-9);
            }
            EXPECT_EQ(star->armature->currentAnimation(), "dead");
            EXPECT_TRUE(std::any_of(rec.flashes.begin(), rec.flashes.end(),
                                    [](const auto& f) { return f.graphic == "TopazBig" && f.scale == 3; }));
            restart();
        }
}
