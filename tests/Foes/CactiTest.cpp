// The cacti on the recording level: the flower's spores (their life by difficulty, shedding on the
// frame at low enemy speed, spores outliving their flower), the cactus's needle bursts at the target
// taken at phase 0, the big cactus's turning sprays and the death rings.
#include "Foes/Cacti.h"
#include "KindRecording.h"

namespace {

class CactiTest : public KindRecordingTest {
protected:
    void TearDown() override {
        Options::setEnemySpeed(1);
        KindRecordingTest::TearDown();
    }
    // The frames (since play) on which spores were shed.
    std::vector<int> sporeFrames() const {
        std::vector<int> f;
        for (const auto& s : of("pinkDot")) f.push_back(s.frame);
        return f;
    }
};

} // namespace

TEST_F(CactiTest, SporesLiveByTheDifficultyOfTheLatestFlowerTick) {
    const int n[3] = {28, 18, 10}, life[3] = {120, 150, 180};
    EXPECT_EQ(CactusFlower::derp, 60); // nothing has set it yet
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<CactusFlower>(400, 150, &base);
        runTicks(20);
        EXPECT_TRUE(rec.bullets.empty());
        runTicks(1);
        const auto bloom = of("flower2");
        ASSERT_EQ(bloom.size(), 1u);
        EXPECT_EQ(bloom[0].tick - base, 20);
        EXPECT_EQ(bloom[0].params.num(0), n[d]);
        EXPECT_LT(turn(bloom[0].angle, 90), 40.001); // the player is straight below
        EXPECT_EQ(rec.count("pinkDot"), 0);
        step(3 * n[d] + 1);
        // At enemy speed 1 a spore every n frames, the first at age n.
        const auto frames = sporeFrames();
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_EQ(frames[1] - frames[0], n[d]);
        EXPECT_EQ(frames[2] - frames[1], n[d]);
        // The bloom takes its first step on the frame it is fired, so age n comes n - 1 frames later.
        EXPECT_EQ(frames[0] - bloom[0].frame, n[d] - 1);
        for (const auto& s : of("pinkDot")) {
            EXPECT_EQ(s.params.num(0), life[d]);
            EXPECT_GE(s.speed, 0.2);
            EXPECT_LT(s.speed, 0.5);
        }
        // The first spore fades once it is older than its life.
        const auto spore = of("pinkDot").front();
        while (spore.same() && spore.bullet->age < life[d]) step();
        ASSERT_TRUE(spore.same());
        EXPECT_FALSE(spore.bullet->dead);
        step(2);
        EXPECT_TRUE(!spore.same() || spore.bullet->dead);
        restart();
    }
}

TEST_F(CactiTest, BelowEnemySpeedOneTheFlowerShedsOnItsFirstFrameAndTwiceOnSomeMultiples) {
    play({.difficulty = Options::HELL}); // n 10
    Options::setEnemySpeed(0.75);
    place<CactusFlower>(400, 100);
    while (rec.count("flower2") == 0) step();
    const int bloomed = of("flower2").front().frame;
    step(40); // ages up to 30: whole parts 0, 10, 20 and 30 are hit
    std::vector<int> ages;
    for (int f : sporeFrames()) ages.push_back(f - bloomed);
    // Ages 0.75, 1.5, ...: the whole part is 0 on the first frame, and 30 holds on two frames (30 and
    // 30.75).
    ASSERT_FALSE(ages.empty());
    EXPECT_LE(ages.front(), 1);
    bool twice = false;
    for (std::size_t k = 1; k < ages.size(); ++k) twice = twice || ages[k] == ages[k - 1] + 1;
    EXPECT_TRUE(twice);
    // At speed 1 the age moves a whole frame each time: never two spores on neighbouring frames.
    restart();
    play({.difficulty = Options::HELL});
    place<CactusFlower>(400, 100);
    while (rec.count("flower2") == 0) step();
    step(60);
    const auto frames = sporeFrames();
    ASSERT_GE(frames.size(), 5u);
    for (std::size_t k = 1; k < frames.size(); ++k) EXPECT_EQ(frames[k] - frames[k - 1], 10);
}

