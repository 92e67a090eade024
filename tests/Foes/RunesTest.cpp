// The runes, the ring and its bomb on the recording level: the yellow rune's line of squares, the red
// rune's homing cluster and its burst, the ring's carrier and dots, and the bomb every ring leaves.
#include "Foes/Runes.h"
#include "Foes/Rings.h"
#include "KindRecording.h"

namespace {

// Puts a foe at a known spot on the recording level, mostly once per difficulty, and checks the
// recorded shots against tables. A recorded shot keeps the frame it left on and a pointer to the
// live bullet, so a test can check how it was fired and then follow it; same() tells whether that
// bullet is still the recorded one. The ring tests go on from the foe's death to the bomb it
// spawns.
class RunesTest : public KindRecordingTest {
protected:
    // A counted foe that never fires, so the wave stays open while the test watches score-less foes.
    void keepWaveOpen() { place<RuneYellow>(40, 40)->activateAt(99); }
};

} // namespace

TEST_F(RunesTest, TheYellowRuneFiresALineOfSquaresAtItsPhase) {
    const int periods[3] = {160, 140, 120};
    // One speed per square: the 1, 2 or 4 squares of a volley share place and angle, and the steps
    // of 0.1 pull them apart into a line.
    const std::vector<double> speeds[3] = {{2}, {2, 2.1}, {2, 2.1, 2.2, 2.3}};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(600, 500);
        int base = 0;
        put<RuneYellow>(300, 200, &base);
        // Runs p 0 up to and including the second volley: 221 ticks on Normal, which fires at 60
        // and 220.
        runTicks(60 + periods[d] + 1);
        EXPECT_EQ(rec.ticksOf("yellowSquare"), (std::vector<int>{base + 60, base + 60 + periods[d]}));
        const auto squares = of("yellowSquare");
        ASSERT_EQ(squares.size(), 2 * speeds[d].size());
        // The aim is taken from the muzzle, 3 px above the rune's own position.
        const double aim = Entity::angleBetween(300, 197, 600, 500);
        for (std::size_t k = 0; k < speeds[d].size(); ++k) {
            EXPECT_NEAR(turn(squares[k].angle, aim), 0, 1e-9);
            EXPECT_DOUBLE_EQ(squares[k].speed, speeds[d][k]);
            EXPECT_DOUBLE_EQ(squares[k].x, 300);
            EXPECT_DOUBLE_EQ(squares[k].y, 197);
        }
        restart();
    }
}

TEST_F(RunesTest, TheRedClusterBurstsIntoARingAtItsLifeUnlessItHitFirst) {
    const int lines[3] = {9, 18, 36};
    for (int d = 0; d < 3; ++d) {
        for (bool hitFirst : {false, true}) {
            SCOPED_TRACE(KIND_DIFFICULTIES[d] + (hitFirst ? " hit first" : " free"));
            play({.difficulty = KIND_DIFFICULTIES[d], .invincible = !hitFirst});
            player().superArmor = 0;
            player().damageDelay = 0;
            // Close under the muzzle it is hit long before the fuse; far away it never gets there.
            player().setPosition(hitFirst ? 300 : 780, hitFirst ? 260 : 580);
            int base = 0;
            put<RuneRed>(300, 200, &base);
            runTicks(61);
            ASSERT_EQ(rec.count("redCluster"), 1);
            const auto cluster = of("redCluster").front();
            EXPECT_EQ(cluster.behavior, &RuneRed::chase);
            EXPECT_EQ(cluster.bullet->targetPlayer, &player());
            const int fired = cluster.frame;
            // Stops at the first ring or after 130 frames. The fuse takes about 101, so the
            // hit-first case runs well past it, and finding no ring then shows that the hit ended
            // the cluster.
            while (rec.count("redLong") == 0 && rec.frame < fired + 130)
                step();
            if (hitFirst) {
                EXPECT_EQ(rec.count("redLong"), 0);
            } else {
                ASSERT_EQ(rec.count("redLong"), lines[d]);
                EXPECT_NEAR(of("redLong").front().frame - fired, 101, 1);
                const auto ring = of("redLong");
                for (int k = 0; k < lines[d]; ++k) {
                    EXPECT_NEAR(ring[std::size_t(k)].angle, k * 360.0 / lines[d], 1e-9);
                    EXPECT_DOUBLE_EQ(ring[std::size_t(k)].speed, 2.2);
                }
                EXPECT_TRUE(cluster.bullet->dead);
                // With no behavior left, the dead cluster cannot chase on or burst again while it
                // fades.
                EXPECT_EQ(cluster.bullet->behavior, nullptr);
            }
            restart();
        }
    }
}

TEST_F(RunesTest, RuneDeathsByDifficulty) {
    const int bursts[3] = {0, 12, 24};
    for (const char* kind : {"RuneYellow", "RuneRed"}) {
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            spawnAt(kind, 400, 200)->hit(1e6);
            // kind is a char pointer; the std::string makes == compare the text instead of the
            // addresses.
            EXPECT_EQ(rec.count(kind == std::string("RuneYellow") ? "yellowRectangle" : "redGlow"),
                      bursts[d]);
            EXPECT_EQ(int(rec.bullets.size()), bursts[d]);
            ASSERT_EQ(rec.shakes.size(), 1u);
            EXPECT_EQ(rec.shakes[0].amount, 3);
            restart();
        }
    }
}

