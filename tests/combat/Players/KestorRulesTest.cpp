/*
 * Checks one character's rules against the fake pilot: the main volleys and their lean, three sub
 * weapons chosen by subType, and the bomb beam. Most tests set a gauge and an input, call the
 * rules once, then step the shots and read back what was fired. Gauge gain stays at its default of
 * 0, so charge falls only by what the weapons spend.
 */
#include <gtest/gtest.h>

#include "combat/Players/FakePilot.h"
#include "combat/Players/KestorRules.h"

namespace {

using Pilot = FakePilot<KestorRules, KestorState>;

TEST(Kestor, FullGaugeFiresThirteenStackedVolleys) {
    // One call spends the whole gauge: 13 volleys at 7.4 take 96.2 of 100 and leave 3.8. A charge
    // of exactly 7.4 fires nothing, so the gauge must be above the cost. The sword doubles the
    // shots at the same price.
    struct Case {
        double charge;
        bool sword;
        std::size_t shots;
        double left;
    } cases[] = {{100, false, 26, 3.8}, {100, true, 52, 3.8}, {7.4, false, 0, 7.4}, {7.5, false, 2, 0.1}};
    for (const Case& c : cases) {
        Pilot p;
        p.mainHeld = true;
        p.mainCharge = c.charge;
        p.swordOn = c.sword;
        KestorRules::mainWeapon(p);
        EXPECT_EQ(p.shots.size(), c.shots) << c.charge;
        EXPECT_NEAR(p.mainCharge, c.left, 1e-9);
    }
}

TEST(Kestor, MuzzlesAndLean) {
    Pilot p;
    p.mainHeld = true;
    // Enough for a single volley, which is four shots with the sword.
    p.mainCharge = 8;
    p.swordOn = true;
    p.tilt = 6;
    KestorRules::mainWeapon(p);
    ASSERT_EQ(p.shots.size(), 4u);
    // Left muzzle x - 21 + tilt, right x + 17 + tilt, both 44 above.
    const double xs[4] = {385, 385, 423, 423}, as[4] = {-94, -84, -74, -84};
    // The tilt is added to the angle as well: -90 + 6 = -84 for one shot of each muzzle, and the
    // other two open 10 degrees to either side, -94 and -74.
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(p.shots[k].fired.x, xs[k]);
        EXPECT_DOUBLE_EQ(p.shots[k].fired.y, 456);
        EXPECT_DOUBLE_EQ(p.shots[k].fired.angle, as[k]);
        EXPECT_DOUBLE_EQ(p.shots[k].fired.speed, 20);
    }
    // Tilt is held within 12.
    Pilot q;
    q.movingLeft = true;
    for (int i = 0; i < 40; ++i)
        KestorRules::shoot(q);
    EXPECT_DOUBLE_EQ(q.tilt, -12);
}

TEST(Kestor, SubThresholds) {
    // The limits differ in kind: 25 and 33 are enough when met exactly, while the beam needs more
    // than 4.
    struct Case {
        int sub;
        double charge;
        std::string_view type;
        std::size_t count;
    } cases[] = {{0, 24.9, "kestorCluster", 0}, {0, 25, "kestorCluster", 1}, {1, 32.9, "kestorAim", 0},
                 {1, 33, "kestorAim", 1},       {2, 4, "kestorLazor", 0},    {2, 4.01, "kestorLazor", 1}};
    for (const Case& c : cases) {
        Pilot p;
        p.subType = c.sub;
        p.subHeld = true;
        p.subCharge = c.charge;
        KestorRules::shoot(p);
        EXPECT_EQ(p.shotsOf(c.type).size(), c.count) << c.sub << " " << c.charge;
    }
}

TEST(Kestor, ClusterBombSlowsAndBurstsAtAge40) {
    Pilot p;
    p.subHeld = true;
    p.subCharge = 25;
    KestorRules::shoot(p);
    FakeShot& bomb = *p.shotsOf("kestorCluster")[0];
    EXPECT_TRUE(bomb.fired.dontHit);
    EXPECT_DOUBLE_EQ(bomb.fired.x, 398);
    EXPECT_DOUBLE_EQ(bomb.fired.y, 456);
    // Ends only because the bomb drops itself. The reference stays valid while the burst adds
    // shots to the deque.
    while (!bomb.killed)
        p.stepShots();
    EXPECT_DOUBLE_EQ(bomb.age, 40);
    EXPECT_NEAR(456 - bomb.y(), 108, 2); // about 108 px above its muzzle
    auto burst = p.shotsOf("kestorBullet");
    // The burst spans 90 degrees centred on straight up, fired from -45 round to -135.
    ASSERT_EQ(burst.size(), 19u);
    EXPECT_DOUBLE_EQ(burst.front()->fired.angle, -45);
    EXPECT_DOUBLE_EQ(burst.back()->fired.angle, -135);
    EXPECT_DOUBLE_EQ(burst[0]->fired.speed, 11);
}

TEST(Kestor, ClusterBombNeverLeavesTheFieldAndBurstsOnTouch) {
    Pilot p;
    // The muzzle is 44 above the player, so the bomb starts at y -14, outside the field, and the
    // first step brings it back to 10.
    p.py_ = 30;
    p.subHeld = true;
    p.subCharge = 25;
    KestorRules::shoot(p);
    FakeShot& bomb = *p.shotsOf("kestorCluster")[0];
    p.stepShots();
    EXPECT_DOUBLE_EQ(bomb.y(), 10);
    p.shotHit(bomb);
    EXPECT_TRUE(bomb.killed);
    EXPECT_EQ(p.shotsOf("kestorBullet").size(), 19u);
}

