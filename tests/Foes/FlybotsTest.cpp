// The flying robots and their gun pods on the recording level: the small robots' volleys by difficulty
// and the steel needles drifting against their cycle; the big robots' pods (there at once, in front,
// outliving the robot until its fade ends, then paying out), their dropped bombs and their bomb, spray
// and ring tables; the survival HP; death bursts by difficulty.
#include "Foes/Flybots.h"
#include "Foes/SmallBombs.h"
#include "KindRecording.h"

#include <string>
#include <vector>

namespace {

class FlybotsTest : public KindRecordingTest {
protected:
    void TearDown() override {
        Options::survivalMode = false;
        Formations::reset();
        KindRecordingTest::TearDown();
    }
    // The pattern ticks (from the kind's p) on which bullets of a type were made.
    std::vector<int> ticks(std::string_view type, int base) const {
        std::vector<int> out;
        for (int t : rec.ticksOf(type)) out.push_back(t - base);
        return out;
    }
    template <class K> std::vector<K*> liveOf() {
        std::vector<K*> out;
        for (Foe* f : lv().foes)
            if (auto* k = dynamic_cast<K*>(f); k && !k->dead) out.push_back(k);
        return out;
    }
    int spawnsOf(std::string_view kind) const {
        int n = 0;
        for (const auto& s : rec.spawns) n += s.kind == kind;
        return n;
    }
};

} // namespace

// Over one cycle each: the copper robot's two carrier balls on every difficulty, its chasing orbs only
// on Hard (110) and Heavenly (also 140, 170); the steel robot's needles, and its glow sprays of 3 or 8
// at 100, 106, 112 only above Normal.
TEST_F(FlybotsTest, SmallRobotsFireTheirExtrasOnlyAboveNormal) {
    const std::vector<int> orbs[3] = {{}, {110}, {110, 140, 170}};
    const int glowsPerSpray[3] = {0, 3, 8};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<FlybotCopper>(250, 200, &base);
        runTicks(250);
        EXPECT_EQ(ticks("orangeBall", base), std::vector<int>{50});
        EXPECT_EQ(rec.count("orangeBall"), 2);
        EXPECT_EQ(ticks("redOrbit", base), orbs[d]);
        for (const auto& orb : of("redOrbit")) {
            EXPECT_EQ(orb.behavior, &Bullets::chase);
            EXPECT_DOUBLE_EQ(orb.params.num(3), 220);
            ASSERT_TRUE(orb.same());
            EXPECT_EQ(orb.bullet->targetPlayer, &player());
        }
        restart();

        play({.difficulty = KIND_DIFFICULTIES[d]});
        put<FlybotSteel>(550, 200, &base);
        runTicks(200);
        const std::vector<int> sprays = d == 0 ? std::vector<int>{} : std::vector<int>{100, 106, 112};
        EXPECT_EQ(ticks("redGlow", base), sprays);
        EXPECT_EQ(rec.count("redGlow"), 3 * glowsPerSpray[d]);
        for (const auto& g : of("redGlow")) {
            EXPECT_GE(g.speed, 10);
            EXPECT_LT(g.speed, 15);
            EXPECT_EQ(g.behavior, &Bullets::slowdown);
        }
        EXPECT_FALSE(of("redLong").empty());
        restart();
    }
}

// The carrier balls leave both sides straight down at 6 and burst 60 frames later into aimed stars.
TEST_F(FlybotsTest, CopperCarriersFallAndBurst) {
    play();
    int base = 0;
    put<FlybotCopper>(300, 200, &base);
    runTicks(51);
    const auto balls = of("orangeBall");
    ASSERT_EQ(balls.size(), 2u);
    for (const auto& b : balls) {
        EXPECT_NEAR(std::abs(b.x - 300), 42, 1e-3);
        EXPECT_NEAR(b.y, 230, 1e-3);
        EXPECT_DOUBLE_EQ(b.angle, 90);
        EXPECT_DOUBLE_EQ(b.speed, 6);
        EXPECT_EQ(b.behavior, &Bullets::explode2);
        EXPECT_DOUBLE_EQ(b.params.num(0), 60);
    }
    step(70);
    EXPECT_EQ(rec.count("yellowSquare"), 16); // 8 spokes a ball on Normal
}

// The needle step is taken on p, not on p mod 200: on Normal the first cycle fires at 0 to 72 and the
// second at 216 to 270, two needles straight down each time.
TEST_F(FlybotsTest, SteelNeedlesDriftAgainstTheirCycle) {
    play();
    int base = 0;
    put<FlybotSteel>(400, 200, &base);
    runTicks(400);
    EXPECT_EQ(ticks("redLong", base), (std::vector<int>{0, 18, 36, 54, 72, 216, 234, 252, 270}));
    for (int p : {0, 216}) EXPECT_EQ(at("redLong", base, p), 2);
    for (const auto& n : of("redLong")) {
        EXPECT_DOUBLE_EQ(n.angle, 90);
        EXPECT_NEAR(std::abs(n.x - 400), 42, 1e-3);
        EXPECT_NEAR(n.y, 240, 1e-3);
    }
}

