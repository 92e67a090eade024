/*
 * Checks how many bullets the ice golem's patterns make, where they start and which way they head,
 * at the Normal, Hard and Heavenly settings (Options::HELL is Heavenly here). A typical test loops
 * over a table of difficulties: it sets the global Options::difficulty, puts the golem in one
 * numbered stance, ticks it, and reads the log of made bullets through of() and made. That log
 * runs on until forget() empties it, so the order of tick, read and forget decides which volley a
 * count covers. The two bounce tests call the bullet behaviours directly on a carrier, and the
 * last test takes the golem through its real death.
 */
#include "Foes/BossIceGolem.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Foes/IceGolemFixture.h"

class BossIceGolemTest : public IceGolemFightTest {
protected:
    // The centres of the two icicle columns of the volley just made, left to right.
    std::vector<double> columns() const {
        // Both columns land in one sorted list, so the lower half is the left column and the upper
        // half the right, as long as the two do not overlap. The middle entry of each half is its
        // centre: ten icicles give w = 5 and entries 2 and 7. With fewer than two icicles the
        // result is empty, so callers check the size before they index.
        std::vector<double> xs;
        for (const Made& m : of(Bullets::icicle)) xs.push_back(m.x);
        std::sort(xs.begin(), xs.end());
        const std::size_t w = xs.size() / 2;
        if (w == 0) return {};
        return {xs[w / 2], xs[w + w / 2]};
    }
};

