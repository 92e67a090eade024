// The steel saucers on the recording level: the small one's streams and death rings by difficulty; the
// big one's spoked bursts, its four-volley sequence driven by its "shoot" animation (going on through
// its fade), and its bouncing ball put back on the edge, re-aimed, shedding dots and fading once old.
#include "Foes/SteelSaucers.h"
#include "KindRecording.h"

#include <string>
#include <vector>

namespace {

class SteelSaucersTest : public KindRecordingTest {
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
    // A ball with the bounce behaviour fired from (x, y) at `angle`.
    Bullet& ball(double x, double y, double angle, double speed = 4) {
        Bullet::setOrigin(x, y);
        return kit::fire(Bullets::redBall, angle, speed, &UfoSteelBig::bounce, {300});
    }
};

} // namespace

// Streams at 60, and 90 on Hard, 120 on Heavenly: 4 / 6 / 8 squares on one line, each half a step
// faster; its death ring of 12 rectangles on every difficulty, 24 on Hard, 36 on Heavenly.
TEST_F(SteelSaucersTest, TheSmallSaucerStreamsAndDiesInRings) {
    const std::vector<int> streams[3] = {{60}, {60, 90}, {60, 90, 120}};
    const int perStream[3] = {4, 6, 8}, deathRing[3] = {12, 24, 36};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        UfoSteel* ufo = put<UfoSteel>(300, 200, &base);
        runTicks(180);
        EXPECT_EQ(ticks("redSquare", base), streams[d]);
        std::vector<double> speeds;
        const auto squares = of("redSquare");
        for (const auto& s : squares)
            if (s.tick - base == 60) speeds.push_back(s.speed);
        ASSERT_EQ(int(speeds.size()), perStream[d]);
        for (int k = 0; k < perStream[d]; ++k) {
            EXPECT_DOUBLE_EQ(speeds[std::size_t(k)], 4 + k / 2.0);
            EXPECT_DOUBLE_EQ(squares[std::size_t(k)].angle, squares[0].angle);
        }
        rec.clear();
        ufo->hit(1e6);
        EXPECT_EQ(rec.count("redRectangle"), deathRing[d]);
        restart();
    }
}

// The small saucer hurts by touch anywhere within its 46 px hit radius (40 + 6), like the other saucers.
TEST_F(SteelSaucersTest, TheSmallSaucerHurtsByTouchWithinItsHitRadius) {
    for (double gap : {43.0, 49.0}) {
        SCOPED_TRACE(gap);
        play({.invincible = false});
        UfoSteel* ufo = place<UfoSteel>(400, 300);
        ufo->active = false;
        EXPECT_EQ(ufo->radius, 46);
        const double full = ufo->HP;
        player().setPosition(400, 300 + gap);
        player().superArmor = -1; // past its spawn armour
        step(3);
        EXPECT_EQ(ufo->HP < full, gap < 46);
        restart();
    }
}

// Bursts at 60 (and 90, 120): twelve spokes of 3 squares on Normal and Hard, 4 on Heavenly; then at 180
// the first of four volleys, each completion of "shoot" firing the next, and p set back to -120 after
// the fourth, so the next burst comes 180 ticks later.
TEST_F(SteelSaucersTest, TheBigSaucerBurstsThenFiresFourVolleys) {
    const int perSpoke[3] = {3, 3, 4};
    const std::vector<int> bursts[3] = {{60}, {60, 90}, {60, 90, 120}};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        UfoSteelBig* ufo = put<UfoSteelBig>(400, 150, &base);
        EXPECT_GE(ufo->dieSound2, 28);
        EXPECT_LE(ufo->dieSound2, 32);
        runTicks(179);
        EXPECT_EQ(ticks("redSquare", base), bursts[d]);
        EXPECT_EQ(at("redSquare", base, 60), 12 * perSpoke[d]);
        EXPECT_EQ(rec.count("redBall"), 0);
        // The sequence: one ball a volley, four in all, then the next cycle's bursts.
        while (ufo->p >= 0 && rec.count("redBall") < 5) step();
        EXPECT_EQ(rec.count("redBall"), 4);
        EXPECT_EQ(ufo->shots, 0);
        EXPECT_EQ(rec.count("redLong"), 4 * 2 * kit::byDifficulty(3, 6, 11));
        const int resumed = tick() + 121; // p = 0 on the next tick but 120
        rec.clear();
        runTicks(121 + 121);
        EXPECT_EQ(ticks("redSquare", resumed), bursts[d]);
        restart();
    }
}

