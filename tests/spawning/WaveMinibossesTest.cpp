#include <cmath>

#include "spawning/SpawnerFixture.h"

namespace {

class WaveMinibossesTest : public SpawnerTest {
protected:
    // A centre that stays where it is put.
    Foe* centreAt(double x, double y) {
        Foe::skipFormation = true;
        Foe* centre = Foe::spawn<ScoutE>();
        centre->setPosition(float(x), float(y));
        Waves::core = centre;
        return centre;
    }
};

constexpr double PI = 3.14159265358979323846;

} // namespace

// Members stand at their start angles once their rings have spread (speed 0 keeps them there).
TEST_F(WaveMinibossesTest, RingsHaveAMemberPerStep) {
    struct Case {
        double step, offset;
        bool reverse;
        std::vector<double> angles;
    };
    const Case cases[] = {
        {90, 0, false, {0, -90, -180, -270}},
        {72, 0, false, {0, -72, -144, -216, -288}},
        {40, 0, false, {0, -40, -80, -120, -160, -200, -240, -280, -320}},
        {120, 30, true, {30, 150, 270}},
        {80, 0, false, {0, -80, -160, -240, -320}},
    };
    Foe* centre = centreAt(400, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const auto ring = Waves::makeOrbitals({A, 100, 0, c.step, c.offset}, c.reverse);
        ASSERT_EQ(ring.size(), c.angles.size());
        runFor(0.6); // past 30 frame units of age
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const double a = c.angles[i] * PI / 180;
            EXPECT_NEAR(ring[i]->x(), 400 + 100 * std::cos(a), 0.01) << i;
            EXPECT_NEAR(ring[i]->y(), 300 + 100 * std::sin(a), 0.01) << i;
            EXPECT_EQ(ring[i]->parentEntity, centre);
            ring[i]->kill();
        }
    }
    // No step, no ring (rather than an endless loop).
    EXPECT_TRUE(Waves::makeOrbitals({A, 100, 1, 0, 0}).empty());
}

TEST_F(WaveMinibossesTest, KilledCentreLeavesItsRingAlive) {
    Foe* centre = centreAt(400, 40);
    const auto ring = Waves::makeOrbitals({A, 100, 0, 90, 0});
    runFor(0.6);
    std::vector<pf::WeakRef<Foe>> members(ring.begin(), ring.end());
    EXPECT_NEAR(members[1]->y(), -60, 0.01); // the top member (angle -90) stands above the field
    centre->kill();
    EXPECT_FALSE(Waves::core);
    runFor(1.2);
    for (auto& m : members) ASSERT_TRUE(m);
    EXPECT_NEAR(members[1]->y(), 50, 0.01);  // drifted back to 50 px inside the top
    EXPECT_NEAR(members[0]->x(), 500, 0.01); // the others stay put
    EXPECT_NEAR(members[3]->y(), 140, 0.01);
    // A scored ring keeps the wave open until its members go too.
    EXPECT_EQ(lv().foeCount, 4);
    for (auto& m : members) m->hit(1000);
    EXPECT_EQ(lv().foeCount, 0);
}

TEST_F(WaveMinibossesTest, MinibossSwingsSideToSide) {
    keeper();
    Waves::MINIBOSS(E, false, 30);
    pf::WeakRef<Foe> boss = Waves::core;
    ASSERT_TRUE(boss);
    runFor(2);
    EXPECT_NEAR(boss->x(), 400, 0.5);
    runFor(2); // 4 s: at 400 - 30
    EXPECT_NEAR(boss->x(), 370, 0.5);
    runFor(4);
    EXPECT_NEAR(boss->x(), 430, 0.5);
    runFor(4);
    EXPECT_NEAR(boss->x(), 370, 0.5);
    runFor(2);
    EXPECT_NEAR(boss->x(), 400, 0.5); // half way, on a curve symmetric about the middle
}

TEST_F(WaveMinibossesTest, DoubleMirrorsItsSecondFoe) {
    Waves::MINIBOSS_DOUBLE(A, B, false, false, Formations::Sway{2, -1}, std::nullopt, WaveMinibosses::Ring{C, 80, 1, 90, 0});
    auto seen = built();
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_EQ(kinds(), "ACCCCBCCCC");
    EXPECT_EQ(seen[0].foe->xSwayDistance, -1);
    EXPECT_EQ(seen[5].foe->xSwayDistance, 1);
    EXPECT_EQ(Waves::core.get(), seen[5].foe);
    EXPECT_TRUE(onStartOf(*seen[0].foe, 1));
    EXPECT_TRUE(onStartOf(*seen[5].foe, 2));
    for (int i = 1; i < 5; ++i) EXPECT_EQ(seen[i].foe->parentEntity, seen[0].foe);
    for (int i = 6; i < 10; ++i) EXPECT_EQ(seen[i].foe->parentEntity, seen[5].foe);
    // The rings turn in opposite senses: after a while the second member of each ring stands mirrored
    // about the horizontal through its centre.
    runFor(3);
    EXPECT_NEAR(seen[2].foe->y() - seen[0].foe->y(), -(seen[7].foe->y() - seen[5].foe->y()), 0.5);
    clear();

    struct Case {
        bool x2, x2b, x2d;
        int frame;
    };
    for (const Case& c : {Case{true, true, false, 33}, Case{false, false, true, 56}, Case{true, false, false, 25},
                          Case{false, false, false, 42}, Case{true, true, true, 56}}) {
        Waves::MINIBOSS_DOUBLE(A, B, c.x2, c.x2b, std::nullopt, std::nullopt, std::nullopt, c.x2d);
        EXPECT_EQ(Formations::currentFormation, c.frame);
        clear();
    }
}
