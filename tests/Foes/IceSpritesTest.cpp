// The ice wraith and the sprites on the recording level: the wraith's labels by difficulty and its
// `active` test, the shared spiral, the ice sprite's bounce off the top edge, the first volleys and the
// deaths.
#include "Foes/IceSprites.h"
#include "KindRecording.h"
#include "core/Options.h"

namespace {

class IceSpritesTest : public KindRecordingTest {
protected:
    // Frames `spiral` keeps a bullet turning from the given step, and the degrees it turns in all.
    struct Curl {
        int frames = 0;
        double degrees = 0;
    };
    Curl curl(double firstStep, double enemySpeed) {
        Options::enemySpeed = enemySpeed;
        Bullet::setOrigin(400, 300);
        Bullet& b = kit::fire(Bullets::icicle, 0, 0, &WraithIce::spiral, {0.98, firstStep});
        const auto serial = b.serial();
        Curl c;
        while (b.serial() == serial && !b.killed && b.behavior && c.frames < 2000) {
            step();
            ++c.frames;
        }
        c.degrees = b.angle;
        Options::enemySpeed = 1;
        return c;
    }
};

} // namespace

TEST_F(IceSpritesTest, TheSpiralTurnsAboutSixHundredDegreesThenFliesStraight) {
    play();
    place<SpriteSnow>(40, 40)->activateAt(99); // holds the wave open: no clear comes
    const Curl normal = curl(12, 1);
    EXPECT_EQ(normal.frames, 272);
    EXPECT_NEAR(normal.degrees, 598, 1);
    EXPECT_NEAR(curl(-12, 1).degrees, -598, 1);
    // A step starting inside +-0.05 turns once and is done.
    for (double tiny : {0.0, 0.04, -0.049}) {
        const Curl c = curl(tiny, 1);
        EXPECT_EQ(c.frames, 1) << tiny;
        EXPECT_DOUBLE_EQ(c.degrees, tiny) << tiny;
    }
    // Faster foes: the curl fades in fewer frames, each turn is larger.
    const Curl fast = curl(12, 2);
    EXPECT_LT(fast.frames, 150);
    EXPECT_NEAR(fast.degrees, 2 * 12 * (1 - std::pow(0.96, fast.frames)) / 0.04, 1e-6);
}

TEST_F(IceSpritesTest, TheWraithFiresItsLabelsByDifficultyOnlyWhileActive) {
    // Labels that fire on each difficulty, in order.
    const std::vector<std::string> firing[3] = {
        {"shoot2", "shoot5"},
        {"shoot2", "shoot3", "shoot5", "shoot6"},
        {"shoot1", "shoot2", "shoot3", "shoot4", "shoot5", "shoot6"},
    };
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        WraithIce* wraith = place<WraithIce>(400, 520); // low on the field: labels still fire
        wraith->active = false;
        raise(*wraith, "shoot2");
        EXPECT_TRUE(rec.bullets.empty());
        wraith->active = true;
        std::vector<std::string> fired;
        for (const char* label : {"shoot1", "shoot2", "shoot3", "shoot4", "shoot5", "shoot6", "shoot"}) {
            const std::size_t before = rec.bullets.size();
            raise(*wraith, label);
            if (rec.bullets.size() == before) continue;
            fired.push_back(label);
            // Two pairs, one each side of the body: the right-hand pair curls one way, the left the other.
            ASSERT_EQ(rec.bullets.size() - before, 4u);
            const auto* pairs = &rec.bullets[before];
            EXPECT_GT(pairs[0].x, 400);
            EXPECT_LT(pairs[2].x, 400);
            EXPECT_EQ(pairs[0].params.num(1), 12);
            EXPECT_EQ(pairs[2].params.num(1), -12);
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(pairs[k].behavior, &WraithIce::spiral);
                EXPECT_EQ(pairs[k].params.num(0), 0.98);
            }
            EXPECT_NEAR(turn(pairs[1].angle, pairs[0].angle + 12), 0, 1e-9);
            EXPECT_DOUBLE_EQ(pairs[1].speed, 2.5 + 1.0 / 12);
            EXPECT_EQ(pairs[0].x + pairs[2].x, 800); // mirrored about the body
            EXPECT_EQ(pairs[0].y + pairs[2].y, 1040);
        }
        EXPECT_EQ(fired, firing[d]);
        EXPECT_EQ(rec.soundCount(252), int(firing[d].size()));
        restart();
    }
}

