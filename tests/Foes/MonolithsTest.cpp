// The monoliths and the crystal on the recording level: cycles that pause and resume at the same phase,
// the emerald cross, the ruby stream that follows its phase-30 target, the ice monolith's doubled death
// ring, the crystal's spiral and bursting ball, the small cosmic monolith's one vanishing and frame
// events, and the big one's braking rings and alternating spiral.
#include <map>

#include "Foes/Monoliths.h"
#include "platform/particles/ParticleSystem.h"
#include "KindRecording.h"

namespace {

// Places monoliths and crystals on a recording level, runs them for a counted number of ticks and
// compares the recorded shots, shakes, glow and animations with worked-out values. The put helper
// places a foe and hands back base, so a shot's phase is its tick less base. Running n ticks
// covers phases 0 to n - 1, which is why several run lengths are one more than the last phase
// wanted. The index d picks the difficulty and its entry in the expectation arrays, in the order
// Normal, Hard, Heavenly, and restart closes a round so that its counts do not run on into the
// next.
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
        // Phases 0 to 120 are run, so the second cross, at phase 120, falls on the very last tick.
        runTicks(121);
        std::vector<int> ticks;
        // Shots are recorded in firing order, so comparing with the last stored phase is enough to
        // fold a whole cross into one entry: on Normal sixteen bullets become {108, 120}.
        for (const auto& b : rec.bullets)
            if (ticks.empty() || ticks.back() != b.tick - base) ticks.push_back(b.tick - base);
        EXPECT_EQ(ticks, (std::vector<int>{108, 120}));
        EXPECT_EQ(int(rec.bullets.size()), 2 * cross[d]);
        // Later crosses are faster: t = 12 at p 120.
        for (const auto& b : rec.bullets)
            if (b.tick - base == 120 && b.type == "greenLong" && b.behavior) {
                // The two speeds allowed at phase 120 are 2.2 + 0.333 = 2.533 and 2.2 + 0.667 =
                // 2.867; the tolerance only absorbs rounding.
                const double s = b.speed;
                EXPECT_TRUE(std::abs(s - (2.2 + 20 / 60.0)) < 1e-9 || std::abs(s - (2.2 + 20 / 30.0)) < 1e-9) << s;
            }
        restart();
    }
}

TEST_F(MonolithsTest, ACyclePausedOutOfTheZoneOrFrozenResumesAtTheSamePhase) {
    // Both ways of pausing go through the same steps and must give the same result, so the
    // expectations below do not depend on the flag.
    for (bool freeze : {false, true}) {
        SCOPED_TRACE(freeze ? "frozen" : "out of the zone");
        play();
        int base = 0;
        MonolithEmerald* m = put<MonolithEmerald>(400, 200, &base);
        // Phases 0 to 59 have run here, so the next one due is 60, well before the first cross at
        // 108.
        runTicks(60);
        if (freeze)
            m->frozen = true;
        else
            m->setY(520);
        runTicks(100);
        // The phase counter has to stand still for all 100 ticks. If it went on counting, it would
        // have passed 108 and a cross would be missed or come early after the pause.
        EXPECT_EQ(m->p, 60);
        EXPECT_TRUE(rec.bullets.empty());
        m->frozen = false;
        m->setY(200);
        // 49 ticks take the phase from 60 through 108. The level's own clock kept running
        // meanwhile, so the cross is recorded 100 ticks late, at base + 208; with 48 ticks it
        // would not have come yet.
        runTicks(49);
        EXPECT_EQ(rec.ticksOf("greenLong"), (std::vector<int>{base + 100 + 108}));
        restart();
    }
}

