// The armors on the recording level: their labels before and after they are active (also below the
// firing zone), the triangle knight's carriers, the circle knight's ring aimed from every point, the
// huge balls' bursts at the edge and the gold ones' sway, and the death bursts by difficulty.
#include <cmath>

#include "Foes/Armors.h"
#include "KindRecording.h"

namespace {

class ArmorsTest : public KindRecordingTest {
protected:
    static double aimFrom(double x, double y, const Player& p) {
        return Entity::angleBetween(x, y, p.x(), p.y());
    }
};

} // namespace

// The labels are raised by hand, so the test needs neither the animation nor a tick. It asks for
// silence while entering, then each label's own count once active, and last silence for a label
// the armors do not answer.
TEST_F(ArmorsTest, LabelsPassSilentlyUntilActiveThenFireEvenBelowTheZone) {
    struct Case {
        const char* kind;
        int shoot1[3], shoot2[3]; // bullets a label makes on each difficulty
    };
    // Counts are whole volleys: a circle knight's ring of 12, 18 or 36 dots plus the centre ball
    // gives 13, 19 or 37, and 1, 2 or 3 carriers with three balls each give 4, 8 or 12.
    const Case cases[] = {
        {"ArmorTriangle", {4, 8, 12}, {4, 8, 12}}, // a carrier and its three balls per hand
        {"ArmorCircle", {13, 19, 37}, {0, 0, 0}},  // the centre ball and the ring
        {"ArmorGold", {2, 2, 2}, {3, 6, 12}},
        {"ArmorDemon", {3, 7, 13}, {3, 7, 13}},
    };
    for (const Case& c : cases)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(c.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* armor = spawnAt(c.kind, 400, 520); // below the firing zone: no tick would run there
            ASSERT_TRUE(armor);
            armor->active = false; // still entering
            raise(*armor, "shoot1");
            raise(*armor, "shoot2");
            EXPECT_TRUE(rec.bullets.empty());
            armor->active = true;
            raise(*armor, "shoot1");
            EXPECT_EQ(int(rec.bullets.size()), c.shoot1[d]);
            rec.clear();
            raise(*armor, "shoot2");
            EXPECT_EQ(int(rec.bullets.size()), c.shoot2[d]);
            rec.clear();
            // "shoot" alone is not one of these armors' labels and must fire nothing, even while
            // they are active.
            raise(*armor, "shoot");
            EXPECT_TRUE(rec.bullets.empty());
            restart();
        }
}

TEST_F(ArmorsTest, TheTriangleKnightsCarriersHomeWithTheirTrianglesOfBalls) {
    struct Case {
        double offsets[3], speeds[3]; // from the aim, in firing order
        int carriers;
        double radius;
    };
    // Only as many offsets and speeds are read as there are carriers; the places left out are 0.
    // Each step up in difficulty adds a carrier and widens the orbit.
    const Case cases[] = {{{30}, {2}, 1, 6}, {{30, 0}, {2, 1}, 2, 8}, {{30, 0, 60}, {2, 1, 3}, 3, 11}};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        const Case& c = cases[d];
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(150, 560);
        ArmorTriangle* knight = place<ArmorTriangle>(400, 300);
        for (const char* label : {"shoot1", "shoot2"}) {
            SCOPED_TRACE(label);
            rec.clear();
            raise(*knight, label);
            // The first label fires from 33 px right of the centre, the second from 33 px left,
            // both 33 px up.
            const double hand = label == std::string("shoot1") ? 33 : -33;
            const auto carriers = of("emptyBulletBig");
            ASSERT_EQ(int(carriers.size()), c.carriers);
            // The aim runs from the hand, not from the knight's centre. For "shoot2" that is about
            // 126.5 degrees against 133.9 from the centre, so the tight tolerance below tells them
            // apart.
            const double aim = aimFrom(400 + hand, 300 - 33, player());
            for (int k = 0; k < c.carriers; ++k) {
                const Shot& carrier = carriers[std::size_t(k)];
                EXPECT_DOUBLE_EQ(carrier.x, 400 + hand);
                EXPECT_DOUBLE_EQ(carrier.y, 267);
                EXPECT_NEAR(turn(carrier.angle, aim + c.offsets[k]), 0, 1e-9);
                EXPECT_EQ(carrier.speed, c.speeds[k]);
                EXPECT_EQ(carrier.behavior, &Bullets::chase);
                EXPECT_EQ(carrier.params.num(0), 0.07);
                EXPECT_EQ(carrier.params.num(2), 3);
                EXPECT_EQ(carrier.params.num(3), 180);
                ASSERT_TRUE(carrier.same());
                EXPECT_EQ(carrier.bullet->targetPlayer, &player());
            }
            const auto balls = of("yellowBall");
            ASSERT_EQ(int(balls.size()), 3 * c.carriers);
            for (std::size_t k = 0; k < balls.size(); ++k) {
                EXPECT_EQ(balls[k].behavior, &Bullets::orbit);
                EXPECT_EQ(balls[k].params.num(0), c.radius);
                EXPECT_EQ(balls[k].params.num(1), 2);
                // The three balls of a carrier start a third of a turn apart: 0, 120 and 240
                // degrees.
                EXPECT_EQ(balls[k].params.num(2), 120.0 * double(k % 3));
                ASSERT_TRUE(balls[k].same());
                // Whole division pairs the balls with their carrier: balls 0 to 2 belong to
                // carrier 0, balls 3 to 5 to carrier 1. This counts on the balls being recorded in
                // groups of three, in carrier order.
                EXPECT_EQ(balls[k].bullet->parentEntity.get(), carriers[k / 3].bullet);
            }
            // One sound for each carrier, none for the balls; the clear at the top of the loop
            // keeps the first hand's sounds out of the second's count.
            EXPECT_EQ(rec.soundCount(249), c.carriers);
        }
        restart();
    }
}

