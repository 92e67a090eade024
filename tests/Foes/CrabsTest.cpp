// The crabs and shore slimes on the recording level: the slimes' twin and triple muzzles by difficulty,
// the crabs' one-time shell (withdrawal, silence, coming out with a burst, its length at 30 frames per
// second, the sounds of each crab), the spiky crab's swinging aim, and death bursts.
#include "Foes/Crabs.h"
#include "KindRecording.h"

#include <algorithm>
#include <map>

namespace {

class CrabsTest : public KindRecordingTest {
protected:
    // Steps until sound `id` has been asked for (or `frames` run out); the level tick it came on.
    int stepUntilSound(int id, int frames, double dt = STEP) {
        for (int k = 0; k < frames && rec.soundCount(id) == 0; ++k) {
            frame(dt);
            ++rec.frame;
        }
        for (const auto& s : rec.sounds)
            if (s.id == id) return s.tick;
        return -1;
    }
};

ShelledCrab* crabOf(Foe* foe) {
    return dynamic_cast<ShelledCrab*>(foe);
}

} // namespace

TEST_F(CrabsTest, ShoreSlimesFireMoreVolleysOfTheirCycleByDifficulty) {
    const std::vector<int> turtleTicks[3] = {{50}, {50, 60}, {50, 60, 70, 80}};
    const std::vector<int> crabTicks[3] = {{40}, {40, 44}, {40, 44, 48, 52}};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(300, 560);
        int base = 0;
        put<SlimeTurtle>(200, 200, &base);
        place<SlimeCrab>(600, 200);
        runTicks(141);
        std::vector<int> turtle, crab;
        for (const auto& b : of("greenCoral"))
            if (turtle.empty() || turtle.back() != b.tick - base) turtle.push_back(b.tick - base);
        for (const auto& b : of("redCoralBig"))
            if (crab.empty() || crab.back() != b.tick - base) crab.push_back(b.tick - base);
        EXPECT_EQ(turtle, turtleTicks[d]);
        EXPECT_EQ(crab, crabTicks[d]);
        // The turtle slime's three muzzles share one aim: the shots fly parallel.
        const auto greens = of("greenCoral");
        ASSERT_EQ(greens.size(), 3 * turtleTicks[d].size());
        const double aim = Entity::angleBetween(200, 200, 300, 560);
        const double xs[3] = {200, 225, 175};
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(turn(greens[k].angle, aim), 0, 1e-9) << k;
            EXPECT_NEAR(greens[k].x, xs[k], 1e-3) << k;
        }
        // The crab slime's claws aim each from itself, so the shots close in on the player.
        const auto reds = of("redCoralBig");
        ASSERT_EQ(reds.size(), 2 * crabTicks[d].size());
        EXPECT_NEAR(turn(reds[0].angle, Entity::angleBetween(625, 200, 300, 560)), 0, 1e-4);
        EXPECT_NEAR(turn(reds[1].angle, Entity::angleBetween(575, 200, 300, 560)), 0, 1e-4);
        EXPECT_DOUBLE_EQ(reds[0].speed, 4.2);
        restart();
    }
}

TEST_F(CrabsTest, ACrabWithdrawsOnceKeepsQuietAndComesOutWithItsBurst) {
    struct Row {
        const char* kind;
        const char* burstType;
        int burst[3];
        double attackSpeed; // of the ordinary volley, when it shares the burst's type
    };
    const Row rows[] = {{"CrabSpiky", "blueDot", {5, 9, 18}, 2.5},
                        {"CrabSwirly", "blueWave2", {2, 4, 8}, -1}};
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            ShelledCrab* crab = crabOf(spawnAt(row.kind, 400, 200));
            ASSERT_TRUE(crab && crab->armature);
            runTicks(3);
            crab->hit(14);                   // 46.55 - 14 = 32.55, at or below 33
            EXPECT_FALSE(crab->withdrawn()); // not before its next tick
            rec.clear();
            const int in = stepUntilSound(128, 10);
            ASSERT_GE(in, 0);
            EXPECT_TRUE(crab->inShell());
            EXPECT_EQ(crab->armature->currentAnimation(), "in");
            const int out = stepUntilSound(129, 200);
            ASSERT_GE(out, 0);
            EXPECT_EQ(out - in, 60); // 60 frame units, one off per tick at 60 frames per second
            for (const auto& b : rec.bullets)
                EXPECT_GE(b.tick, out) << "fired from the shell";
            EXPECT_FALSE(crab->inShell());
            EXPECT_EQ(crab->armature->currentAnimation(), "out");
            // When "out" completes: "idle" again, and the burst on that frame.
            int frames = 0;
            while (crab->armature->currentAnimation() == "out" && frames++ < 120)
                step();
            EXPECT_EQ(crab->armature->currentAnimation(), "idle");
            int burst = 0;
            for (const auto& b : rec.bullets)
                burst += b.frame == rec.frame - 1 && b.type == row.burstType && b.speed != row.attackSpeed;
            EXPECT_EQ(burst, row.burst[d]);
            // The shell is used once.
            crab->hit(10);
            rec.clear();
            runTicks(100);
            EXPECT_EQ(rec.soundCount(128), 0);
            EXPECT_FALSE(crab->inShell());
            EXPECT_FALSE(rec.bullets.empty());
            restart();
        }
}

