/*
 * Checks the rules of two characters, each on a fake pilot of its own with its own state. Tests
 * set gauge and input, call shoot() and read back the shots in the order they were fired; that
 * order matters, since several checks pick shots by index or take the last one. The first
 * character's aimed flames depend on two things kept between calls: the foe found earlier and the
 * place where the last carrot left. The second has a marker that follows the pilot while sub is
 * held and bursts when it is let go.
 */
#include <gtest/gtest.h>

#include "combat/Players/FakePilot.h"
#include "combat/Players/SelvineRules.h"
#include "combat/Players/ZerivErazaRules.h"

namespace {

using ZPilot = FakePilot<ZerivErazaRules, ZerivErazaState<FakeFoe*>>;
using SPilot = FakePilot<SelvineRules, SelvineState>;

// The stream is three carrots, and the sword adds four more in front of it. In both cases the last
// shot is the stream's left carrot, 18 left of the pilot, which the aimed flames rely on.
TEST(ZerivEraza, CarrotStream) {
    struct Case {
        double charge;
        bool sword;
        std::size_t carrots;
    } cases[] = {{8.3, false, 0}, {8.4, false, 3}, {8.4, true, 7}};
    for (const Case& c : cases) {
        ZPilot p;
        p.mainHeld = true;
        p.mainCharge = c.charge;
        p.swordOn = c.sword;
        ZerivErazaRules::shoot(p);
        ASSERT_EQ(p.shots.size(), c.carrots) << c.charge;
        // Without a volley the list is empty and back() below would have nothing to return.
        if (!c.carrots) continue;
        EXPECT_EQ(p.cooldown, 2);
        const auto& last = p.shots.back().fired; // the stream's last carrot leaves from the left
        EXPECT_DOUBLE_EQ(last.x, 382);
        EXPECT_DOUBLE_EQ(last.y, 480);
    }
    ZPilot p;
    p.mainHeld = true;
    p.swordOn = true;
    p.mainCharge = 10;
    ZerivErazaRules::mainWeapon(p);
    // The sword's carrots come first and start at the pilot's own height of 500, not at 480. The
    // outer two lean inward, so their paths cross: 415 flies at -100 and 385 at -80.
    const double xs[4] = {406, 394, 415, 385}, as[4] = {-93, -93, -100, -80};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(p.shots[k].fired.x, xs[k]);
        EXPECT_DOUBLE_EQ(p.shots[k].fired.y, 500);
        EXPECT_DOUBLE_EQ(p.shots[k].fired.angle, as[k]);
    }
}

// The first weapon fires at exactly 33, while the other two need more than 3.3 and 2.2.
TEST(ZerivEraza, SubThresholds) {
    struct Case {
        int sub;
        double charge;
        std::string_view type;
        std::size_t count;
    } cases[] = {{0, 32.9, "ballBunny", 0}, {0, 33, "ballBunny", 2},   {1, 3.3, "fireBunny", 0},
                 {1, 3.31, "fireBunny", 4}, {2, 2.2, "zelvOrange", 0}, {2, 2.21, "zelvOrange", 1}};
    for (const Case& c : cases) {
        ZPilot p;
        p.subType = c.sub;
        p.subHeld = true;
        p.subCharge = c.charge;
        ZerivErazaRules::shoot(p);
        EXPECT_EQ(p.shotsOf(c.type).size(), c.count) << c.sub << " " << c.charge;
    }
}

// Both ways for a ball to end give the same burst of ten flames, so the total is 20. The touched
// ball is dead by then and adds nothing when the other is aged.
TEST(ZerivEraza, SlimeBallBurstsAt180OrOnTouch) {
    ZPilot p;
    p.subHeld = true;
    p.subCharge = 70;
    ZerivErazaRules::shoot(p);
    auto balls = p.shotsOf("ballBunny");
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_TRUE(balls[0]->fired.dontHit);
    EXPECT_EQ(p.subConsumed, 1);
    // The first touches a foe: it bursts there at once.
    balls[0]->px = 300;
    p.shotHit(*balls[0]);
    EXPECT_TRUE(balls[0]->killed);
    auto flames = p.shotsOf("fireBunny");
    ASSERT_EQ(flames.size(), 10u);
    // Ten flames in steps of 9 degrees: -45 - 9 * 9 = -126.
    EXPECT_DOUBLE_EQ(flames[0]->fired.angle, -45);
    EXPECT_DOUBLE_EQ(flames[9]->fired.angle, -126);
    EXPECT_DOUBLE_EQ(flames[0]->fired.x, 300);
    // The other reaches none and bursts at age 180; speeds stay within 6.
    FakeShot& b = *balls[1];
    // Gives the ball something to chase, so that the speed limit of 6 is tested at every step
    // while it is being pushed.
    p.addFoe(600, 300);
    for (int i = 0; i < 179; ++i) {
        p.stepShots();
        ASSERT_LE(std::abs(b.speedX), 6);
        ASSERT_LE(std::abs(b.speedY), 6);
    }
    EXPECT_FALSE(b.killed);
    p.stepShots();
    EXPECT_TRUE(b.killed);
    EXPECT_EQ(p.shotsOf("fireBunny").size(), 20u);
}

