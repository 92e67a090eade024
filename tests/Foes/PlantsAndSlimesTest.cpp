// The bushes, oak, mushroom and slimes on the recording level: their volleys by difficulty, death bursts
// and children.
#include <gtest/gtest.h>

#include <cmath>

#include "Foes/Bushes.h"
#include "Foes/Kittens.h"
#include "Foes/MightyOak.h"
#include "Foes/Mushroom.h"
#include "Foes/Slimes.h"
#include "support/RecordingLevel.h"

namespace {

// The order matters: d picks the difficulty here and the expected number in the arrays of the
// tests, and d == 0 is used for Normal.
const std::string DIFFICULTIES[3] = {Options::NORMAL, Options::HARD, Options::HELL};

// Adds phase counting to the recording level for the bushes, oak, mushroom and slimes. A test
// places a kind, runs ticks or frames, and matches the recorded bullets to phases through base.
// Ticks drive the firing patterns checked by phase, while frames are stepped where animations,
// moving children or flying bullets have to play out.
class KindTest : public RecordingTest {
protected:
    // Places the kind and returns the level tick its p counts from (p = tick - base).
    template <class K> K* put(double x, double y, int* base) {
        // The foe is placed between ticks, so the next tick is its phase 0. Running n ticks after
        // this covers phases 0 to n - 1.
        K* foe = place<K>(x, y);
        *base = tick() + 1;
        return foe;
    }
    // Bullets of a type fired on the foe's tick p.
    int at(std::string_view type, int base, int p) const {
        int n = 0;
        // The comparison yields 0 or 1 and is added directly. Bullets dropped by an earlier clear
        // are no longer counted.
        for (const auto& b : rec.bullets)
            n += b.type == type && b.tick - base == p;
        return n;
    }
};

} // namespace

TEST_F(KindTest, BushGreenAimsItsWindowAtThePhaseZeroTarget) {
    const int leaves[3] = {4, 8, 10}; // window leaves, plus the stray ones on Hard and Heavenly
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(DIFFICULTIES[d]);
        play({.difficulty = DIFFICULTIES[d], .players = 2});
        player(0).setPosition(300, 500);
        player(1).setPosition(700, 560);
        int base = 0;
        place<BushGreen>(300, 200);
        base = tick() + 1;
        // Phase 0 is among these five ticks. The first player is then 300 px from the bush and the
        // second about 538, so the first is chosen.
        runTicks(5);
        // After phase 0 the other player comes nearer; the window still aims at the first.
        player(1).setPosition(320, 260);
        // The other 115 ticks complete phases 0 to 119, which contain the whole window from 80 to
        // 110. The second player is by now about 63 px away, so a target taken again later would
        // show in the angles.
        runTicks(120 - 5);
        EXPECT_EQ(rec.count("leaf"), leaves[d]);
        // Angles are checked on Normal alone, as the stray leaves of the higher difficulties need
        // not follow the aim. The aim starts 10 px above the bush's centre.
        if (d == 0) {
            for (int phase : {80, 90, 100, 110}) EXPECT_EQ(at("leaf", base, phase), 1) << phase;
            for (const auto& b : rec.bullets) EXPECT_NEAR(b.angle, Entity::angleBetween(300, 190, 300, 500), 1e-9);
        }
        restart();
    }
}

TEST_F(KindTest, TheFlowersStrayLeavesFallOnTheFirstTickAndAtPhaseForty) {
    play({.difficulty = Options::HELL});
    int base = 0;
    put<BushGreenFlower>(400, 200, &base);
    // 61 ticks are needed to include phase 60, the last one in the expected list.
    runTicks(61);
    EXPECT_EQ(rec.ticksOf("leaf"), (std::vector<int>{base, base + 40, base + 60}));
    EXPECT_EQ(at("flower", base, 0), 0);
}