TEST_F(CactiTest, SporesShedJustBeforeTheFlowerLeavesStayAndFade) {
    play({.difficulty = Options::HELL});
    place<CactusFlower>(400, 440); // low: the bloom leaves through the bottom soon
    while (rec.count("flower2") == 0) step();
    const auto bloom = of("flower2").front();
    while (bloom.same() && !bloom.bullet->killed) step();
    const int gone = rec.frame;
    int left = 0;
    for (const auto& s : of("pinkDot"))
        if (s.frame > gone - 25 && s.y < 590) {
            ++left;
            EXPECT_TRUE(s.same() && !s.bullet->dead);
        }
    EXPECT_GT(left, 0);
    // They fade where they are once their life is over, though their flower has gone (a later bloom's
    // spores are not among them).
    std::vector<FieldRecorder::BulletShot> shed;
    for (const auto& s : of("pinkDot"))
        if (s.frame <= gone) shed.push_back(s);
    ASSERT_FALSE(shed.empty());
    step(180 - (rec.frame - shed.back().frame) + 2);
    for (const auto& s : shed) EXPECT_TRUE(!s.same() || s.bullet->dead);
}

TEST_F(CactiTest, TheCactusSpraysAtTheTargetTakenAtPhaseZero) {
    const int needles[3] = {5, 9, 14};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d], .players = 2});
        player(0).setPosition(400, 400);
        player(1).setPosition(100, 180);
        int base = 0;
        put<Cactus>(400, 200, &base);
        runTicks(1);
        // The second player comes nearer after phase 0: the burst stays on the first.
        player(0).setPosition(400, 560);
        player(1).setPosition(200, 180);
        runTicks(119);
        const auto shots = of("cactus");
        ASSERT_EQ(int(shots.size()), needles[d]);
        for (const auto& s : shots) {
            EXPECT_GE(s.tick - base, 30);
            EXPECT_LE(s.tick - base, 70);
            EXPECT_NEAR(s.y, 180, 1e-3);
            EXPECT_LT(turn(s.angle, 90), 40.001);
            EXPECT_GE(s.speed, 2);
            EXPECT_LT(s.speed, 3);
        }
        EXPECT_EQ(shots.front().tick - base, 30);
        rec.clear();
        runTicks(120); // the next cycle takes the nearer second player
        ASSERT_EQ(int(rec.count("cactus")), needles[d]);
        for (const auto& s : of("cactus")) EXPECT_LT(turn(s.angle, 180), 40.001);
        restart();
    }
}

TEST_F(CactiTest, TheBigCactusTurnsTwoSpraysFromItsFirstTick) {
    const int s[3] = {18, 12, 6};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<CactusBig>(400, 200, &base);
        runTicks(s[d] + 1);
        const auto shots = of("cactus");
        ASSERT_EQ(shots.size(), 12u);
        const double first[6] = {0, 120, 240, 0, -120, -240};
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(shots[k].tick - base, 0);
            EXPECT_EQ(shots[k].angle, first[k]);
            EXPECT_EQ(shots[k].speed, 3);
            EXPECT_NEAR(shots[k].x, k < 3 ? 450 : 350, 1e-3);
            EXPECT_NEAR(shots[k].y, 170, 1e-3);
        }
        for (int k = 6; k < 12; ++k) {
            EXPECT_EQ(shots[k].tick - base, s[d]);
            EXPECT_EQ(shots[k].angle, k < 9 ? s[d] + (k - 6) * 120 : -s[d] - (k - 9) * 120);
        }
        restart();
    }
}

TEST_F(CactiTest, DeathRingsByDifficulty) {
    struct Row {
        const char* kind;
        int corals[3];
    };
    const Row rows[] = {{"CactusFlower", {0, 12, 24}}, {"Cactus", {0, 12, 24}}, {"CactusBig", {0, 36, 72}}};
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            if (Foe* foe = spawnAt(row.kind, 400, 200)) foe->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), row.corals[d]);
            EXPECT_EQ(rec.count("greenCoral"), row.corals[d]);
            restart();
        }
}