// The volleys go on while the saucer fades: killed just after its first volley, it fires the next one
// when its "shoot" completes during the fade, and none once it is removed.
TEST_F(SteelSaucersTest, TheVolleySequenceGoesOnThroughTheFade) {
    play();
    int base = 0;
    pf::WeakRef<Foe> ufo = put<UfoSteelBig>(400, 150, &base);
    place<UfoSteel>(700, 100); // holds the wave open
    runTicks(181);
    ASSERT_EQ(rec.count("redBall"), 1);
    ufo->hit(1e6);
    while (ufo.get()) step();
    EXPECT_EQ(rec.count("redBall"), 2); // 0.8 s of "shoot" within the 1 s fade
    step(120);
    EXPECT_EQ(rec.count("redBall"), 2);
}

// A ball leaving the field is put back on the edge (past a corner, on the corner), turned at the
// player from there at its own speed, with a flash and 0 / 2 / 4 dots; at an edge reached past age 300
// it still does all that, then fades.
TEST_F(SteelSaucersTest, BouncingBallsComeBackFromTheEdges) {
    struct Case {
        double x, y, edgeX, edgeY;
        double age;
    };
    const int dots[3] = {0, 2, 4};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(400, 500);
        for (const Case& c : {Case{400, -3, 400, 0, 0}, Case{804, 300, 800, 300, 0}, Case{805, 606, 800, 600, 0},
                              Case{-2, -7, 0, 0, 0}, Case{400, -3, 400, 0, 301}}) {
            SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " age " + std::to_string(c.age));
            Bullet& b = ball(c.x, c.y, 270, 4);
            b.age = c.age;
            rec.clear();
            UfoSteelBig::bounce(b, b.params);
            EXPECT_NEAR(b.x(), c.edgeX, 1e-3);
            EXPECT_NEAR(b.y(), c.edgeY, 1e-3);
            EXPECT_NEAR(turn(b.angle, Entity::angleBetween(c.edgeX, c.edgeY, 400, 500)), 0, 1e-6);
            EXPECT_DOUBLE_EQ(b.speed, 4);
            EXPECT_EQ(rec.count("redDot"), dots[d]);
            for (const auto& dot : of("redDot")) {
                EXPECT_NEAR(dot.x, c.edgeX, 1e-3);
                EXPECT_NEAR(dot.y, c.edgeY, 1e-3);
            }
            ASSERT_FALSE(rec.flashes.empty());
            EXPECT_EQ(rec.flashes.back().graphic, "RedDot");
            EXPECT_EQ(b.dead, c.age > 300);
        }
        // Inside the field nothing happens.
        Bullet& inside = ball(400, 300, 30);
        rec.clear();
        UfoSteelBig::bounce(inside, inside.params);
        EXPECT_DOUBLE_EQ(inside.angle, 30);
        EXPECT_TRUE(rec.flashes.empty());
        restart();
    }
}

// Its death rings of 36 rectangles: one on Normal, two on Hard, four on Heavenly.
TEST_F(SteelSaucersTest, TheBigSaucersDeathRings) {
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        UfoSteelBig* ufo = place<UfoSteelBig>(400, 150);
        rec.clear();
        ufo->hit(1e6);
        EXPECT_EQ(rec.count("redRectangle"), 36 * (1 << d));
        restart();
    }
}
