// The sea mini-bosses on the recording level: the puffer fish's idle-and-shoot cycle and its spine rings
// by label and difficulty, firing off the tick box but not frozen; the squid's whirling cross; the coral
// monster's HP, its rings turning on the last pink aim (taken from wherever the origin was last left),
// its splitting darts, and death bursts.
#include "Foes/SeaMinibosses.h"
#include "Foes/Containers.h"
#include "Foes/Jellyfish.h"
#include "KindRecording.h"

namespace {

class SeaMinibossesTest : public KindRecordingTest {};

// Looks straight through the armature pointer, so it is only for foes that have one.
std::string_view playing(const Foe& f) {
    return f.armature->currentAnimation();
}

} // namespace

// Drives the animation labels by hand through raise(), so each volley is counted apart from the
// timing of the animation.
TEST_F(SeaMinibossesTest, ThePufferFishFiresFortySpinesALabelOnTheLabelsOfItsDifficulty) {
    // Rows follow KIND_DIFFICULTIES and columns follow shoot1 to shoot3: row 1 fires on the first
    // two labels, 80 spines in all, and stays silent on the third.
    const int perLabel[3][3] = {{40, 0, 0}, {40, 40, 0}, {40, 40, 40}};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(200, 560);
        PufferFish* fish = place<PufferFish>(400, 200);
        const char* labels[3] = {"shoot1", "shoot2", "shoot3"};
        for (int k = 0; k < 3; ++k) {
            // Each count must belong to one label alone, since the recorder would otherwise add up
            // the volleys.
            rec.clear();
            raise(*fish, labels[k]);
            EXPECT_EQ(rec.count("cactus"), perLabel[d][k]) << labels[k];
        }
        // "shoot1": two interleaved rings of 20 from a circle of 50 px, turned to the target, the second
        // 6 degrees on and slower; each spine brakes to its own end speed.
        rec.clear();
        raise(*fish, "shoot1");
        const auto spines = of("cactus");
        ASSERT_EQ(spines.size(), 40u);
        // Uses the same fish and player positions as set above; moving either one there means
        // changing these numbers too.
        const double e = Entity::angleBetween(400, 200, 200, 560);
        for (std::size_t k = 0; k < 40; ++k) {
            const auto& s = spines[k];
            // The first 20 records are the faster ring and the next 20 the slower one. For k = 25
            // the place in the ring is 5, so the spine should leave at e + 90 + 6.
            const double want = e + (k % 20) * 18.0 + (k < 20 ? 0 : 6);
            EXPECT_NEAR(turn(s.angle, want), 0, 1e-3) << k;
            EXPECT_NEAR(std::hypot(s.x - 400, s.y - 200), 50, 1e-3) << k;
            EXPECT_DOUBLE_EQ(s.speed, 10);
            EXPECT_EQ(s.behavior, &Bullets::slowdown);
            EXPECT_DOUBLE_EQ(s.params.num(0), k < 20 ? 2.6 : 2.3);
        }
        restart();
    }
}

// Lets the animation run by itself, unlike the test above, to check that idle and shoot follow
// each other and that each shoot phase fires one full set.
TEST_F(SeaMinibossesTest, ThePufferFishIsSilentInIdleFiresInShootAndStartsIdleAgainWithPAtZero) {
    play({.difficulty = Options::HELL});
    PufferFish* fish = place<PufferFish>(400, 520); // below the tick box: its labels still fire
    ASSERT_TRUE(fish->armature);
    EXPECT_EQ(playing(*fish), "idle");
    // One budget of 600 steps shared by all three loops. A cycle that stalls uses it up, and the
    // checks after the loops then fail instead of the test hanging.
    int frames = 0;
    while (playing(*fish) == "idle" && frames++ < 600)
        step();
    EXPECT_TRUE(rec.bullets.empty()) << "fired while idle";
    EXPECT_EQ(playing(*fish), "shoot");
    // A marker value: finding p at 0 later shows that the return to idle reset it.
    fish->p = 77;
    while (playing(*fish) == "shoot" && frames++ < 600)
        step();
    // Three labels of 40 spines each, as the Heavenly row of the table in the test above has it.
    EXPECT_EQ(rec.count("cactus"), 120);
    EXPECT_EQ(playing(*fish), "idle");
    EXPECT_EQ(fish->p, 0);
    // And round again.
    while (rec.count("cactus") < 240 && frames++ < 600)
        step();
    // The loop stops on the first step that reaches 240, so an exact match also shows that the
    // second cycle did not overshoot.
    EXPECT_EQ(rec.count("cactus"), 240);
}

