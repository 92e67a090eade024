// The jellyfish on the recording level: volley sizes by difficulty, the pink and red streams' windows
// and steps, the yellow ball's first burst, and death bursts.
#include "Foes/Jellyfish.h"
#include "KindRecording.h"

namespace {

class JellyfishTest : public KindRecordingTest {};

} // namespace

// The green jellyfish is placed in the same tick as the blue one, so the one base serves both and
// tick - base is the p of either.
TEST_F(JellyfishTest, BlueLinesAndGreenStringsGrowWithTheDifficulty) {
    // The arrays are indexed like KIND_DIFFICULTIES: Normal, Hard, Heavenly.
    const int icicles[3] = {3, 6, 15}, blueCycle[3] = {160, 120, 120};
    const int clovers[3] = {2, 4, 5}, greenCycle[3] = {90, 65, 65};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<JellyfishBlue>(200, 150, &base);
        place<JellyfishGreen>(600, 150);
        // Far enough to see the first clover of the second cycle, but short of the second line of
        // icicles. On Normal that is 150 ticks: the clover comes at p 110, the icicles not before
        // p 220, so the total count below still equals one volley.
        runTicks(greenCycle[d] + 60);
        EXPECT_EQ(at("icicle", base, 60), icicles[d]);
        EXPECT_EQ(rec.count("icicle"), icicles[d]);
        // A string of clovers six ticks apart from p 20, and the lily pad before it on Heavenly only.
        std::vector<int> cloverTicks;
        for (const auto& b : of("clover"))
            if (b.tick - base < greenCycle[d]) cloverTicks.push_back(b.tick - base);
        // Stops here on a wrong count, since the loop below indexes the vector by the expected
        // number.
        ASSERT_EQ(int(cloverTicks.size()), clovers[d]);
        for (int k = 0; k < clovers[d]; ++k)
            EXPECT_EQ(cloverTicks[std::size_t(k)], 20 + 6 * k);
        EXPECT_EQ(at("lilypad", base, 10), d == 2 ? 1 : 0);
        EXPECT_EQ(at("clover", base, greenCycle[d] + 20), 1); // the next cycle's first
        // Tops the run up to one tick past the second volley. On Normal tick() - base is 149 by
        // now, so 160 + 61 - 149 = 72 more ticks end at p 221, and the volley is due at p 220.
        runTicks(blueCycle[d] + 61 - (tick() - base));
        EXPECT_EQ(at("icicle", base, blueCycle[d] + 60), icicles[d]);
        restart();
    }
}

TEST_F(JellyfishTest, TheBlueJellyfishsSideLinesFlankItsAimOnHard) {
    play({.difficulty = Options::HARD});
    player().setPosition(500, 560);
    int base = 0;
    put<JellyfishBlue>(300, 150, &base);
    // p starts at 0, so 61 ticks are needed to run p 60, the tick of the first volley.
    runTicks(61);
    const double aim = Entity::angleBetween(300, 150, 500, 560);
    const auto shots = of("icicle");
    ASSERT_EQ(shots.size(), 6u);
    // In order of creation: a slow and a fast icicle on the aim, then a pair 7 degrees to one side
    // and a pair 7 degrees to the other, both pairs 0.2 slower than the middle one.
    const double offsets[6] = {0, 0, 7, 7, -7, -7}, speeds[6] = {2, 2.5, 1.8, 2.3, 1.8, 2.3};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(turn(shots[k].angle, aim + offsets[k]), 0, 1e-9) << k;
        EXPECT_DOUBLE_EQ(shots[k].speed, speeds[k]) << k;
    }
}

TEST_F(JellyfishTest, PinkAndRedStreamsStayInsideTheirWindowOnTheirStep) {
    struct Row {
        const char* kind;
        const char* type;
        int cycle[3];
        int step[3];
        double spreadDivisor;
    };
    // The cycle and step arrays run by difficulty; the divisor turns the ticks left in the window
    // into degrees of spread.
    const Row rows[] = {
        {"JellyfishPink", "pinkDot", {380, 320, 260}, {13, 8, 4}, 3},
        {"JellyfishRed", "redOrbit", {280, 220, 160}, {20, 10, 5}, 4},
    };
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Formations::setManual(400, 150);
            ASSERT_NE(FoeKinds::spawn(row.kind), nullptr);
            const int base = tick() + 1, P = row.cycle[d], s = row.step[d];
            // The last tick run is p = 2P, where a third cycle begins. It lies outside the window,
            // so the expected list can stop at 2P - 1.
            runTicks(2 * P + 1);
            // Every tick of the window whose counter is a multiple of the step fires once, no other.
            std::vector<int> want, got;
            // The window is taken on p % P but the step on p itself, which does not restart with
            // the cycle. Testing (p % P) % s instead would give a different list wherever P is no
            // multiple of s.
            for (int p = 0; p < 2 * P; ++p)
                if (p % P >= 38 && p % P <= 138 && p % s == 0) want.push_back(p);
            // The stream leaves from 15 px below the jellyfish's position, hence 165 for a foe
            // placed at 150.
            const double aim = Entity::angleBetween(400, 165, 400, 560);
            for (const auto& b : of(row.type)) {
                const int p = b.tick - base;
                got.push_back(p);
                // The cone closes as the window runs out. For pink it is 100 / 3 = 33.3 degrees
                // wide at p 38, so a shot may stray 16.7 to either side, and it is down to 0 at p
                // 138.
                const double spread = (100 - (p % P - 38)) / row.spreadDivisor;
                EXPECT_LE(turn(b.angle, aim), spread / 2 + 1e-9) << p;
            }
            // Comparing whole lists also catches two shots on one tick, which would show up as a
            // repeated p.
            EXPECT_EQ(got, want);
            restart();
        }
}

