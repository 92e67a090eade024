// The wasps and the dragonfly on the recording level: the charge from phase 10 to 40 and the first
// aimed volley after it, the wing sprays on their own intervals, the target kept through the string,
// the dragonfly's braking balls and the death bursts.
#include <algorithm>

#include "Foes/Wasps.h"
#include "KindRecording.h"

#include "platform/particles/ParticleSystem.h"

namespace {

class WaspsTest : public KindRecordingTest {};

// What one foe should do on each difficulty. Arrays of three follow the order of
// KIND_DIFFICULTIES, and both "First" fields are phases, counted from 0 at the foe's first pattern
// tick.
struct KindRow {
    const char* kind;
    const char* spray; // the wing spray's bullet
    int sprayFirst[3];
    int sprayBullets;
    const char* aimed; // the aimed string's bullet
    int aimedFirst;
    int aimedCount[3];
};
const KindRow KINDS[] = {
    {"WaspRed", "redGlow", {0, 0, 0}, 2, "redThorn", 45, {1, 3, 5}},
    {"WaspYellow", "yellowHexagon", {50, 20, 12}, 2, "yellowRectangle", 42, {1, 1, 3}},
    {"Dragonfly", "redGlow", {25, 12, 10}, 4, "redBall", 45, {3, 5, 7}},
};

} // namespace

TEST_F(WaspsTest, ChargeThenTheFirstAimedVolleyWhileTheWingsSprayOnTheirOwn) {
    for (const KindRow& row : KINDS)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* foe = spawnAt(row.kind, 400, 150);
            ASSERT_TRUE(foe && foe->chargeParticles());
            // The next tick is phase 0, so a recorded tick minus base is its phase. The ten ticks
            // that follow cover phases 0 to 9, one short of the charge.
            const int base = tick() + 1;
            runTicks(10);
            EXPECT_FALSE(foe->chargeParticles()->isEmitting());
            runTicks(1); // phase 10
            EXPECT_TRUE(foe->chargeParticles()->isEmitting());
            runTicks(30); // phases 11 to 40
            EXPECT_FALSE(foe->chargeParticles()->isEmitting());
            // Phase 40 has just run, so with aimedFirst 45 five more ticks end exactly on phase
            // 45. A single tick on record then also shows that no volley came earlier.
            runTicks(row.aimedFirst - 40);
            const auto aimed = rec.ticksOf(row.aimed);
            ASSERT_EQ(aimed.size(), 1u);
            EXPECT_EQ(aimed.front() - base, row.aimedFirst);
            EXPECT_EQ(at(row.aimed, base, row.aimedFirst), row.aimedCount[d]);
            // The wings keep their own interval, which on the slower difficulties first comes after the
            // string has begun.
            runTicks(std::max(0, row.sprayFirst[d] - row.aimedFirst));
            // The yellow wasp on Normal needed 50 - 42 = 8 more ticks to get here. Where the spray
            // starts before the string, as at the dragonfly's 25, the extra wait is 0.
            const auto sprays = rec.ticksOf(row.spray);
            ASSERT_FALSE(sprays.empty());
            EXPECT_EQ(sprays.front() - base, row.sprayFirst[d]);
            EXPECT_EQ(at(row.spray, base, row.sprayFirst[d]), row.sprayBullets);
            restart();
        }
}

