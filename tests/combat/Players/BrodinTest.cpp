/*
 * Flies Brodin in a running test level and checks what his main volleys, sub-weapons and bomb do
 * to charge, shots and foes. A test picks the sub-weapon or costume in Options before start(),
 * sets charges on the player afterwards, turns on an input flag and steps the level with frames().
 * Results are read from lists the fixture shares: fired for shots, foeHits for blade cuts and
 * hurtAll for the bomb's strikes. Where exact amounts are compared the recharge rate is zero, so
 * charge falls only by what a weapon costs.
 */
#include "combat/PlayerFixture.h"

#include <cmath>

#include "combat/Players/Brodin.h"

namespace {
Brodin& brodin(Player& p) {
    // The reference cast throws std::bad_cast if the slot holds another character, so a test
    // cannot go on with the wrong type.
    return dynamic_cast<Brodin&>(p);
}

// A scoring foe of the level's table at (x, y).
TestFoe& foeAt(TestLevel& level, float x, float y, double radius = 10) {
    TestFoe& f = level.make<TestFoe>();
    f.setPosition(x, y);
    f.radius = radius;
    return f;
}
} // namespace

TEST_F(PlayerLevel, BrodinIsTheRosterEntryZero) {
    start(1);
    Brodin& b = brodin(slot(0));
    EXPECT_EQ(b.graphic, "!Players/PlayerBrodin");
    EXPECT_DOUBLE_EQ(b.maxSpeed, 6.2);
    EXPECT_DOUBLE_EQ(b.mainChargeSpeed, 1.0192);
    // 1.0192 is 0.98 x 1.04, the factor the default costume puts on a listed charge rate.
    EXPECT_DOUBLE_EQ(b.subChargeSpeed, 0.16 * 1.0192);
    ASSERT_NE(b.armature, nullptr);
    EXPECT_FALSE(b.armature->isPlaceholder());
}

TEST_F(PlayerLevel, BrodinHoldingMainFromFullFiresHeavyThenLightVolleys) {
    start(1);
    Brodin& b = brodin(slot(0));
    // Without recharge the charge runs 100, 78, 56, 34, 12 over four heavy fans at 22 apiece, then
    // 6.5 and 1 after two light shots at 5.5.
    b.mainChargeSpeed = 0;
    b.mainCharge = 100;
    MainMenu::fireButtonDown = true;
    std::vector<std::size_t> perFrame;
    for (int i = 0; i < 40; ++i) {
        const std::size_t before = fired.size();
        frames(1);
        perFrame.push_back(fired.size() - before);
    }
    // Heavy fans of five every 5 frames while above 22, then single swords every 3 frames.
    EXPECT_EQ(perFrame[0], 5u);
    EXPECT_EQ(perFrame[5], 5u);
    EXPECT_EQ(perFrame[10], 5u);
    EXPECT_EQ(perFrame[15], 5u);
    EXPECT_EQ(perFrame[20], 1u); // 12 left
    EXPECT_EQ(perFrame[23], 1u); // 6.5 left
    EXPECT_EQ(perFrame[26], 0u); // 1 left: nothing
    for (const auto& s : fired) {
        EXPECT_EQ(s.type, "sword");
        EXPECT_EQ(s.owner, &b);
        EXPECT_FLOAT_EQ(float(s.y), b.py() - 20);
    }
}

TEST_F(PlayerLevel, BrodinHolySwordsConverge) {
    start(1);
    Brodin& b = brodin(slot(0));
    // Just above the cost of 3.6, which has to be exceeded and not merely met, so 0.01 is left
    // over.
    b.subCharge = 3.61;
    b.subChargeSpeed = 0;
    MainMenu::specialBullet = true;
    frames(1);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].type, "sword4");
    EXPECT_EQ(fired[0].angle, -98);
    EXPECT_EQ(fired[1].angle, -82);
    EXPECT_NEAR(b.subCharge, 0.01, 1e-9);
}

