/*
 * Checks Brodin's weapon rules as plain functions, with no level or player. A weapon call takes
 * the charge and a position and returns a volley holding its shots, the charge spent and the
 * cooldown; the caller has to subtract the one and wait out the other, as the holding test does in
 * its own loop. The blade and bomb checks work from positions alone.
 */
#include <gtest/gtest.h>

#include "combat/Players/BrodinWeapons.h"

using W = BrodinWeapons;

TEST(BrodinWeapons, VolleyThresholdsAreStrict) {
    struct Case {
        double charge;
        // The flag doubles the shots, 5 to 10 and 1 to 2, while cost and cooldown stay the same.
        bool sword;
        std::size_t shots;
        double spent, cooldown;
    } cases[] = {
        {22.01, false, 5, 22, 5}, {22, false, 1, 5.5, 3}, {5.5, false, 0, 0, 0},
        {50, true, 10, 22, 5},    {10, true, 2, 5.5, 3},
    };
    for (const Case& c : cases) {
        const W::Volley v = W::mainVolley(c.charge, c.sword, 1, 400, 500);
        EXPECT_EQ(v.shots.size(), c.shots) << c.charge;
        EXPECT_EQ(v.spent, c.spent) << c.charge;
        EXPECT_EQ(v.cooldown, c.cooldown) << c.charge;
    }
}

TEST(BrodinWeapons, AttackUpVolleyShapes) {
    const W::Volley heavy = W::mainVolley(100, true, 1, 400, 500);
    int slow = 0;
    for (const auto& s : heavy.shots) {
        slow += s.speed == 15;
        EXPECT_EQ(s.y, 480);
    }
    EXPECT_EQ(slow, 5);
    const W::Volley light = W::mainVolley(10, true, 1, 400, 500);
    ASSERT_EQ(light.shots.size(), 2u);
    EXPECT_EQ(light.shots[1].x - light.shots[0].x, 24);
    EXPECT_EQ(light.shots[0].angle, -90);
}

TEST(BrodinWeapons, HoldingFromFullFiresHeavyThenLight) {
    double charge = 100, cooldown = 0;
    std::vector<int> heavyFrames, lightFrames;
    for (int frame = 0; frame < 80; ++frame) {
        if (cooldown <= 0) {
            const W::Volley v = W::mainVolley(charge, false, 1, 400, 500);
            if (v.fired()) {
                (v.spent == W::HEAVY_COST ? heavyFrames : lightFrames).push_back(frame);
                charge -= v.spent;
                cooldown = v.cooldown;
            }
        }
        // The firing frame counts too: a cooldown of 5 set on frame 0 reaches 0 after frame 4, so
        // the next volley comes on frame 5.
        cooldown -= 1;
    }
    ASSERT_EQ(heavyFrames.size(), 4u); // 100 -> 12 in four heavy volleys
    EXPECT_EQ(heavyFrames[1] - heavyFrames[0], 5);
    ASSERT_GE(lightFrames.size(), 2u);
    EXPECT_EQ(lightFrames[1] - lightFrames[0], 3);
}

TEST(BrodinWeapons, SubWeaponCosts) {
    EXPECT_FALSE(W::holySwords(3.6, 1, 0, 0).fired());
    const W::Volley holy = W::holySwords(3.7, 1, 400, 500);
    ASSERT_EQ(holy.shots.size(), 2u);
    EXPECT_EQ(holy.shots[0].angle, -98); // right stream leans left
    EXPECT_EQ(holy.shots[0].x, 440);
    EXPECT_FALSE(W::aimedSabre(2.7, -90, 0, 1, 0, 0).fired());
    // The third argument is added to the aim: -90 + 2 gives -88.
    EXPECT_EQ(W::aimedSabre(2.8, -90, 2, 1, 0, 0).shots[0].angle, -88);
}

TEST(BrodinWeapons, BladeColumn) {
    // Player at (400, 500): the blade spans x 365..435, y 170..500.
    EXPECT_TRUE(W::bladeCuts(400, 500, 400, 180, 10));
    EXPECT_TRUE(W::bladeCuts(400, 500, 444, 180, 10));
    // The foe's near edge is at 446 - 10 = 436, one pixel past the blade's side; at 444 it is 434
    // and inside.
    EXPECT_FALSE(W::bladeCuts(400, 500, 446, 180, 10));
    EXPECT_FALSE(W::bladeCuts(400, 500, 400, 160, 10)); // 340 px above, radius 10 only touches
    EXPECT_TRUE(W::bladeCuts(400, 500, 400, 160, 11));
}

TEST(BrodinWeapons, BombRainFans) {
    const auto rain = W::bombRain(250, false);
    EXPECT_EQ(rain.size(), 83u);
    for (const auto& s : rain) {
        EXPECT_EQ(s.x, 250);
        EXPECT_EQ(s.y, 0);
        // Y grows downwards, so angles from 0 to 180 point down into the field from the top edge.
        EXPECT_GE(s.angle, 0);
        EXPECT_LE(s.angle, 176);
    }
    EXPECT_EQ(W::bombRain(250, true).size(), 166u);
}
