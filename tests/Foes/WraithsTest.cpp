// The wraiths on the recording level: the dark wraith's flower, its labels by difficulty and its one
// teleport; the thunder wraith's fireballs and their S-curve; the fire wraith's bar; the deaths.
#include <cmath>

#include "Foes/Wraiths.h"
#include "KindRecording.h"
#include "core/Options.h"

namespace {

class WraithsTest : public KindRecordingTest {
protected:
    // Ticks the level until `done` holds (at most `limit` ticks); false when it never did.
    template <class F> bool ticksUntil(F done, int limit = 2000) {
        while (!done() && limit-- > 0) runTicks(1);
        return done();
    }
};

} // namespace

// On Normal the flower is all the dark wraith fires: one carrier and 48 shurikens at p mod 180 = 50,
// its labels firing nothing. On the upper difficulties the labels add their rings, active or not.
TEST_F(WraithsTest, DarkWraithFlowerAndItsRingsByDifficulty) {
    const int glows[3] = {0, 12, 12}, shurikens[3] = {0, 0, 12};
    const double outer[3] = {50, 65, 80};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        WraithDark* w = put<WraithDark>(400, 200, &base);
        runTicks(231);
        EXPECT_EQ(rec.ticksOf("emptyBulletBig"), (std::vector<int>{base + 50, base + 230}));
        // The flower's shurikens orbit; the Heavenly label rings fly straight.
        int petals = 0;
        double widest = 0;
        for (const Shot& s : of("redShuriken")) {
            if (s.behavior != &Bullets::orbit || s.tick - base != 50) continue;
            ++petals;
            EXPECT_DOUBLE_EQ(s.params.num(1), 0.6);
            widest = std::max(widest, s.params.num(0));
        }
        EXPECT_EQ(petals, 48);
        EXPECT_DOUBLE_EQ(widest, outer[d]);
        rec.clear();
        w->active = false;
        raise(*w, "shoot1");
        raise(*w, "shoot2");
        EXPECT_EQ(int(of("redGlow").size()), 2 * glows[d]);
        EXPECT_EQ(int(of("redShuriken").size()), 2 * shurikens[d]);
        restart();
    }
}

// Hurt to 30 HP or less it goes away once: radius 0 and no flower for 30 ticks, then back with 30 HP
// (whatever it had while away), radius 22, and its next flower 30 ticks after the return.
TEST_F(WraithsTest, DarkWraithTeleportsOnceAndComesBackWithThirtyHP) {
    play();
    int base = 0;
    WraithDark* w = put<WraithDark>(400, 200, &base);
    runTicks(60);
    rec.clear();
    w->hit(w->HP - 29);
    ASSERT_TRUE(ticksUntil([&] { return w->tp2; }));
    const int left = tick();
    EXPECT_TRUE(w->tp);
    EXPECT_DOUBLE_EQ(w->radius, 0);
    EXPECT_EQ(w->armature->currentAnimation(), "teleport");
    w->HP = 25;
    ASSERT_TRUE(ticksUntil([&] { return !w->tp2; }));
    const int back = tick();
    EXPECT_NEAR(back - left, 30, 1);
    EXPECT_TRUE(of("emptyBulletBig").empty());
    EXPECT_DOUBLE_EQ(w->HP, 30);
    EXPECT_DOUBLE_EQ(w->radius, 22);
    EXPECT_EQ(w->p, 21);
    ASSERT_TRUE(ticksUntil([&] { return !of("emptyBulletBig").empty(); }));
    EXPECT_EQ(rec.ticksOf("emptyBulletBig").front() - back, 30);
    // Hurt again it stays: one teleport only.
    w->HP = 10;
    runTicks(5);
    EXPECT_FALSE(w->tp2);
    EXPECT_DOUBLE_EQ(w->radius, 22);
}

// Active on Hard, the dark wraith's label rings come with every loop of its idle, not only the first; away,
// it holds the teleport's vanished pose, and back it takes up the rhythm again.
TEST_F(WraithsTest, DarkWraithsRingsKeepTheirRhythm) {
    play({.difficulty = Options::HARD});
    int base = 0;
    WraithDark* w = put<WraithDark>(400, 200, &base);
    ASSERT_TRUE(w->active);
    rec.clear();
    step(12 * 60);
    EXPECT_GE(rec.count("redGlow") / 12, 8);
    w->hit(w->HP - 29);
    ASSERT_TRUE(ticksUntil([&] { return w->tp2; }));
    step(20);
    EXPECT_EQ(w->armature->currentAnimation(), "teleport");
    ASSERT_TRUE(ticksUntil([&] { return !w->tp2; }));
    rec.clear();
    step(6 * 60);
    EXPECT_EQ(w->armature->currentAnimation(), "idle");
    EXPECT_GE(rec.count("redGlow") / 12, 4);
}

// A flower whose carrier leaves the field goes with it: the carrier is removed and the shurikens fade.
TEST_F(WraithsTest, FlowerFadesWhenItsCarrierLeaves) {
    play();
    int base = 0;
    put<WraithDark>(400, 200, &base)->activateAt(99);
    runTicks(1);
    rec.clear();
    Bullet::setOrigin(760, 300);
    Bullet& carrier = kit::fire(Bullets::emptyBulletBig, 0, 4);
    kit::orbiter(carrier, Bullets::redShuriken, 0, 0, {50, 0.6, 0});
    const Shot petal = of("redShuriken").at(0);
    step(30);
    EXPECT_TRUE(carrier.killed || carrier.inert());
    ASSERT_TRUE(petal.same());
    EXPECT_EQ(petal.bullet->behavior, nullptr);
    EXPECT_DOUBLE_EQ(petal.bullet->speedX, 0);
}