TEST_F(WaspsTest, AimedStringsAtTheTargetPickedAtPhaseThirty) {
    struct Row {
        const char* kind;
        const char* aimed;
        int volleys;
        double dy; // the muzzle below the foe
        // Degrees off the aim, by difficulty and then in firing order within a volley. Entries
        // left out of a row are filled with 0.
        double offsets[3][7];
    };
    const Row rows[] = {
        {"WaspRed", "redThorn", 4, 50, {{0}, {0, 5, -5}, {0, 5, -5, 10, -10}}},
        {"WaspYellow", "yellowRectangle", 20, 50, {{0}, {0}, {0, 3, -3}}},
        {"Dragonfly", "redBall", 6, 85, {{0, 6, -6}, {0, 6, -6, 12, -12}, {0, 6, -6, 12, -12, 18, -18}}},
    };
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d], .players = 2});
            player(0).setPosition(400, 400); // the nearer at phase 30
            player(1).setPosition(700, 500);
            spawnAt(row.kind, 400, 150);
            // Runs phases 0 to 30, so the pick is made with player 0 at 250 px from the foe and
            // player 1 at about 461.
            runTicks(31);
            // The target then dies and the other player comes close: the string keeps to the first.
            player(0).dead = true;
            // Player 1 is now the nearer, about 151 px against 269. Moving the dead player too
            // shows that the string follows the player it picked and not the old spot, as the
            // expected aim goes to (300, 400).
            player(0).setPosition(300, 400);
            player(1).setPosition(420, 300);
            runTicks(80);
            const auto shots = of(row.aimed);
            const auto ticks = rec.ticksOf(row.aimed);
            ASSERT_EQ(int(ticks.size()), row.volleys);
            // The division would hide a remainder, so the next check multiplies back and fails on
            // uneven volleys. The dragonfly on Hard gives 30 / 6 = 5, and its shot 7 is then
            // compared with offset 7 % 5 = 2, which is -6.
            const int perVolley = int(shots.size()) / row.volleys;
            ASSERT_EQ(int(shots.size()), perVolley * row.volleys);
            for (std::size_t k = 0; k < shots.size(); ++k) {
                const auto& s = shots[k];
                EXPECT_NEAR(s.y, 150 + row.dy, 1e-3);
                const double aim = Entity::angleBetween(400, 150 + row.dy, 300, 400);
                EXPECT_NEAR(turn(s.angle, aim + row.offsets[d][k % perVolley]), 0, 1e-9) << k;
            }
            // This string speeds up as it goes: 4.75 gained over the 19 steps between 20 volleys,
            // 0.25 a step on average.
            if (std::string(row.kind) == "WaspYellow") {
                EXPECT_NEAR(shots.front().speed, 5.5, 1e-9);
                EXPECT_NEAR(shots.back().speed, 10.25, 1e-9);
            }
            restart();
        }
}

TEST_F(WaspsTest, TheDragonflysBallsBrakeFromEighteenToTwo) {
    play({.difficulty = Options::NORMAL});
    place<Dragonfly>(400, 100);
    // Phases 0 to 45, ending on the first volley, so only its three balls are on record.
    runTicks(46);
    const auto balls = of("redBall");
    ASSERT_EQ(balls.size(), 3u);
    const auto& ball = balls.front();
    // The record keeps the speed at firing, while ball.bullet gives the live one, which is why
    // same() is asserted before each later read.
    EXPECT_EQ(ball.speed, 18);
    EXPECT_EQ(ball.params.num(0), 2);
    EXPECT_EQ(ball.params.num(1), 0.88);
    step(2);
    ASSERT_TRUE(ball.same());
    EXPECT_LT(ball.bullet->speed, 18);
    EXPECT_GT(ball.bullet->speed, 2);
    step(40);
    // An exact comparison: the ball settles on its limit of 2 and does not just come close to it.
    ASSERT_TRUE(ball.same());
    EXPECT_EQ(ball.bullet->speed, 2);
}

TEST_F(WaspsTest, DeathBurstsByDifficultyAndTheDragonflysShake) {
    struct Row {
        const char* kind;
        int bullets[3];
        int shakes;
    };
    const Row rows[] = {{"WaspRed", {0, 36, 72}, 0}, {"WaspYellow", {0, 36, 72}, 0}, {"Dragonfly", {0, 144, 180}, 1}};
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* foe = spawnAt(row.kind, 400, 150);
            // Phases 0 to 19, inside the charge, so the death has a running emitter to stop.
            runTicks(20); // charging
            ASSERT_TRUE(foe->chargeParticles()->isEmitting());
            // Wing sprays may have fired by now, the red wasp's from phase 0. They must go, since
            // the count below takes in every bullet type.
            rec.clear();
            foe->hit(1e6);
            EXPECT_FALSE(foe->chargeParticles()->isEmitting());
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            EXPECT_EQ(int(rec.shakes.size()), row.shakes);
            if (row.shakes) {
                EXPECT_EQ(rec.shakes.front().amount, 4);
            }
            restart();
        }
}
