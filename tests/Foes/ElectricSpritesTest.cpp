// The electric sprites and the plasma spark on the recording level: the thunder sprite's rings by
// difficulty (Heavenly's shortened cycle), the lightning sprite's first-tick trains of icicles, the
// spark's beats (ignored while it enters) and every kind's death burst by difficulty.
#include "Foes/ElectricSprites.h"
#include "KindRecording.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class ElectricSpritesTest : public KindRecordingTest {
protected:
    void TearDown() override {
        Formations::reset();
        KindRecordingTest::TearDown();
    }
    std::vector<int> ticks(std::string_view type, int base) const {
        std::vector<int> out;
        for (int t : rec.ticksOf(type)) out.push_back(t - base);
        return out;
    }
};

} // namespace

// Over 400 ticks: the yellow ring of 36 every 200 on Normal; on Hard the blue ring 50 ticks after each
// yellow one; on Heavenly the cycle shortens to 120 ticks.
TEST_F(ElectricSpritesTest, TheThunderSpritesRingsByDifficulty) {
    const std::vector<int> yellow[3] = {{50, 250}, {50, 250}, {50, 170, 290}};
    const std::vector<int> blue[3] = {{}, {100, 300}, {100, 220, 340}};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<SpriteThunder>(400, 200, &base);
        runTicks(400);
        EXPECT_EQ(ticks("yellowthunder", base), yellow[d]);
        EXPECT_EQ(ticks("bluethunder", base), blue[d]);
        EXPECT_EQ(at("yellowthunder", base, 50), 36);
        for (const auto& b : of("yellowthunder")) {
            EXPECT_DOUBLE_EQ(b.speed, 1.6);
            EXPECT_NEAR(b.y, 160, 1e-3);
        }
        for (const auto& b : of("bluethunder")) {
            EXPECT_DOUBLE_EQ(b.speed, 14);
            EXPECT_EQ(b.behavior, &Bullets::slowdown);
            EXPECT_DOUBLE_EQ(b.params.num(0), 1.4);
        }
        restart();
    }
}

// The lightning sprite fires on its very first tick, then every 48 / 30 / 16: six braking icicles from
// one point within 75 px, three each way.
TEST_F(ElectricSpritesTest, TheLightningSpriteFiresOnItsFirstTick) {
    const int period[3] = {48, 30, 16};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<SpriteLightning>(400, 200, &base);
        runTicks(period[d] + 1);
        EXPECT_EQ(ticks("icicle", base), (std::vector<int>{0, period[d]}));
        const auto first = of("icicle");
        ASSERT_GE(first.size(), 6u);
        for (std::size_t k = 0; k < 6; ++k) {
            EXPECT_NEAR(first[k].x, first[0].x, 1e-9);
            EXPECT_NEAR(first[k].y, first[0].y, 1e-9);
            EXPECT_LE(std::abs(first[k].x - 400), 75);
            EXPECT_LE(std::abs(first[k].y - 200), 75);
            EXPECT_NEAR(turn(first[k].angle, first[0].angle + (k % 2) * 180), 0, 1e-9);
            EXPECT_DOUBLE_EQ(first[k].params.num(0), 2.5 + 0.2 * double(k / 2));
            EXPECT_DOUBLE_EQ(first[k].params.num(1), 0.86);
        }
        restart();
    }
}

// The spark's beats: "shoot1" and "shoot2" showers of 2 x 15 / 23 / 36 sparks below its right and left,
// "shoot3" its rings of 20 (one, two, three rings); another label does nothing.
TEST_F(ElectricSpritesTest, ThePlasmaSparkFiresOnItsBeats) {
    const int sparks[3] = {15, 23, 36};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        PlasmaSpark* spark = place<PlasmaSpark>(400, 150);
        ASSERT_TRUE(spark->active);
        rec.clear();
        raise(*spark, "shoot1");
        EXPECT_EQ(rec.count("yellowDot"), sparks[d]);
        EXPECT_EQ(rec.count("paleDot"), sparks[d]);
        for (const auto& b : rec.bullets) {
            EXPECT_NEAR(b.x, 410, 1e-3);
            EXPECT_NEAR(b.y, 270, 1e-3);
        }
        rec.clear();
        raise(*spark, "shoot2");
        ASSERT_FALSE(rec.bullets.empty());
        EXPECT_NEAR(rec.bullets[0].x, 390, 1e-3);
        rec.clear();
        raise(*spark, "shoot");
        EXPECT_TRUE(rec.bullets.empty());
        raise(*spark, "shoot3");
        EXPECT_EQ(rec.count("yellowBall"), 20 * (d + 1));
        restart();
    }
}

// Still flying in to its slot, the spark lets its beats pass.
TEST_F(ElectricSpritesTest, AnEnteringPlasmaSparkIgnoresItsBeats) {
    Formations::formations = std::make_unique<Formations>();
    play({.difficulty = Options::HELL});
    Formations::setFormation(Formations::SPACE_INVADERS_A);
    PlasmaSpark* spark = Foe::spawn<PlasmaSpark>(SpawnParams{.inTime = 2});
    ASSERT_NE(spark, nullptr);
    ASSERT_FALSE(spark->active);
    for (const char* label : {"shoot1", "shoot2", "shoot3"}) raise(*spark, label);
    EXPECT_TRUE(rec.bullets.empty());
}

// Death bursts: none on Normal for any of the three; Hard and Heavenly as listed.
TEST_F(ElectricSpritesTest, DeathBurstsByDifficulty) {
    struct Row {
        const char* kind;
        int bullets[3];
    };
    for (const Row& r : {Row{"SpriteThunder", {0, 9, 27}}, Row{"SpriteLightning", {0, 36, 72}},
                         Row{"PlasmaSpark", {0, 60, 140}}})
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(r.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* foe = spawnAt(r.kind, 400, 200);
            ASSERT_TRUE(foe);
            rec.clear();
            foe->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), r.bullets[d]);
            restart();
        }
}