// Columns wrap at 780 to 20 (mirrored at 780), the next lies 50 to 59 px on; each column is as wide as
// the difficulty says.
TEST_F(BossIceGolemTest, IcicleColumnsWrapFrom780To20AndMirrorAcrossTheField) {
    struct Row {
        const std::string* difficulty;
        int icicles, balls; // per column
        int period;
    };
    for (const Row& r : {Row{&Options::NORMAL, 5, 0, 16}, Row{&Options::HARD, 7, 0, 13},
                         Row{&Options::HELL, 9, 1, 10}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossIceGolem& boss = inStance<BossIceGolem>(2);
        // A step is 50 to 59 px, so starting at 730 forces the wrap on the very next volley,
        // whatever the step turns out to be.
        boss.c = 730; // the next step reaches 780 to 789
        tick();
        // Rounded to whole pixels so that 20 and 780 can be looked up exactly despite
        // floating-point positions.
        std::set<long> x;
        for (const Made& m : of(Bullets::icicle)) x.insert(std::lround(m.x));
        EXPECT_EQ(of(Bullets::icicle).size(), std::size_t(2 * r.icicles));
        EXPECT_EQ(of(Bullets::blueBall).size(), std::size_t(2 * r.balls));
        EXPECT_TRUE(x.count(20) && x.count(780)) << *x.begin();
        EXPECT_EQ(int(boss.c), 20);
        // Icicles and balls alike fall straight down at the same speed.
        for (const Made& m : made) {
            EXPECT_NEAR(m.angle, 90, 1e-9);
            EXPECT_NEAR(m.speed, 2, 1e-9);
        }
        // The wrapped volley must leave the log first, because columns() can only split a single
        // volley. The next one starts from c = 20 and so lands at 70 to 79.
        forget();
        tick(r.period);
        const std::vector<double> xs = columns();
        ASSERT_EQ(xs.size(), 2u);
        EXPECT_GE(xs[0], 70);
        EXPECT_LT(xs[0], 80);
        EXPECT_EQ(xs[0], std::trunc(xs[0])); // an integer column
        EXPECT_NEAR(xs[1], 800 - xs[0], 1e-9);
        boss.kill();
        forget();
    }
}

TEST_F(BossIceGolemTest, TheSwordBloomHasFourEightOrFifteenArms) {
    struct Row {
        const std::string* difficulty;
        std::size_t arms;
    };
    for (const Row& r : {Row{&Options::NORMAL, 4}, Row{&Options::HARD, 8}, Row{&Options::HELL, 15}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossIceGolem& boss = inStance<BossIceGolem>(3);
        tick();
        EXPECT_EQ(of(Bullets::blueSword).size(), r.arms);
        boss.kill();
        forget();
    }
}

// One cycle of the crystal stream's rings: crystal rings on Heavenly only, white ones from Hard.
TEST_F(BossIceGolemTest, TheCrystalStreamsBigRingsComeOnHeavenlyOnly) {
    struct Row {
        const std::string* difficulty;
        int cycle;
        std::size_t snow, white, big;
    };
    // Heavenly fits the same 240 snowflakes into 150 ticks that the other two spread over 180.
    for (const Row& r : {Row{&Options::NORMAL, 180, 240, 0, 0}, Row{&Options::HARD, 180, 240, 240, 0},
                         Row{&Options::HELL, 150, 240, 240, 120}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossIceGolem& boss = inStance<BossIceGolem>(10);
        tick(r.cycle);
        EXPECT_EQ(of(Bullets::snowflake).size(), r.snow);
        EXPECT_EQ(of(Bullets::snowflakeWhite).size(), r.white);
        EXPECT_EQ(of(Bullets::crystalBig).size(), r.big);
        boss.kill();
        forget();
    }
}

// 120 directions less the gaps: at first narrower (an offset below 0 marks nothing), then two gaps of
// 6, 4 or 2 directions on each of six spokes.
TEST_F(BossIceGolemTest, TheGapRingsGapsWidenOverTheFirstVolleys) {
    struct Row {
        const std::string* difficulty;
        std::vector<std::size_t> crystals; // volleys 1 to 5
        std::size_t width;                 // of each gap from then on
    };
    // The missing directions divide evenly among the six spokes. Normal's first volley lacks 120 -
    // 78 = 42, or 7 per spoke, and then 9 and 11, until two full gaps of 6 make 12 and leave 120 -
    // 72 = 48. Hard settles at 120 - 48 = 72 from volley 3, Heavenly at 120 - 24 = 96 from volley
    // 2.
    const Row rows[] = {{&Options::NORMAL, {78, 66, 54, 48, 48}, 6},
                        {&Options::HARD, {90, 78, 72, 72, 72}, 4},
                        {&Options::HELL, {102, 96, 96, 96, 96}, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossIceGolem& boss = inStance<BossIceGolem>(11);
        std::vector<std::size_t> seen;
        std::vector<Made> last;
        for (int volley = 1; volley <= 5; ++volley) {
            forget();
            tick(10);
            seen.push_back(of(Bullets::crystalBig).size());
            last = of(Bullets::crystalBig);
        }
        EXPECT_EQ(seen, r.crystals);
        // Volley 5 (s = 15): the missing directions run in blocks of the gap width.
        std::set<int> present;
        // Turns each angle into a direction number, 0 to 119 in steps of 3 degrees, counted from
        // boss.b. Adding 720 keeps fmod's result from going negative: an angle 3 degrees short of
        // boss.b gives 717, then 357, then 119. The final % 120 folds an angle just under 360,
        // which rounds to 120, back to 0.
        for (const Made& m : last) present.insert(int(std::lround(std::fmod(m.angle - boss.b + 720, 360) / 3)) % 120);
        int run = 0;
        std::vector<int> runs;
        // Goes round the ring twice and records only runs that end in the second lap, so a gap
        // lying across direction 0 is measured whole and once. A gap over 118 to 1 shows as a run
        // of 2 in the first lap, which is dropped, and as the full 4 when it ends at k = 122.
        for (int k = 0; k < 240; ++k) {
            if (!present.count(k % 120)) {
                ++run;
            } else if (run) {
                if (k >= 120) runs.push_back(run);
                run = 0;
            }
        }
        // Two gaps on each of six spokes; gaps that touched would merge and lower this count.
        ASSERT_EQ(runs.size(), 12u);
        for (int w : runs) EXPECT_EQ(std::size_t(w), r.width);
        boss.kill();
    }
}

// The side-edge burst aims at the nearest living player; with none alive it goes down, 45 to 135.
TEST_F(BossIceGolemTest, SwordBounceWithNoLivingPlayerSendsSwordsDown) {
    struct Row {
        const std::string* difficulty;
        std::size_t swords;
    };
    BossIceGolem& boss = inStance<BossIceGolem>(5);
    for (Player* p : lv().players) p->dead = true;
    for (const Row& r : {Row{&Options::NORMAL, 2}, Row{&Options::HARD, 4}, Row{&Options::HELL, 7}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        // Just past the right and the left edge of the 800 px wide field.
        for (double x : {805.0, -5.0}) {
            Bullet::setOrigin(x, 300);
            Bullet& carrier = kit::fire(Bullets::blueSword, 0, 5, &BossIceGolem::swordBounce);
            // The carrier is a blue sword itself and would otherwise be counted among the swords
            // it bursts into.
            forget();
            BehaviorParams none;
            BossIceGolem::swordBounce(carrier, none);
            const auto swords = of(Bullets::blueSword);
            ASSERT_EQ(swords.size(), r.swords);
            for (const Made& m : swords) {
                // The swords of one burst share a single heading, so the 45 to 135 range is tested
                // on the burst as a whole.
                EXPECT_NEAR(m.angle, swords[0].angle, 1e-9);
                EXPECT_GE(m.angle, 45);
                EXPECT_LE(m.angle, 135);
                EXPECT_NEAR(m.x, x, 1e-3);
            }
            EXPECT_TRUE(carrier.killed);
            EXPECT_TRUE(heard(251));
        }
    }
    for (Player* p : lv().players) p->dead = false;
    (void)boss;
}

// The fan carrier bursts only at a side edge: through the top or bottom it just leaves.
TEST_F(BossIceGolemTest, SwordBounce2BurstsAtTheSidesOnly) {
    struct Row {
        double x, y;
        const std::string* difficulty;
        std::size_t swords;
    };
    inStance<BossIceGolem>(4);
    // The first three rows leave through a side and double the swords with each difficulty; the
    // last two leave through the top and the bottom and must make none, even on Heavenly.
    for (const Row& r : {Row{-3, 300, &Options::NORMAL, 31}, Row{803, 300, &Options::HARD, 62},
                         Row{-3, 300, &Options::HELL, 124}, Row{400, -3, &Options::HELL, 0},
                         Row{400, 603, &Options::HELL, 0}}) {
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y << " " << *r.difficulty);
        Options::difficulty = *r.difficulty;
        Bullet::setOrigin(r.x, r.y);
        Bullet& carrier = kit::fire(Bullets::blueBall, 155, 5, &BossIceGolem::swordBounce2);
        forget();
        BehaviorParams none;
        BossIceGolem::swordBounce2(carrier, none);
        const auto swords = of(Bullets::blueSword);
        EXPECT_EQ(swords.size(), r.swords);
        // The behaviour kills the carrier only when it bursts; at the top or bottom the carrier is
        // left alive.
        EXPECT_EQ(carrier.killed, r.swords > 0);
        if (swords.empty()) continue;
        double lo = 999, hi = -999;
        for (const Made& m : swords) lo = std::min(lo, m.angle), hi = std::max(hi, m.angle);
        EXPECT_GE(lo, -90);
        EXPECT_LE(hi, 93); // the right half-plane, whichever edge
    }
}

struct GolemBlast {
    const std::string* difficulty;
    std::size_t bullets;
};

// Adds a difficulty and its expected bullet count to the golem fixture, so each value runs as a
// test of its own.
class BossIceGolemDeathBlast : public BossIceGolemTest, public ::testing::WithParamInterface<GolemBlast> {};

TEST_P(BossIceGolemDeathBlast, BurstsFromAHundredPixelsBelowTheGolem) {
    Options::difficulty = *GetParam().difficulty;
    BossIceGolem& boss = enter<BossIceGolem>(8);
    boss.hit(boss.HP); // the last pattern without bonus: the real death
    ASSERT_TRUE(boss.dead);
    while (Bullet::bulletsDisabled > 0) frame();
    // Anything made before this point is dropped, so the count below holds only what the end of
    // the "dead" animation releases. The wait above comes first because the blast is to be made
    // while bullets are enabled.
    forget();
    complete(boss, "dead");
    EXPECT_EQ(made.size(), GetParam().bullets);
    // The whole blast starts from one point, level with the golem in x and 100 px lower.
    for (const Made& m : made) {
        EXPECT_NEAR(m.x, boss.x(), 1e-3);
        EXPECT_NEAR(m.y, boss.y() + 100, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(ByDifficulty, BossIceGolemDeathBlast,
                         ::testing::Values(GolemBlast{&Options::NORMAL, 600}, GolemBlast{&Options::HARD, 1000},
                                           GolemBlast{&Options::HELL, 1400}));
