// The green idol's beat and the armory idols' volleys on the recording level: which "shoot" beats fire
// by difficulty, the entering idol's silence, the chasing orb; the copper fan, the steel rings curling
// against each other, the big idols' two volleys and pinwheels; death bursts by difficulty.
#include "Foes/ArmoryIdols.h"
#include "KindRecording.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <map>
#include <set>

namespace {

class ArmoryIdolsTest : public KindRecordingTest {
protected:
    void TearDown() override {
        Formations::reset();
        KindRecordingTest::TearDown();
    }
};

} // namespace

// Of six beats, Normal fires on the third and sixth, Hard on all but the second and fifth, Heavenly on
// each. An orb drops into the downward fan from just above the idol and chases the player.
TEST_F(ArmoryIdolsTest, TheGreenIdolFiresOnItsBeatsByDifficulty) {
    const std::vector<int> firing[3] = {{3, 6}, {1, 3, 4, 6}, {1, 2, 3, 4, 5, 6}};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        IdolGreen* idol = place<IdolGreen>(300, 200);
        ASSERT_TRUE(idol->active);
        std::vector<int> fired;
        for (int beat = 1; beat <= 6; ++beat) {
            const int before = rec.count("greenOrbit");
            raise(*idol, "shoot1"); // another label is no beat
            raise(*idol, "shoot");
            if (rec.count("greenOrbit") > before) fired.push_back(beat);
        }
        EXPECT_EQ(fired, firing[d]);
        EXPECT_EQ(rec.soundCount(250), int(firing[d].size()));
        for (const auto& orb : of("greenOrbit")) {
            EXPECT_NEAR(orb.x, 300, 1e-3);
            EXPECT_NEAR(orb.y, 190, 1e-3);
            EXPECT_GE(orb.angle, 45);
            EXPECT_LT(orb.angle, 135);
            EXPECT_DOUBLE_EQ(orb.speed, 2);
            EXPECT_EQ(orb.behavior, &Bullets::chase);
            EXPECT_DOUBLE_EQ(orb.params.num(0), 0.015);
            EXPECT_DOUBLE_EQ(orb.params.num(2), 2.5);
            EXPECT_DOUBLE_EQ(orb.params.num(3), 180);
            ASSERT_TRUE(orb.same());
            EXPECT_EQ(orb.bullet->targetPlayer, &player());
        }
        restart();
    }
}

// An idol still flying in to its slot lets the beats pass uncounted: once in place, Normal's first orb
// still waits for the third beat.
TEST_F(ArmoryIdolsTest, AnEnteringGreenIdolNeitherFiresNorCountsItsBeats) {
    Formations::formations = std::make_unique<Formations>();
    play();
    Formations::setFormation(Formations::SPACE_INVADERS_A);
    IdolGreen* idol = Foe::spawn<IdolGreen>(SpawnParams{.inTime = 2});
    ASSERT_NE(idol, nullptr);
    ASSERT_FALSE(idol->active);
    for (int k = 0; k < 5; ++k) raise(*idol, "shoot");
    EXPECT_EQ(idol->alt, 0);
    EXPECT_EQ(rec.count("greenOrbit"), 0);
    step(150);
    ASSERT_TRUE(idol->active);
    const int before = rec.count("greenOrbit"); // beats of its own animation may have come meanwhile
    idol->alt = 0;
    raise(*idol, "shoot");
    raise(*idol, "shoot");
    EXPECT_EQ(rec.count("greenOrbit"), before);
    raise(*idol, "shoot");
    EXPECT_EQ(rec.count("greenOrbit"), before + 1);
}

// The beat comes from the idol's own animation: over the same stretch Hard fires twice and Heavenly
// three times as many orbs as Normal.
TEST_F(ArmoryIdolsTest, TheGreenIdolsAnimationKeepsItsBeat) {
    int orbs[3] = {};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        place<IdolGreen>(400, 200);
        step(438); // four loops of the animation and a bit
        orbs[d] = rec.count("greenOrbit");
        restart();
    }
    EXPECT_GT(orbs[0], 0);
    EXPECT_EQ(orbs[1], 2 * orbs[0]);
    EXPECT_EQ(orbs[2], 3 * orbs[0]);
}