// The flame starts at the muzzle, (400, 480), when no carrot has been fired, and at the last
// carrot's place after the main stream has fired in the same shoot().
TEST(ZerivEraza, AimedFlamesLeaveFromTheLastCarrot) {
    ZPilot p;
    p.subType = 2;
    p.subHeld = true;
    p.subCharge = 100;
    FakeFoe& foe = p.addFoe(400, 100);
    // The first flame finds the foe and still flies up.
    ZerivErazaRules::shoot(p);
    EXPECT_EQ(p.f, &foe);
    const auto& alone = p.shots.back().fired;
    EXPECT_DOUBLE_EQ(alone.x, 400);
    EXPECT_DOUBLE_EQ(alone.y, 480);
    EXPECT_NEAR(alone.angle, -90, 3);
    // Cleared by hand so that the second shoot() can fire the sub weapon at once.
    p.cooldown2 = 0;
    p.mainHeld = true;
    p.mainCharge = 20;
    ZerivErazaRules::shoot(p);
    const auto& flame = p.shots.back().fired;
    // The flame has to be the last shot, which means that main fires before sub. In the other
    // order it could not start from this volley's carrot.
    ASSERT_EQ(flame.type, "zelvOrange");
    EXPECT_DOUBLE_EQ(flame.x, 382);
    EXPECT_DOUBLE_EQ(flame.y, 480);
    // Aimed from the carrot at 382, not from the muzzle: atan2(-380, 18) is about -87.3 degrees.
    const double want = std::atan2(100 - 480.0, 400 - 382.0) * 180 / std::numbers::pi;
    EXPECT_NEAR(flame.angle, want, 3);
}

TEST(ZerivEraza, AimedFlamesFlyUpUntilAFoeIsFound) {
    ZPilot p;
    p.subType = 2;
    p.subHeld = true;
    p.subCharge = 100;
    p.frame();
    EXPECT_NEAR(p.shots.back().fired.angle, -90, 3);
    // Level with the muzzle, so an aimed flame points at 0 degrees and cannot be mistaken for one
    // flying straight up.
    FakeFoe& foe = p.addFoe(700, 480);
    for (int i = 0; i < 3; ++i)
        p.frame(); // found during this flame: it still flies up
    EXPECT_EQ(p.f, &foe);
    EXPECT_NEAR(p.shots.back().fired.angle, -90, 3);
    for (int i = 0; i < 3; ++i)
        p.frame();
    EXPECT_NEAR(p.shots.back().fired.angle, 0, 3);
}

// The foe in the far corner takes the full 60. With 72 carrots the ring has steps of 360 / 72 = 5
// degrees, and the second one at 7.5 lies half a step off the multiples of 5.
TEST(ZerivEraza, BombRing) {
    ZPilot p;
    p.bombPressed = true;
    FakeFoe& foe = p.addFoe(10, 10);
    ZerivErazaRules::shoot(p);
    EXPECT_EQ(p.bombLog[0], "clear 60");
    EXPECT_EQ(p.bombLog[2], "use 120");
    EXPECT_DOUBLE_EQ(p.bombScale, 0.78);
    ZerivErazaRules::bombFrameEvent(p, "shoot2");
    EXPECT_EQ(foe.damage, 60);
    EXPECT_EQ(p.shotsOf("fireBunny").size(), 72u);
    EXPECT_EQ(p.shotsOf("carrotBunny").size(), 72u);
    EXPECT_DOUBLE_EQ(p.shotsOf("carrotBunny")[1]->fired.angle, 7.5);
}

// The light volley fires from exactly 6 and still at 24; the heavy one needs more than 24. The
// sword replaces the light volley's centre shot with a pair 12 to either side, but in the heavy
// volley it adds a tighter row, 10 apart, before the usual one, 15 apart.
TEST(Selvine, MainVolleys) {
    struct Case {
        double charge;
        bool sword;
        std::vector<double> xs;
        double cooldown;
    } cases[] = {
        {5.5, false, {}, 0},
        {6, false, {400}, 3},
        {24, true, {388, 412}, 3},
        {24.5, false, {370, 385, 400, 415, 430}, 5},
        {24.5, true, {380, 390, 400, 410, 420, 370, 385, 400, 415, 430}, 5},
    };
    for (const Case& c : cases) {
        SPilot p;
        p.mainHeld = true;
        p.mainCharge = c.charge;
        p.swordOn = c.sword;
        SelvineRules::shoot(p);
        ASSERT_EQ(p.shots.size(), c.xs.size()) << c.charge;
        for (std::size_t k = 0; k < c.xs.size(); ++k) {
            EXPECT_DOUBLE_EQ(p.shots[k].fired.x, c.xs[k]);
            EXPECT_DOUBLE_EQ(p.shots[k].fired.angle, -90);
        }
        EXPECT_EQ(p.cooldown, c.cooldown);
    }
}