TEST_F(MonolithsTest, TheRubyStreamFollowsThePhaseThirtyTargetEveryTick) {
    // With three arms a volley, the counts stand for 26, 53 and 80 firing ticks among the 80
    // phases from 40 to 119.
    const int volley[3] = {78, 159, 240}; // three arms on every third, two of three or every tick of 40..119
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d], .players = 2});
        player(0).setPosition(400, 500);
        player(1).setPosition(750, 560);
        int base = 0;
        put<MonolithRuby>(400, 200, &base);
        // The 31st tick is phase 30. At that moment the first player is 300 px away and the second
        // about 502, so the choice is clear.
        runTicks(31); // the target is taken at phase 30: the first player
        player(1).setPosition(420, 300); // now nearer, never taken this cycle
        std::map<int, double> targetX;
        for (int p = 31; p < 120; ++p) {
            const double x = 150 + 5 * p; // the target walks right
            // The player is moved before the tick runs, so the shot of phase p must aim at the
            // position stored under the same p. The walk goes from x = 305 at phase 31 to x = 745
            // at phase 119.
            player(0).setPosition(x, 500);
            targetX[p] = x;
            runTicks(1);
        }
        EXPECT_EQ(int(rec.bullets.size()), volley[d]);
        // The arms are recorded in threes, so indices 1, 4, 7 and so on pick the middle one.
        for (std::size_t k = 1; k < rec.bullets.size(); k += 3) {
            const auto& b = rec.bullets[k]; // the middle arm
            const int p = b.tick - base;
            // The stream leaves from 4 px below the monolith's centre, so the aim is measured from
            // y = 204.
            const double aim = Entity::angleBetween(400, 204, targetX[p], 500);
            // The middle arm may stray up to 9 degrees from the live aim. Its speed climbs with
            // the phase, from 1.8 at 40 to about 8.38 at 119.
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
        // One hit far above its HP kills it at once, with no tick run, so the recording holds the
        // death ring alone.
        place<MonolithIce>(400, 200)->hit(1e6);
        ASSERT_EQ(int(rec.bullets.size()), bullets[d]);
        EXPECT_EQ(int(rec.shakes.size()), 1);
        std::map<long, int> perDirection; // angle in hundredths, speed
        // Angle and speed are packed into one integer key: 45.25 degrees at speed 3 gives 4525 *
        // 10 + 3 = 45253. The speed has the last digit to itself as long as it rounds to less than
        // 10.
        for (const auto& b : rec.bullets) ++perDirection[std::lround(b.angle * 100) * 10 + std::lround(b.speed)];
        // On Hard 72 bullets must fall on 36 keys, two on each. On Normal both sides are zero and
        // the loop after it checks nothing, yet the shake is still expected.
        EXPECT_EQ(perDirection.size(), std::size_t(bullets[d] / 2));
        for (const auto& [dir, n] : perDirection) EXPECT_EQ(n, 2) << dir;
        restart();
    }
}

TEST_F(MonolithsTest, TheCrystalSpiralRestartsAfterEachBall) {
    play();
    int base = 0;
    put<CrystalBlue>(400, 200, &base);
    // The extra 53 ticks reach phase 652, which is phase 52 of the second cycle, its first spiral
    // shot.
    runTicks(600 + 53);
    std::vector<double> firsts; // the first spiral shot of each cycle
    for (const auto& b : rec.bullets)
        if (b.type == "crystalSmall" && (b.tick - base) % 600 == 52) firsts.push_back(b.angle);
    // Both entries are indexed below, so a wrong count has to end the test here. Two also means a
    // single spiral shot at that phase.
    ASSERT_EQ(firsts.size(), 2u);
    // This comes to 90 + 2 * 4.1667 = 98.333 degrees. The second cycle must start from the same
    // angle, not from where the first spiral ended.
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
        // The line from the crystal at (400, 100) to the player at (700, 500) meets the bottom at
        // x = 775, still short of the right edge at 800.
        put<CrystalBlue>(400, 100, &base);
        runTicks(560);
        // The first 560 ticks hold spiral shots of the same type as the burst fragments, so they
        // are dropped before the balls are counted.
        rec.clear();
        runTicks(40);
        EXPECT_EQ(rec.count("blueBall"), balls[d]);
        // Frames are stepped here until the balls have crossed the bottom edge and burst. The
        // count of balls is taken earlier, straight after the ticks that fire them.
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
        // A ball yields 30 small and 15 big fragments, so the four of Heavenly give 120 and 60.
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
    // A shake of 0 in a row means that no shake may be recorded at all, not one of amount zero.
    const Row rows[] = {
        {"MonolithEmerald", {0, 48, 96}, 6},
        {"MonolithRuby", {0, 48, 96}, 6},
        {"CrystalBlue", {0, 36, 108}, 6},
        {"MonolithCosmicSmall", {0, 6, 12}, 0},
        {"MonolithCosmic", {0, 12, 24}, 8},
    };
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* foe = spawnAt(row.kind, 400, 200);
            ASSERT_TRUE(foe);
            // The armature is read after the death blow, so it has to exist before the foe is hit.
            ASSERT_TRUE(foe->armature);
            foe->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            if (row.shake == 0) {
                EXPECT_TRUE(rec.shakes.empty());
            } else {
                ASSERT_EQ(rec.shakes.size(), 1u);
                EXPECT_EQ(rec.shakes[0].amount, row.shake);
            }
            EXPECT_NE(foe->armature->currentAnimation(), "dead"); // they only fade
            restart();
        }
}

