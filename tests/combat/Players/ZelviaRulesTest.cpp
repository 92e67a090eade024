/*
 * Checks a character whose orbs and turret live on after the press that made them. shoot() summons
 * them and keeps them in the pilot's ball pointers; from then on stepShots() moves them, lets them
 * fire and drains the sub gauge, until they die and the pointers are cleared. A new press while an
 * orb lives dismisses it. Killed shots stay in the pilot's list, so shotsOf() counts everything
 * fired so far and not what is still in flight.
 */
#include <gtest/gtest.h>

#include "combat/Players/FakePilot.h"
#include "combat/Players/ZelviaRules.h"

namespace {

using Pilot = FakePilot<ZelviaRules, ZelviaState<FakeShot*>>;

// The lean stops at 15, falls by 3 in a call without movement, and here falls by 1 when the pilot
// moves the other way with a stepUnit of 1.5.
TEST(Zelvia, TiltLeansAndDecays) {
    Pilot p;
    p.movingRight = true;
    for (int i = 0; i < 30; ++i)
        ZelviaRules::shoot(p);
    EXPECT_DOUBLE_EQ(p.tilt, 15); // clamped
    p.movingRight = false;
    ZelviaRules::shoot(p);
    EXPECT_DOUBLE_EQ(p.tilt, 12);
    p.movingLeft = true;
    p.stepUnit = 1.5;
    ZelviaRules::shoot(p);
    EXPECT_DOUBLE_EQ(p.tilt, 11);
}

// Light volleys need more than 6 and cost 6, heavy ones need more than 18 and cost 18. A gauge of
// exactly 18 therefore fires the light volley and keeps 12.
TEST(Zelvia, MainVolleys) {
    struct Case {
        double charge;
        bool sword;
        std::size_t flames;
        double left;
    } cases[] = {{6, false, 0, 6},  {6.5, false, 1, 0.5},  {18, false, 1, 12},
                 {18, true, 2, 12}, {18.5, false, 3, 0.5}, {18.5, true, 6, 0.5}};
    for (const Case& c : cases) {
        Pilot p;
        p.mainHeld = true;
        p.mainCharge = c.charge;
        p.swordOn = c.sword;
        p.tilt = 5;
        // Called directly because shoot() also updates the tilt, and the 5 set above would not
        // last.
        ZelviaRules::mainWeapon(p);
        ASSERT_EQ(p.shots.size(), c.flames) << c.charge;
        EXPECT_NEAR(p.mainCharge, c.left, 1e-9);
        for (auto& s : p.shots) {
            // The tilt is added to straight up: -90 + 5.
            EXPECT_DOUBLE_EQ(s.fired.angle, -85);
            EXPECT_DOUBLE_EQ(s.fired.y, 480);
        }
        // The tilt also shifts the volley sideways: 385 and 425 lie 20 to either side of 405, the
        // pilot's 400 plus 5. The sword's pair below is centred on 405 as well, 14 to either side.
        if (c.flames == 3) {
            EXPECT_DOUBLE_EQ(p.shots[0].fired.x, 385);
            EXPECT_DOUBLE_EQ(p.shots[2].fired.x, 425);
        }
        if (c.flames == 2) {
            EXPECT_DOUBLE_EQ(p.shots[0].fired.x, 391);
            EXPECT_DOUBLE_EQ(p.shots[1].fired.x, 419);
        }
    }
}

TEST(Zelvia, HeldMainFromFullGauge) {
    Pilot p;
    p.mainHeld = true;
    p.mainCharge = 100;
    int heavy = 0, light = 0;
    for (int i = 0; i < 40; ++i) {
        // The number of shots added in one frame tells the volleys apart: three flames for a heavy
        // one, one for a light one.
        const std::size_t before = p.shots.size();
        p.frame();
        const std::size_t n = p.shots.size() - before;
        if (n == 3) ++heavy;
        if (n == 1) ++light;
    }
    // 100 -> five heavy volleys (to 10), then one light (to 4).
    EXPECT_EQ(heavy, 5);
    EXPECT_EQ(light, 1);
    EXPECT_NEAR(p.mainCharge, 4, 1e-9);
}

// Summoning needs a gauge of 5 but spends nothing; each orb then takes 0.17 a step. From 5 the
// pair lasts 5 / 0.34 = 14.7 steps, so the gauge runs out during the fifteenth.
TEST(Zelvia, EscortOrbsRideBesideAndDrain) {
    Pilot p;
    p.subHeld = true;
    p.subCharge = 5;
    ZelviaRules::shoot(p);
    ASSERT_TRUE(p.ball1 && p.ball2);
    EXPECT_DOUBLE_EQ(p.subCharge, 5); // nothing spent at once
    EXPECT_EQ(p.subConsumed, 1);
    EXPECT_DOUBLE_EQ(p.ball1->x(), 480);
    EXPECT_DOUBLE_EQ(p.ball2->x(), 320);
    p.px_ = 30; // near the left edge the left orb is held 10 px inside
    // The left orb would be at 30 - 80 = -50 and is held at 10, while the right one keeps its
    // distance of 80.
    p.stepShots();
    EXPECT_DOUBLE_EQ(p.ball2->x(), 10);
    EXPECT_DOUBLE_EQ(p.ball1->x(), 110);
    EXPECT_NEAR(p.subCharge, 5 - 2 * 0.17, 1e-9);
    for (int i = 0; i < 5; ++i)
        p.stepShots();
    // Age 6: each orb fires one flame leaning to the middle.
    auto flames = p.shotsOf("zelvOrange");
    ASSERT_EQ(flames.size(), 2u);
    // The first flame comes from the right orb and leans 17 degrees left of straight up; the left
    // orb's flame mirrors it.
    EXPECT_DOUBLE_EQ(flames[0]->fired.angle, -107);
    EXPECT_DOUBLE_EQ(flames[1]->fired.angle, -73);
    EXPECT_DOUBLE_EQ(flames[0]->fired.y, 480);
    // Two orbs drain 0.34 a step: the gauge empties and they vanish with their rings.
    int frames = 0;
    while ((p.ball1 || p.ball2) && frames < 100) {
        p.stepShots();
        ++frames;
    }
    EXPECT_FALSE(p.ball1);
    EXPECT_FALSE(p.ball2);
    EXPECT_LE(p.subCharge, 0);
    EXPECT_EQ(std::count(p.sounds.begin(), p.sounds.end(), 66), 2);
}

TEST(Zelvia, SecondPressDismisses) {
    Pilot p;
    p.subHeld = true;
    p.subCharge = 50;
    p.frame();
    ASSERT_TRUE(p.ball1);
    // Keeps the orb's address, since the hit clears ball1.
    FakeShot* a = p.ball1;
    // One orb lost to a foe: the other is dismissed by the next press, not joined by a new pair.
    p.shotHit(*a);
    EXPECT_FALSE(p.ball1);
    for (int i = 0; i < 4; ++i)
        p.frame();
    p.subHeld = true;
    p.frame();
    EXPECT_FALSE(p.ball2);
    // Still two in all, dead ones included: the press removed the remaining orb and summoned
    // nothing.
    EXPECT_EQ(p.shotsOf("zelvBall").size(), 2u);
    // Held on through many frames, a touch press acts once: no summon/dismiss flicker.
    p.subHeld = true;
    for (int i = 0; i < 30; ++i)
        p.frame();
    EXPECT_EQ(p.shotsOf("zelvBall").size(), 4u);
    EXPECT_TRUE(p.ball1 && p.ball2);
}

// A press that the gauge cannot pay for is not counted as taken.
TEST(Zelvia, SummonNeedsFive) {
    for (int sub : {0, 2}) {
        Pilot p;
        p.subType = sub;
        p.subHeld = true;
        p.subCharge = 4.99;
        ZelviaRules::shoot(p);
        EXPECT_TRUE(p.shots.empty());
        EXPECT_EQ(p.subConsumed, 0);
    }
}

// The balls leave in pairs, 15 and 45 degrees to either side of straight up, the outer pair
// slower.
TEST(Zelvia, HomingFireballs) {
    Pilot p;
    p.subType = 1;
    p.subHeld = true;
    p.subCharge = 33;
    ZelviaRules::shoot(p);
    auto balls = p.shotsOf("zelvBall2");
    ASSERT_EQ(balls.size(), 4u);
    EXPECT_EQ(p.cooldown2, 20);
    EXPECT_NEAR(p.subCharge, 0, 1e-9);
    const double angles[4] = {-75, -105, -45, -135}, speeds[4] = {7, 7, 3, 3};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(balls[k]->fired.angle, angles[k]);
        EXPECT_DOUBLE_EQ(balls[k]->fired.speed, speeds[k]);
        EXPECT_DOUBLE_EQ(balls[k]->fired.y, 490);
    }
    // With a foe up and to the right, each axis is pushed 0.9 a step toward it, within +-10.
    FakeFoe& foe = p.addFoe(700, 50);
    // This ball starts at speed 3 and -45 degrees, about 2.1 on each axis, so one push of 0.9
    // stays well clear of the limit of 10 and can be measured exactly.
    FakeShot& b = *balls[2];
    const double vx = b.speedX, vy = b.speedY;
    p.stepShots();
    EXPECT_EQ(b.targetFoe, &foe);
    EXPECT_NEAR(b.speedX, vx + 0.9, 1e-9);
    EXPECT_NEAR(b.speedY, vy - 0.9, 1e-9);
    for (int i = 0; i < 30; ++i)
        p.stepShots();
    EXPECT_LE(std::abs(b.speedX), 10);
    EXPECT_LE(std::abs(b.speedY), 10);
    // With no foe they keep their clamped speed and burst at age 180.
    foe.dead = true;
    // Set above the limit by hand to show that the clamp works without a target too.
    b.speedX = 12;
    p.stepShots();
    EXPECT_DOUBLE_EQ(b.speedX, 10);
    while (b.age < 179)
        p.stepShots();
    EXPECT_FALSE(b.killed);
    p.stepShots();
    EXPECT_TRUE(b.killed);
}

