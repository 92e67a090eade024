// The butterflies, bats and thunder bird on the recording level: first volleys and their sizes by
// difficulty, orbit radii opening from the muzzle, the bird's `active` test, aims with no living player
// and the death bursts.
#include "Foes/Flyers.h"
#include "KindRecording.h"

namespace {

class FlyersTest : public KindRecordingTest {};

} // namespace

// Each row plays a fresh level per difficulty and looks at one bullet type only, so a kind that
// fires two types has two rows: the red butterfly's Heavenly volley is 24 red hearts plus 12 pink
// ones, counted apart.
TEST_F(FlyersTest, FirstVolleysAndTheirSizesByDifficulty) {
    struct Row {
        const char* kind;
        const char* type; // the bullet counted
        int firstP;
        int count[3];
        // Zero skips the check, either because the type is not fired on that difficulty or because
        // the kind's other row already pins the second volley.
        int nextP[3]; // p of the second volley (0: not looked at)
    };
    const Row rows[] = {
        {"ButterflyYellow", "orangeDot", 50, {2, 4, 6}, {160, 160, 160}},
        {"ButterflyRed", "redHeart", 60, {12, 24, 24}, {140, 140, 140}},
        {"ButterflyRed", "pinkHeart", 60, {0, 0, 12}, {0, 0, 0}},
        {"ButterflyPurple", "pinkBall", 45, {1, 1, 1}, {135, 135, 135}},
        {"ButterflyPurple", "pinkDot", 45, {0, 2, 4}, {0, 0, 0}},
        {"BatBlack", "redDot", 0, {2, 2, 2}, {45, 27, 15}},
        {"BatPink", "pinkBall", 0, {1, 1, 1}, {120, 100, 80}},
    };
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + row.type + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            spawnAt(row.kind, 400, 200);
            // The foe's p is 0 on the tick after the spawn, so a recorded tick minus base gives p.
            const int base = tick() + 1;
            // Covers p 0 to 160. The yellow butterfly's second volley falls on 160 itself, so one
            // tick fewer would miss it.
            runTicks(161);
            const std::vector<int> ticks = rec.ticksOf(row.type);
            if (row.count[d] == 0) {
                EXPECT_TRUE(ticks.empty());
            } else {
                ASSERT_FALSE(ticks.empty());
                EXPECT_EQ(ticks.front() - base, row.firstP);
                EXPECT_EQ(at(row.type, base, row.firstP), row.count[d]);
                if (row.nextP[d]) {
                    // ticksOf lists a tick once however many bullets it made, so the second entry
                    // is the second volley and not the second bullet of the first.
                    ASSERT_GE(ticks.size(), 2u);
                    EXPECT_EQ(ticks[1] - base, row.nextP[d]);
                }
            }
            restart();
        }
}

// The ball hangs on an invisible-named carrier bullet as its parent, and its distance from that
// carrier grows to the radius held in parameter 0.
TEST_F(FlyersTest, OrbitRadiiOpenFromTheMuzzle) {
    const double radius[3] = {40, 50, 60};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        place<BatPink>(400, 200);
        // The pink bat fires at p 0, so a single tick is enough.
        runTicks(1);
        ASSERT_EQ(rec.count("emptyBulletBig"), 1);
        const auto carrier = of("emptyBulletBig").front();
        const auto ball = of("pinkBall").front();
        EXPECT_EQ(ball.params.num(0), radius[d]);
        EXPECT_EQ(ball.bullet->parentEntity.get(), carrier.bullet);
        // Reads the live bullets, not the recorded shots, so each call measures the gap as it
        // stands at that frame.
        const auto gap = [&] {
            return std::hypot(ball.bullet->x() - carrier.bullet->x(), ball.bullet->y() - carrier.bullet->y());
        };
        // The radius opens by a thirtieth a frame: on Normal 40 / 30 is 1.33 px, which with the
        // slack gives a limit of 1.83.
        EXPECT_LT(gap(), 0.5 + radius[d] / 30); // a point at the muzzle, at most one frame open
        step(15);
        // About half open by now: on Normal the gap must lie between 12 and 28 px of the final 40.
        // Thirty frames later it has to sit at the full radius.
        EXPECT_GT(gap(), radius[d] * 0.3);
        EXPECT_LT(gap(), radius[d] * 0.7);
        step(30);
        EXPECT_NEAR(gap(), radius[d], 1e-3);
        restart();
    }
}