// The tick idols' first volleys and repeats, by difficulty: ticks after placing and bullets each time.
TEST_F(ArmoryIdolsTest, TickIdolsFireAtTheirPhases) {
    struct Row {
        const char* kind;
        const char* type;
        std::vector<int> ticks[3];
        int bullets[3]; // of the first volley
    };
    const Row rows[] = {
        {"IdolCopper", "yellowShuriken", {{50, 150}, {50, 150}, {50, 150}}, {3, 6, 10}},
        {"IdolSteel", "redShuriken", {{60, 180}, {60, 180}, {60, 180}}, {6, 12, 24}},
        {"IdolSteelBig", "redShuriken", {{60, 100, 180}, {60, 100, 180}, {60, 100, 180}}, {12, 24, 48}},
        {"IdolCopperBig", "yellowShuriken", {{60}, {60}, {60, 90}}, {48, 120, 120}},
    };
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            const int base = tick() + 1;
            spawnAt(row.kind, 400, 200);
            runTicks(row.ticks[d].back() + 1);
            std::vector<int> ticks;
            for (int t : rec.ticksOf(row.type)) ticks.push_back(t - base);
            EXPECT_EQ(ticks, row.ticks[d]);
            EXPECT_EQ(at(row.type, base, row.ticks[d][0]), row.bullets[d]);
            for (const auto& b : rec.bullets) EXPECT_NEAR(b.y, 210, 1e-3);
            restart();
        }
}

// The copper fan: its middle the fastest, the wider pairs slower, all on one aim.
TEST_F(ArmoryIdolsTest, TheCopperFanWidensWithTheDifficulty) {
    using Pairs = std::multiset<std::pair<double, double>>; // (offset from the aim, speed)
    const Pairs fans[3] = {{{0, 2.8}, {3, 2.6}, {-3, 2.6}},
                           {{0, 2.8}, {3, 2.6}, {-3, 2.6}, {6, 2.4}, {-6, 2.4}, {0, 2.4}},
                           {{0, 2.8}, {3, 2.6}, {-3, 2.6}, {6, 2.4}, {-6, 2.4}, {0, 2.4}, {9, 2.2}, {-9, 2.2},
                            {3, 2.2}, {-3, 2.2}}};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(600, 560);
        int base = 0;
        put<IdolCopper>(300, 200, &base);
        runTicks(51);
        const double aim = Entity::angleBetween(300, 210, 600, 560);
        Pairs got;
        for (const auto& b : of("yellowShuriken"))
            got.insert({std::round(std::remainder(b.angle - aim, 360.0) * 1000) / 1000, b.speed});
        EXPECT_EQ(got, fans[d]);
        restart();
    }
}

// The steel idol's rings curl out one way and straighten; Heavenly's third ring curls the other way,
// so after a moment its shurikens have turned against those of the first two.
TEST_F(ArmoryIdolsTest, TheSteelIdolsHeavenlyRingCurlsAgainstTheOthers) {
    play({.difficulty = Options::HELL});
    int base = 0;
    put<IdolSteel>(400, 200, &base);
    runTicks(61);
    const auto ring = of("redShuriken");
    ASSERT_EQ(ring.size(), 24u);
    step(20);
    for (std::size_t k = 0; k < ring.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& b = ring[k];
        EXPECT_EQ(b.behavior, &Bullets::curveOut);
        const double sign = k < 12 ? 1 : -1;
        EXPECT_DOUBLE_EQ(b.params.num(0), 4 * sign);
        EXPECT_DOUBLE_EQ(b.params.num(1), 0.1 * sign);
        EXPECT_DOUBLE_EQ(b.params.num(2), 120);
        ASSERT_TRUE(b.same());
        EXPECT_GT(std::remainder(b.bullet->angle - b.angle, 360.0) * sign, 20);
    }
}