// A big robot has its two pods the moment it is built, at its sides 10 px up, in front of it, active,
// counted and built only once.
TEST_F(FlybotsTest, BigRobotsCarryTheirPodsAtOnceAndInFront) {
    struct Row {
        const char* robot;
        const char* pod;
        double dx;
    };
    for (const Row& r : {Row{"FlybotSteelBig", "FlybotSteelGuns", 70}, Row{"FlybotCopperBig", "FlybotCopperGuns", 60}}) {
        SCOPED_TRACE(r.robot);
        play();
        const int counted = lv().foeCount;
        Foe* robot = spawnAt(r.robot, 400, 200);
        ASSERT_TRUE(robot);
        EXPECT_TRUE(static_cast<BigFlybot*>(robot)->gunsOut);
        std::vector<Foe*> pods;
        for (Foe* f : lv().foes)
            if (f && FieldRecorder::className(*f) == r.pod) pods.push_back(f);
        ASSERT_EQ(pods.size(), 2u);
        EXPECT_EQ(lv().foeCount, counted + 3);
        step();
        std::vector<double> offsets;
        for (Foe* pod : pods) {
            EXPECT_TRUE(pod->active);
            EXPECT_EQ(pod->parentEntity.get(), robot);
            EXPECT_DOUBLE_EQ(pod->lifespan, 9999);
            EXPECT_NEAR(pod->y(), robot->y() - 10, 1e-3);
            offsets.push_back(pod->x() - robot->x());
            ASSERT_EQ(pod->parent(), robot->parent());
            EXPECT_GT(pod->parent()->getChildIndex(*pod), robot->parent()->getChildIndex(*robot));
        }
        std::sort(offsets.begin(), offsets.end());
        EXPECT_NEAR(offsets[0], -r.dx, 1e-3);
        EXPECT_NEAR(offsets[1], r.dx, 1e-3);
        restart();
    }
}

// Killing the robot first: its pods keep firing beside the fading body, then die on their first tick
// after it is gone, each with its death burst, score and coins.
TEST_F(FlybotsTest, PodsOutliveTheirRobotUntilItsFadeEnds) {
    play({.difficulty = Options::HARD});
    int base = 0;
    pf::WeakRef<Foe> robot = put<FlybotSteelBig>(400, 200, &base);
    auto pods = liveOf<FlybotSteelGuns>();
    ASSERT_EQ(pods.size(), 2u);
    std::vector<pf::WeakRef<Foe>> podRefs(pods.begin(), pods.end());
    runTicks(9); // the pods' first burst
    robot->hit(1e6);
    ASSERT_TRUE(robot->dead);
    const int score = Game::foesScore;
    const std::size_t items = lv().items.size();
    rec.clear();
    int fired = 0;
    while (robot.get()) {
        step();
        for (const auto& ref : podRefs) {
            ASSERT_TRUE(ref.get());
            EXPECT_FALSE(ref->dead);
        }
        fired = rec.count("redLong");
    }
    EXPECT_GT(fired, 0); // through the fade
    runTicks(1);
    for (const auto& ref : podRefs) {
        ASSERT_TRUE(ref.get()); // fading now
        EXPECT_TRUE(ref->dead);
    }
    EXPECT_EQ(Game::foesScore, score + 1000);
    EXPECT_EQ(lv().items.size(), items + 6); // three silver coins each
    EXPECT_EQ(rec.count("redGlow"), 48);      // Hard: 24 braking glows each
}

// In survival the big steel robot starts with 700 x 1.33 HP; the copper one keeps its 200.
TEST_F(FlybotsTest, SurvivalToughensOnlyTheBigSteelRobot) {
    play();
    Options::survivalMode = true;
    EXPECT_DOUBLE_EQ(place<FlybotSteelBig>(300, 200)->HP, 931);
    EXPECT_DOUBLE_EQ(place<FlybotCopperBig>(500, 200)->HP, 266);
    Options::survivalMode = false;
    EXPECT_DOUBLE_EQ(place<FlybotSteelBig>(400, 300)->HP, 332.5);
}