// The recorder is not cleared between the two halves, so the single ball counted at the end also
// proves that the inactive half and the plain "shoot" event added none.
TEST_F(FlyersTest, TheThunderBirdThrowsItsBallOnlyWhileActive) {
    const int dots[3] = {4, 8, 12};
    const double radius[3] = {11, 29, 37};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        BirdThunder* bird = place<BirdThunder>(400, 200);
        bird->active = false; // flying in
        raise(*bird, "shoot1");
        runTicks(200); // and no tick volleys at all
        EXPECT_TRUE(rec.bullets.empty());
        bird->active = true;
        raise(*bird, "shoot");
        EXPECT_TRUE(rec.bullets.empty());
        raise(*bird, "shoot1");
        ASSERT_EQ(rec.count("yellowBall"), 1);
        EXPECT_EQ(rec.count("yellowDot"), dots[d]);
        // The muzzle is 55 px below the bird's centre at y 200.
        EXPECT_NEAR(rec.bullets.front().y, 255, 1e-3);
        for (const auto& o : of("yellowDot")) EXPECT_EQ(o.params.num(0), radius[d]);
        restart();
    }
}

// Player 0 stands about 424 px away and player 1 about 102, so a choice by distance would pick
// player 1 and fail here. Heavenly is used because the purple butterfly's dots are absent on
// Normal.
TEST_F(FlyersTest, WithNoLivingPlayerAimsFallOnTheFirstPlayer) {
    play({.difficulty = Options::HELL, .players = 2});
    player(0).setPosition(100, 500);
    player(1).setPosition(420, 300); // nearer, but dead too
    player(0).dead = player(1).dead = true;
    int base = 0;
    put<ButterflyPurple>(400, 200, &base);
    // Runs p 0 to 45, just reaching the first volley.
    runTicks(46);
    const auto ball = of("pinkBall");
    ASSERT_EQ(ball.size(), 1u);
    // The aim is taken from the muzzle, 10 px above the butterfly's centre, which is why the angle
    // starts at y 190.
    EXPECT_NEAR(ball[0].angle, Entity::angleBetween(400, 190, 100, 500), 1e-9);
    EXPECT_EQ(ball[0].bullet->targetPlayer, &player(0));
    for (const auto& s : of("pinkDot")) EXPECT_EQ(s.bullet->targetPlayer, &player(0));
}

// The test runs no ticks between spawn and hit, so the total holds the death burst without pattern
// volleys, whatever the bullet types.
TEST_F(FlyersTest, DeathBurstsByDifficulty) {
    struct Row {
        const char* kind;
        int bullets[3];
    };
    const Row rows[] = {
        {"ButterflyYellow", {0, 12, 24}}, {"ButterflyRed", {0, 12, 36}}, {"ButterflyPurple", {0, 12, 24}},
        {"BirdThunder", {0, 24, 48}},     {"BatBlack", {0, 18, 54}},     {"BatPink", {0, 24, 24}},
    };
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            if (Foe* foe = spawnAt(row.kind, 400, 200)) foe->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            restart();
        }
    // The pink bat's twelve carriers each wheel one dot, wider on Heavenly.
    for (int d = 1; d < 3; ++d) {
        play({.difficulty = KIND_DIFFICULTIES[d]});
        place<BatPink>(400, 200)->hit(1e6);
        EXPECT_EQ(rec.count("emptyBullet"), 12);
        // The pink bat's total is 24 on both Hard and Heavenly, so only the orbit radius, 10
        // against 30, tells the two bursts apart.
        for (const auto& o : of("pinkDot")) EXPECT_EQ(o.params.num(0), d == 1 ? 10 : 30);
        restart();
    }
}
