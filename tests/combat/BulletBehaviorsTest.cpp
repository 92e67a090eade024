/*
 * Drives the stock bullet behaviours on a CombatField and checks the angle, speed, position,
 * sounds or bullet counts they leave behind. A table row fires a bullet with a behaviour and its
 * parameter list, steps the field a set number of frames and compares the result with values
 * worked out by hand. Two further tests count bursts per difficulty and let a burst overwrite its
 * own slot in the bullet ring. The rows share one level and the global options, so the loop clears
 * bullets and players before each row, and a row that changes an option puts it back. A
 * parentEntity or targetPlayer has to be set between the shot and the first frame, because the
 * first update already depends on it.
 */
#include <cmath>
#include <functional>
#include <set>

#include "combat/CombatField.h"

namespace {

class BulletBehaviors : public CombatField {
public: // the table-driven tests call these from their rows
    // Compares types by address, so the argument must be the shared Bullets object itself, not a
    // copy. The list can still hold bullets already marked dead, such as fading ones; liveOnly
    // leaves those out.
    int countOf(const ProjectileType& type, bool liveOnly = true) const {
        int n = 0;
        for (Bullet* b : liveBullets())
            n += b->type == &type && (!liveOnly || !b->dead);
        return n;
    }
    // Duplicates are kept, so the size of the result is the number of shots. lround takes halves
    // away from zero: a bullet really flying at 22.5 would show as 23, so a 22 here proves the
    // behaviour itself cut the angle.
    std::multiset<int> anglesOf(const ProjectileType& type) const {
        std::multiset<int> out;
        for (Bullet* b : liveBullets())
            if (b->type == &type) out.insert(int(std::lround(b->angle)));
        return out;
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k)
            frame();
    }
};