TEST_F(RunesTest, TheRingsDotsFollowTheCarrierAndFadeWithIt) {
    struct Row {
        double radius;
        // The inner circle has half the dots at half the radius; life is what the carrier gets as
        // its first param.
        int outer, inner, life;
    };
    const Row rows[3] = {{36, 6, 3, 318}, {48, 8, 4, 354}, {60, 12, 6, 390}};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(600, 500);
        int base = 0;
        put<Ring>(300, 150, &base);
        runTicks(61);
        ASSERT_EQ(rec.ticksOf("emptyBullet"), (std::vector<int>{base + 60}));
        const auto carrier = of("emptyBullet").front();
        EXPECT_EQ(carrier.params.num(0), rows[d].life);
        const auto dots = of("blueDot2");
        ASSERT_EQ(int(dots.size()), rows[d].outer + rows[d].inner);
        for (std::size_t k = 0; k < dots.size(); ++k) {
            // The outer circle is fired first, so the first records belong to it.
            const bool outer = int(k) < rows[d].outer;
            EXPECT_EQ(dots[k].behavior, &Bullets::orbit);
            EXPECT_EQ(dots[k].params.num(0), outer ? rows[d].radius : rows[d].radius / 2);
            EXPECT_EQ(dots[k].params.num(1), 6);
        }
        // Two seconds on, the carrier has glided to where the player was and the dots circle it there.
        player().setPosition(100, 500);
        step(150);
        ASSERT_TRUE(carrier.same());
        EXPECT_NEAR(carrier.bullet->x(), 600, 1);
        EXPECT_NEAR(carrier.bullet->y(), 500, 1);
        const auto& first = dots.front();
        ASSERT_TRUE(first.same());
        EXPECT_NEAR(std::hypot(first.bullet->x() - 600, first.bullet->y() - 500), rows[d].radius, 1);
        // Past its life the carrier fades, and every dot with it.
        while (carrier.same() && !carrier.bullet->dead && rec.frame < 500)
            step();
        // It fades on the first frame past its life, about 319 frames after firing on Normal.
        EXPECT_NEAR(rec.frame - carrier.frame, rows[d].life + 1, 1);
        step(60);
        for (const auto& dot : dots)
            EXPECT_TRUE(!dot.same() || dot.bullet->dead);
        restart();
    }
}

TEST_F(RunesTest, EveryRingDeathDropsOneBombThatBurstsNearTheBottom) {
    // dots come from the bomb, bursts from the dying ring: on Normal the ring fires nothing, yet
    // its bomb still throws 25.
    const int dots[3] = {25, 45, 80}, bursts[3] = {0, 15, 30};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        // The bomb has no score, so without a counted foe the wave would close on the ring's death
        // and take the bomb away before it got down.
        keepWaveOpen();
        Ring* ring = place<Ring>(300, 300);
        // Drops the records of placing the rune and the ring, so the spawn list below holds only
        // what the death brought.
        rec.clear();
        ring->hit(1e6);
        ring->hit(1e6); // a dead ring drops nothing more
        EXPECT_EQ(rec.count("yellowDot"), bursts[d]);
        ASSERT_EQ(rec.spawnedKinds(), (std::vector<std::string>{"RingBomb"}));
        auto* bomb = const_cast<Foe*>(rec.spawns[0].foe);
        EXPECT_TRUE(bomb->bulletMode);
        EXPECT_EQ(bomb->score, 0);
        EXPECT_EQ(bomb->speedY, 2);
        EXPECT_EQ(bomb->x(), 300);
        EXPECT_EQ(lv().foeLayer->getChildIndex(*bomb), 0);
        // Turns null if the bomb is destroyed during the fall, where the raw pointer would dangle;
        // the loop tests it on each pass.
        pf::WeakRef<Foe> kept = bomb;
        while (kept && !kept->dead && rec.frame < 400)
            step();
        ASSERT_TRUE(kept);
        EXPECT_TRUE(kept->dead);
        EXPECT_GE(kept->y(), RingBomb::BURST_Y);
        // The bomb falls by steps at speed 2, so it may pass the line by part of a step before it
        // bursts.
        EXPECT_LT(kept->y(), RingBomb::BURST_Y + 3);
        EXPECT_EQ(kept->x(), 300);
        EXPECT_EQ(rec.count("blueDot"), dots[d]);
        ASSERT_TRUE(kept->armatureSprite);
        // The bomb object outlasts its burst, so its sprite has to be hidden.
        EXPECT_FALSE(kept->armatureSprite->visible());
        restart();
    }
}

TEST_F(RunesTest, ABombShotOrTouchedBurstsAndOneStillFallingAtTheWavesCloseDoesNot) {
    play({.invincible = false});
    player().superArmor = 0;
    player().damageDelay = 0;
    keepWaveOpen();
    // Touched: the contact costs it its hit points.
    player().setPosition(200, 300);
    place<RingBomb>(200, 300, SpawnParams{.bullet = true});
    step(2);
    EXPECT_EQ(rec.count("blueDot"), 25);
    // Shot.
    rec.clear();
    // Far from the second bomb, so contact cannot be what bursts it.
    player().setPosition(700, 560);
    RingBomb* shot = place<RingBomb>(500, 100, SpawnParams{.bullet = true});
    shot->hit(30);
    EXPECT_EQ(rec.count("blueDot"), 25);
    // Still falling when the wave closes: gone without a burst.
    rec.clear();
    place<Ring>(400, 100)->hit(1e6);
    step(30);
    // The ring was spawned first and its bomb on its death, so the bomb is the last record.
    pf::WeakRef<Foe> falling = const_cast<Foe*>(rec.spawns.back().foe);
    ASSERT_TRUE(falling);
    // Called directly because the rune from keepWaveOpen is still holding the wave open.
    lv().clearBullets();
    EXPECT_TRUE(!falling || falling->dead);
    EXPECT_EQ(rec.count("blueDot"), 0);
}