TEST_F(KindTest, TheOakStompsWhileEnteringAndLowInTheField) {
    play({.difficulty = Options::HARD});
    MightyOak* entering = place<MightyOak>(200, 100);
    ASSERT_TRUE(entering);
    entering->active = false; // still on its way in
    // The two oaks stand on either side of x = 400, so the x of a bullet tells which oak fired it.
    MightyOak* low = place<MightyOak>(600, 520);
    int whileEntering = 0;
    step(55);
    for (const auto& b : rec.bullets) whileEntering += b.x < 400;
    EXPECT_GT(whileEntering, 0);
    step(120);
    int fromLow = 0;
    for (const auto& b : rec.bullets) fromLow += b.x > 400;
    EXPECT_GT(fromLow, 0);
    // A remainder would mean that a stomp was incomplete or that other bullets were mixed in.
    EXPECT_EQ(fromLow % 20, 0); // 20 dots a stomp on Hard
    // A counter still at 0 after 175 frames shows that the stomps do not hang on the tick phase.
    EXPECT_EQ(low->p, 0);       // no tick pattern at all
}

TEST_F(KindTest, DeathBurstsByDifficulty) {
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(DIFFICULTIES[d]);
        play({.difficulty = DIFFICULTIES[d]});
        const int spores[3] = {3, 6, 12}, slimeLeaves[3] = {0, 18, 18}, slimeDots[3] = {0, 0, 18};
        const int snowflakes[3] = {30, 60, 60}; // the big snow slime fires a ring even on Normal
        // The three can die together because their bursts use different bullet types and are
        // counted by name.
        place<Mushroom>(200, 200)->hit(1e6);
        place<SlimeGreen>(400, 200)->hit(1e6);
        place<SlimeSnowBig>(600, 200)->hit(1e6);
        EXPECT_EQ(rec.count("spore"), spores[d]);
        EXPECT_EQ(rec.count("leaf"), slimeLeaves[d]);
        EXPECT_EQ(rec.count("greenDot"), slimeDots[d]);
        EXPECT_EQ(rec.count("snowflakeWhite"), snowflakes[d]);
        // The small snow slime is killed on a cleared recording, apart from the burst of the big
        // one.
        rec.clear();
        place<SlimeSnow>(400, 300)->hit(1e6);
        const int snowRing[3] = {0, 9, 18}; // the small snow slime: none on Normal
        EXPECT_EQ(rec.count("snowflakeWhite2"), snowRing[d]);
        restart();
    }
}

TEST_F(KindTest, TheBigGreenBushLeavesAKittenAndFourBushesClampedAtTheEdge) {
    play();
    BushGreenBig* bush = place<BushGreenBig>(20, 300);
    rec.clear();
    // The bush stands 20 px from the left edge. With offsets of 50 its left pair would land at x =
    // -30 and is expected at 50 instead; the right pair keeps x = 70, and the kitten stays at the
    // bush's own place.
    bush->hit(1e6);
    ASSERT_EQ(rec.spawnedKinds(),
              (std::vector<std::string>{"Kitten", "BushGreen", "BushGreen", "BushGreen", "BushGreen"}));
    // The children's positions are compared after 40 frames, once they have had time to settle.
    step(40);
    const double want[5][2] = {{20, 300}, {50, 250}, {50, 350}, {70, 250}, {70, 350}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(rec.spawns[std::size_t(k)].foe->x(), want[k][0], 1e-3) << k;
        EXPECT_NEAR(rec.spawns[std::size_t(k)].foe->y(), want[k][1], 1e-3) << k;
    }
    // The cast relies on the first spawn being the kitten, which the asserted order above has
    // established.
    EXPECT_EQ(static_cast<const Kitten*>(rec.spawns[0].foe)->skin(), 2);
    EXPECT_EQ(lv().foeCount, 5);
}

TEST_F(KindTest, ChildrenBelowTheFiringZoneHoldFire) {
    play({.difficulty = Options::HELL});
    BushRedBig* bush = place<BushRedBig>(400, 420);
    bush->hit(1e6);
    // The children get 40 frames to take their places, and what was fired until then is dropped.
    step(40);
    rec.clear();
    runTicks(100);
    int upper = 0, lower = 0;
    // The conditional selects which counter to raise, with y = 450 as the dividing line.
    for (const auto& b : rec.bullets) (b.y > 450 ? lower : upper) += 1;
    // The upper children must have fired; otherwise the zero for the lower ones would prove
    // nothing.
    EXPECT_GT(upper, 0);
    EXPECT_EQ(lower, 0);
}