TEST_F(ArmorsTest, TheCircleKnightsDotsAimFromWhereEachOneStands) {
    const double radius[3] = {52, 65, 80};
    const int dots[3] = {12, 18, 36};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(620, 560);
        ArmorCircle* knight = place<ArmorCircle>(300, 250);
        raise(*knight, "shoot1");
        const auto centre = of("yellowBall");
        ASSERT_EQ(centre.size(), 1u);
        // The centre ball aims from the knight's centre, about 44 degrees here; the dots below are
        // each checked against the aim from their own place instead.
        EXPECT_NEAR(turn(centre[0].angle, aimFrom(300, 250, player())), 0, 1e-9);
        const auto ring = of("yellowDot");
        ASSERT_EQ(int(ring.size()), dots[d]);
        for (const Shot& dot : ring) {
            EXPECT_NEAR(std::hypot(dot.x - 300, dot.y - 250), radius[d], 1e-3);
            EXPECT_NEAR(turn(dot.angle, aimFrom(dot.x, dot.y, player())), 0, 1e-4); // recorded where drawn, in float
            EXPECT_EQ(dot.speed, 3);
        }
        // Aimed each from its own place, the dots are not parallel.
        EXPECT_GT(turn(ring.front().angle, ring[ring.size() / 2].angle), 1);
        restart();
    }
}

TEST_F(ArmorsTest, HugeBallsBurstOnceAtTheEdge) {
    struct Case {
        const char* kind;
        const char* burst;
        int huge; // huge balls of one "shoot1"
        int sound;
    };
    const Case cases[] = {{"ArmorGold", "yellowBall", 2, 255}, {"ArmorDemon", "orangeWave", 1, 143}};
    const int perBall[3] = {0, 4, 6};
    for (const Case& c : cases)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(c.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            player().setPosition(100, 300);
            Foe* armor = spawnAt(c.kind, 400, 300);
            raise(*armor, "shoot1");
            armor->active = false; // its own labels fire nothing more while the balls fall
            // Taken before the balls fall, so that a use of the same sound by the label itself
            // does not count as a burst.
            const int sounds = rec.soundCount(c.sound);
            // Marks where the volley ends in rec.bullets; what is recorded from this index on is
            // checked as burst bullets.
            const std::size_t fired = rec.bullets.size();
            EXPECT_EQ(rec.count(c.burst), 0);
            std::vector<Shot> huge;
            // Kept as copies, because rec.bullets grows during the steps and references into it
            // could go stale.
            for (const Shot& b : rec.bullets)
                if (b.type == "yellowHuge" || b.type == "orangeHuge") huge.push_back(b);
            ASSERT_EQ(int(huge.size()), c.huge);
            step(120); // down past the bottom edge
            for (const Shot& b : huge) {
                ASSERT_TRUE(b.same());
                // A burst ball is dead and has lost its behavior, so nothing is left to run a
                // second burst; the counts below confirm one each.
                EXPECT_TRUE(b.bullet->dead);
                EXPECT_EQ(b.bullet->behavior, nullptr);
                EXPECT_GT(b.bullet->y(), kit::FIELD_HEIGHT);
            }
            // On Heavenly the gold armor's two balls give 2 * 6 = 12 and the demon's one gives 6.
            // On Normal there are none, yet the sound still plays once a ball, as the next check
            // shows.
            EXPECT_EQ(rec.count(c.burst), c.huge * perBall[d]);
            EXPECT_EQ(rec.soundCount(c.sound) - sounds, c.huge);
            for (std::size_t k = fired; k < rec.bullets.size(); ++k) {
                const Shot& b = rec.bullets[k];
                EXPECT_GT(b.y, kit::FIELD_HEIGHT);
                if (b.type == "yellowBall") {
                    // Thrown upward, to fall back.
                    EXPECT_GE(b.angle, -180);
                    EXPECT_LT(b.angle, 0);
                    EXPECT_EQ(b.behavior, &Bullets::gravity);
                    EXPECT_EQ(b.params.num(1), 0.05);
                }
            }
            restart();
        }
}

