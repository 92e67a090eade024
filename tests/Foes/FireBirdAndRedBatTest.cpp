// The fire bird and the red bat on the recording level: the bird's ringed fireball, its dive (only once
// its delay has run out, and leaving without dying), the bat's bursts homing on the player picked at
// their start, and both death bursts.
#include <algorithm>
#include <cmath>

#include "Foes/FireBirdAndRedBat.h"
#include "KindRecording.h"

namespace {

class FireBirdAndRedBatTest : public KindRecordingTest {
protected:
    // Empty slots stay in the level's list as null, so its size alone would not give the number of
    // items.
    int itemsOnField() const {
        return int(std::count_if(Level::instance->items.begin(), Level::instance->items.end(),
                                 [](const Item* i) { return i != nullptr; }));
    }
};

} // namespace

TEST_F(FireBirdAndRedBatTest, TheFireballCarriesItsDotsAtTheDifficultysRadius) {
    const int dots[3] = {6, 8, 12};
    const double radius[3] = {20, 28, 35};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(600, 560);
        int base = 0;
        put<BirdFire>(400, 200, &base);
        // These are the bird's own ticks 0 to 170, just enough to take in the second fireball, 120
        // ticks after the first.
        runTicks(171);
        std::vector<int> ticks;
        for (int t : rec.ticksOf("bigFireball")) ticks.push_back(t - base);
        EXPECT_EQ(ticks, (std::vector<int>{50, 170}));
        const auto ball = of("bigFireball").front();
        EXPECT_NEAR(ball.x, 400, 1e-9);
        EXPECT_NEAR(ball.y, 255, 1e-9);
        EXPECT_NEAR(ball.angle, Entity::angleBetween(400, 255, 600, 560), 1e-9);
        EXPECT_DOUBLE_EQ(ball.speed, 2.7);
        EXPECT_EQ(at("orangeDot", base, 50), dots[d]);
        restart();
        play({.difficulty = KIND_DIFFICULTIES[d]});
        BirdFire* bird = place<BirdFire>(400, 200);
        // Firing by hand gives one fireball at a known moment. The 40 steps that follow end before
        // the bird's own shot at tick 50, so front() and the dots all belong to this ball.
        bird->pew();
        const auto carrier = of("bigFireball").front();
        step(40);
        ASSERT_TRUE(carrier.same());
        for (const auto& o : of("orangeDot")) {
            ASSERT_TRUE(o.same());
            EXPECT_EQ(o.params.num(1), 6);
            // Measured between the live bullets, since the ball has moved on and the recorded
            // start points say nothing of the orbit.
            EXPECT_NEAR(std::hypot(o.bullet->x() - carrier.bullet->x(), o.bullet->y() - carrier.bullet->y()),
                        radius[d], 3);
        }
        restart();
    }
}

TEST_F(FireBirdAndRedBatTest, OnlyABirdWhoseDelayRanOutDivesAndItLeavesWithoutDyingOrScoring) {
    play({.difficulty = Options::HELL});
    int base = 0;
    BirdFire* diver = put<BirdFire>(300, 200, &base);
    diver->diveDelay = 60;
    BirdFire* stayer = place<BirdFire>(550, 200); // the default delay: about two hours away
    // The diver leaves the level during this test. The weak reference shows when it is gone, after
    // which the plain pointer must not be used.
    pf::WeakRef<Foe> diverRef = diver;
    // Set by hand so that the check at the end can see the escape take it away.
    lv().perfect = true;
    const int foes = lv().foeCount, foesScore = Game::foesScore, killed = Game::foesKilled;
    int ticks = 0;
    // State 0 is before the dive, 1 the dive animation and 2 the fall that its label starts. The
    // loops are bounded, so a bird that never changes state fails the test instead of hanging it.
    while (diver->divingState() == 0 && ticks < 200) {
        runTicks(1);
        ++ticks;
    }
    EXPECT_NEAR(ticks, 61, 2);
    EXPECT_EQ(diver->armature->currentAnimation(), "dive");
    int frames = 0;
    while (diver->divingState() == 1 && frames < 120) {
        step();
        ++frames;
    }
    ASSERT_EQ(diver->divingState(), 2) << "the dive animation's label";
    const double from = diver->y();
    // Embers are counted from here, which keeps other orange dots, such as those around a
    // fireball, out of the spacing check.
    const int fallStart = tick();
    step(60);
    ASSERT_TRUE(diverRef.get());
    EXPECT_GT(diver->y(), from + 50);
    // Embers every 4 ticks on Heavenly, fading after 180 frame units.
    std::vector<int> embers;
    for (const auto& b : rec.bullets)
        if (b.type == "orangeDot" && b.behavior == &Bullets::doNothing && b.tick >= fallStart) {
            embers.push_back(b.tick);
            EXPECT_EQ(b.params.num(0), 180);
        }
    ASSERT_GE(embers.size(), 3u);
    for (std::size_t k = 1; k < embers.size(); ++k) EXPECT_EQ(embers[k] - embers[k - 1], 4);
    step(100); // 2.2 s after the label
    EXPECT_FALSE(diverRef.get());
    // The escape takes the bird off the count of foes, but brings no score, kill or item, and it
    // costs the perfect flag.
    EXPECT_EQ(lv().foeCount, foes - 1);
    EXPECT_EQ(Game::foesScore, foesScore);
    EXPECT_EQ(Game::foesKilled, killed);
    EXPECT_EQ(itemsOnField(), 0);
    EXPECT_FALSE(lv().perfect);
    // Over all that time the other bird never started its dive.
    step(600);
    EXPECT_EQ(stayer->divingState(), 0);
    EXPECT_NEAR(stayer->y(), 200, 1e-9);
    EXPECT_EQ(stayer->armature->currentAnimation(), "idle");
}

