#include <gtest/gtest.h>

#include "combat/Players/FakePilot.h"
#include "combat/Players/ImriRules.h"

namespace {

using Pilot = FakePilot<ImriRules, ImriState<FakeFoe*, FakeShot*>>;

TEST(Imri, MainVolleys) {
    struct Case {
        double charge;
        bool sword;
        std::vector<double> offsets; // from the aim angle
        double left, cooldown;
    } cases[] = {
        {6.6, false, {}, 6.6, 0},
        {6.7, false, {0}, 0.1, 3},
        {19, true, {0, 0}, 12.4, 3},
        {19.5, false, {-7, 0, 7}, 0.5, 4},
        {19.5, true, {-10, 0, 10, -7, 0, 7}, 0.5, 4},
    };
    for (const Case& c : cases) {
        Pilot p;
        p.mainHeld = true;
        p.mainCharge = c.charge;
        p.swordOn = c.sword;
        ImriRules::shoot(p);
        ASSERT_EQ(p.shots.size(), c.offsets.size()) << c.charge;
        for (std::size_t k = 0; k < c.offsets.size(); ++k)
            EXPECT_DOUBLE_EQ(p.shots[k].fired.angle, -90 + c.offsets[k]);
        EXPECT_NEAR(p.mainCharge, c.left, 1e-9);
        EXPECT_EQ(p.cooldown, c.cooldown);
    }
}

TEST(Imri, TargetFoundMidHoldAimsFromTheNextVolley) {
    Pilot p;
    p.mainHeld = true;
    p.mainCharge = 100;
    p.frame();
    EXPECT_DOUBLE_EQ(p.shots.back().fired.angle, -83); // straight up, +7
    FakeFoe& first = p.addFoe(100, 480);
    for (int i = 0; i < 4; ++i)
        p.frame(); // this volley finds it but still flies up
    EXPECT_EQ(p.f, &first);
    EXPECT_DOUBLE_EQ(p.shots.back().fired.angle, -83);
    p.addFoe(420, 470); // nearer, but the lock holds while the input is held
    for (int i = 0; i < 4; ++i)
        p.frame();
    EXPECT_EQ(p.f, &first);
    EXPECT_NEAR(p.shots[p.shots.size() - 2].fired.angle, 180, 1e-9); // due left, centre arrow
}

TEST(Imri, OrbitingLeaves) {
    Pilot p;
    p.subHeld = true;
    p.subCharge = 30;
    p.frame();
    ASSERT_TRUE(p.leaf1 && p.leaf2 && p.leaf3 && p.leaf4);
    EXPECT_NEAR(p.subCharge, 20 - 4 * 0.08, 1e-9);
    EXPECT_EQ(p.subConsumed, 1);
    // Each leaf throws two leaves from the player's centre as it appears: eight in all.
    auto small = p.shotsOf("imriLeaf");
    ASSERT_EQ(small.size(), 8u);
    for (FakeShot* s : small)
        EXPECT_DOUBLE_EQ(s->fired.y, 490);
    // After the first frame (age 1) leaf k sits 60 px out at 4 + 90k degrees, clockwise on screen.
    FakeShot* leaves[4] = {p.leaf1, p.leaf2, p.leaf3, p.leaf4};
    for (int k = 0; k < 4; ++k) {
        const double r = (4 + 90.0 * k) * std::numbers::pi / 180;
        EXPECT_NEAR(leaves[k]->x(), 400 + 60 * std::cos(r), 1e-9);
        EXPECT_NEAR(leaves[k]->y(), 500 + 60 * std::sin(r), 1e-9);
    }
    // Four leaves drain 0.32 a step, more than the refill: the gauge runs dry after about 20 / 0.114 steps,
    // and the leaf whose drain empties it goes, with every leaf updated after it in that frame.
    p.subGain = 0.21 * 0.98;
    int frames = 0;
    while (p.leaf1 && p.leaf2 && p.leaf3 && p.leaf4 && frames < 400) {
        p.frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 20 / (0.32 - 0.21 * 0.98), 6);
    EXPECT_FALSE(p.leaf4);
    EXPECT_GE(std::count(p.sounds.begin(), p.sounds.end(), 6), 1);
}

TEST(Imri, TwoLeavesOutlastTheirDrain) {
    Pilot p;
    p.subHeld = true;
    p.subCharge = 30;
    p.subGain = 0.21 * 0.98;
    p.frame();
    p.shotHit(*p.leaf1);
    p.shotHit(*p.leaf2);
    for (int i = 0; i < 600; ++i)
        p.frame();
    EXPECT_TRUE(p.leaf3 && p.leaf4);
    // The next press dismisses what is left instead of summoning.
    p.subHeld = true;
    p.frame();
    EXPECT_FALSE(p.leaf3 || p.leaf4);
    EXPECT_EQ(p.shotsOf("imriLeafBig").size(), 4u);
}

TEST(Imri, LeavesSummonedWithExactlyTenVanishAtOnce) {
    // Summoning spends the 10, and the first drain takes the empty gauge below zero.
    Pilot p;
    p.subHeld = true;
    p.subCharge = 10;
    p.frame();
    EXPECT_EQ(p.shotsOf("imriLeafBig").size(), 4u);
    EXPECT_FALSE(p.leaf1 || p.leaf2 || p.leaf3 || p.leaf4);
}

TEST(Imri, LeavesBunchAtTheEdge) {
    Pilot p;
    p.px_ = 11;
    p.py_ = 578;
    p.subHeld = true;
    p.subCharge = 50;
    p.frame();
    for (FakeShot* l : {p.leaf1, p.leaf2, p.leaf3, p.leaf4}) {
        EXPECT_GE(l->x(), 10);
        EXPECT_LE(l->y(), 590);
    }
}

TEST(Imri, RazorLeavesBurstOnlyOnTouchInPractice) {
    Pilot p;
    p.subType = 1;
    p.subHeld = true;
    p.subCharge = 10;
    ImriRules::shoot(p);
    EXPECT_EQ(p.subConsumed, 0);
    FakeShot& big = *p.shotsOf("imriLeafBig")[0];
    EXPECT_TRUE(big.fired.dontHit);
    auto side = p.shotsOf("imriLeaf");
    ASSERT_EQ(side.size(), 2u);
    EXPECT_DOUBLE_EQ(side[0]->fired.angle, -96);
    EXPECT_DOUBLE_EQ(side[1]->fired.angle, -84);
    // From the bottom of the field at 16 px a step it is past the top edge by age 40.
    for (int i = 0; i < 39; ++i)
        p.stepShots();
    EXPECT_LT(big.y(), 0);
    p.shotHit(big);
    auto fan = p.shotsOf("imriLeaf");
    ASSERT_EQ(fan.size(), 11u);
    for (int k = 0; k < 9; ++k)
        EXPECT_DOUBLE_EQ(fan[2 + k]->fired.angle, -50 - 10 * k);
}

TEST(Imri, BlossomMarkerBurstsOnRelease) {
    Pilot p;
    p.subType = 2;
    p.subHeld = true;
    p.subCharge = 20;
    ImriRules::shoot(p);
    FakeShot& m = *p.shotsOf("imriAim")[0];
    EXPECT_TRUE(p.aiming);
    p.px_ = 100; // it keeps the x it was launched from
    for (int i = 0; i < 100; ++i)
        p.stepShots();
    EXPECT_DOUBLE_EQ(m.x(), 400);
    EXPECT_DOUBLE_EQ(m.y(), 10);
    p.subHeld = false;
    p.stepShots();
    EXPECT_FALSE(p.aiming);
    auto ring = p.shotsOf("imriLeaf");
    ASSERT_EQ(ring.size(), 40u);
    EXPECT_DOUBLE_EQ(ring[39]->fired.angle, 351);
    EXPECT_DOUBLE_EQ(ring[0]->fired.speed, 11);
}

TEST(Imri, BombRings) {
    Pilot p;
    p.bombPressed = true;
    FakeFoe& foe = p.addFoe(10, 10);
    ImriRules::shoot(p);
    EXPECT_EQ(p.bombLog[0], "clear 120");
    EXPECT_EQ(p.bombLog[2], "use 210");
    ImriRules::bombFrameEvent(p, "shoot2");
    EXPECT_EQ(foe.damage, 40);
    ASSERT_EQ(p.shots.size(), 120u);
    EXPECT_DOUBLE_EQ(p.shots[40].fired.angle, 3);
    EXPECT_DOUBLE_EQ(p.shots[119].fired.angle, 357);
    EXPECT_DOUBLE_EQ(p.shots[0].fired.speed, 15);
    EXPECT_DOUBLE_EQ(p.shots[80].fired.speed, 11);
}

} // namespace
