// The red crystal and the plasma flame on the recording level: the crystal's ruby rings on p itself,
// its charge and throws, the thrown ball turning back at the edges and fading when old, the throw's
// sound with foe sounds off; the flame's side balls bursting at the edge, and both death bursts.
#include <cmath>
#include <map>

#include "Foes/RedCrystalAndPlasmaFlame.h"
#include "platform/particles/ParticleSystem.h"
#include "KindRecording.h"

namespace {

// Plays a level, lets ticks or frames run and compares what the recorder `rec` collected (bullets,
// sounds, flashes, shakes) with the expected values. The timing test subtracts the tick at which
// the crystal was put to get p, and reduces it modulo 600 to get q, the place in the cycle. The
// edge and label tests fire a ball or raise an animation label by hand instead of waiting for the
// foe. Where one test plays several levels, each pass ends with restart().
class RedCrystalAndPlasmaFlameTest : public KindRecordingTest {};

} // namespace

TEST_F(RedCrystalAndPlasmaFlameTest, TheCrystalsRingsAndThrowsPerCycleByDifficulty) {
    struct Row {
        // Rings in the first and in the second cycle of 600 ticks. They can differ because the
        // rings follow p, which runs on across cycles: 6, then 5 on Normal.
        int rings[2];
        std::vector<int> throws;
    };
    const Row rows[3] = {{{6, 5}, {560}}, {{11, 11}, {560, 570}}, {{23, 23}, {560, 570, 580, 590}}};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        CrystalRed* c = put<CrystalRed>(400, 200, &base);
        EXPECT_DOUBLE_EQ(c->age, 6);
        runTicks(1200);
        std::map<int, int> ringsIn;              // cycle -> rings
        std::map<int, std::vector<int>> throwsAt; // cycle -> q of the throws
        for (int t : rec.ticksOf("rubySmall")) {
            const int p = t - base;
            EXPECT_EQ(at("rubySmall", base, p), 24);
            ++ringsIn[p / 600];
        }
        for (int t : rec.ticksOf("orangeBall")) throwsAt[(t - base) / 600].push_back((t - base) % 600);
        EXPECT_EQ(ringsIn[0], rows[d].rings[0]);
        EXPECT_EQ(ringsIn[1], rows[d].rings[1]);
        EXPECT_EQ(throwsAt[0], rows[d].throws);
        EXPECT_EQ(throwsAt[1], rows[d].throws);
        // Each ring faster than the one before, all from above the crystal; the balls from below it.
        for (const auto& b : of("rubySmall")) {
            const int q = (b.tick - base) % 600;
            // A ring at q 50 leaves at speed 1 and one at q 150 at 2; the speed starts over with
            // the cycle although the ring timing does not.
            EXPECT_NEAR(b.speed, 1 + (q - 50) / 100.0, 1e-9);
            EXPECT_NEAR(b.x, 403, 1e-9);
            EXPECT_NEAR(b.y, 130, 1e-9);
        }
        for (const auto& b : of("orangeBall")) {
            EXPECT_NEAR(b.y, 270, 1e-9);
            EXPECT_EQ(b.behavior, &CrystalRed::bounce);
            // The age after which a ball outside fades instead of turning back; the edge test
            // below passes the same 300.
            EXPECT_EQ(b.params.num(0), 300);
            EXPECT_EQ(b.speed, 6);
        }
        restart();
    }
}

TEST_F(RedCrystalAndPlasmaFlameTest, TheCrystalGlowsFromFiveHundredToFiveHundredFifty) {
    play();
    CrystalRed* c = place<CrystalRed>(400, 200);
    ASSERT_TRUE(c->chargeParticles());
    std::vector<int> glowing;
    for (int p = 0; p < 600; ++p) {
        runTicks(1);
        if (c->chargeParticles()->isEmitting()) glowing.push_back(p);
    }
    // The ticks are gathered in rising order, so 50 of them from 500 to 549 leave no room for a
    // gap.
    ASSERT_EQ(glowing.size(), 50u);
    EXPECT_EQ(glowing.front(), 500);
    EXPECT_EQ(glowing.back(), 549);
}

TEST_F(RedCrystalAndPlasmaFlameTest, TheThrowIsHeardWithFoeSoundsOffTheRingsAreNot) {
    play();
    Options::foeSounds = false;
    place<CrystalRed>(400, 200);
    runTicks(600);
    EXPECT_EQ(rec.count("orangeBall"), 1);
    EXPECT_EQ(rec.soundCount(138), 1);
    EXPECT_EQ(rec.soundCount(252), 0);
    // The option is global, so it is put back for the tests that run after this one.
    Options::foeSounds = true;
}