TEST(Kestor, CannonMarkerFollowsAndBurstsOnRelease) {
    Pilot p;
    p.subType = 1;
    p.subHeld = true;
    p.subCharge = 100;
    KestorRules::shoot(p);
    FakeShot& m = *p.shotsOf("kestorAim")[0];
    EXPECT_TRUE(p.aiming);
    EXPECT_EQ(p.subConsumed, 0);
    // No second marker while one is out.
    p.cooldown2 = 0;
    // cooldown2 is zeroed first so that a wait between shots cannot be what holds back a second
    // marker.
    KestorRules::shoot(p);
    EXPECT_EQ(p.shotsOf("kestorAim").size(), 1u);
    for (int i = 0; i < 200; ++i) {
        p.px_ = 200 + i;
        p.stepShots();
    }
    EXPECT_DOUBLE_EQ(m.y(), 10);
    // The last pass sets px_ to 200 + 199 = 399, and the marker takes that x in the same step.
    EXPECT_DOUBLE_EQ(m.x(), 399);
    p.subHeld = false;
    // Release is noticed by the marker's own behaviour, so a shot step is needed and shoot is not.
    p.stepShots();
    EXPECT_TRUE(m.killed);
    EXPECT_FALSE(p.aiming);
    auto ring = p.shotsOf("kestorLazor");
    ASSERT_EQ(ring.size(), 12u);
    for (int k = 0; k < 12; ++k)
        EXPECT_DOUBLE_EQ(ring[k]->fired.angle, 30 * k);
}

TEST(Kestor, CannonMarkerBurstsWhenThePlayerDies) {
    Pilot p;
    p.subType = 1;
    p.subHeld = true;
    p.subCharge = 40;
    KestorRules::shoot(p);
    p.stepShots();
    EXPECT_FALSE(p.shotsOf("kestorAim")[0]->killed);
    // subHeld is still true here, so death alone sets off the burst.
    p.dead = true;
    p.stepShots();
    EXPECT_TRUE(p.shotsOf("kestorAim")[0]->killed);
}

TEST(Kestor, PlasmaBeamFiresEveryTwoStepsWhileHeld) {
    Pilot p;
    p.subType = 2;
    p.subHeld = true;
    p.subCharge = 20;
    for (int i = 0; i < 20; ++i)
        p.frame();
    EXPECT_EQ(p.shotsOf("kestorLazor").size(), 4u); // 20 -> 16 -> 12 -> 8 -> 4, then not above 4
    EXPECT_EQ(p.subConsumed, 0);
}

TEST(Kestor, BombBeamFollowsThePlayer) {
    for (bool stronger : {false, true}) {
        Pilot p;
        p.bombPressed = true;
        p.stronger = stronger;
        FakeFoe& inside = p.addFoe(480, 100, 20); // square reaches x 460 < 500
        FakeFoe& edge = p.addFoe(520, 100, 20);   // square starts at x 500: a shared edge only
        FakeFoe& below = p.addFoe(400, 580, 20);  // square top 560 < 550? no: beam ends at y 550
        KestorRules::shoot(p);
        EXPECT_DOUBLE_EQ(p.bombX0, 396);
        EXPECT_DOUBLE_EQ(p.bombY0, 120);
        // The bomb is already running, but its beam does no harm until the frame event turns it
        // on.
        KestorRules::updateBomb(p);
        EXPECT_EQ(inside.damage, 0); // nothing before "shoot3"
        KestorRules::bombFrameEvent(p, "shoot3");
        EXPECT_EQ(p.shots.size(), stronger ? 80u : 40u);
        EXPECT_EQ(p.emitterX, 400);
        // Damage scales with the step: 11 per step gives 22 here, and the stronger bomb doubles
        // both that and the ray count.
        p.stepUnit = 2;
        KestorRules::updateBomb(p);
        EXPECT_EQ(inside.damage, stronger ? 44 : 22);
        EXPECT_EQ(edge.damage, 0);
        EXPECT_EQ(below.damage, 0);
        p.px_ = 300;
        KestorRules::updateBomb(p);
        // The bomb keeps its offset of 4 left of the player: 400 gave 396, and 300 gives 296.
        EXPECT_DOUBLE_EQ(p.bombX0, 296);
        EXPECT_EQ(p.emitterX, 300);
        KestorRules::bombFrameEvent(p, "shoot4");
        const double before = below.damage;
        KestorRules::updateBomb(p);
        EXPECT_EQ(below.damage, before);
    }
}

TEST(Kestor, BombRaysFanDown) {
    Pilot p;
    p.bombPressed = true;
    KestorRules::shoot(p);
    KestorRules::bombFrameEvent(p, "shoot3");
    ASSERT_EQ(p.shots.size(), 40u);
    // Two waves of 20 rays, with y growing downward so that angles from 0 to 180 point down. The
    // end angles fit 9-degree spacing: 19 * 9 = 171, and the second wave sits 4.5 further on at
    // 175.5.
    EXPECT_DOUBLE_EQ(p.shots[19].fired.angle, 171);
    EXPECT_DOUBLE_EQ(p.shots[39].fired.angle, 175.5);
    EXPECT_DOUBLE_EQ(p.shots[20].fired.speed, 14);
    EXPECT_DOUBLE_EQ(p.shots[0].fired.y, 0);
}

} // namespace