// 380 = 29 x 13 + 3, so the cycle and the step do not line up. In the second cycle the window
// opens at p 418, just after the multiple 416, and the stream has to wait for 429.
TEST_F(JellyfishTest, ThePinkStepDriftsAgainstItsCycleOnNormal) {
    play();
    int base = 0;
    put<JellyfishPink>(400, 150, &base);
    runTicks(2 * 380 + 1);
    std::vector<int> first, second;
    for (const auto& b : of("pinkDot")) {
        const int p = b.tick - base;
        (p < 380 ? first : second).push_back(p % 380);
    }
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(first.front(), 39);  // 39 = 3 x 13
    EXPECT_EQ(second.front(), 49); // 429 = 33 x 13: the second stream starts ten ticks later
    EXPECT_NE(first, second);
}

TEST_F(JellyfishTest, TheYellowBallTakesItsBurstSpeedOnItsFirstFrame) {
    const double burst[3] = {9, 13, 16}, life[3] = {300, 330, 360};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<JellyfishYellow>(400, 150, &base);
        // Steps singly to stop in the very frame that makes the ball; any further frame would
        // already have braked it. The bound of 62 ends the loop if no ball comes.
        while (rec.count("paleBall") == 0 && tick() - base < 62)
            step();
        const auto balls = of("paleBall");
        ASSERT_EQ(balls.size(), 1u);
        const auto& ball = balls.front();
        EXPECT_EQ(ball.tick - base, 60);
        // The record keeps the speed the ball was created with, while ball.bullet->speed further
        // down is the live value after its behavior has run.
        EXPECT_DOUBLE_EQ(ball.speed, 12);
        EXPECT_EQ(ball.behavior, &Bullets::speedBursts);
        EXPECT_DOUBLE_EQ(ball.params.num(0), life[d]);
        EXPECT_DOUBLE_EQ(ball.params.num(2), burst[d]);
        ASSERT_EQ(ball.bullet->targetPlayer, &player());
        // Bullets move after the pattern tick in the same frame: the ball has had its first frame.
        ASSERT_TRUE(ball.same());
        EXPECT_GT(ball.bullet->age, 0);
        EXPECT_DOUBLE_EQ(ball.bullet->speed, burst[d]);
        step();
        EXPECT_DOUBLE_EQ(ball.bullet->speed, burst[d] * 0.9); // then it brakes
        restart();
    }
}

TEST_F(JellyfishTest, TheRedOrbsHomeOnTheJellyfishsTarget) {
    play({.difficulty = Options::HELL, .players = 2});
    player(0).setPosition(100, 560);
    player(1).setPosition(700, 560);
    // At x 650 the jellyfish is about 413 px from the second player and 686 from the first, so the
    // second is its target.
    place<JellyfishRed>(650, 150);
    // Reaches p 59. On Heavenly the red stream opens at p 38 with a step of 5, so shots from p 40
    // on are in the record.
    runTicks(60);
    const auto orbs = of("redOrbit");
    ASSERT_FALSE(orbs.empty());
    for (const auto& o : orbs) {
        EXPECT_EQ(o.bullet->targetPlayer, &player(1));
        EXPECT_EQ(o.behavior, &Bullets::chase);
        EXPECT_DOUBLE_EQ(o.params.num(3), 180);
    }
}

TEST_F(JellyfishTest, DeathBurstsByDifficulty) {
    struct Row {
        const char* name;
        int bullets[3];
    };
    const Row rows[] = {
        {"JellyfishYellow", {0, 12, 24}}, {"JellyfishBlue", {0, 2, 6}},  {"JellyfishGreen", {0, 12, 24}},
        {"JellyfishPink", {0, 12, 36}},   {"JellyfishRed", {0, 20, 50}},
    };
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.name) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* foe = spawnAt(row.name, 400, 200);
            ASSERT_NE(foe, nullptr);
            // No tick runs between the spawn and this hit, so the pattern has fired nothing and
            // every recorded bullet belongs to the death burst.
            foe->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            ASSERT_TRUE(foe->armature);
            EXPECT_EQ(foe->armature->currentAnimation(), "dead");
            restart();
        }
}