TEST_F(RedCrystalAndPlasmaFlameTest, ABallOutsideTurnsBackEveryFrameItIsOutAndFadesThereWhenOld) {
    struct Row {
        const char* name;
        // Set on the ball by hand: 301 is just over the 300 in its params, 100 well below it.
        double age;
        bool fades;
    };
    for (const Row& row : {Row{"at age 100", 100, false}, Row{"past age 300", 301, true}}) {
        SCOPED_TRACE(row.name);
        play();
        place<CrystalRed>(400, 100)->frozen = true; // holds the wave open, so no clear disables bullets
        step(70);
        player().setPosition(400, 560);
        Bullet::setOrigin(-4, 300); // just over the left edge, heading out
        Bullet& ball = kit::fire(Bullets::orangeBall, 180, 6, &CrystalRed::bounce, {300});
        ball.age = row.age;
        // The reference may come to stand for another bullet once this one is gone; a changed
        // serial shows that.
        const auto serial = ball.serial();
        int outside = 0;
        for (int k = 0; k < 20 && ball.serial() == serial && !ball.dead; ++k) {
            const std::size_t flashes = rec.flashes.size();
            step();
            if (ball.serial() != serial) break;
            const bool out = ball.x() < 0;
            outside += out;
            // A flash where it is on each frame it ends outside, none once it is back in.
            ASSERT_EQ(rec.flashes.size(), flashes + (out ? 1 : 0)) << k;
            if (out) {
                EXPECT_EQ(rec.flashes.back().graphic, "OrangeDot");
                EXPECT_EQ(rec.flashes.back().scale, 2.2);
                // Measured from where the ball is now, so the aim at the player has to be right on
                // each frame outside, not just on the first.
                EXPECT_NEAR(turn(ball.angle, Entity::angleBetween(ball.x(), ball.y(), 400, 560)), 0, 1e-6);
            }
            if (!out) break;
        }
        if (row.fades) {
            EXPECT_TRUE(ball.serial() != serial || ball.dead);
            step(30);
            EXPECT_TRUE(ball.serial() != serial || ball.killed) << "gone after its fade";
        } else {
            // It starts at x -4 flying away at speed 6, so it must make up more than those 4 px
            // and needs more than one frame to return.
            EXPECT_GE(outside, 2);
            ASSERT_EQ(ball.serial(), serial);
            EXPECT_FALSE(ball.dead);
            EXPECT_GT(ball.x(), 0); // back in, toward the player
            step(20);
            EXPECT_GT(ball.x(), 50);
        }
        restart();
    }
}

TEST_F(RedCrystalAndPlasmaFlameTest, TheFlameFiresOnlyOnItsLabelsWhileActiveAndItsSideBallsBurstAtTheEdge) {
    // Waves from each bursting ball; the six balls make 72, 144 and 216 in all.
    const int waves[3] = {12, 24, 36};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        PlasmaFlame* f = place<PlasmaFlame>(400, 200);
        f->frozen = true; // its own armature raises no labels meanwhile
        f->active = false;
        // Neither raise may fire: first a firing label on an inactive flame, then, on an active
        // one, a label that is not among the three.
        raise(*f, "shoot1");
        f->active = true;
        raise(*f, "shoot");
        runTicks(30);
        EXPECT_TRUE(rec.bullets.empty());
        for (const char* label : {"shoot1", "shoot2", "shoot3"}) raise(*f, label);
        EXPECT_EQ(rec.soundCount(143), 3);
        const auto balls = of("orangeBall");
        ASSERT_EQ(balls.size(), 6u);
        for (std::size_t k = 0; k < balls.size(); ++k) {
            // Each label fires a pair, right ball first, so even entries start 120 px right of the
            // flame and odd ones 120 px left.
            const bool right = k % 2 == 0;
            EXPECT_NEAR(balls[k].x, right ? 520 : 280, 1e-9);
            EXPECT_NEAR(balls[k].y, 200, 1e-9);
            EXPECT_LT(turn(balls[k].angle, right ? 0 : 180), 9);
            EXPECT_EQ(balls[k].speed, 7);
            EXPECT_EQ(balls[k].behavior, &Bullets::plasmaFire);
        }
        // Each ball has 280 px to its edge, about 40 moves at speed 7, so all six have burst by
        // then.
        step(60);
        const auto bursts = of("orangeWave");
        EXPECT_EQ(int(bursts.size()), 6 * waves[d]);
        // The waves start where the ball was found outside, which at speed 7 is less than 8 px
        // past the edge.
        for (const auto& w : bursts) EXPECT_TRUE((w.x > 800 && w.x < 808) || (w.x < 0 && w.x > -8)) << w.x;
        restart();
    }
}

TEST_F(RedCrystalAndPlasmaFlameTest, DeathBurstsByDifficulty) {
    struct Row {
        const char* kind;
        int bullets[3];
        double shake;
    };
    const Row rows[] = {{"CrystalRed", {0, 27, 81}, 6}, {"PlasmaFlame", {0, 3, 6}, 7}};
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* foe = spawnAt(row.kind, 400, 200);
            ASSERT_TRUE(foe && foe->armature);
            foe->hit(1e6);
            // Counts bullets of every type, so a shot fired before the kill would fail this too.
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            ASSERT_EQ(rec.shakes.size(), 1u);
            EXPECT_EQ(rec.shakes[0].amount, row.shake);
            EXPECT_NE(foe->armature->currentAnimation(), "dead");
            restart();
        }
}