// The big copper idol's pinwheel: twelve fixed spokes whatever the aim; on Normal only the bent arms,
// on Hard a straight row of six along each spoke too, and Heavenly's second volley 30 ticks later bends
// its arms the other way.
TEST_F(ArmoryIdolsTest, TheBigCopperPinwheelBendsItsArms) {
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(100 + 250 * d, 560); // the aim changes nothing
        int base = 0;
        put<IdolCopperBig>(400, 200, &base);
        runTicks(91);
        for (int phase : {60, 90}) {
            SCOPED_TRACE(phase);
            std::map<double, std::set<int>> bySpeed; // speed -> angle within its spoke (degrees 0..29)
            int n = 0;
            for (const auto& b : of("yellowShuriken"))
                if (b.tick - base == phase) {
                    ++n;
                    const double within = std::fmod(std::fmod(b.angle, 30) + 30, 30);
                    bySpeed[std::round(b.speed * 10) / 10].insert(int(std::lround(within)) % 30);
                }
            if (phase == 90 && d < 2) {
                EXPECT_EQ(n, 0);
                continue;
            }
            EXPECT_EQ(n, phase == 60 && d == 0 ? 48 : 120);
            const double bend = phase == 60 ? 1 : -1;
            auto arm = [bend](int deg) { return int(std::lround(std::fmod(deg * bend + 30, 30))); };
            const bool rows = d > 0;
            EXPECT_EQ(bySpeed[2.0], rows ? std::set<int>{0} : std::set<int>{});
            EXPECT_EQ(bySpeed[3.0], rows ? std::set<int>{0} : std::set<int>{});
            std::set<int> at22{arm(27)}, at24{arm(23)}, at26{arm(17)}, at28{arm(10)};
            if (rows) {
                at22.insert(0);
                at24.insert(0);
                at26.insert(0);
                at28.insert(0);
            }
            EXPECT_EQ(bySpeed[2.2], at22);
            EXPECT_EQ(bySpeed[2.4], at24);
            EXPECT_EQ(bySpeed[2.6], at26);
            EXPECT_EQ(bySpeed[2.8], at28);
        }
        restart();
    }
}

// The big steel idol's second volley is slower, bends less, takes a fresh aim and makes no sound.
TEST_F(ArmoryIdolsTest, TheBigSteelIdolsSecondVolleyIsGentler) {
    play({.difficulty = Options::HELL});
    int base = 0;
    put<IdolSteelBig>(400, 200, &base);
    runTicks(61);
    player().setPosition(100, 500);
    runTicks(40);
    int first = 0, second = 0;
    for (const auto& b : of("redShuriken")) {
        const bool early = b.tick - base == 60;
        (early ? first : second) += 1;
        EXPECT_DOUBLE_EQ(b.speed, early ? 2.4 : 2);
        EXPECT_DOUBLE_EQ(std::abs(b.params.num(0)), early ? 4 : 2);
        EXPECT_DOUBLE_EQ(std::abs(b.params.num(1)), early ? 0.1 : 0.03);
    }
    EXPECT_EQ(first, 48);
    EXPECT_EQ(second, 48);
    const auto all = of("redShuriken");
    EXPECT_NEAR(turn(all[0].angle, Entity::angleBetween(400, 210, 400, 560)), 0, 1e-9);
    EXPECT_NEAR(turn(all[48].angle, Entity::angleBetween(400, 210, 100, 500)), 0, 1e-9);
    int sounds = 0;
    for (const auto& s : rec.sounds) sounds += s.id == 248;
    EXPECT_EQ(sounds, 1);
}

// Death bursts: none on Normal; the big idols also shake the field. A dead green idol's animation
// beats fire nothing.
TEST_F(ArmoryIdolsTest, DeathBurstsByDifficulty) {
    struct Row {
        const char* name;
        int bullets[3];
        bool shakes;
    };
    const Row rows[] = {{"IdolGreen", {0, 9, 18}, false},    {"IdolCopper", {0, 12, 24}, false},
                        {"IdolSteel", {0, 9, 18}, false},    {"IdolSteelBig", {0, 18, 36}, true},
                        {"IdolCopperBig", {0, 36, 72}, true}};
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.name) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* foe = spawnAt(row.name, 400, 200);
            ASSERT_NE(foe, nullptr);
            foe->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            EXPECT_EQ(foe->armature->currentAnimation(), "dead");
            EXPECT_EQ(rec.shakes.size(), row.shakes ? 1u : 0u);
            if (auto* green = dynamic_cast<IdolGreen*>(foe)) {
                rec.clear();
                for (int k = 0; k < 3; ++k) raise(*green, "shoot");
                EXPECT_TRUE(rec.bullets.empty());
            }
            restart();
        }
}
