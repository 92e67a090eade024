// The bunnies and the bone kitten on the recording level: the twin fans on "shoot", the snow bunny's
// icicles from fresh points, the kitten's streams and the death bursts.
#include <set>

#include "Foes/Bunnies.h"
#include "KindRecording.h"

namespace {

// Both fans of a bunny share one bullet type, so the tests tell them apart by the point each
// bullet left from.
class BunniesTest : public KindRecordingTest {
protected:
    // Angles of a type's bullets made from the muzzle at (x, y).
    std::vector<double> anglesFrom(std::string_view type, double x, double y) const {
        // The angles keep the order of firing, so comparing the result with a list checks the
        // order and the count as well as the values.
        std::vector<double> out;
        for (const auto& b : rec.bullets)
            if (b.type == type && std::abs(b.x - x) < 1e-3 && std::abs(b.y - y) < 1e-3) out.push_back(b.angle);
        return out;
    }
};

// The first angle is `first` itself and `n` counts it: sweep(90, -12, 5) gives 90, 78, 66, 54, 42.
std::vector<double> sweep(double first, double step, int n) {
    std::vector<double> out;
    for (int k = 0; k < n; ++k) out.push_back(first + k * step);
    return out;
}

} // namespace

TEST_F(BunniesTest, TheFansOfBothBunniesByDifficulty) {
    const double grassStep[3] = {12, 8, 5}, brownStep[3] = {20, 12, 8};
    const int perFan[3] = {5, 8, 12};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        BunnyGrass* grass = place<BunnyGrass>(200, 200);
        BunnyBrown* brown = place<BunnyBrown>(600, 200);
        grass->active = brown->active = false; // no `active` test: they fire while entering too
        raise(*grass, "shoot");
        raise(*brown, "shoot");
        // The muzzles sit 30 to either side of the bunny and 15 below it. Both fans begin at 90,
        // straight down; the right one counts down from there and the left one up, so they open
        // outward, away from each other.
        EXPECT_EQ(anglesFrom("leaf", 230, 215), sweep(90, -grassStep[d], perFan[d]));
        EXPECT_EQ(anglesFrom("leaf", 170, 215), sweep(90, grassStep[d], perFan[d]));
        EXPECT_EQ(anglesFrom("carrot", 630, 215), sweep(90, -brownStep[d], perFan[d]));
        EXPECT_EQ(anglesFrom("carrot", 570, 215), sweep(90, brownStep[d], perFan[d]));
        // Both carrot fans curl in toward the middle.
        for (const auto& b : of("carrot"))
            EXPECT_EQ(b.params.num(0), b.x > 600 ? 0.2 : -0.2);
        // Written out by hand once, so that a mistake in sweep() cannot hide behind the
        // comparisons above.
        if (d == 0) {
            EXPECT_EQ(anglesFrom("leaf", 230, 215), (std::vector<double>{90, 78, 66, 54, 42}));
        }
        restart();
    }
}

TEST_F(BunniesTest, TheFansComeFromTheLoopLowOnTheField) {
    play();
    BunnyGrass* bunny = place<BunnyGrass>(400, 530); // below the firing zone
    step(100);                                       // longer than a loop of its "idle"
    // Two fans of five make ten leaves a volley, so a count that divides by ten means no fan was
    // cut short or fired alone.
    EXPECT_GE(rec.count("leaf"), 10);
    EXPECT_EQ(rec.count("leaf") % 10, 0);
    EXPECT_EQ(bunny->p, 0); // no tick pattern ran
}