TEST_F(KindTest, BushRedBigVolleysByDifficulty) {
    const int volley[3] = {80, 120, 180};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(DIFFICULTIES[d]);
        play({.difficulty = DIFFICULTIES[d]});
        int base = 0;
        put<BushRedBig>(400, 200, &base);
        runTicks(61);
        EXPECT_EQ(int(rec.bullets.size()), volley[d]);
        // The whole volley belongs to phase 60, the last tick run, so nothing may come before it.
        for (const auto& b : rec.bullets) EXPECT_EQ(b.tick - base, 60);
        restart();
    }
}

TEST_F(KindTest, SlimeGreenRingsShareTheAimOfPhaseFifty) {
    play({.difficulty = Options::HELL});
    player().setPosition(500, 500);
    int base = 0;
    put<SlimeGreen>(400, 200, &base);
    // The 51st tick is phase 50, which fires the first ring and fixes the aim while the player is
    // still at (500, 500).
    runTicks(51);
    const double r = Entity::angleBetween(400, 190, 500, 500);
    player().setPosition(100, 560); // moves away before the later rings
    // Eight more ticks reach phase 58 and the third ring. The rings come at 50, 54 and 58.
    runTicks(8);
    ASSERT_EQ(rec.count("leaf"), 36);
    for (int ring = 0; ring < 3; ++ring) {
        // A ring has 12 leaves, so indices 0, 12 and 24 are the first of each. The third ring
        // starts at r + 6 degrees with speed 2.5.
        const auto& first = rec.bullets[std::size_t(ring * 12)];
        EXPECT_EQ(first.tick - base, 50 + 4 * ring);
        EXPECT_NEAR(first.angle, r + 3 * ring, 1e-9);
        EXPECT_DOUBLE_EQ(first.speed, 1.5 + 0.5 * ring);
    }
}

TEST_F(KindTest, SlimeSnowBigShowsBareFlashesOnNormal) {
    play();
    int base = 0;
    put<SlimeSnowBig>(400, 200, &base);
    runTicks(120);
    std::vector<int> flashPhases;
    for (const auto& f : rec.flashes) flashPhases.push_back(f.tick - base);
    EXPECT_EQ(flashPhases, (std::vector<int>{57, 70, 80, 90, 100, 113}));
    // Of the six flashes just those at 70 and 90 come with snowflakes, 30 each; the ones at 57,
    // 80, 100 and 113 stay bare.
    EXPECT_EQ(rec.ticksOf("snowflakeWhite"), (std::vector<int>{base + 70, base + 90}));
    EXPECT_EQ(int(rec.bullets.size()), 60);
}

TEST_F(KindTest, ABoneSlimeClusterThatHitAPlayerStillBurstsOnItsFuse) {
    const int dots[3] = {4, 8, 15};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(DIFFICULTIES[d]);
        play({.difficulty = DIFFICULTIES[d], .invincible = false});
        player().setPosition(360, 110); // about 20 frames from the muzzle, clear of the slime's body
        // Armour and damage delay are cleared so that the cluster's first touch counts as a hit.
        player().superArmor = 0;
        player().damageDelay = 0;
        place<BoneSlime>(300, 100); // its cluster leaves from (300, 60)
        runTicks(1);
        ASSERT_EQ(rec.count("redCluster"), 1);
        // The shot's record is copied, as the list it comes from goes on growing while the loop
        // runs.
        FieldRecorder::BulletShot cluster = rec.bullets.front();
        int hitAt = -1;
        // The loop ends with the burst, or at frame 120 if none comes.
        while (rec.count("redDot") == 0 && rec.frame < 120) {
            step();
            // The first frame at which the cluster is dead is kept. The dead flag is read only
            // while same() still holds for the recorded shot.
            if (hitAt < 0 && cluster.same() && cluster.bullet->dead) hitAt = rec.frame;
        }
        // A hit must have been seen, and before frame 45. The dots are still expected in full, so
        // losing the cluster to a player does not cancel its burst.
        EXPECT_GE(hitAt, 0);
        EXPECT_LT(hitAt, 45);
        EXPECT_EQ(rec.count("redDot"), dots[d]);
        EXPECT_EQ(rec.count("redOrbit"), 1);
        restart();
    }
}
