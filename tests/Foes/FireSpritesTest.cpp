// The fire sprites on the recording level: the orange sprite's spiral and the red sprite's sweep by
// difficulty, and their death rings (the orange one's backward ring on Heavenly).
#include <cmath>

#include "Foes/FireSprites.h"
#include "KindRecording.h"

namespace {

class FireSpritesTest : public KindRecordingTest {
protected:
    // The direction a bullet travels: a negative speed drives it against its angle.
    static double heading(const Shot& s) { return s.speed < 0 ? s.angle + 180 : s.angle; }
};

} // namespace

// Every 20 ticks on Normal, every 10 above; each shot turns 1.5 degrees a tick plus 0.342 a shot, and
// on Heavenly a twin turns the other way (the pair mirrored about the vertical).
TEST_F(FireSpritesTest, OrangeSpriteSpiralsByDifficulty) {
    const int period[3] = {20, 10, 10}, perShot[3] = {1, 1, 2};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        SpriteOrange* sprite = put<SpriteOrange>(400, 200, &base);
        runTicks(2 * period[d] + 1);
        EXPECT_EQ(rec.ticksOf("orangeWave"),
                  (std::vector<int>{base, base + period[d], base + 2 * period[d]}));
        for (int shot = 0; shot < 3; ++shot) {
            const int p = shot * period[d];
            ASSERT_EQ(at("orangeWave", base, p), perShot[d]) << p;
            const Shot& first = rec.bullets[std::size_t(shot * perShot[d])];
            EXPECT_NEAR(first.angle, 1.5 * p + 90 + 0.342 * (shot + 1), 1e-9) << p;
            EXPECT_DOUBLE_EQ(first.speed, 1.7);
            EXPECT_DOUBLE_EQ(first.x, 400);
            EXPECT_DOUBLE_EQ(first.y, 212);
            if (perShot[d] == 2) {
                const Shot& twin = rec.bullets[std::size_t(shot * 2 + 1)];
                EXPECT_NEAR(turn(first.angle + twin.angle, 180), 0, 1e-9);
            }
        }
        EXPECT_NEAR(sprite->a, 3 * 0.342, 1e-12);
        restart();
    }
}

// Normal: nothing. Hard: nine balls aimed round the player. Heavenly adds nine waves the same way and nine
// driven backwards, which travel the same nine directions (a0 + 200 - 40k), only slower.
TEST_F(FireSpritesTest, OrangeSpriteDeathRings) {
    const int balls[3] = {0, 9, 9}, waves[3] = {0, 0, 18};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(500, 500);
        Foe* sprite = place<SpriteOrange>(300, 200);
        sprite->activateAt(99);
        rec.clear();
        sprite->hit(1e6);
        EXPECT_EQ(rec.count("orangeBall"), balls[d]);
        EXPECT_EQ(rec.count("orangeWave"), waves[d]);
        const double a0 = Entity::angleBetween(300, 200, 500, 500);
        if (balls[d]) {
            EXPECT_NEAR(of("orangeBall").front().angle, a0, 1e-9);
        }
        if (d == 2) {
            const std::vector<Shot> w = of("orangeWave");
            for (int k = 0; k < 9; ++k) {
                const Shot& back = w[std::size_t(9 + k)];
                EXPECT_DOUBLE_EQ(back.speed, -2.8);
                bool matched = false;
                for (int j = 0; j < 9; ++j)
                    matched = matched || turn(heading(back), heading(w[std::size_t(j)])) < 1e-9;
                EXPECT_TRUE(matched) << k;
            }
            // And it really flies that way: away from the sprite along its reversed angle.
            const Shot back = w[9];
            step(10);
            ASSERT_TRUE(back.same());
            const double moved = Entity::angleBetween(300, 200, back.bullet->x(), back.bullet->y());
            EXPECT_NEAR(turn(moved, heading(back)), 0, 0.5);
        }
        restart();
    }
}

// Every 40 ticks on Normal, every 20 above, sweeping 50 sin(p/80) about the aim; at p = 0 both Heavenly
// waves fly straight at the player, later they part symmetrically.
TEST_F(FireSpritesTest, RedSpriteSweepsAcrossTheAim) {
    const int period[3] = {40, 20, 20}, perShot[3] = {1, 1, 2};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(250, 520);
        int base = 0;
        put<SpriteRed>(400, 200, &base);
        runTicks(4 * period[d] + 1);
        EXPECT_EQ(int(rec.ticksOf("redWave").size()), 5);
        const double aim = Entity::angleBetween(400, 220, 250, 520);
        for (int shot = 0; shot < 5; ++shot) {
            const int p = shot * period[d];
            ASSERT_EQ(at("redWave", base, p), perShot[d]) << p;
            const double sweep = 50 * std::sin(p / 80.0);
            const Shot& first = rec.bullets[std::size_t(shot * perShot[d])];
            EXPECT_NEAR(turn(first.angle, aim + sweep), 0, 1e-9) << p;
            EXPECT_DOUBLE_EQ(first.speed, 2);
            if (perShot[d] == 2) {
                EXPECT_NEAR(turn(rec.bullets[std::size_t(shot * 2 + 1)].angle, aim - sweep), 0, 1e-9) << p;
            }
        }
        restart();
    }
}

TEST_F(FireSpritesTest, RedSpriteDeathRings) {
    const int waves[3] = {0, 24, 48};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        Foe* sprite = place<SpriteRed>(300, 200);
        sprite->activateAt(99);
        rec.clear();
        sprite->hit(1e6);
        EXPECT_EQ(rec.count("redWave"), waves[d]);
        if (d == 2) {
            EXPECT_DOUBLE_EQ(rec.bullets[24].angle - rec.bullets[0].angle, 7.5);
            EXPECT_DOUBLE_EQ(rec.bullets[24].speed, 2.8);
        }
        restart();
    }
}