// A dropped bomb leaves the robot's centre in bullet mode, falls at 3 px a frame and goes off at
// y 570, also when the robot died meanwhile.
TEST_F(FlybotsTest, DroppedBombsFallAndBurstAfterTheRobotDied) {
    play();
    int base = 0;
    Foe* robot = put<FlybotSteelBig>(400, 150, &base);
    place<FlybotCopper>(700, 100); // holds the wave open once the robot and its pods are down
    runTicks(38);
    std::vector<BombC*> bombs = liveOf<BombC>();
    ASSERT_EQ(bombs.size(), 1u);
    BombC* bomb = bombs[0];
    EXPECT_EQ(bomb->score, 0);
    EXPECT_TRUE(bomb->bulletMode);
    EXPECT_DOUBLE_EQ(bomb->speedY, 3);
    EXPECT_NEAR(bomb->x(), 400, 1e-3);
    EXPECT_EQ(bomb->parent()->getChildIndex(*bomb), 0);
    robot->hit(1e6);
    rec.clear();
    double last = bomb->y();
    pf::WeakRef<Foe> ref = bomb;
    while (ref.get() && !ref->dead) {
        step();
        if (!ref.get() || ref->dead) break;
        EXPECT_NEAR(ref->y() - last, 3, 1e-3);
        last = ref->y();
    }
    EXPECT_GE(last, 570);
    EXPECT_LT(last, 576);
    const auto burst = of("redRectangle");
    ASSERT_FALSE(burst.empty());
    EXPECT_NEAR(burst[0].y, last, 3.5);
}

// The big robots' 150-tick tables: steel 2 / 3 / 4 bombs and 1 / 3 / 5 sprays of nine glows; copper
// 2 / 3 / 4 bombs and 2 / 4 / 6 rings of 18, each later ring faster and settling higher.
TEST_F(FlybotsTest, BigRobotCyclesByDifficulty) {
    struct Row {
        const char* robot;
        const char* bomb;
        int bombs[3];
        std::vector<int> volleys[3];
        int perVolley;
    };
    const Row rows[] = {
        {"FlybotSteelBig", "BombC", {2, 3, 4}, {{100}, {100, 106, 112}, {100, 106, 112, 118, 124}}, 9},
        {"FlybotCopperBig", "BombT", {2, 3, 4}, {{94, 100}, {94, 100, 106, 112}, {94, 100, 106, 112, 118, 124}}, 18},
    };
    for (const Row& r : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(r.robot) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            const int base = tick() + 1;
            spawnAt(r.robot, 400, 150);
            runTicks(150);
            EXPECT_EQ(spawnsOf(r.bomb), r.bombs[d]);
            std::vector<int> volleys;
            for (int t : rec.ticksOf("redGlow")) volleys.push_back(t - base);
            EXPECT_EQ(volleys, r.volleys[d]);
            for (int v : r.volleys[d]) EXPECT_EQ(at("redGlow", base, v), r.perVolley) << v;
            if (std::string(r.robot) == "FlybotCopperBig") {
                for (const auto& g : of("redGlow")) {
                    const int k = (g.tick - base - 100) / 6;
                    EXPECT_DOUBLE_EQ(g.speed, 10 + k);
                    EXPECT_NEAR(g.params.num(0), 2 + k / 3.0, 1e-12);
                }
            }
            restart();
        }
}

// The pods on their robots: the steel pods fire nothing in their first ticks, then at 18, 36, 54, 72
// and 162 to 216 on Normal, four needles each a burst (eight on Heavenly); the copper pods drop two
// braking balls each at 50 of every 220, the faster from lower down.
TEST_F(FlybotsTest, PodsFireInTheirWindows) {
    for (int d : {0, 2}) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<FlybotSteelBig>(400, 150, &base);
        runTicks(240);
        if (d == 0) {
            EXPECT_EQ(ticks("redLong", base), (std::vector<int>{18, 36, 54, 72, 162, 180, 198, 216}));
        }
        EXPECT_EQ(at("redLong", base, 18), d == 2 ? 16 : 8);
        for (const auto& n : of("redLong")) EXPECT_DOUBLE_EQ(n.angle, 90);
        restart();
    }
    play();
    int base = 0;
    put<FlybotCopperBig>(400, 150, &base);
    runTicks(260);
    EXPECT_EQ(ticks("redBall", base), std::vector<int>{50});
    const auto balls = of("redBall");
    ASSERT_EQ(balls.size(), 4u);
    for (const auto& b : balls) {
        EXPECT_EQ(b.behavior, &Bullets::explode3);
        EXPECT_DOUBLE_EQ(b.speed, b.y > 150 ? 7 : 4);
        EXPECT_NEAR(b.y, b.speed == 7 ? 175 : 135, 1e-3);
    }
}

// Death bursts by difficulty: nothing on Normal, then the Hard ring or pairs, with Heavenly's on top.
TEST_F(FlybotsTest, DeathBurstsByDifficulty) {
    struct Row {
        const char* kind;
        int bullets[3];
    };
    const Row rows[] = {{"FlybotCopper", {0, 24, 31}},   {"FlybotSteel", {0, 24, 48}},
                        {"FlybotSteelBig", {0, 48, 96}}, {"FlybotCopperBig", {0, 48, 96}},
                        {"FlybotSteelGuns", {0, 24, 48}}, {"FlybotCopperGuns", {0, 12, 24}}};
    for (const Row& r : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(r.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe::skipFormation = true;
            Foe* foe = spawnAt(r.kind, 400, 200);
            ASSERT_TRUE(foe);
            rec.clear();
            foe->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), r.bullets[d]);
            restart();
        }
}