// One fireball at speed 10 with [0.14, 0.18, 60]: out to about 132 px at frame 38, back to about 72 px
// at frame 77, then on at 5 from frame 103.
TEST_F(WraithsTest, ThunderFireballFollowsItsSCurve) {
    play();
    place<WraithThunder>(40, 40)->activateAt(99);
    Bullet::setOrigin(400, 300);
    Bullet& b = kit::fire(Bullets::fireball, 0, 10, &WraithThunder::sCurve, {0.14, 0.18, 60});
    double at38 = 0, at77 = 0;
    int fiveFrom = 0;
    for (int f = 1; f <= 120; ++f) {
        step();
        if (f == 38) at38 = b.x() - 400;
        if (f == 77) at77 = b.x() - 400;
        if (!fiveFrom && b.speed == 5) fiveFrom = f;
    }
    EXPECT_NEAR(at38, 132, 3);
    EXPECT_NEAR(at77, 72, 3);
    EXPECT_NEAR(fiveFrom, 103, 1);
    EXPECT_DOUBLE_EQ(b.speed, 5);
}

// In its last phase a speed passing 4.5 becomes 5 at once, never 4.5; below it it only grows.
TEST_F(WraithsTest, SCurveJumpsToFivePastFourAndAHalf) {
    play();
    place<WraithThunder>(40, 40)->activateAt(99);
    struct Case {
        double before, after;
    };
    for (const Case c : {Case{4.42, 5}, Case{4.3, 4.48}, Case{4.5, 5}, Case{5, 5}}) {
        Bullet::setOrigin(400, 300);
        Bullet& b = kit::fire(Bullets::fireball, 0, c.before, &WraithThunder::sCurve, {0.14, 0.18, 60});
        b.age = 61;
        step();
        EXPECT_NEAR(b.speed, c.after, 1e-9) << c.before;
        EXPECT_NEAR(b.speedX, c.after, 1e-9) << c.before;
    }
}

// One "shoot" of the thunder wraith: two sides of 12, 24 or 48 fireballs; none while inactive.
TEST_F(WraithsTest, ThunderShootByDifficulty) {
    const int fireballs[3] = {24, 48, 96};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        WraithThunder* w = place<WraithThunder>(400, 200);
        w->active = false;
        raise(*w, "shoot");
        EXPECT_TRUE(rec.bullets.empty());
        w->active = true;
        raise(*w, "shoot");
        const auto balls = of("fireball");
        EXPECT_EQ(int(balls.size()), fireballs[d]);
        for (const Shot& s : balls) {
            EXPECT_EQ(s.behavior, &WraithThunder::sCurve);
            EXPECT_DOUBLE_EQ(s.speed, 10);
        }
        EXPECT_EQ(int(near(450, 180, 5).size()), fireballs[d] / 2);
        EXPECT_EQ(rec.soundCount(248), 1);
        restart();
    }
}

// The fire wraith ignores its labels while inactive, `alt` untouched; active, every second label
// launches a bar of 5, 7 or 9 fireballs round a drifting carrier.
TEST_F(WraithsTest, FireWraithBarOnEverySecondLabel) {
    const int bar[3] = {5, 7, 9};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        WraithFire* w = place<WraithFire>(400, 200);
        w->active = false;
        raise(*w, "shoot1");
        raise(*w, "shoot2");
        EXPECT_TRUE(w->alt);
        EXPECT_TRUE(rec.bullets.empty());
        w->active = true;
        std::vector<int> made;
        for (const char* label : {"shoot1", "shoot2", "shoot1", "shoot2"}) {
            const std::size_t before = rec.bullets.size();
            raise(*w, label);
            made.push_back(int(rec.bullets.size() - before));
        }
        EXPECT_EQ(made, (std::vector<int>{bar[d], 0, bar[d], 0}));
        const auto balls = of("bigFireball");
        EXPECT_EQ(balls[0].behavior, nullptr); // the carrier
        for (int k = 1; k < bar[d]; ++k) {
            EXPECT_EQ(balls[std::size_t(k)].behavior, &Bullets::orbit);
            EXPECT_DOUBLE_EQ(balls[std::size_t(k)].params.num(0), WraithFire::spacing * ((k + 1) / 2));
            EXPECT_DOUBLE_EQ(balls[std::size_t(k)].params.num(1), WraithFire::spinSpeed);
        }
        restart();
    }
}

TEST_F(WraithsTest, DeathRingsByDifficulty) {
    struct Row {
        const char* name;
        int bullets[3];
    };
    for (const Row& row : {Row{"WraithDark", {0, 36, 72}}, Row{"WraithThunder", {0, 12, 24}},
                           Row{"WraithFire", {0, 12, 24}}})
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.name) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            spawnAt(row.name, 400, 200)->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            EXPECT_EQ(rec.shakes.size(), 1u);
            restart();
        }
}
