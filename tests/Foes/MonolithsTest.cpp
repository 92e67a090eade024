// The monoliths and the crystal on the recording level: cycles that pause and resume at the same phase,
// the emerald cross, the ruby stream that follows its phase-30 target, the ice monolith's doubled death
// ring and the crystal's spiral and bursting ball.
#include <map>

#include "Foes/Monoliths.h"
#include "platform/particles/ParticleSystem.h"
#include "KindRecording.h"

namespace {

class MonolithsTest : public KindRecordingTest {};

} // namespace

TEST_F(MonolithsTest, TheEmeraldCrossFirstComesAtPhase108) {
    const int cross[3] = {8, 16, 24};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        MonolithEmerald* m = put<MonolithEmerald>(400, 200, &base);
        EXPECT_DOUBLE_EQ(m->age, 70);
        runTicks(121);
        std::vector<int> ticks;
        for (const auto& b : rec.bullets)
            if (ticks.empty() || ticks.back() != b.tick - base) ticks.push_back(b.tick - base);
        EXPECT_EQ(ticks, (std::vector<int>{108, 120}));
        EXPECT_EQ(int(rec.bullets.size()), 2 * cross[d]);
        // Later crosses are faster: t = 12 at p 120.
        for (const auto& b : rec.bullets)
            if (b.tick - base == 120 && b.type == "greenLong" && b.behavior) {
                const double s = b.speed;
                EXPECT_TRUE(std::abs(s - (2.2 + 20 / 60.0)) < 1e-9 || std::abs(s - (2.2 + 20 / 30.0)) < 1e-9) << s;
            }
        restart();
    }
}

TEST_F(MonolithsTest, ACyclePausedOutOfTheZoneOrFrozenResumesAtTheSamePhase) {
    for (bool freeze : {false, true}) {
        SCOPED_TRACE(freeze ? "frozen" : "out of the zone");
        play();
        int base = 0;
        MonolithEmerald* m = put<MonolithEmerald>(400, 200, &base);
        runTicks(60);
        if (freeze)
            m->frozen = true;
        else
            m->setY(520);
        runTicks(100);
        EXPECT_EQ(m->p, 60);
        EXPECT_TRUE(rec.bullets.empty());
        m->frozen = false;
        m->setY(200);
        runTicks(49);
        EXPECT_EQ(rec.ticksOf("greenLong"), (std::vector<int>{base + 100 + 108}));
        restart();
    }
}

TEST_F(MonolithsTest, TheRubyStreamFollowsThePhaseThirtyTargetEveryTick) {
    const int volley[3] = {78, 159, 240}; // three arms on every third, two of three or every tick of 40..119
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d], .players = 2});
        player(0).setPosition(400, 500);
        player(1).setPosition(750, 560);
        int base = 0;
        put<MonolithRuby>(400, 200, &base);
        runTicks(31); // the target is taken at phase 30: the first player
        player(1).setPosition(420, 300); // now nearer, never taken this cycle
        std::map<int, double> targetX;
        for (int p = 31; p < 120; ++p) {
            const double x = 150 + 5 * p; // the target walks right
            player(0).setPosition(x, 500);
            targetX[p] = x;
            runTicks(1);
        }
        EXPECT_EQ(int(rec.bullets.size()), volley[d]);
        for (std::size_t k = 1; k < rec.bullets.size(); k += 3) {
            const auto& b = rec.bullets[k]; // the middle arm
            const int p = b.tick - base;
            const double aim = Entity::angleBetween(400, 204, targetX[p], 500);
            EXPECT_LE(turn(b.angle, aim), 9.000001) << p;
            EXPECT_NEAR(b.speed, 1.8 + (p - 40) / 12.0, 1e-9) << p;
        }
        restart();
    }
}

