// The copper saucers on the recording level: squares that bounce once off the first edge they cross, the
// saucer's stream holding the aim of its last refresh, the big saucer's rings aimed from the last origin
// set anywhere, its homing balls, its contact ring, and both death bursts by difficulty.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "Foes/CopperSaucers.h"
#include "KindRecording.h"

namespace {

using CopperSaucersTest = KindRecordingTest;

} // namespace

// The saucer is used for a single shot, which is then followed through both edges by its live
// bullet, while the recorded copy keeps the angle it was fired with.
TEST_F(CopperSaucersTest, ASquareBouncesOffTheFirstEdgeItCrossesAndOnlyThere) {
    struct Case {
        double px, py;        // where the player stands: the squares' aim
        bool side;            // the first edge crossed is a side one
    };
    // The muzzle is 10 px below the saucer, at (400, 310). The first aim is thus straight down, 90
    // degrees, and the second about 3 degrees below level to the right, which reaches the side
    // long before the bottom.
    for (const Case& c : {Case{400, 560, false}, Case{790, 330, true}}) {
        SCOPED_TRACE(c.side ? "side" : "bottom");
        play();
        player().setPosition(c.px, c.py);
        int base = 0;
        UfoCopper* ufo = put<UfoCopper>(400, 300, &base);
        runTicks(61);
        // The sound counts below must belong to one square, so the saucer is switched off before
        // it can add another.
        ufo->active = false;
        const auto squares = of("yellowSquare");
        ASSERT_EQ(squares.size(), 1u);
        const auto sq = squares.front();
        EXPECT_EQ(sq.behavior, &Bullets::wallBounceOnce);
        EXPECT_EQ(sq.params[0].text(), "YellowDot");
        const double before = sq.angle;
        while (sq.same() && sq.bullet->behavior) step();
        // The loop above also ends when the bullet is gone. This tells a bounce, which clears the
        // behavior, from a square that was lost on the way.
        ASSERT_TRUE(sq.same());
        // A side edge mirrors the horizontal part of the flight and the bottom the vertical part:
        // 3 degrees becomes 177, and 90 becomes -90, straight up.
        EXPECT_NEAR(turn(sq.bullet->angle, c.side ? 180 - before : -before), 0, 1e-9);
        EXPECT_EQ(rec.soundCount(251), 1);
        // Back across the field and out by the opposite edge, with no second bounce.
        while (sq.same() && !sq.bullet->killed) step();
        EXPECT_EQ(rec.soundCount(251), 1);
        restart();
    }
}

TEST_F(CopperSaucersTest, TheStreamKeepsTheAimOfItsLastRefresh) {
    const int squares[3] = {10, 20, 40};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(200, 560);
        int base = 0;
        put<UfoCopper>(400, 200, &base);
        // The player moves between two refreshes, so squares due from here to tick 89 must still
        // fly at the place just left.
        runTicks(76);
        player().setPosition(650, 500); // taken up only at the refresh of tick 90
        runTicks(240 - 76);
        const double first = Entity::angleBetween(400, 210, 200, 560);
        const double later = Entity::angleBetween(400, 210, 650, 500);
        const auto stream = of("yellowSquare");
        ASSERT_EQ(int(stream.size()), squares[d]);
        for (const auto& b : stream) {
            const int p = b.tick - base;
            EXPECT_EQ(p % 3, 0);
            EXPECT_NEAR(b.y, 210, 1e-9);
            // A square at p = 87 has to match the old position and one at p = 90 the new one. An
            // aim taken afresh for each shot would fail from tick 76 on.
            EXPECT_NEAR(turn(b.angle, p < 90 ? first : later), 0, 1e-9) << p;
        }
        restart();
    }
}