// Both limits are inclusive, and the input is never taken, so holding it can go on firing.
TEST(Selvine, NoteSubsFireAtExactThresholdsAndNeverConsume) {
    struct Case {
        int sub;
        double charge;
        std::size_t notes;
    } cases[] = {{0, 2.79, 0}, {0, 2.8, 2}, {2, 2.59, 0}, {2, 2.6, 2}};
    for (const Case& c : cases) {
        SPilot p;
        p.subType = c.sub;
        p.subHeld = true;
        p.subCharge = c.charge;
        SelvineRules::shoot(p);
        EXPECT_EQ(p.shots.size(), c.notes) << c.sub << " " << c.charge;
        EXPECT_EQ(p.subConsumed, 0);
        for (auto& s : p.shots)
            EXPECT_TRUE(s.is("quorlNote") || s.is("quorlNote2"));
    }
}

TEST(Selvine, SlowNotesGlideToTheirOwnPoints) {
    SPilot p;
    p.subHeld = true;
    p.subCharge = 10;
    SelvineRules::shoot(p);
    ASSERT_EQ(p.shots.size(), 2u);
    EXPECT_TRUE(p.shots[0].is("quorlNote"));
    EXPECT_TRUE(p.shots[1].is("quorlNote2"));
    for (auto& s : p.shots) {
        EXPECT_DOUBLE_EQ(s.fired.x, 412);
        EXPECT_GE(s.fired.speed, 1.6);
        EXPECT_LT(s.fired.speed, 1.8);
        const Glide& g = s.glides.at(0);
        EXPECT_DOUBLE_EQ(g.time, 0.4);
        // The target is random within 25 of the pilot's x and 140 to 190 above him. The height
        // includes 360 but not 310, the reverse of x, which includes its lower end.
        EXPECT_GE(g.x, 375);
        EXPECT_LT(g.x, 425);
        EXPECT_LE(g.y, 360);
        EXPECT_GT(g.y, 310);
    }
    EXPECT_GE(p.sounds[0], 270);
    EXPECT_LE(p.sounds[0], 272);
}

// The marker sits tempNum above the pilot and follows him sideways: 200 - 150 = 50. At 280 it
// would be at -80 and is held at 10. Letting go of sub bursts it on the next step, at the place
// where it was held.
TEST(Selvine, SonicBoomMarker) {
    SPilot p;
    p.py_ = 200;
    p.subType = 1;
    p.subHeld = true;
    p.subCharge = 40;
    SelvineRules::shoot(p);
    FakeShot& m = *p.shotsOf("quorlAim")[0];
    EXPECT_TRUE(p.aiming);
    EXPECT_DOUBLE_EQ(m.glides.at(0).y, 280); // tempNum rises to 280
    // Set by hand to pick a point partway through the rise.
    m.tempNum = 150;
    p.px_ = 250;
    p.stepShots();
    EXPECT_DOUBLE_EQ(m.x(), 250);
    EXPECT_DOUBLE_EQ(m.y(), 50);
    m.tempNum = 280; // high on the field: held 10 px below the top edge
    p.stepShots();
    EXPECT_DOUBLE_EQ(m.y(), 10);
    p.subHeld = false;
    p.stepShots();
    EXPECT_FALSE(p.aiming);
    EXPECT_EQ(p.shotsOf("quorlNote").size(), 18u);
    EXPECT_EQ(p.shotsOf("quorlNote2").size(), 18u);
    // Eighteen notes are 20 degrees apart, and this set is turned by 10: 17 * 20 + 10 = 350.
    EXPECT_DOUBLE_EQ(p.shotsOf("quorlNote2")[17]->fired.angle, 350);
    EXPECT_DOUBLE_EQ(p.shotsOf("quorlNote")[0]->fired.y, 10);
}

TEST(Selvine, BombHitsTwiceWithStrongerBombs) {
    for (bool stronger : {false, true}) {
        SPilot p;
        p.bombPressed = true;
        p.stronger = stronger;
        p.addFoe(10, 10);
        SelvineRules::shoot(p);
        EXPECT_EQ(p.bombLog[0], "clear 120");
        EXPECT_EQ(p.bombLog[2], "use 180");
        SelvineRules::bombFrameEvent(p, "shoot2");
        // The order counts: the extra hit of 60 comes before the usual 50, and each hit brings 90
        // shots.
        EXPECT_EQ(p.hurtAll, stronger ? (std::vector<double>{60, 50}) : (std::vector<double>{50}));
        EXPECT_EQ(p.shots.size(), stronger ? 180u : 90u);
    }
}

} // namespace