TEST_F(IceSpritesTest, SpriteIcicleBouncesOffTheTopButNotTheSides) {
    play();
    place<SpriteSnow>(40, 40)->activateAt(99);
    // Up and out through the top: sent straight down at the same speed, once.
    Bullet::setOrigin(400, 20);
    Bullet& up = kit::fire(Bullets::icicle, -80, 5, &SpriteIce::icicleBounce);
    const auto upSerial = up.serial();
    step(6);
    ASSERT_EQ(up.serial(), upSerial);
    EXPECT_EQ(up.angle, 90);
    EXPECT_EQ(up.behavior, nullptr);
    EXPECT_NEAR(up.speedY, 5, 1e-9);
    EXPECT_NEAR(up.speedX, 0, 1e-9);
    EXPECT_EQ(rec.soundCount(251), 1);
    // Out through a side first: removed beyond that edge, never bounced.
    Bullet::setOrigin(790, 300);
    Bullet& side = kit::fire(Bullets::icicle, -10, 5, &SpriteIce::icicleBounce);
    const auto sideSerial = side.serial();
    for (int k = 0; k < 200 && side.serial() == sideSerial && !side.killed; ++k) {
        EXPECT_NE(side.angle, 90);
        step();
    }
    EXPECT_TRUE(side.serial() != sideSerial || side.killed);
    EXPECT_GT(side.x(), kit::FIELD_WIDTH);
    EXPECT_EQ(rec.soundCount(251), 1);
}

TEST_F(IceSpritesTest, TheSpritesFirstVolleysAndTheirCounts) {
    const int icicles[3] = {1, 4, 5}, icePeriod[3] = {30, 30, 20}, flakes[3] = {1, 2, 4};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int iceBase = 0, snowBase = 0;
        put<SpriteIce>(200, 300, &iceBase);
        put<SpriteSnow>(600, 300, &snowBase);
        runTicks(51);
        EXPECT_EQ(at("icicle", iceBase, 0), icicles[d]);
        EXPECT_EQ(at("icicle", iceBase, icePeriod[d]), icicles[d]);
        EXPECT_EQ(rec.ticksOf("snowflakeWhite"), (std::vector<int>{snowBase + 50}));
        EXPECT_EQ(at("snowflakeWhite", snowBase, 50), flakes[d]);
        const auto up = of("icicle");
        for (const auto& b : up) {
            EXPECT_EQ(b.behavior, &SpriteIce::icicleBounce);
            EXPECT_LE(turn(b.angle, -90), 35 + 3.4);
            EXPECT_LT(b.y, 280); // above the sprite
        }
        const auto snow = of("snowflakeWhite");
        for (const auto& b : snow) {
            EXPECT_EQ(b.behavior, &Bullets::sway);
            EXPECT_EQ(b.angle, snow.front().angle);
            EXPECT_GE(b.speed, 0.8);
            EXPECT_LT(b.speed, 1.8);
        }
        restart();
    }
}

TEST_F(IceSpritesTest, DeathBurstsByDifficulty) {
    struct Row {
        const char* name;
        int bullets[3];
    };
    const Row rows[] = {{"WraithIce", {0, 6, 12}}, {"SpriteIce", {0, 9, 18}}, {"SpriteSnow", {0, 9, 18}}};
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.name) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            spawnAt(row.name, 400, 200)->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            // Only the wraith shakes the field, on every difficulty.
            EXPECT_EQ(rec.shakes.size(), row.name == std::string("WraithIce") ? 1u : 0u);
            restart();
        }
}
