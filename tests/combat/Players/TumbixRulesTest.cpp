/*
 * Checks the weapon rules of two characters on a fake pilot whose inputs and gauges the tests set
 * by hand. A test fills a gauge, holds an input, calls shoot() once or runs whole frames, then
 * reads back charge, cooldown and recorded shots. Stars already in flight are aged with
 * stepShots(), and touching a foe is played by calling shotHit(). The pilot stands at (400, 500)
 * unless moved, and -90 degrees is straight up. Tests keep references to shots and foes while more
 * are added, so the fake must not move them in memory.
 */
#include <gtest/gtest.h>

#include "combat/Players/DryTumbixRules.h"
#include "combat/Players/FakePilot.h"
#include "combat/Players/TumbixRules.h"
#include "platform/system/Random.h"

namespace {

using TumbPilot = FakePilot<TumbixRules, TumbixState>;
using DryPilot = FakePilot<DryTumbixRules, DryTumbixState<FakeFoe*>>;

// Brings an angle into (-180, 180] so that equal directions compare equal. fmod keeps the sign and
// leaves a value between -360 and 360, so one correction is enough: 297.8 becomes -62.2, and -180
// becomes 180.
double wrapDeg(double a) {
    a = std::fmod(a, 360.0);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

// The limit is strict: a gauge of exactly 4 fires nothing, 4.01 fires and keeps 0.01. A full gauge
// gives no heavier volley, and the sword doubles the stars without raising the price of 4.
TEST(Tumbix, MainStreamNeedsMoreThanFour) {
    struct Case {
        double charge;
        bool sword;
        std::size_t stars;
    } cases[] = {{4, false, 0}, {4.01, false, 1}, {100, false, 1}, {4.01, true, 2}};
    for (const Case& c : cases) {
        TumbPilot p;
        p.mainHeld = true;
        p.mainCharge = c.charge;
        p.swordOn = c.sword;
        TumbixRules::shoot(p);
        EXPECT_EQ(p.shots.size(), c.stars) << c.charge;
        for (auto& s : p.shots) {
            EXPECT_TRUE(s.is("tumbStar2"));
            // Stars scatter up to 7 degrees to either side of straight up, so the test checks a
            // range and not a value.
            EXPECT_GE(s.fired.angle, -97);
            EXPECT_LE(s.fired.angle, -83);
            EXPECT_DOUBLE_EQ(s.fired.y, 480);
        }
        if (c.stars) {
            EXPECT_DOUBLE_EQ(p.mainCharge, c.charge - 4);
            EXPECT_EQ(p.cooldown, 1);
        }
    }
}

// The exact 4 left at the end also shows that the gauge gains nothing during these ten frames
// while main is held.
TEST(Tumbix, HeldMainFiresEveryFrameWhileChargeLasts) {
    TumbPilot p;
    p.mainHeld = true;
    p.mainCharge = 20;
    for (int i = 0; i < 10; ++i)
        p.frame();
    // 20 -> 16 -> 12 -> 8 -> 4.000...: four stars, the fifth would need more than 4.
    EXPECT_EQ(p.shotsOf("tumbStar2").size(), 4u);
    EXPECT_DOUBLE_EQ(p.mainCharge, 4);
}

// Here a gauge equal to the price is enough, unlike the main stream: 33, 25 and 25 each fire and
// leave the gauge empty. The press is counted as taken once per volley, even when the volley has
// four stars.
TEST(Tumbix, SubThresholdsAreInclusive) {
    struct Case {
        int sub;
        double charge;
        std::string_view type;
        std::size_t count;
    } cases[] = {
        {0, 32.9, "tumbStarBig", 0},  {0, 33, "tumbStarBig", 2},    {1, 24.9, "tumbStarMedium", 0},
        {1, 25, "tumbStarMedium", 4}, {2, 24.9, "tumbStarBig2", 0}, {2, 25, "tumbStarBig2", 1},
    };
    for (const Case& c : cases) {
        TumbPilot p;
        p.subType = c.sub;
        p.subHeld = true;
        p.subCharge = c.charge;
        TumbixRules::shoot(p);
        EXPECT_EQ(p.shotsOf(c.type).size(), c.count) << c.sub << " " << c.charge;
        if (c.count) {
            EXPECT_NEAR(p.subCharge, 0, 1e-9);
            EXPECT_EQ(p.cooldown2, 3);
            EXPECT_EQ(p.subConsumed, 1);
        }
    }
}

// The pilot is moved to (300, 400) so that each expected number shows its offset: stars start 10
// above him, glide 30 to either side and 50 up, then climb to -250, which is 650 above him.
TEST(Tumbix, TorpedoStarsSwingOutThenRise) {
    TumbPilot p;
    p.px_ = 300;
    p.py_ = 400;
    p.subHeld = true;
    p.subCharge = 40;
    TumbixRules::shoot(p);
    auto stars = p.shotsOf("tumbStarBig");
    ASSERT_EQ(stars.size(), 2u);
    const double side[2] = {330, 270};
    for (int k = 0; k < 2; ++k) {
        FakeShot& s = *stars[k];
        EXPECT_TRUE(s.fired.dontHit);
        // With no speed of its own the star moves by its glides alone.
        EXPECT_EQ(s.fired.speed, 0);
        EXPECT_DOUBLE_EQ(s.fired.y, 390);
        ASSERT_EQ(s.glides.size(), 2u);
        EXPECT_DOUBLE_EQ(s.glides[0].x, side[k]);
        EXPECT_DOUBLE_EQ(s.glides[0].y, 350);
        EXPECT_DOUBLE_EQ(s.glides[0].time, 0.1);
        EXPECT_DOUBLE_EQ(s.glides[1].delay, 0); // the climb follows the 0.1 s glide out at once
        EXPECT_DOUBLE_EQ(s.glides[1].time, 0.8);
        // The climb leaves x alone, so the stars rise from 330 and 270 in two parallel lines.
        EXPECT_FALSE(s.glides[1].moveX);
        EXPECT_DOUBLE_EQ(s.glides[1].y, -250);
        EXPECT_EQ(s.glides[1].ease, pf::Transitions::EASE_IN_2);
    }
}

// Each star first drops outward and then rises on the opposite side of x = 400. Star 0 goes out to
// 460, which is 60 right, and climbs to 290, which is 110 left; star 2 goes from 510 to 240. The
// odd stars mirror the even ones, and all end 650 above the pilot.
TEST(Tumbix, StarShowerCrossesSides) {
    TumbPilot p;
    p.subType = 1;
    p.subHeld = true;
    p.subCharge = 25;
    TumbixRules::shoot(p);
    auto stars = p.shotsOf("tumbStarMedium");
    ASSERT_EQ(stars.size(), 4u);
    const double out[4][2] = {{460, 520}, {340, 520}, {510, 540}, {290, 540}};
    const double up[4] = {290, 510, 240, 560};
    for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(stars[k]->glides.size(), 2u);
        EXPECT_DOUBLE_EQ(stars[k]->glides[0].x, out[k][0]);
        EXPECT_DOUBLE_EQ(stars[k]->glides[0].y, out[k][1]);
        EXPECT_DOUBLE_EQ(stars[k]->glides[1].x, up[k]);
        EXPECT_DOUBLE_EQ(stars[k]->glides[1].y, -150);
        EXPECT_DOUBLE_EQ(stars[k]->glides[1].time, 0.83);
    }
}

// The burst hangs on contact and not on age, so the test first lets the star grow old and then
// touches it by hand. The size of the burst and of the flash depend on which sub weapon fired the
// star.
TEST(Tumbix, BigStarBurstsOnlyWhenTouched) {
    struct Case {
        int sub;
        std::string_view type;
        std::size_t burst;
        double pulse;
    } cases[] = {{0, "tumbStarBig", 10, 6}, {1, "tumbStarMedium", 3, 4.5}};
    for (const Case& c : cases) {
        TumbPilot p;
        p.subType = c.sub;
        p.subHeld = true;
        p.subCharge = 50;
        TumbixRules::shoot(p);
        FakeShot& star = *p.shotsOf(c.type)[0];
        for (int i = 0; i < 60; ++i)
            p.stepShots(); // an untouched star never bursts by age
        EXPECT_TRUE(p.shotsOf("tumbStar").empty());
        // The star is put somewhere it would not be by itself, so finding the small stars at x =
        // 250 proves that they start from its position at the moment of contact.
        star.px = 250;
        star.py = 120;
        p.shotHit(star); // the first foe it touches
        auto small = p.shotsOf("tumbStar");
        ASSERT_EQ(small.size(), c.burst);
        for (FakeShot* s : small) {
            EXPECT_DOUBLE_EQ(s->fired.x, 250);
            EXPECT_GE(s->fired.angle, -100);
            EXPECT_LT(s->fired.angle, -80);
            EXPECT_GE(s->fired.speed, 12);
            EXPECT_LT(s->fired.speed, 18);
        }
        // Killing the star is what keeps the burst single: the second shotHit() below must leave
        // the count unchanged.
        EXPECT_TRUE(star.killed);
        ASSERT_FALSE(p.effects.empty());
        EXPECT_EQ(p.effects.back().graphic, "YellowDot");
        EXPECT_DOUBLE_EQ(p.effects.back().scale, c.pulse);
        // A second touch in the same frame finds it dead and does not burst again.
        p.shotHit(star);
        EXPECT_EQ(p.shotsOf("tumbStar").size(), c.burst);
    }
}

// The star's firing interval of 4.5 is not a whole number of steps, so in practice it fires on
// every fifth one: 170 / 5 = 34. The limit of 400 in the loop ends the test if the star never
// dies.
TEST(Tumbix, ShootingStarFiresEvery4Point5StepsAndEndsAt170) {
    TumbPilot p;
    p.subType = 2;
    p.subHeld = true;
    p.subCharge = 25;
    TumbixRules::shoot(p);
    FakeShot& star = *p.shotsOf("tumbStarBig2")[0];
    EXPECT_DOUBLE_EQ(star.glides.at(0).y, 380);
    EXPECT_FALSE(star.glides.at(0).moveX);
    int frames = 0;
    while (!star.killed && frames < 400) {
        p.stepShots();
        ++frames;
    }
    EXPECT_EQ(frames, 170);
    // Shots at ages 5, 10, ... (each 4.5 past the last at whole steps): 34 by age 170.
    EXPECT_EQ(p.shotsOf("tumbStar").size(), 34u);
    EXPECT_EQ(p.effects.back().graphic, "FireWave");
}

// One press gives three bursts. shoot() starts the first and leaves bombCount at 2 for the chained
// ones; the third call of moreBomb() finds none left and must not start a fourth.
TEST(Tumbix, BombBurstsThreeTimes) {
    for (bool stronger : {false, true}) {
        TumbPilot p;
        p.bombPressed = true;
        p.stronger = stronger;
        p.addFoe(400, 100);
        TumbixRules::shoot(p);
        EXPECT_EQ(p.bombLog[0], "clear 90");
        EXPECT_EQ(p.bombLog[1], "make !Players/BombTumbix tumbBomb");
        EXPECT_EQ(p.bombLog[2], "use 150");
        EXPECT_EQ(p.bombLog[3], "init chained");
        EXPECT_DOUBLE_EQ(p.bombScale, 0.675);
        EXPECT_EQ(p.bombCount, 2);
        std::vector<std::pair<double, double>> centres;
        for (int burst = 0; burst < 3; ++burst) {
            // The centre is stored before the burst's calls run, so entry k is where burst k goes
            // off. The first must be (400, 300); the later ones are random within 225 of x = 400
            // and 100 of y = 250.
            centres.emplace_back(p.bombX, p.bombY);
            TumbixRules::bombFrameEvent(p, "shoot2");
            TumbixRules::moreBomb(p);
        }
        EXPECT_EQ(p.bombCount, 0);
        // The damage is the sum over all three bursts. Stronger bombs double it and add a second
        // set of 36 stars to each burst.
        EXPECT_EQ(p.foes[0].damage, stronger ? 120 : 60);
        EXPECT_EQ(p.shotsOf("tumbStar").size(), 3 * 36u);
        EXPECT_EQ(p.shotsOf("tumbStar2").size(), stronger ? 3 * 36u : 0u);
        // Bomb stars carry no owner. ShotTest shows what that means for real shots: the player's
        // damage multiplier is not applied to them.
        for (auto& s : p.shots)
            EXPECT_FALSE(s.fired.owned);
        EXPECT_EQ(centres[0], std::make_pair(400.0, 300.0));
        for (int k = 1; k < 3; ++k) {
            EXPECT_GE(centres[k].first, 175);
            EXPECT_LE(centres[k].first, 625);
            EXPECT_GE(centres[k].second, 150);
            EXPECT_LE(centres[k].second, 350);
        }
        // Only two more bursts start.
        int bursts = 0;
        // rfind() with position 0 can match only at the start of the string, so this counts the
        // log entries that begin with "burst".
        for (auto& l : p.bombLog)
            bursts += l.rfind("burst", 0) == 0;
        EXPECT_EQ(bursts, 2);
    }
}

// A gauge of 100 would pay for three volleys of 33, and twenty frames outlast the cooldown of 3,
// so it is the taken press that stops a second volley. Setting subHeld again plays a new press.
TEST(Tumbix, TouchToggleFiresOncePerPress) {
    TumbPilot p;
    p.subHeld = true;
    p.subCharge = 100;
    for (int i = 0; i < 20; ++i)
        p.frame();
    EXPECT_EQ(p.shotsOf("tumbStarBig").size(), 2u);
    p.subHeld = true; // pressed again
    for (int i = 0; i < 20; ++i)
        p.frame();
    EXPECT_EQ(p.shotsOf("tumbStarBig").size(), 4u);
}

// Both limits are strict and the heavy volley goes first: 25 still fires the light one for 6.3,
// while 25.01 fires the heavy one for 25. The sword doubles the knives, but price and cooldown
// stay the same.
TEST(DryTumbix, MainThresholdsAndVolleys) {
    struct Case {
        double charge;
        bool sword;
        std::size_t knives;
        double spent, cooldown;
    } cases[] = {{6.3, false, 0, 0, 0},    {6.31, false, 1, 6.3, 3}, {25, false, 1, 6.3, 3},
                 {25.01, false, 4, 25, 6}, {25.01, true, 8, 25, 6},  {7, true, 2, 6.3, 3}};
    for (const Case& c : cases) {
        DryPilot p;
        p.mainHeld = true;
        p.mainCharge = c.charge;
        p.swordOn = c.sword;
        DryTumbixRules::shoot(p);
        EXPECT_EQ(p.shotsOf("knife").size(), c.knives) << c.charge;
        EXPECT_NEAR(p.mainCharge, c.charge - c.spent, 1e-9);
        EXPECT_EQ(p.cooldown, c.cooldown);
    }
}

// Adding 90 turns straight up into 0, so the fans read as offsets. The knives are told apart by
// speed, 17 for the wider fan, and neither fan has a knife in the middle. The order within each
// list counts too.
TEST(DryTumbix, HeavyVolleyFanAroundStraightUpWithoutFoes) {
    DryPilot p;
    p.mainHeld = true;
    p.swordOn = true;
    p.mainCharge = 30;
    DryTumbixRules::shoot(p);
    std::vector<double> slow, fast;
    for (auto& s : p.shots)
        (s.fired.speed == 17 ? slow : fast).push_back(s.fired.angle + 90);
    EXPECT_EQ(slow, (std::vector<double>{-10, -5, 5, 10}));
    EXPECT_EQ(fast, (std::vector<double>{-6, -3, 3, 6}));
}

TEST(DryTumbix, LockHoldsWhileMainIsHeld) {
    DryPilot p;
    // A gauge of 20 pays for three light volleys of 6.3 and leaves 1.1: one flying up before there
    // is a foe, one while the foe is being found, and one aimed.
    p.mainCharge = 20; // light volleys: one knife at the aim angle
    p.mainHeld = true;
    // No foe when the input goes down: the first volley flies up.
    p.frame();
    EXPECT_DOUBLE_EQ(p.shots.back().fired.angle, -90);
    FakeFoe& far = p.addFoe(600, 100);
    // Found during the first aimed attempt; this volley still flies up, the next one aims.
    for (int i = 0; i < 6; ++i)
        p.frame();
    EXPECT_EQ(p.f, &far);
    // The angle is taken from the muzzle at (400, 480), not from the pilot's own position:
    // atan2(-380, 200) is about -62.2 degrees.
    const double want = std::atan2(100 - 480.0, 600 - 400.0) * 180 / std::numbers::pi;
    EXPECT_NEAR(wrapDeg(p.shots.back().fired.angle), want, 1e-6);
    // A nearer foe does not steal the lock, even when the locked one leaves the screen.
    p.addFoe(400, 400);
    far.onScreen = false;
    for (int i = 0; i < 6; ++i)
        p.frame();
    EXPECT_EQ(p.f, &far);
    // Letting go re-chooses the nearest.
    p.mainHeld = false;
    // One frame without main is enough to drop the lock. The foe at (400, 400) is 100 from the
    // pilot and takes over from the distant one.
    p.frame();
    EXPECT_EQ(p.f, &p.foes[1]);
}

// The limits differ in kind: the first two weapons need more than 4 and 10, while the third fires
// at exactly 8.
TEST(DryTumbix, SubThresholds) {
    struct Case {
        int sub;
        double charge;
        std::string_view type;
        std::size_t count;
    } cases[] = {{0, 4, "knife2", 0},        {0, 4.01, "knife2", 3}, {1, 10, "dryFlame", 0},
                 {1, 10.01, "dryFlame", 13}, {2, 7.99, "sword3", 0}, {2, 8, "sword3", 2}};
    for (const Case& c : cases) {
        DryPilot p;
        p.subType = c.sub;
        p.subHeld = true;
        p.subCharge = c.charge;
        DryTumbixRules::shoot(p);
        EXPECT_EQ(p.shotsOf(c.type).size(), c.count) << c.sub << " " << c.charge;
        EXPECT_EQ(p.subConsumed, 0); // none of the three takes the input
    }
}

// Checks where the shots of each sub weapon start and point. The outer two knives start 18 to
// either side and lean 4 degrees outward.
TEST(DryTumbix, SubGeometry) {
    DryPilot p;
    p.subHeld = true;
    p.subCharge = 100;
    DryTumbixRules::shoot(p);
    ASSERT_EQ(p.shots.size(), 3u);
    const double xs[3] = {400, 418, 382}, as[3] = {-90, -86, -94};
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(p.shots[k].fired.x, xs[k]);
        EXPECT_DOUBLE_EQ(p.shots[k].fired.angle, as[k]);
    }
    DryPilot fan;
    fan.subType = 1;
    fan.subHeld = true;
    fan.subCharge = 100;
    DryTumbixRules::shoot(fan);
    // Thirteen flames spread in steps of 10 degrees from -150 through -90 at k = 6 to -30, each
    // with up to 3 degrees of scatter.
    for (int k = 0; k < 13; ++k)
        EXPECT_NEAR(fan.shots[k].fired.angle, -150 + 10 * k, 3);
    EXPECT_EQ(fan.cooldown2, 5);
    DryPilot wall;
    wall.subType = 2;
    wall.subHeld = true;
    wall.subCharge = 100;
    DryTumbixRules::shoot(wall);
    for (auto& s : wall.shots) {
        EXPECT_DOUBLE_EQ(s.fired.speed, 2);
        EXPECT_DOUBLE_EQ(s.glides.at(0).y, 340); // 160 above the player, not above the muzzle
        EXPECT_DOUBLE_EQ(s.glides.at(0).time, 0.3);
    }
    EXPECT_EQ(wall.cooldown2, 6);
}

// The foe stands about 360 from the centre of the bomb and no shot is stepped, so its damage comes
// from the frame event itself. Stronger bombs double both the damage and the ring.
TEST(DryTumbix, BombRing) {
    for (bool stronger : {false, true}) {
        DryPilot p;
        p.bombPressed = true;
        p.stronger = stronger;
        p.addFoe(100, 100);
        DryTumbixRules::shoot(p);
        EXPECT_DOUBLE_EQ(p.bombScale, 0.72);
        DryTumbixRules::bombFrameEvent(p, "shoot2");
        EXPECT_EQ(p.shots.size(), stronger ? 240u : 120u);
        EXPECT_EQ(p.foes[0].damage, stronger ? 130 : 65);
        for (auto& s : p.shots) {
            EXPECT_EQ(s.fired.x, 400);
            EXPECT_EQ(s.fired.y, 300);
            EXPECT_FALSE(s.fired.owned);
        }
    }
}

} // namespace