// Straight-line distance in field pixels between the two positions, whatever their order.
double distance(const Entity& a, const Entity& b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

// The edge cases of the stock behaviours, one row each.
TEST_F(BulletBehaviors, EdgeCases) {
    struct Case {
        const char* what;
        // Receives the fixture as an argument because the row lambdas capture nothing.
        std::function<void(BulletBehaviors&)> run;
    };
    const Case cases[] = {
        {"orbit with radius 60 circles at 30 px at age 15",
         [](BulletBehaviors& t) {
             Bullet& parent = t.fire(400, 300, 0, 0, Bullets::emptyBullet);
             Bullet& b = t.fire(400, 300, 0, 0, Bullets::redDot, &Bullets::orbit, {60, 2, 0});
             b.parentEntity = &parent;
             // At 2 degrees a frame, 15 frames give the 30 degrees checked below, while the radius
             // is still only half of its final 60.
             t.frames(15);
             EXPECT_NEAR(distance(b, parent), 30, 1e-3);
             // The y axis points down, so positive angles run clockwise on the screen and 90
             // degrees lies below the parent.
             EXPECT_NEAR(std::atan2(b.y() - parent.y(), b.x() - parent.x()), 30 * std::numbers::pi / 180,
                         1e-4);
             t.frames(20);
             // Age 35: the radius has stopped growing at its full 60.
             EXPECT_NEAR(distance(b, parent), 60, 1e-3);
         }},
        {"orbit without a parent fades at its first update",
         [](BulletBehaviors& t) {
             Bullet& b = t.fire(400, 300, 0, 2, Bullets::redDot, &Bullets::orbit, {60, 2, 0});
             t.frame();
             EXPECT_TRUE(b.dead);
             EXPECT_EQ(b.behavior, nullptr);
             // The bullet was fired at speed 2, so a zero here shows that the fade also stopped
             // it.
             EXPECT_EQ(b.speedX, 0);
         }},
        {"orbit without a parent flies on with flag 3",
         [](BulletBehaviors& t) {
             Bullet& b = t.fire(400, 300, 0, 2, Bullets::redDot, &Bullets::orbit, {60, 2, 0, true});
             // Two frames at speed 2 along angle 0 lead from x 400 to 404: the missing parent
             // costs it neither its life nor its motion.
             t.frames(2);
             EXPECT_FALSE(b.dead);
             EXPECT_NEAR(b.x(), 404, 1e-3);
         }},
        {"orbit with flag 3 at speed 0 stands where the parent left it",
         [](BulletBehaviors& t) {
             Bullet& parent = t.fire(400, 300, 0, 0, Bullets::emptyBullet);
             Bullet& b = t.fire(400, 300, 0, 0, Bullets::redDot, &Bullets::orbit, {60, 2, 0, true});
             b.parentEntity = &parent;
             // Long enough for the radius to be full, so the position saved next is one on the
             // final circle.
             t.frames(40);
             const float x = b.x(), y = b.y();
             parent.kill();
             t.frames(5);
             EXPECT_FALSE(b.dead);
             // Exact equality is right here: with speed 0 nothing may be added to the position
             // once the parent is gone.
             EXPECT_EQ(b.x(), x);
             EXPECT_EQ(b.y(), y);
         }},
        {"orbit facing points at the parent and flies on toward where it stood",
         [](BulletBehaviors& t) {
             Bullet& parent = t.fire(400, 300, 0, 0, Bullets::emptyBullet);
             // The fifth parameter turns on facing. At 3 degrees a frame the bullet stands at 90
             // degrees after 30 frames.
             Bullet& b = t.fire(400, 300, 0, 2, Bullets::redDot, &Bullets::orbit, {60, 3, 0, true, true});
             b.parentEntity = &parent;
             t.frames(30); // at 90 degrees: straight below the parent
             parent.kill();
             const float y = b.y();
             t.frame();
             // From below, the way to the parent is straight up, which is negative y, so the
             // bullet's own speed of 2 becomes -2.
             EXPECT_NEAR(b.speedY, -2, 1e-9);
             EXPECT_NEAR(b.y() - y, -2, 1e-3);
         }},
        {"slowdown from speed 0 jumps to the minimum",
         [](BulletBehaviors& t) {
             Bullet& b = t.fire(400, 300, 0, 0, Bullets::redDot, &Bullets::slowdown, {2, 0.9});
             t.frame();
             // 0 * 0.9 is still 0, which lies under the minimum of 2, so a single update lifts the
             // bullet to 2.
             EXPECT_DOUBLE_EQ(b.speed, 2);
             EXPECT_DOUBLE_EQ(b.speedX, 2);
         }},
        {"slowdown decays toward the minimum",
         [](BulletBehaviors& t) {
             Bullet& b = t.fire(400, 300, 0, 5, Bullets::redDot, &Bullets::slowdown, {1, 0.9});
             t.frame();
             // One update multiplies: 5 * 0.9 = 4.5.
             EXPECT_DOUBLE_EQ(b.speed, 4.5);
             t.frames(30);
             // 5 * 0.9^16 is about 0.93, so the minimum is reached within 16 updates. The value is
             // clamped rather than approached, which allows an exact comparison after 31.
             EXPECT_DOUBLE_EQ(b.speed, 1);
         }},
        {"sCurve shoots out, brakes, backs up and climbs to its maximum",
         [](BulletBehaviors& t) {
             Bullet& b = t.fire(100, 300, 0, 15, Bullets::redDot, &Bullets::sCurve, {0.15, 0.25, 60, 12});
             t.frames(30);
             // During the first 30 frames each update keeps 0.93 of the speed. The next line pins
             // the same value as a plain number, 15 * 0.1134 = 1.70, to guard against a slip in
             // the formula.
             EXPECT_NEAR(b.speed, 15 * std::pow(0.93, 30), 1e-9);
             EXPECT_NEAR(b.speed, 1.7, 0.05);
             bool reversed = false;
             for (int k = 30; k < 60; ++k) {
                 t.frame();
                 // Backing up is only a passing phase, so each frame is looked at and one negative
                 // speed is remembered.
                 reversed = reversed || b.speed < 0;
             }
             EXPECT_TRUE(reversed);
             t.frames(120);
             // By age 180 the speed has come to rest on the last parameter, 12.
             EXPECT_DOUBLE_EQ(b.speed, 12);
         }},
        {"splitInTwo with 4 splits ends as 16 bullets of speed 2.5",
         [](BulletBehaviors& t) {
             // Each split doubles the bullets, so 4 splits give 2^4 = 16.
             t.fire(400, 300, 90, 3, Bullets::blueDot, &Bullets::splitInTwo, {0, 12, 4, 4, 93, 2.5});
             t.frames(80);
             int plain = 0;
             for (Bullet* b : t.liveBullets()) {
                 // Bullets that have already split may still be listed while they end; only those
                 // left in play count towards the 16.
                 if (b->dead) continue;
                 ++plain;
                 EXPECT_EQ(b->behavior, nullptr);
                 EXPECT_EQ(b->type, &Bullets::blueDot);
             }
             EXPECT_EQ(plain, 16);
             EXPECT_EQ(Main::soundsPlayed.size() > 0, true);
         }},
        {"splitInTwo hands each half its own copy of the list",
         [](BulletBehaviors& t) {
             Bullet& b =
                 t.fire(400, 300, 90, 3, Bullets::blueDot, &Bullets::splitInTwo, {0, 12, 4, 3, 30, 2.5});
             // Takes the age just past 12, the split age in parameter 1, so exactly one split has
             // happened.
             t.frames(13);
             // The bullet that split gets an infinite split age and so cannot split again. Had the
             // halves shared its list, they would show infinity below instead of 12.
             EXPECT_TRUE(std::isinf(b.params.num(1)));
             // The count of remaining splits drops from 3 to 2, and the halves inherit the lowered
             // value, which is what ends the chain.
             EXPECT_EQ(b.params.num(3), 2);
             int halves = 0;
             for (Bullet* h : t.liveBullets()) {
                 if (h == &b) continue;
                 ++halves;
                 EXPECT_EQ(h->params.num(1), 12);
                 EXPECT_EQ(h->params.num(3), 2);
                 EXPECT_DOUBLE_EQ(h->speed, 4); // made during the walk: first updated next frame
             }
             EXPECT_EQ(halves, 2);
         }},
        {"speedBursts re-aims just after ages 0, 90 and 180",
         [](BulletBehaviors& t) {
             FieldPlayer& p = t.addPlayer(400, 500);
             Bullet& b = t.fire(400, 300, 0, 0, Bullets::redDot, &Bullets::speedBursts, {0, 90, 4});
             b.targetPlayer = &p;
             // tempInt counts the bursts so far. One is due once the age is greater than a
             // multiple of 90, so age 1 brings the first, age 91 the second and age 181 the third.
             t.frame();
             EXPECT_EQ(b.tempInt, 1);
             // The angle is kept as -270, the same direction as 90, so the comparison needs the
             // full turn taken off.
             EXPECT_NEAR(b.angle, 90 - 360, 1e-9); // toward the player below
             t.frames(89);
             EXPECT_EQ(b.tempInt, 1); // age 90 is not past 90
             t.frame();
             EXPECT_EQ(b.tempInt, 2);
             t.frames(90);
             EXPECT_EQ(b.tempInt, 3);
         }},
        {"speedBursts without a living target heads straight down",
         [](BulletBehaviors& t) {
             // Placed up and to the left, so that aiming at this dead player could not give 90 by
             // accident.
             FieldPlayer& p = t.addPlayer(100, 100);
             p.dead = true;
             Bullet& b = t.fire(400, 300, 0, 0, Bullets::redDot, &Bullets::speedBursts, {0, 90, 4});
             b.targetPlayer = &p;
             t.frame();
             EXPECT_EQ(b.angle, 90);
         }},
        {"explode with a step of 22.5 fires at whole degrees 0, 22, 44, ...",
         [](BulletBehaviors& t) {
             Bullet& b =
                 t.fire(400, 300, 0, 0, Bullets::redBall, &Bullets::explode, {10, Bullets::redDot, 22.5, 2});
             t.frames(11);
             EXPECT_TRUE(b.dead);
             // The step is cut to 22 before it is added up, not each angle after: cutting each
             // angle would give 45 as the third value instead of 44. The last shot is 16 * 22 =
             // 352, as 374 would pass the full circle, so there are 17.
             const std::multiset<int> expected{0,   22,  44,  66,  88,  110, 132, 154, 176,
                                               198, 220, 242, 264, 286, 308, 330, 352};
             EXPECT_EQ(t.anglesOf(Bullets::redDot), expected);
         }},
        {"explode with a step that cuts to nothing fires once",
         [](BulletBehaviors& t) {
             // 0.5 is cut to a step of 0, which could never complete a circle; a single shot must
             // come out instead of an endless loop.
             t.fire(400, 300, 0, 0, Bullets::redBall, &Bullets::explode, {1, Bullets::redDot, 0.5, 2});
             t.frames(2);
             EXPECT_EQ(t.countOf(Bullets::redDot), 1);
         }},
        {"explode with time 0 never bursts",
         [](BulletBehaviors& t) {
             // A time of 0 means no burst at all, not a burst at once; 200 frames leave ample room
             // for a wrong one to show.
             Bullet& b =
                 t.fire(400, 300, 0, 0, Bullets::redBall, &Bullets::explode, {0, Bullets::redDot, 30, 2});
             t.frames(200);
             EXPECT_FALSE(b.dead);
             EXPECT_EQ(t.countOf(Bullets::redDot), 0);
         }},
        {"wallBounceOnce through the left edge at 150 goes on at 30",
         [](BulletBehaviors& t) {
             Bullet& b = t.fire(1, 300, 150, 3, Bullets::redDot, &Bullets::wallBounceOnce, {"RedDot"});
             // Cleared after the shot, so that only the bounce can add to the log.
             Main::soundsPlayed.clear();
             const int flashes = t.level->bulletWaveLayer->numChildren();
             t.frame();
             // One frame moves x by 3 * cos(150) = -2.6, from 1 to -1.6 and past the edge.
             // Mirroring left to right gives 180 - 150 = 30.
             EXPECT_DOUBLE_EQ(b.angle, 30);
             EXPECT_EQ(b.behavior, nullptr);
             EXPECT_EQ(Main::soundsPlayed, (std::vector<int>{251}));
             EXPECT_EQ(t.level->bulletWaveLayer->numChildren() - flashes, 1);
         }},
        {"wallBounceOnce past a corner mirrors on both axes with two flashes",
         [](BulletBehaviors& t) {
             Bullet& b = t.fire(1, 1, -135, 3, Bullets::redDot, &Bullets::wallBounceOnce, {"RedDot"});
             Main::soundsPlayed.clear();
             const int flashes = t.level->bulletWaveLayer->numChildren();
             t.frame();
             // The side wall turns -135 into 180 + 135 = 315 and the top wall negates that. -315
             // is the same direction as 45, so both speeds come out positive, back into the field.
             EXPECT_DOUBLE_EQ(b.angle, -(180 + 135));
             EXPECT_NEAR(b.speedX, 3 / std::sqrt(2.0), 1e-9);
             EXPECT_NEAR(b.speedY, 3 / std::sqrt(2.0), 1e-9);
             EXPECT_EQ(Main::soundsPlayed.size(), 2u);
             EXPECT_EQ(t.level->bulletWaveLayer->numChildren() - flashes, 2);
         }},
        {"gravity at enemy speed 0.1 limits the velocity to a tenth",
         [](BulletBehaviors& t) {
             Options::enemySpeed = 0.1;
             Bullet& b = t.fire(400, 0, 0, 0, Bullets::redDot, &Bullets::gravity, {0, 0.05, 3});
             t.frames(2000);
             // The limit of 3 is scaled by 0.1 to 0.3, and the step in y is scaled once more, to
             // 0.03 a frame. At that rate 2000 frames cover at most 60 px, so the bullet is still
             // on the field.
             EXPECT_NEAR(b.speedY, 0.3, 1e-9);
             const float y = b.y();
             t.frame();
             EXPECT_NEAR(b.y() - y, 0.03, 1e-3);
             // The option is global and would slow down the rows that follow.
             Options::enemySpeed = 1;
         }},
        {"chase steers toward its target within the limit, then fades",
         [](BulletBehaviors& t) {
             FieldPlayer& p = t.addPlayer(100, 500);
             Bullet& b = t.fire(400, 300, 0, 0, Bullets::redDot, &Bullets::chase, {0.1, 0.2, 1, 50});
             b.targetPlayer = &p;
             t.frame();
             // The target is to the left and below, so x changes by -0.1 and y by +0.2 a frame,
             // each axis on its own.
             EXPECT_DOUBLE_EQ(b.speedX, -0.1);
             EXPECT_DOUBLE_EQ(b.speedY, 0.2);
             t.frames(20);
             // After 21 updates both axes would be past 1 and are held there; the target is still
             // far off, so neither sign has flipped.
             EXPECT_DOUBLE_EQ(b.speedX, -1);
             EXPECT_DOUBLE_EQ(b.speedY, 1);
             t.frames(29);
             // This is age 50, equal to the life in the last parameter; the bullet ends only at
             // age 51.
             EXPECT_FALSE(b.dead);
             t.frame();
             EXPECT_TRUE(b.dead);
         }},
        {"doNothing gives a plain bullet its life",
         [](BulletBehaviors& t) {
             Bullet& b = t.fire(400, 300, 0, 0, Bullets::redDot, &Bullets::doNothing, {10});
             t.frames(10);
             EXPECT_FALSE(b.dead);
             t.frame();
             EXPECT_TRUE(b.dead);
         }},
        {"curveOut stores its turning rate back and stops at its end age",
         [](BulletBehaviors& t) {
             Bullet& b = t.fire(400, 300, 0, 2, Bullets::redDot, &Bullets::curveOut, {3, 0.5, 4});
             t.frame();
             // The rate is lowered before it is used: 3 - 0.5 = 2.5 is both stored and turned by
             // in the first frame.
             EXPECT_DOUBLE_EQ(b.params.num(0), 2.5);
             EXPECT_DOUBLE_EQ(b.angle, 2.5);
             t.frames(3);
             // The four turns add up to 7 degrees, and the behaviour is removed at age 4.
             EXPECT_DOUBLE_EQ(b.angle, 2.5 + 2 + 1.5 + 1);
             EXPECT_EQ(b.behavior, nullptr);
         }},
        {"whirlpool slows and turns at random when it ends",
         [](BulletBehaviors& t) {
             Bullet& b = t.fire(400, 300, 0, 2, Bullets::redDot, &Bullets::whirlpool, {0, 0, 1});
             t.frame();
             EXPECT_EQ(b.behavior, nullptr);
             EXPECT_DOUBLE_EQ(b.speed, 1.2);
             // The new direction is random, so only its range can be checked.
             EXPECT_GE(b.angle, 0);
             EXPECT_LT(b.angle, 360);
         }},
        {"sway starts a positive amplitude moving left",
         [](BulletBehaviors& t) {
             Bullet& b = t.fire(400, 300, 0, 0, Bullets::redDot, &Bullets::sway, {0.5, 1});
             t.frame();
             EXPECT_LT(b.x(), 400);
             // The sine starts three quarters of the way round: sin(90.5 * pi / 60) is about
             // -0.9997, which puts x near 399.
             EXPECT_NEAR(b.x(), 400 + std::sin((1 * 0.5 + 90) * std::numbers::pi / 60), 1e-4);
         }},
        {"icicleBounce past the right edge falls back inward",
         [](BulletBehaviors& t) {
             Bullet& b = t.fire(799, 300, 0, 3, Bullets::icicle, &Bullets::icicleBounce);
             t.frame();
             // 799 + 3 passes the right edge. Angles from 90 up to 110 point down and slightly
             // left, away from that edge.
             EXPECT_GE(b.angle, 90);
             EXPECT_LT(b.angle, 110);
             EXPECT_EQ(b.behavior, nullptr);
         }},
        {"swordBounce re-aims at the nearest living player",
         [](BulletBehaviors& t) {
             t.addPlayer(400, 300).dead = true;
             t.addPlayer(700, 500);
             Bullet& b = t.fire(799, 500, 0, 3, Bullets::yellowSword, &Bullets::swordBounce);
             t.frame();
             // The living player is level with the bullet and to its left. -180 and 180 are the
             // same direction, so the angle is brought into 0 to 360 first.
             EXPECT_NEAR(std::fmod(b.angle + 720, 360), 180, 1e-9);
             EXPECT_LT(b.speedX, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Bullets can still point at a player through targetPlayer, so they go before the players
        // do. The sound log is not cleared here; rows that count sounds clear it themselves.
        Bullet::killAllBullets();
        level->players.clear();
        c.run(*this);
    }
}

TEST_F(BulletBehaviors, BurstsGrowWithTheDifficulty) {
    struct Case {
        std::string difficulty;
        // The endings 2 and 3 stand for explode2 and explode3, whose squares stay the same at each
        // difficulty while the rectangles grow from 0.
        int leafBomb, plasma, squares2, rects2, squares3, rects3;
    };
    const Case cases[] = {
        {Options::NORMAL, 18, 12, 8, 0, 6, 0},
        {Options::HARD, 18, 24, 8, 16, 6, 12},
        {Options::HELL, 36, 36, 8, 48, 6, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Options::difficulty = c.difficulty;
        Bullet::killAllBullets();
        fire(400, 300, 0, 0, Bullets::greenBall, &Bullets::leafBomb);
        frames(121);
        // The bomb's leaves come in two types, and the table holds their sum.
        const int leaves = countOf(Bullets::bigLeaf) + countOf(Bullets::leaf);
        Bullet::killAllBullets();
        fire(799, 300, 0, 3, Bullets::orangeHuge, &Bullets::plasmaFire);
        frame();
        // Kept in a variable because the bullets are killed before the checks.
        const int plasma = countOf(Bullets::orangeWave);
        Bullet::killAllBullets();
        // Both bombs can share one field, as their fragments are of different types and are
        // counted apart.
        fire(400, 300, 0, 0, Bullets::yellowHuge, &Bullets::explode2, {5});
        fire(400, 300, 0, 0, Bullets::redHuge, &Bullets::explode3, {5});
        frames(6);
        EXPECT_EQ(leaves, c.leafBomb);
        EXPECT_EQ(plasma, c.plasma);
        EXPECT_EQ(countOf(Bullets::yellowSquare), c.squares2);
        EXPECT_EQ(countOf(Bullets::yellowRectangle), c.rects2);
        EXPECT_EQ(countOf(Bullets::redSquare), c.squares3);
        EXPECT_EQ(countOf(Bullets::redRectangle), c.rects3);
    }
    // The difficulty is global, so it is put back for the tests that run later.
    Options::difficulty = Options::NORMAL;
}

TEST_F(BulletBehaviors, ABurstThatReusesItsOwnSlotLeavesTheNewBulletAlone) {
    // A full ring whose write position is just before the bursting bullet: its own burst takes its slot.
    for (int k = 0; k < 3; ++k)
        fire(400, 300, 0, 0, Bullets::redDot);
    // The fourth shot of the test, so it sits in slot 3.
    Bullet& bomb = fire(400, 300, 0, 0, Bullets::redBall, &Bullets::explode, {1, Bullets::blueDot, 22.5, 2});
    // Fires until the write position has wrapped to 0, which leaves the ring full and slot 0 next
    // in line.
    while (level->bulletIndex != 0)
        fire(400, 300, 0, 0, Bullets::redDot);
    ASSERT_EQ(level->bulletCount, 40000);
    bomb.age = 5;
    // Updated directly, past its time of 1, so nothing else moves. The burst fills slots 0 to 16,
    // and its fourth shot reuses the very object whose update is still running.
    bomb.update();
    // Slot 3 now holds the fourth bullet of the burst, in play and untouched by the burst's ending.
    EXPECT_EQ(level->bullets[3], &bomb);
    EXPECT_EQ(bomb.type, &Bullets::blueDot);
    EXPECT_FALSE(bomb.dead);
    // The step of 22.5 is cut to 22 and gives 17 shots, one of which is now the bomb object
    // itself.
    EXPECT_EQ(countOf(Bullets::blueDot), 17);
    EXPECT_EQ(level->bulletCount, 40000);
}