TEST_F(FireBirdAndRedBatTest, ADiveLabelThatFindsTheBirdFlyingInIsLost) {
    play();
    BirdFire* bird = place<BirdFire>(400, 200);
    bird->active = false;
    raise(*bird, "dive");
    EXPECT_EQ(bird->divingState(), 0);
    // Becoming active again must not make up for the missed label, and a label other than "dive"
    // must not start the fall either.
    bird->active = true;
    raise(*bird, "shoot1");
    EXPECT_EQ(bird->divingState(), 0);
}

TEST_F(FireBirdAndRedBatTest, TheBatsBurstsByDifficultyLeaveAlongTheAngleTakenAtFifty) {
    struct Row {
        std::vector<int> dots, orbits;
    };
    // Difficulty changes the red dots alone: none, two or five between the two orbit shots, which
    // stay at 50 and 80.
    const Row rows[3] = {{{}, {50, 80}}, {{60, 70}, {50, 80}}, {{55, 60, 65, 70, 75}, {50, 80}}};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(250, 560);
        int base = 0;
        put<BatRed>(400, 200, &base);
        // Tick 50, where the angle is taken, is the last of these 51, so the move below comes just
        // after it.
        runTicks(51);
        const double aim = Entity::angleBetween(400, 225, 250, 560);
        player().setPosition(700, 560); // later moves change nothing of this burst's angle
        runTicks(280 - 51);
        std::vector<int> dots, orbits;
        for (int t : rec.ticksOf("redDot")) dots.push_back(t - base);
        for (int t : rec.ticksOf("redOrbit")) orbits.push_back(t - base);
        // The run of 280 ticks holds two cycles of 140, so the second must repeat the first
        // shifted: orbits at 50 and 80 come again at 190 and 220.
        std::vector<int> wantDots = rows[d].dots, wantOrbits = rows[d].orbits;
        for (int t : rows[d].dots) wantDots.push_back(t + 140);
        for (int t : rows[d].orbits) wantOrbits.push_back(t + 140);
        EXPECT_EQ(dots, wantDots);
        EXPECT_EQ(orbits, wantOrbits);
        for (const auto& b : rec.bullets) {
            // The second cycle takes its own angle, with the player already at the new place, so
            // its shots are left out.
            if (b.tick - base >= 140) continue;
            EXPECT_NEAR(turn(b.angle, aim), 0, 1e-9);
            EXPECT_EQ(b.behavior, &Bullets::chase);
            EXPECT_EQ(b.speed, 3);
            EXPECT_NEAR(b.y, 225, 1e-9);
        }
        restart();
    }
}

TEST_F(FireBirdAndRedBatTest, TheBatsShotsHomeOnThePlayerNearestAtFiftyEvenWhenAnotherComesNearer) {
    play({.difficulty = Options::HELL, .players = 2});
    // At tick 50 this player is about 301 px from the bat and the other about 502. After the move
    // below the other is 100 px away, so a target picked again for each shot would show.
    player(0).setPosition(420, 500);
    player(1).setPosition(750, 560);
    int base = 0;
    put<BatRed>(400, 200, &base);
    runTicks(51);
    player(1).setPosition(400, 300); // now the nearer one
    runTicks(40);
    // Five dots and two orbits, the whole Heavenly burst, as the 91 ticks run past its last shot
    // at 80.
    ASSERT_EQ(int(rec.bullets.size()), 7);
    for (const auto& b : rec.bullets) {
        ASSERT_TRUE(b.same());
        EXPECT_EQ(b.bullet->targetPlayer, &player(0)) << b.type << " " << b.tick - base;
    }
}

TEST_F(FireBirdAndRedBatTest, DeathBurstsByDifficulty) {
    struct Row {
        const char* kind;
        int bullets[3];
    };
    const Row rows[] = {{"BirdFire", {0, 12, 24}}, {"BatRed", {0, 4, 8}}};
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d], .players = 2});
            player(1).setPosition(100, 300); // the nearer one: the bat's death shots home on it
            Foe* foe = spawnAt(row.kind, 400, 200);
            ASSERT_TRUE(foe && foe->armature);
            foe->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            EXPECT_EQ(foe->armature->currentAnimation(), "dead");
            // The bullets are read straight after the hit, with no step between, so they are still
            // the ones recorded. For the bird this loop finds no orbit to check unless its burst
            // has one.
            for (const auto& b : rec.bullets)
                if (b.type == "redOrbit") {
                    EXPECT_EQ(b.bullet->targetPlayer, &player(1));
                }
            restart();
        }
}