TEST_F(BunniesTest, TheSnowBunnyFiresOnItsFirstTickThenEveryStepFromAFreshPoint) {
    const int every[3] = {22, 12, 6};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<BunnySnow>(400, 200, &base);
        // 67 ticks cover phases 0 to 66, which just takes in the last shot for the steps of 22 (0,
        // 22, 44, 66) and 6.
        runTicks(67);
        std::vector<int> want;
        for (int p = 0; p < 67; p += every[d]) want.push_back(base + p);
        EXPECT_EQ(rec.ticksOf("icicle"), want);
        std::set<std::pair<double, double>> points;
        for (const auto& b : rec.bullets) {
            points.insert({b.x, b.y});
            EXPECT_GE(b.x, 340);
            EXPECT_LE(b.x, 460);
            EXPECT_GE(b.y, 170);
            EXPECT_LE(b.y, 200);
            EXPECT_GE(b.angle, 30);
            EXPECT_LE(b.angle, 150);
        }
        // A set drops equal points, so the sizes match only if no two icicles started from the
        // same place.
        EXPECT_EQ(points.size(), want.size());
        restart();
    }
}

TEST_F(BunniesTest, TheSnowBunnysHeavenlyDeathSendsSlowIciclesBackwards) {
    play({.difficulty = Options::HELL});
    place<BunnySnow>(400, 200)->hit(1e6);
    const auto icicles = of("icicle");
    // Must stop here on a wrong count, since the loop below indexes up to 23: the twelve slow
    // icicles come first, then the twelve fast ones at the same angles.
    ASSERT_EQ(icicles.size(), 24u);
    EXPECT_EQ(rec.count("crystalBig"), 12);
    const double aim = Entity::angleBetween(400, 200, 400, 560);
    for (int k = 0; k < 12; ++k) {
        const auto& slow = icicles[std::size_t(k)];
        const auto& fast = icicles[std::size_t(k + 12)];
        EXPECT_NEAR(slow.angle, aim + 30 * k, 1e-9);
        EXPECT_NEAR(fast.angle, slow.angle, 1e-9);
        EXPECT_DOUBLE_EQ(slow.speed, -3.1);
        EXPECT_DOUBLE_EQ(fast.speed, 3.9);
    }
    // The slow one is drawn along its angle but moves the opposite way.
    const auto first = icicles.front();
    step(10);
    // The recorded shot can outlive its bullet, so same() has to hold before the bullet is read.
    ASSERT_TRUE(first.same());
    EXPECT_LT(first.bullet->y(), 200 - 20); // aimed down, flying up
}

TEST_F(BunniesTest, TheBoneKittensThreeStreams) {
    const int length[3] = {5, 8, 12};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<BoneKitten>(400, 200, &base);
        runTicks(151);
        ASSERT_EQ(rec.count("redDiamond"), 3 * length[d]);
        // The streams aim from the kitten's own muzzle, 10 left of its centre and 8 below, not
        // from the centre.
        const double a = Entity::angleBetween(390, 208, 400, 560);
        for (int i = 0; i < length[d]; ++i)
            for (int s = 0; s < 3; ++s) {
                // Bullets are recorded in rounds of three, one for each stream. Round 1, stream 2
                // is index 5: angle a - 3, speed 2.25.
                const auto& b = rec.bullets[std::size_t(3 * i + s)];
                EXPECT_EQ(b.tick - base, 60);
                EXPECT_NEAR(b.angle, a + 3 - 3 * s, 1e-9);
                // All rounds leave on the same tick, so only the rising speed draws them out into
                // streams: 2 to 3 for five rounds, 2 to 4.75 for twelve.
                EXPECT_DOUBLE_EQ(b.speed, 2 + i / 4.0);
            }
        restart();
    }
}

TEST_F(BunniesTest, DeathBurstsByDifficulty) {
    struct Row {
        const char* kind;
        int bullets[3];
    };
    // Totals over all bullet types. The snow bunny's 36 are the 24 icicles and 12 big crystals of
    // the test above.
    const Row rows[] = {
        {"BunnyGrass", {0, 9, 27}}, {"BunnyBrown", {0, 18, 36}}, {"BunnySnow", {0, 12, 36}}, {"BoneKitten", {0, 10, 20}},
    };
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            if (Foe* foe = spawnAt(row.kind, 400, 200)) foe->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            restart();
        }
}