TEST_F(ArmorsTest, TheGoldArmorsTwoBallsSwayInOppositeSenses) {
    play();
    player().setPosition(100, 560);
    ArmorGold* armor = place<ArmorGold>(400, 150);
    raise(*armor, "shoot1");
    armor->active = false;
    const auto huge = of("yellowHuge");
    ASSERT_EQ(huge.size(), 2u);
    // The balls differ in the sign of parameter 0, which is what turns the sway of one against the
    // other.
    EXPECT_EQ(huge[0].params.num(0), 3);
    EXPECT_GT(huge[0].x, 400);
    EXPECT_EQ(huge[1].params.num(0), -3);
    EXPECT_LT(huge[1].x, 400);
    // Each drifts off its straight line, the two to opposite sides by the same amount.
    const int frames = 40;
    step(frames);
    double drift[2];
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(huge[std::size_t(k)].same());
        const Bullet& b = *huge[std::size_t(k)].bullet;
        // Where the ball would be after 40 frames at 4 px along its firing angle, a path of 160
        // px. Taking this off leaves the sway alone, so the balls' different aims do not matter.
        const double straight = huge[std::size_t(k)].x + frames * 4 * std::cos(huge[std::size_t(k)].angle * M_PI / 180);
        drift[k] = b.x() - straight;
    }
    EXPECT_GT(std::abs(drift[0]), 20);
    EXPECT_LT(drift[0] * drift[1], 0);
    EXPECT_NEAR(drift[0], -drift[1], 0.01);
}

TEST_F(ArmorsTest, DeathBurstsByDifficulty) {
    struct Case {
        const char* kind;
        int bullets[3];
        double shake;
    };
    const Case cases[] = {{"ArmorTriangle", {0, 33, 66}, 0},
                          {"ArmorCircle", {0, 33, 66}, 0},
                          {"ArmorGold", {0, 15, 30}, 6}, // Heavenly's fan is twice Hard's, not added to it
                          {"ArmorDemon", {0, 36, 72}, 6}};
    for (const Case& c : cases)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(c.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            player().setPosition(400, 560);
            spawnAt(c.kind, 400, 200)->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), c.bullets[d]);
            if (c.shake == 0) {
                EXPECT_TRUE(rec.shakes.empty());
            } else {
                ASSERT_EQ(rec.shakes.size(), 1u);
                EXPECT_EQ(rec.shakes[0].amount, c.shake);
            }
            // -90 is straight up, so the gold fan opens 40 degrees to each side of it, with -50
            // left out.
            if (std::string(c.kind) == "ArmorGold")
                for (const Shot& b : rec.bullets) {
                    EXPECT_GE(b.angle, -130);
                    EXPECT_LT(b.angle, -50);
                    EXPECT_LT(b.speed, 4);
                    EXPECT_EQ(b.behavior, &Bullets::gravity);
                }
            // Normal has no burst, so there bullets[0] would be out of range.
            if (std::string(c.kind) == "ArmorDemon" && d > 0) {
                // Two rings round the aim, a second pair between them on Heavenly.
                const double aim = Entity::angleBetween(400, 200, 400, 560);
                EXPECT_NEAR(turn(rec.bullets[0].angle, aim), 0, 1e-9);
                if (d == 2) {
                    // The first pair of rings takes 36 bullets, so index 36 starts the second
                    // pair. With the player straight below, the aim is 90 and this one leaves at
                    // 105.
                    EXPECT_NEAR(turn(rec.bullets[36].angle, aim + 15), 0, 1e-9);
                }
            }
            // The knights' flash is at the centre once a burst has moved the origin there.
            ASSERT_FALSE(rec.flashes.empty());
            const auto& flash = rec.flashes.back();
            const std::string kind = c.kind;
            if (kind == "ArmorTriangle" || kind == "ArmorCircle") {
                // On Normal no burst moves the origin, so the flash stays 10 px above the centre
                // at 200.
                EXPECT_EQ(flash.y, d == 0 ? 190 : 200);
            }
            restart();
        }
}