TEST_F(SeaMinibossesTest, AFrozenPufferFishOrCoralMonsterFiresNothing) {
    play({.difficulty = Options::HELL});
    PufferFish* fish = place<PufferFish>(200, 200);
    CoralMonster* coral = place<CoralMonster>(600, 200);
    ASSERT_TRUE(Foe::spawn<Icecube>(SpawnParams{.parent = fish, .params = {0, 0}}));
    ASSERT_TRUE(Foe::spawn<Icecube>(SpawnParams{.parent = coral, .params = {0, 0}}));
    // Without this check the zero counts below could come from cubes that never took hold.
    ASSERT_TRUE(fish->frozen && coral->frozen);
    // Twice the 200 steps in which the unfrozen pair fires all three bullet types in the tick box
    // test below.
    step(400);
    EXPECT_EQ(rec.count("cactus"), 0);
    EXPECT_EQ(rec.count("blueWave"), 0);
    EXPECT_EQ(rec.count("pinkDot"), 0);
}

TEST_F(SeaMinibossesTest, TheSquidSpraysATurningCrossOfWhirlingWaves) {
    // Ticks between volleys by difficulty. Running 2 * every + 1 ticks takes in exactly three
    // volleys: with 16, the 33 ticks numbered 0 to 32 hold those at 0, 16 and 32.
    const int every[3] = {16, 8, 4};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        Squid* squid = put<Squid>(400, 200, &base);
        runTicks(2 * every[d] + 1);
        std::vector<int> ticks;
        // The four waves of a volley share a tick, so a tick is added only when it differs from
        // the last one. This relies on the records being in firing order.
        for (const auto& b : of("blueWave"))
            if (ticks.empty() || ticks.back() != b.tick - base) ticks.push_back(b.tick - base);
        EXPECT_EQ(ticks, (std::vector<int>{0, every[d], 2 * every[d]}));
        const auto waves = of("blueWave");
        ASSERT_EQ(waves.size(), 12u);
        for (std::size_t k = 0; k < 4; ++k) {
            // The waves start 50 px below the squid's centre at y = 200.
            EXPECT_NEAR(waves[k].y, 250, 1e-3);
            EXPECT_NEAR(turn(waves[k].angle, waves[0].angle + 90.0 * k), 0, 1e-9) << k;
            EXPECT_EQ(waves[k].behavior, &Bullets::whirlpool);
        }
        // The cross turns with the squid's age: a later volley is turned on.
        EXPECT_GT(turn(waves[8].angle, waves[0].angle), 0.5);
        // Each wave winds its own list down.
        step();
        // The records keep pointers to bullets, so same() must confirm that each still stands for
        // the recorded shot before its live parameters are read.
        ASSERT_TRUE(waves[0].same() && waves[8].same());
        // waves[0] is from the first volley and waves[8] from the third, so the older one has been
        // counting down for longer and must be lower.
        EXPECT_LT(waves[0].bullet->params.num(0), waves[8].bullet->params.num(0));
        EXPECT_NE(squid->targetRing(), nullptr);
        restart();
    }
}

// Nothing is raised by hand here: the labels have to come from the animations themselves while
// both foes stand at y = 520.
TEST_F(SeaMinibossesTest, OffTheTickBoxThePufferFishAndCoralMonsterStillFireOnTheirLabels) {
    play({.difficulty = Options::HELL});
    place<PufferFish>(200, 520);
    place<CoralMonster>(600, 520);
    step(200);
    EXPECT_GT(rec.count("cactus"), 0);
    EXPECT_GT(rec.count("blueWave"), 0);
    EXPECT_GT(rec.count("pinkDot"), 0);
}

TEST_F(SeaMinibossesTest, TheCoralMonsterTakes1064DamageInSurvivalAnd798Elsewhere) {
    for (bool survival : {true, false}) {
        SCOPED_TRACE(survival);
        play();
        // Set after play() but before the spawn, because the monster already has its mode's HP
        // when place() returns.
        Options::survivalMode = survival;
        CoralMonster* coral = place<CoralMonster>(400, 200);
        EXPECT_NEAR(coral->HP, survival ? 1064 : 798, 1e-9);
        // Leaves 0.1 HP, so the next hit of 0.2 must kill. Together the two hits pin the total
        // from both sides.
        coral->hit(survival ? 1063.9 : 797.9);
        EXPECT_FALSE(coral->dead);
        coral->hit(0.2);
        EXPECT_TRUE(coral->dead);
        // The option is global and would carry over into later tests.
        Options::survivalMode = false;
        restart();
    }
}