TEST_F(MonolithsTest, TheIceMonolithsDeathPutsTwoBulletsOnEachOfItsDirections) {
    const int bullets[3] = {0, 72, 144};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        place<MonolithIce>(400, 200)->hit(1e6);
        ASSERT_EQ(int(rec.bullets.size()), bullets[d]);
        EXPECT_EQ(int(rec.shakes.size()), 1);
        std::map<long, int> perDirection; // angle in hundredths, speed
        for (const auto& b : rec.bullets) ++perDirection[std::lround(b.angle * 100) * 10 + std::lround(b.speed)];
        EXPECT_EQ(perDirection.size(), std::size_t(bullets[d] / 2));
        for (const auto& [dir, n] : perDirection) EXPECT_EQ(n, 2) << dir;
        restart();
    }
}

TEST_F(MonolithsTest, TheCrystalSpiralRestartsAfterEachBall) {
    play();
    int base = 0;
    put<CrystalBlue>(400, 200, &base);
    runTicks(600 + 53);
    std::vector<double> firsts; // the first spiral shot of each cycle
    for (const auto& b : rec.bullets)
        if (b.type == "crystalSmall" && (b.tick - base) % 600 == 52) firsts.push_back(b.angle);
    ASSERT_EQ(firsts.size(), 2u);
    EXPECT_NEAR(firsts[0], 90 + 2 * (2 / 12.0 + 4), 1e-9); // Normal turns twice per shot, every 4 ticks
    EXPECT_NEAR(firsts[1], firsts[0], 1e-9);
    EXPECT_EQ(rec.count("blueBall"), 1);
}

TEST_F(MonolithsTest, CrystalBallsByDifficultyBurstAtTheEdgeTheyCross) {
    const int balls[3] = {1, 2, 4};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(700, 500); // inside the field: the balls pass it and leave at the bottom
        int base = 0;
        put<CrystalBlue>(400, 100, &base);
        runTicks(560);
        rec.clear();
        runTicks(40);
        EXPECT_EQ(rec.count("blueBall"), balls[d]);
        step(200);
        int small = 0, big = 0;
        for (const auto& b : rec.bullets) {
            if (b.behavior || b.tick - base < 560) continue;
            if (b.y < 590) continue; // the spiral of the next cycle has not begun; these are the bursts
            small += b.type == "crystalSmall";
            big += b.type == "crystalBig";
            EXPECT_GE(b.y, 600);
            EXPECT_LT(b.y, 607);
        }
        EXPECT_EQ(small, 30 * balls[d]);
        EXPECT_EQ(big, 15 * balls[d]);
        restart();
    }
}

TEST_F(MonolithsTest, DeathBurstsByDifficulty) {
    struct Row {
        const char* kind;
        int bullets[3];
        double shake;
    };
    const Row rows[] = {
        {"MonolithEmerald", {0, 48, 96}, 6},
        {"MonolithRuby", {0, 48, 96}, 6},
        {"CrystalBlue", {0, 36, 108}, 6},
    };
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* foe = spawnAt(row.kind, 400, 200);
            ASSERT_TRUE(foe);
            ASSERT_TRUE(foe->armature);
            foe->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            ASSERT_EQ(rec.shakes.size(), 1u);
            EXPECT_EQ(rec.shakes[0].amount, row.shake);
            EXPECT_NE(foe->armature->currentAnimation(), "dead"); // they only fade
            restart();
        }
}

TEST_F(MonolithsTest, TheChargeGlowBracketsEachWindUp) {
    struct Row {
        const char* kind;
        int start, stop, cycle;
    };
    const Row rows[] = {{"MonolithEmerald", 70, 100, 250}, {"MonolithRuby", 10, 40, 120}, {"CrystalBlue", 500, 550, 600}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        play();
        Foe* foe = spawnAt(row.kind, 400, 200);
        ASSERT_TRUE(foe);
        ASSERT_TRUE(foe->chargeParticles());
        std::vector<int> glowing; // the p after whose tick the glow is on
        for (int p = 0; p < row.cycle + row.stop + 1; ++p) {
            runTicks(1);
            if (foe->chargeParticles()->isEmitting()) glowing.push_back(p);
        }
        std::vector<int> want;
        for (int p = 0; p < row.cycle + row.stop + 1; ++p)
            if (p % row.cycle >= row.start && p % row.cycle < row.stop) want.push_back(p);
        EXPECT_EQ(glowing, want);
        restart();
    }
}