TEST_F(CopperSaucersTest, TheBigSaucersRingsAimFromTheLastOriginAndItsBallsComeByDifficulty) {
    const int ring[3] = {8, 12, 24}, balls[3] = {2, 4, 6};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d], .players = 2});
        player(0).setPosition(100, 560);
        // Player 1 is the nearer one both to the saucer and to the origin set below, so the choice
        // of target doesn't depend on which point is measured from.
        player(1).setPosition(600, 450);
        int base = 0;
        put<UfoCopperBig>(400, 200, &base);
        runTicks(60);
        Bullet::setOrigin(700, 100); // some other foe's last shot
        runTicks(300 - 60);
        // The squares start at y = 265, yet their angle is worked out from (700, 100), so start
        // point and aim point are checked apart.
        const double aim = Entity::angleBetween(700, 100, 600, 450);
        std::map<int, std::vector<double>> rings;
        for (const auto& b : of("yellowSquare")) {
            rings[b.tick - base].push_back(b.angle);
            EXPECT_NEAR(b.y, 265, 1e-9);
        }
        ASSERT_EQ(rings.size(), 10u);
        for (const auto& [p, angles] : rings) {
            EXPECT_EQ(p % 3, 0);
            // Exact equality is intended: the rings repeat the same angles in the same order, with
            // no new aim between them.
            EXPECT_EQ(angles, rings.begin()->second) << p;
        }
        ASSERT_EQ(int(rings.begin()->second.size()), ring[d]);
        EXPECT_NEAR(turn(rings.begin()->second.front(), aim), 0, 1e-9);
        const auto homing = of("yellowBall");
        ASSERT_EQ(int(homing.size()), balls[d]);
        for (const auto& b : homing) {
            EXPECT_EQ(b.behavior, &Bullets::chase);
            EXPECT_EQ(b.bullet->targetPlayer, &player(1));
            // Unlike the rings, the balls aim from their own muzzle, 65 px below the saucer's
            // centre.
            EXPECT_NEAR(turn(b.angle, Entity::angleBetween(400, 265, 600, 450)), 0, 1e-9);
        }
        restart();
    }
}

TEST_F(CopperSaucersTest, TheBigSaucerHurtsByTouchOnlyInsideItsContactRing) {
    // Both distances lie within the radius of 70, but 42 is inside the contact ring of 46 and 50
    // is outside it. A touch test using the wrong one of the two would hurt at 50 as well.
    for (double gap : {42.0, 50.0}) {
        SCOPED_TRACE(gap);
        play({.invincible = false});
        UfoCopperBig* ufo = place<UfoCopperBig>(400, 300);
        ufo->active = false;
        EXPECT_EQ(ufo->radius, 70);
        EXPECT_EQ(ufo->collisionRadius, 46);
        EXPECT_NE(ufo->targetRing(), nullptr);
        const double full = ufo->HP;
        player().setPosition(400, 300 + gap);
        player().superArmor = -1; // past its spawn armour
        step(3);
        EXPECT_EQ(ufo->HP < full, gap < 46);
        restart();
    }
}

TEST_F(CopperSaucersTest, DeathBurstsByDifficulty) {
    struct Row {
        const char* kind;
        int rectangles[3];
        double shake;
    };
    for (const Row& row : {Row{"UfoCopper", {6, 12, 24}, 2}, Row{"UfoCopperBig", {18, 36, 72}, 6}})
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* ufo = spawnAt(row.kind, 400, 200);
            ASSERT_TRUE(ufo && ufo->armature);
            // Whatever was recorded up to the spawn is dropped, so the totals below count the
            // death alone.
            rec.clear();
            ufo->hit(1e6);
            EXPECT_EQ(rec.count("yellowRectangle"), row.rectangles[d]);
            // Equal to the count by type above, so the burst holds no other kind of bullet.
            EXPECT_EQ(int(rec.bullets.size()), row.rectangles[d]);
            EXPECT_NE(ufo->armature->currentAnimation(), "dead");
            ASSERT_EQ(rec.shakes.size(), 1u);
            EXPECT_EQ(rec.shakes[0].amount, row.shake);
            restart();
        }
}