TEST_F(PlayerLevel, BrodinTitanBladeCutsTheColumnAtOnAndOff) {
    Options::playerSub[0] = 1;
    start(1);
    Brodin& b = brodin(slot(0));
    TestFoe& inside = foeAt(*level, b.px() + 40, b.py() - 320); // 40 px aside, reaches in with its radius
    // The blade ends 330 px above the player, while the lowest edge of this foe is 350 px up.
    TestFoe& above = foeAt(*level, b.px(), b.py() - 360);
    b.subCharge = 25; // an exact 25 fires
    b.subChargeSpeed = 0;
    MainMenu::specialBullet = true;
    frames(1);
    ASSERT_NE(b.sub, nullptr);
    // With nothing left, the toggle that stays on cannot start a second blade, so the two hits
    // counted below belong to this one.
    EXPECT_EQ(b.subCharge, 0);
    for (int i = 0; i < 300 && b.sub; ++i)
        frames(1);
    EXPECT_EQ(b.sub, nullptr); // "out", then "in", then gone
    int insideHits = 0;
    for (auto& [foe, damage] : foeHits) {
        EXPECT_NE(foe, &above);
        if (foe == &inside) {
            ++insideHits;
            EXPECT_DOUBLE_EQ(damage, 21);
        }
    }
    EXPECT_EQ(insideHits, 2);
}

TEST_F(PlayerLevel, BrodinBladeOnTheHeldTouchToggleStartsAgainEvery25Steps) {
    Options::playerSub[0] = 1;
    start(1);
    Brodin& b = brodin(slot(0));
    b.subCharge = 100;
    b.subChargeSpeed = 0;
    MainMenu::specialBullet = true; // the touch toggle, left on
    std::vector<int> starts;
    double charge = b.subCharge;
    for (int step = 0; step < 120; ++step) {
        frames(1);
        // Recharge is off, so a drop in charge can only mean that a blade has just started.
        if (b.subCharge < charge) starts.push_back(step);
        charge = b.subCharge;
    }
    // The toggle stays on: the blade starts again every 25 steps while 25 charge is left.
    EXPECT_EQ(starts, (std::vector<int>{0, 25, 50, 75}));
    EXPECT_EQ(b.subCharge, 0);
    EXPECT_TRUE(MainMenu::specialBullet);
}

TEST_F(PlayerLevel, BrodinBladeOnAControllerNeedsAFreshPress) {
    VerifyTool::MobileMode = false;
    Options::playerSub[0] = 1;
    Options::controls[0] = Options::GAMEPAD_0;
    start(1);
    Brodin& b = brodin(slot(0));
    b.setControls(Options::GAMEPAD_0);
    ASSERT_EQ(Keys::binder->connect(40, "Pad"), 0);
    b.subCharge = 100;
    b.subChargeSpeed = 0;
    Keys::binder->setControl(0, pf::Control::ActionLeft, 1);
    // A toggle held this long would start blades at steps 0, 25 and 50 and leave 25; the pad's
    // single blade leaves 75.
    frames(60); // held all along: one blade
    EXPECT_EQ(b.subCharge, 75);
    Keys::binder->setControl(0, pf::Control::ActionLeft, 0);
    // One frame has to run with the button up, or the next press would look like the old one still
    // held.
    frames(1);
    Keys::binder->setControl(0, pf::Control::ActionLeft, 1);
    frames(1);
    EXPECT_EQ(b.subCharge, 50);
}

TEST_F(PlayerLevel, BrodinAimedSabreWithoutFoesFiresStraightUp) {
    Options::playerSub[0] = 2;
    start(1);
    Brodin& b = brodin(slot(0));
    b.subCharge = 100;
    MainMenu::specialBullet = true;
    frames(30);
    ASSERT_FALSE(fired.empty());
    for (const auto& s : fired) {
        EXPECT_EQ(s.type, "sword5");
        // With no foe the aim is -90, straight up, and the spread moves a shot by at most 3
        // degrees either way.
        EXPECT_GE(s.angle, -93);
        EXPECT_LE(s.angle, -87);
    }
}