// The turret alone drains as much as two orbs. From 10, 29 steps leave 0.14 and the thirtieth
// takes the gauge below zero; the flame due on that same step still counts, which makes ten.
TEST(Zelvia, TurretStaysAndDrainsTwiceAsFast) {
    Pilot p;
    p.subType = 2;
    p.subHeld = true;
    p.subCharge = 10;
    ZelviaRules::shoot(p);
    ASSERT_TRUE(p.ball3);
    FakeShot& t = *p.ball3;
    EXPECT_DOUBLE_EQ(t.fired.y, 480);
    EXPECT_DOUBLE_EQ(t.glides.at(0).y, 400);
    EXPECT_FALSE(t.glides.at(0).moveX);
    p.px_ = 100; // it does not follow the player
    for (int i = 0; i < 3; ++i)
        p.stepShots();
    EXPECT_DOUBLE_EQ(t.x(), 400);
    EXPECT_NEAR(p.subCharge, 10 - 3 * 0.34, 1e-9);
    auto flames = p.shotsOf("zelvOrange");
    ASSERT_EQ(flames.size(), 1u);
    EXPECT_NEAR(flames[0]->fired.angle, -90, 9);
    while (p.ball3)
        p.stepShots();
    EXPECT_TRUE(t.killed);
    EXPECT_EQ(p.shotsOf("zelvOrange").size(), 10u); // ages 3, 6, ..., 30 before 10 / 0.34 steps run out
}

TEST(Zelvia, BombSprays) {
    Pilot p;
    p.bombPressed = true;
    p.stronger = true; // not among this character's perks: no effect
    FakeFoe& foe = p.addFoe(200, 200);
    ZelviaRules::shoot(p);
    EXPECT_DOUBLE_EQ(p.bombScale, 0.6);
    EXPECT_DOUBLE_EQ(p.bombX0, 416);
    EXPECT_DOUBLE_EQ(p.bombY0, 340);
    EXPECT_EQ(p.bombLog[0], "clear 90");
    EXPECT_EQ(p.bombLog[2], "use 180");
    ZelviaRules::bombFrameEvent(p, "shoot2");
    EXPECT_EQ(foe.damage, 65);
    ASSERT_EQ(p.shots.size(), 120u);
    // The shots lie in the list as four runs of 30, one for each diagonal, with up to 20 degrees
    // of scatter around 45, 135, 225 and 315.
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 30; ++i) {
            const auto& s = p.shots[k * 30 + i].fired;
            EXPECT_NEAR(s.angle, 45 + 90 * k, 20);
            EXPECT_GE(s.speed, 5);
            EXPECT_LT(s.speed, 15);
            EXPECT_FALSE(s.owned);
        }
}

} // namespace