TEST_F(SeaMinibossesTest, CoralRingsTurnTenDegreesARingOnTopOfTheLastPinkAim) {
    // 18 directions 20 degrees apart, with 3, 5 or 7 waves in each. With 54 waves, 54 / 18 = 3, so
    // first[3] opens the second direction.
    const int waves[3] = {54, 90, 126};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        CoralMonster* coral = place<CoralMonster>(400, 200);
        coral->armature->stop(); // the test raises its labels
        raise(*coral, "shoot1");
        ASSERT_EQ(rec.count("blueWave"), waves[d]);
        EXPECT_DOUBLE_EQ(coral->ringTurn(), 10);
        const auto first = of("blueWave");
        EXPECT_NEAR(first[0].y, 130, 1e-3); // 70 px above the centre
        EXPECT_NEAR(turn(first[0].angle, 0), 0, 1e-9);
        EXPECT_NEAR(turn(first[1].angle, 2), 0, 1e-9);
        EXPECT_NEAR(turn(first[std::size_t(waves[d] / 18)].angle, 20), 0, 1e-9); // the next direction
        player().setPosition(700, 560);
        raise(*coral, "shoot2");
        // Read after shoot2, which sets the aim, and before the next ring, which should start at
        // this angle plus the 10 degrees of turn left by the first ring.
        const double t = coral->baseAngle();
        rec.clear();
        raise(*coral, "shoot1");
        const auto second = of("blueWave");
        ASSERT_EQ(int(second.size()), waves[d]);
        EXPECT_NEAR(turn(second[0].angle, t + 10), 0, 1e-9);
        EXPECT_DOUBLE_EQ(coral->ringTurn(), 20);
        restart();
    }
}

// The aim is taken from the shared bullet origin and not from the monster's own centre, so
// whichever foe fired last decides it.
TEST_F(SeaMinibossesTest, TheCoralMonstersPinkAimComesFromTheOriginAnotherFoeLeft) {
    play();
    player().setPosition(400, 560);
    CoralMonster* coral = place<CoralMonster>(650, 200);
    coral->armature->stop();
    int base = 0;
    put<JellyfishBlue>(100, 100, &base);
    // Stops on the step of the first icicle, so the origin is still the jellyfish's when the label
    // is raised. The coral monster's animation is stopped and cannot move it.
    while (rec.count("icicle") == 0 && tick() - base < 70)
        step();
    ASSERT_GT(rec.count("icicle"), 0); // the jellyfish left the origin at its own centre
    raise(*coral, "shoot2");
    const double fromJelly = Entity::angleBetween(100, 100, 400, 560);
    EXPECT_NEAR(turn(coral->baseAngle(), fromJelly), 0, 1e-9);
    // The two bearings to the player are about 68 degrees apart, so the two possible origins
    // cannot be confused.
    EXPECT_GT(turn(coral->baseAngle(), Entity::angleBetween(650, 200, 400, 560)), 10);
    const auto darts = of("pinkDot");
    ASSERT_EQ(darts.size(), 12u);
    for (std::size_t k = 0; k < 12; ++k) {
        // Two rings of six, from 70 px right and then 70 px left of the centre. Dart 8 is third in
        // the left ring, at fromJelly + 120 from x = 580.
        EXPECT_NEAR(turn(darts[k].angle, fromJelly + 60.0 * (k % 6)), 0, 1e-9) << k;
        EXPECT_NEAR(darts[k].x, k < 6 ? 720 : 580, 1e-3) << k;
        EXPECT_NEAR(darts[k].y, 150, 1e-3) << k;
    }
}

TEST_F(SeaMinibossesTest, EachCoralDartEndsAsFourEightOrSixteen) {
    const int pieces[3] = {4, 8, 16};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        CoralMonster* coral = place<CoralMonster>(400, 250);
        coral->armature->stop();
        raise(*coral, "shoot2");
        ASSERT_EQ(rec.count("pinkDot"), 12);
        step(150);
        int last = 0;
        // Only the last pieces carry no behaviour; darts that still have to split do.
        for (const auto& b : of("pinkDot"))
            last += b.behavior == nullptr;
        EXPECT_EQ(last, 12 * pieces[d]);
        // Each dart doubles until it reaches its final number, and every generation is recorded:
        // for 4 pieces that is 1 + 2 + 4 = 7 records, or 84 for the twelve darts.
        EXPECT_EQ(rec.count("pinkDot"), 12 * (2 * pieces[d] - 1));
        restart();
    }
}

TEST_F(SeaMinibossesTest, DeathBurstsByDifficulty) {
    struct Row {
        const char* name;
        int bullets[3];
    };
    const Row rows[] = {{"PufferFish", {0, 36, 72}}, {"Squid", {0, 36, 72}}, {"CoralMonster", {0, 48, 64}}};
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.name) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* foe = spawnAt(row.name, 400, 200);
            ASSERT_NE(foe, nullptr);
            // No step runs between spawn and count, so all the recorded bullets come from the
            // killing hit itself.
            foe->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            EXPECT_EQ(playing(*foe), "dead");
            ASSERT_EQ(rec.shakes.size(), 1u);
            EXPECT_DOUBLE_EQ(rec.shakes[0].amount, 4);
            restart();
        }
}
