// The spike balls and the green jelly on the recording level: the green ball's still armature and its
// burst after phase 85, the ice ball's event-driven crosses, death bursts on every difficulty and the
// jelly's one aim per stream.
#include "Foes/SpikeBalls.h"
#include "KindRecording.h"

namespace {

class SpikeBallsTest : public KindRecordingTest {};

} // namespace

TEST_F(SpikeBallsTest, TheGreenBallStandsStillUntilPhaseEightyFiveThenBursts) {
    const int thorns[3] = {8, 24, 40};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        SpikeBallGreen* ball = put<SpikeBallGreen>(400, 200, &base);
        ASSERT_TRUE(ball->armature);
        EXPECT_FALSE(ball->armature->isPlaying());
        runTicks(85);
        EXPECT_TRUE(rec.bullets.empty());
        EXPECT_FALSE(ball->armature->isPlaying());
        runTicks(1);
        EXPECT_EQ(ball->armature->currentAnimation(), "shoot");
        runTicks(60); // the animation's label comes after its start
        const auto ticks = rec.ticksOf("greenThorn");
        ASSERT_EQ(ticks.size(), 1u);
        EXPECT_GT(ticks[0] - base, 85);
        EXPECT_EQ(rec.count("greenThorn"), thorns[d]);
        restart();
    }
}

TEST_F(SpikeBallsTest, BothBallsBurstOnDeathOnEveryDifficulty) {
    const int thorns[3] = {8, 24, 40}, icicles[3] = {8, 20, 36};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        SpikeBallGreen* green = place<SpikeBallGreen>(200, 200);
        SpikeBallIce* ice = place<SpikeBallIce>(600, 200);
        runTicks(40); // dies long before p 85: only its death burst
        EXPECT_EQ(rec.count("greenThorn"), 0);
        rec.clear();
        green->hit(1e6);
        ice->hit(1e6);
        EXPECT_EQ(rec.count("greenThorn"), thorns[d]);
        EXPECT_EQ(rec.count("icicle"), icicles[d]);
        rec.clear();
        step(120); // dead: their armatures' labels no longer fire
        EXPECT_TRUE(rec.bullets.empty());
        restart();
    }
}

TEST_F(SpikeBallsTest, TheIceBallsCrossesFanOutAndGainFollowers) {
    struct Ray {
        double offset, speed;
    };
    const std::vector<Ray> hard = {{0, 4}, {-4, 3.6}, {4, 3.6}, {45, 3.2}, {45, 3.4}};
    const std::vector<Ray> hell = {{0, 4}, {-4, 3.6}, {4, 3.6}, {-8, 3.2}, {8, 3.2},
                                   {45, 3.2}, {45, 3.4}, {45, 3.6}, {45, 3.8}};
    const std::vector<Ray> normal = {{0, 4}, {45, 3.2}};
    const std::vector<Ray>* want[3] = {&normal, &hard, &hell};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        SpikeBallIce* ball = place<SpikeBallIce>(400, 200);
        raise(*ball, "shoot");
        const double a = Entity::angleBetween(400, 200, 400, 560);
        ASSERT_EQ(rec.bullets.size(), want[d]->size() * 4);
        for (std::size_t r = 0; r < want[d]->size(); ++r)
            for (int k = 0; k < 4; ++k) {
                const auto& b = rec.bullets[r * 4 + std::size_t(k)];
                EXPECT_NEAR(turn(b.angle, a + (*want[d])[r].offset + k * 90), 0, 1e-9) << r;
                EXPECT_DOUBLE_EQ(b.speed, (*want[d])[r].speed) << r;
            }
        restart();
    }
}

TEST_F(SpikeBallsTest, TheIceBallFiresFromItsOwnLoopAnywhereButNotWhileFrozen) {
    play();
    SpikeBallIce* entering = place<SpikeBallIce>(200, 100);
    entering->active = false;
    place<SpikeBallIce>(600, 530); // below the firing zone
    step(100);                     // longer than one loop of its "idle"
    EXPECT_FALSE(near(200, 100).empty());
    EXPECT_FALSE(near(600, 530).empty());
    EXPECT_EQ(int(rec.bullets.size()) % 8, 0);

    restart();
    play();
    SpikeBallIce* frozen = place<SpikeBallIce>(400, 200);
    frozen->frozen = true; // as inside an ice cube: no animation, no labels
    step(200);
    EXPECT_TRUE(rec.bullets.empty());
    frozen->frozen = false;
    step(100);
    EXPECT_GT(rec.count("icicle"), 0);
}

TEST_F(SpikeBallsTest, TheJellyKeepsOneAimPerStream) {
    const std::vector<int> phases[3] = {{50, 54, 58},
                                        {50, 54, 58, 62, 66, 70},
                                        {50, 54, 58, 62, 66, 70, 74, 78, 82}};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(600, 560);
        int base = 0;
        put<JellyGreen>(400, 200, &base);
        runTicks(51);
        player().setPosition(100, 400); // not followed within the stream
        runTicks(84 - 50);
        std::vector<int> got;
        const double e = Entity::angleBetween(400, 167, 600, 560);
        for (const auto& b : rec.bullets) {
            got.push_back(b.tick - base);
            EXPECT_NEAR(b.angle, e, 1e-9);
        }
        EXPECT_EQ(got, phases[d]);
        EXPECT_EQ(rec.count("flower3"), d == 2 ? 2 : 1);
        // The next stream takes a fresh aim.
        runTicks(85 - 34 + 1);
        ASSERT_GT(rec.bullets.size(), phases[d].size());
        EXPECT_NEAR(rec.bullets[phases[d].size()].angle, Entity::angleBetween(400, 167, 100, 400), 1e-9);
        restart();
    }
}