TEST_F(MonolithsTest, TheChargeGlowBracketsEachWindUp) {
    struct Row {
        const char* kind;
        int start, stop, cycle;
    };
    // The glow window is half open: it is on from start up to, but not including, stop, counted
    // within a cycle.
    const Row rows[] = {{"MonolithEmerald", 70, 100, 250}, {"MonolithRuby", 10, 40, 120}, {"CrystalBlue", 500, 550, 600}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        play();
        Foe* foe = spawnAt(row.kind, 400, 200);
        ASSERT_TRUE(foe);
        ASSERT_TRUE(foe->chargeParticles());
        std::vector<int> glowing; // the p after whose tick the glow is on
        // A whole cycle and the next window are run, plus one tick to see the glow go out again.
        // For the emerald that is 351 ticks, phases 0 to 350, with glow at 70 to 99 and 320 to
        // 349.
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

TEST_F(MonolithsTest, TheSmallCosmicMonolithVanishesOnceAtTwentyHPAndComesBackWithTwenty) {
    struct Row {
        const char* name;
        double damage; // from 40 x 1.33 = 53.2
        bool vanishes;
    };
    // The rows lie on either side of the threshold: 53.2 - 41.2 = 12 is below 20 HP, while 53.2 -
    // 33 = 20.2 stays just above it.
    for (const Row& row : {Row{"down to 12 HP", 41.2, true}, Row{"down to 20.2 HP", 33, false}}) {
        SCOPED_TRACE(row.name);
        play();
        // This is set before the foe is placed, because the test needs the platform to exist.
        Options::disablePlatforms = false; // the shadow it hides while away
        MonolithCosmicSmall* m = place<MonolithCosmicSmall>(400, 200);
        ASSERT_TRUE(m->armature && m->platform);
        EXPECT_DOUBLE_EQ(m->radius, 28);
        m->hit(row.damage);
        // The vanishing is looked for after one tick has followed the hit.
        runTicks(1);
        EXPECT_EQ(m->vanished(), row.vanishes);
        if (!row.vanishes) {
            runTicks(100);
            EXPECT_FALSE(m->vanished());
            EXPECT_DOUBLE_EQ(m->radius, 28);
            restart();
            continue;
        }
        EXPECT_TRUE(m->away());
        EXPECT_EQ(m->radius, 0); // nothing to touch while away
        EXPECT_FALSE(m->platform->visible());
        EXPECT_EQ(m->armature->currentAnimation(), "out");
        int ticks = 0;
        // The limit of 100 makes a monolith that stays away fail the check on the tick count
        // instead of hanging the test.
        while (m->away() && ticks < 100) {
            runTicks(1);
            ++ticks;
        }
        EXPECT_NEAR(ticks, 30, 1);
        // It comes back with more HP than the 12 it left with, and with its radius down from 28 to
        // 22.
        EXPECT_DOUBLE_EQ(m->HP, 20);
        EXPECT_DOUBLE_EQ(m->radius, 22);
        EXPECT_EQ(m->armature->currentAnimation(), "in");
        EXPECT_FALSE(m->platform->visible()); // the shadow waits for "in" to end
        step(60);
        EXPECT_EQ(m->armature->currentAnimation(), "idle");
        EXPECT_TRUE(m->platform->visible());
        m->hit(10); // below 20 again: it has vanished once already
        runTicks(40);
        EXPECT_FALSE(m->away());
        EXPECT_DOUBLE_EQ(m->radius, 22);
        restart();
    }
}

// Its frame events go on while it is away: on Hard a ring of six as it vanishes and one as it comes back.
TEST_F(MonolithsTest, TheSmallCosmicMonolithFiresOnWhileAway) {
    play({.difficulty = Options::HARD});
    MonolithCosmicSmall* m = place<MonolithCosmicSmall>(300, 200);
    m->hit(41.2);
    runTicks(1);
    ASSERT_TRUE(m->away());
    // Shots made up to this point are dropped, so the two rings counted below come from the frames
    // between the vanishing and "idle".
    rec.clear();
    for (int frames = 0; m->armature->currentAnimation() != "idle" && frames < 600; ++frames) step();
    EXPECT_EQ(m->armature->currentAnimation(), "idle");
    EXPECT_EQ(rec.count("redGlow"), 12);
}

TEST_F(MonolithsTest, TheSmallCosmicMonolithsRingsNeedNoSlotItsStreamsDoAndFlyEverySecondBeat) {
    const int rings[3] = {0, 6, 12};
    const int stream[3] = {6, 10, 14};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        MonolithCosmicSmall* m = place<MonolithCosmicSmall>(300, 200);
        // With active off both events are raised: the ring must still come, the stream must not.
        m->active = false; // still flying in
        raise(*m, "shoot2");
        raise(*m, "shoot");
        EXPECT_EQ(rec.count("redGlow"), rings[d]);
        EXPECT_EQ(rec.count("redLong"), 0);
        // The test does not move the player, so the aim is expected at (400, 560).
        const double aim = Entity::angleBetween(300, 200, 400, 560);
        for (const auto& b : of("redGlow")) {
            // The remainder folds the ring onto one 60 degree sector: shots 60 degrees apart give
            // 0. Heavenly's other six lie halfway between, so a shot 90 degrees from the aim gives
            // 30 in size.
            const double offset = std::remainder(b.angle - aim, 60.0);
            EXPECT_TRUE(std::abs(offset) < 1e-9 || (d == 2 && std::abs(std::abs(offset) - 30) < 1e-9)) << b.angle;
            EXPECT_DOUBLE_EQ(b.speed, 2.2);
        }
        rec.clear();
        m->active = true;
        // Firing on beats one and three gives two streams, so the "shoot" raised while inactive
        // must not have used up a beat; otherwise just one stream would come.
        for (int beat = 0; beat < 3; ++beat) raise(*m, "shoot"); // the first and the third fire
        const auto lines = of("redLong");
        ASSERT_EQ(int(lines.size()), 2 * stream[d]);
        for (int i = 0; i < stream[d]; ++i) {
            EXPECT_NEAR(lines[std::size_t(i)].angle, aim, 1e-9);
            // The shots of a stream share one angle and differ in speed by 0.5: the fourteen of
            // Heavenly run from 1.5 to 8.
            EXPECT_DOUBLE_EQ(lines[std::size_t(i)].speed, 1.5 + i / 2.0);
        }
        restart();
    }
}

TEST_F(MonolithsTest, TheCosmicMonolithsRingsAndItsSpiralThatAlternatesBetweenCycles) {
    const int ring[3] = {18, 18, 72};
    const int arms[3] = {8, 16, 16};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<MonolithCosmic>(400, 150, &base);
        // 260 ticks are two spiral cycles of 130. The rings keep their own beat of 60 across the
        // cycle border.
        runTicks(260);
        std::vector<int> glow;
        for (int p : rec.ticksOf("redGlow")) glow.push_back(p - base);
        EXPECT_EQ(glow, (std::vector<int>{0, 60, 120, 180, 240}));
        EXPECT_EQ(rec.count("redGlow"), 5 * ring[d]);
        for (const auto& b : of("redGlow")) {
            EXPECT_EQ(b.behavior, &Bullets::slowdown);
            EXPECT_EQ(b.speed, 18);
        }
        std::vector<int> q[2];
        // Phases stay below 260, so the division gives 0 for the first cycle and 1 for the second,
        // and the remainder is the phase inside it.
        for (int p : rec.ticksOf("redBall")) q[(p - base) / 130].push_back((p - base) % 130);
        std::vector<int> even, odd;
        // Each list holds 18 phases, the second cycle's lying two ticks earlier, which makes the
        // 36 volleys counted below.
        for (int k = 32; k <= 100; k += 4) even.push_back(k);
        for (int k = 30; k <= 98; k += 4) odd.push_back(k);
        EXPECT_EQ(q[0], even);
        EXPECT_EQ(q[1], odd);
        EXPECT_EQ(rec.count("redBall"), 36 * arms[d]);
        // The first arm turns one way, the Hard twin the other, from the aim taken at q 30.
        const double w = Entity::angleBetween(400, 150, 400, 560);
        for (int p = base; p < base + 130; ++p) {
            const int k = p - base;
            if (at("redBall", base, k) == 0) continue;
            std::vector<double> firsts;
            for (const auto& b : rec.bullets)
                if (b.type == "redBall" && b.tick == p) firsts.push_back(b.angle);
            // The turn is a degree per 4.5 ticks and passes the aim at 27: at phase 32 the arm
            // stands 1.11 degrees to one side, at 100 it has reached 16.22.
            EXPECT_NEAR(turn(firsts[0], w + k / 4.5 - 6), 0, 1e-9) << k;
            // Index 8 opens the second set of eight arms, which exists only when 16 are fired.
            if (arms[d] == 16) {
                EXPECT_NEAR(turn(firsts[8], w - k / 4.5 + 6), 0, 1e-9) << k;
            }
        }
        restart();
    }
}

TEST_F(MonolithsTest, TheCosmicMonolithHasTwiceTheHPInSurvival) {
    for (bool survival : {false, true}) {
        play();
        // The mode has to be set before the monolith is placed, since its HP is read straight from
        // the new foe: 532, or 1064 in survival.
        Options::survivalMode = survival;
        EXPECT_DOUBLE_EQ(place<MonolithCosmic>(400, 200)->HP, (survival ? 800 : 400) * 1.33);
        // The option is static and would otherwise carry over into later tests.
        Options::survivalMode = false;
        restart();
    }
}