TEST_F(CrabsTest, ACrabKilledInOneHitNeverWithdraws) {
    for (const char* kind : {"CrabSpiky", "CrabSwirly"}) {
        SCOPED_TRACE(kind);
        play();
        ShelledCrab* crab = crabOf(spawnAt(kind, 400, 200));
        ASSERT_TRUE(crab);
        runTicks(2);
        crab->hit(46.6);
        runTicks(3);
        EXPECT_TRUE(crab->dead);
        EXPECT_FALSE(crab->withdrawn());
        EXPECT_EQ(rec.soundCount(128), 0);
        EXPECT_EQ(crab->armature->currentAnimation(), "dead");
        restart();
    }
}

TEST_F(CrabsTest, AtThirtyFramesASecondTheShellLastsHalfAsManyTicks) {
    for (double dt : {1.0 / 60, 1.0 / 30}) {
        SCOPED_TRACE(dt);
        play();
        ShelledCrab* crab = crabOf(spawnAt("CrabSpiky", 400, 200));
        ASSERT_TRUE(crab);
        crab->hit(14);
        const int in = stepUntilSound(128, 10, dt);
        const int out = stepUntilSound(129, 200, dt);
        ASSERT_GE(in, 0);
        EXPECT_EQ(out - in, dt < 0.02 ? 60 : 30);
        restart();
    }
}

TEST_F(CrabsTest, TheSwirlyCrabsShellIsHeardWithFoeSoundsOffTheSpikyOnesIsNot) {
    struct Row {
        const char* kind;
        int heard;
    };
    for (const Row& row : {Row{"CrabSpiky", 0}, Row{"CrabSwirly", 1}}) {
        SCOPED_TRACE(row.kind);
        play();
        Options::foeSounds = false;
        ShelledCrab* crab = crabOf(spawnAt(row.kind, 400, 200));
        ASSERT_TRUE(crab);
        crab->hit(14);
        runTicks(100);
        EXPECT_TRUE(crab->withdrawn());
        EXPECT_FALSE(crab->inShell());
        EXPECT_EQ(rec.soundCount(128), row.heard);
        EXPECT_EQ(rec.soundCount(129), row.heard);
        Options::foeSounds = true;
        restart();
    }
}

TEST_F(CrabsTest, TheSpikyCrabsOffsetSwingsWithinThirtyDegreesTheSameOnTheSameTick) {
    play({.difficulty = Options::HELL, .players = 2});
    player(0).setPosition(100, 560);
    player(1).setPosition(700, 560);
    int baseA = 0, baseB = 0;
    put<CrabSpiky>(150, 200, &baseA);
    runTicks(27);
    put<CrabSpiky>(650, 200, &baseB);
    runTicks(300);
    // The offset from the aim, by the crab's own tick, for each crab.
    std::map<int, double> a, b;
    for (const auto& s : of("blueDot")) {
        const bool left = s.x < 400;
        const double aim =
            left ? Entity::angleBetween(150, 225, 100, 560) : Entity::angleBetween(650, 225, 700, 560);
        const double offset = std::remainder(s.angle - aim, 360.0);
        EXPECT_LE(std::abs(offset), 30 + 1e-9);
        (left ? a : b)[s.tick - (left ? baseA : baseB)] = offset;
    }
    ASSERT_GT(b.size(), 20u);
    int shared = 0;
    for (const auto& [p, offset] : b)
        if (a.count(p)) {
            ++shared;
            EXPECT_NEAR(a[p], offset, 1e-9) << p;
        }
    EXPECT_GT(shared, 20);
    // It does swing: the offsets are not all one.
    double lo = 30, hi = -30;
    for (const auto& [p, offset] : a) {
        lo = std::min(lo, offset);
        hi = std::max(hi, offset);
    }
    EXPECT_GT(hi - lo, 30);
}

TEST_F(CrabsTest, DeathBurstsByDifficulty) {
    struct Row {
        const char* name;
        int bullets[3];
    };
    const Row rows[] = {
        {"SlimeTurtle", {0, 12, 24}},
        {"SlimeCrab", {0, 18, 54}},
        {"CrabSpiky", {0, 7, 14}},
        {"CrabSwirly", {0, 13, 26}},
    };
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.name) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* foe = spawnAt(row.name, 400, 200);
            ASSERT_NE(foe, nullptr);
            foe->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            EXPECT_EQ(foe->armature->currentAnimation(), "dead");
            restart();
        }
}