TEST_F(PlayerLevel, BrodinAimedSabreKeepsItsLockWhileHeld) {
    Options::playerSub[0] = 2;
    start(1);
    Brodin& b = brodin(slot(0));
    TestFoe& target = foeAt(*level, b.px() + 200, b.py() - 200);
    b.subCharge = 100;
    b.subChargeSpeed = 0;
    frames(1); // not held: locks the nearest
    EXPECT_EQ(b.f.get(), &target);
    // Only 50 px away against about 283 for the target, so a lock taken anew would pick this foe.
    TestFoe& nearer = foeAt(*level, b.px(), b.py() - 50);
    MainMenu::specialBullet = true;
    frames(1);
    EXPECT_EQ(b.f.get(), &target); // held: the lock stays
    ASSERT_EQ(fired.size(), 1u);
    const double want = std::atan2(-180.0, 200.0) * 180 / M_PI; // from the shot origin (x, y - 20)
    // Adding 720 before fmod keeps both angles positive, so -42 becomes 318 and directions a full
    // turn apart compare equal. The tolerance is the 3 degrees of spread plus rounding.
    EXPECT_NEAR(std::fmod(fired[0].angle + 720, 360), std::fmod(want + 720, 360), 3.01);
    (void)nearer;
}

TEST_F(PlayerLevel, BrodinBombRainsFromWhereItStarted) {
    for (bool stronger : {false, true}) {
        Options::playerSkin[0] = stronger ? 4 : 1;
        start(1);
        Brodin& b = brodin(slot(0));
        clearArmor();
        const double startX = b.px();
        Keys::keyIsDown[Keys::bombKey] = true;
        frames(1);
        ASSERT_TRUE(b.bombActive);
        EXPECT_EQ(b.bombx, startX);
        EXPECT_EQ(b.bomb->y(), 600);
        Keys::keyIsDown[Keys::rightKey] = true; // moving does not move the rain
        for (int i = 0; i < 400 && b.bombActive; ++i)
            frames(1);
        Keys::keyIsDown[Keys::rightKey] = false;
        // Rain shots carry no owner, which tells them apart from swords the player fires himself.
        std::size_t rain = 0;
        for (const auto& s : fired)
            if (s.owner == nullptr) {
                ++rain;
                EXPECT_EQ(s.x, startX);
                EXPECT_EQ(s.y, 0);
            }
        EXPECT_EQ(rain, stronger ? 166u : 83u);
        double total = 0;
        for (double d : hurtAll)
            total += d;
        EXPECT_EQ(total, stronger ? 70 : 40);
        // Both lists outlive the level, so without this the second pass would count 83 + 166
        // shots.
        fired.clear();
        hurtAll.clear();
        restart();
    }
}

TEST_F(PlayerLevel, BrodinBladeSparesHiddenAndContainedFoes) {
    Options::playerSub[0] = 1;
    start(1);
    Brodin& b = brodin(slot(0));
    TestFoe& hidden = foeAt(*level, b.px(), b.py() - 100);
    hidden.onScreen = false;
    TestFoe& shell = foeAt(*level, b.px(), b.py() - 150);
    TestFoe& inside = foeAt(*level, b.px(), b.py() - 150);
    // Both foes stand on the same spot, so only being contained can spare this one.
    inside.container = &shell;
    b.subDamage();
    std::vector<Foe*> cut;
    for (auto& [foe, damage] : foeHits)
        cut.push_back(foe);
    EXPECT_EQ(cut, std::vector<Foe*>{&shell});
    foeHits.clear();
    shell.dead = true; // the container is gone: what it held is reachable
    b.subDamage();
    ASSERT_EQ(foeHits.size(), 1u);
    EXPECT_EQ(foeHits[0].first, &inside);
}
