/*
 * Pins down the plain foe rules as functions of their arguments: spawn defaults, difficulty tests,
 * drop chances, zone limits, sway, contact and boss phases, mostly as tables of inputs with the
 * expected result. The random rolls draw from the one global generator, so their tests first
 * replay a seed to learn its coming draws. They then seed again with the same value and call the
 * rule, which sees those same draws. A change in the number or order of draws inside a roll
 * therefore breaks these tests even if the odds stay equal.
 */
#include "combat/FoeRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "combat/SpawnParams.h"
#include "platform/system/Random.h"

TEST(SpawnParams, DefaultsFillOnlyWhatIsMissing) {
    SpawnParams empty;
    // The fields start out unset and are read through a dereference, so this call has to come
    // before the reads below.
    empty.fillDefaults();
    EXPECT_EQ(*empty.delay, 0);
    EXPECT_EQ(*empty.inTime, 1);
    EXPECT_EQ(*empty.outTime, 1);
    EXPECT_TRUE(std::isinf(*empty.stayTime));
    EXPECT_EQ(*empty.skin, 0);
    EXPECT_FALSE(*empty.bullet);

    // Zero entry and exit times count as missing; an explicit zero stay is kept.
    SpawnParams zeros{.delay = 2, .inTime = 0, .outTime = 0, .stayTime = 0, .skin = 3, .bullet = true};
    zeros.fillDefaults();
    EXPECT_EQ(*zeros.delay, 2);
    EXPECT_EQ(*zeros.inTime, 1);
    EXPECT_EQ(*zeros.outTime, 1);
    EXPECT_EQ(*zeros.stayTime, 0);
    EXPECT_EQ(*zeros.skin, 3);
    EXPECT_TRUE(*zeros.bullet);

    SpawnParams given{.inTime = 3, .outTime = 4, .stayTime = 7.5};
    given.fillDefaults();
    EXPECT_EQ(*given.inTime, 3);
    EXPECT_EQ(*given.outTime, 4);
    EXPECT_EQ(*given.stayTime, 7.5);
}

TEST(FoeRules, DifficultyTests) {
    struct Row {
        const char* difficulty;
        bool normal, hard, hell;
    };
    // The top difficulty answers true to both isHard and isHell, so code that treats the two
    // differently must ask isHell first.
    for (const Row& r : {Row{"Normal", true, false, false}, Row{"Hard", false, true, false},
                         Row{"Heavenly", false, true, true}}) {
        SCOPED_TRACE(r.difficulty);
        EXPECT_EQ(FoeRules::isNormal(r.difficulty), r.normal);
        EXPECT_EQ(FoeRules::isHard(r.difficulty), r.hard);
        EXPECT_EQ(FoeRules::isHell(r.difficulty), r.hell);
    }
    EXPECT_EQ(FoeRules::deathBurstBullets("Normal"), 600);
    EXPECT_EQ(FoeRules::deathBurstBullets("Hard"), 1000);
    EXPECT_EQ(FoeRules::deathBurstBullets("Heavenly"), 1400);
}

TEST(FoeRules, BonusChance) {
    DropSwitches d;
    // The chance is score x drop rate / 10000: 100 x 2 / 10000 = 0.02, and with more drops the
    // rate is 4, giving 0.04.
    EXPECT_DOUBLE_EQ(FoeRules::bonusChance(100, d), 0.02);
    EXPECT_EQ(FoeRules::bonusChance(0, d), 0);
    d.moreDrops = true;
    EXPECT_DOUBLE_EQ(FoeRules::bonusChance(100, d), 0.04);
    d.survival = true; // more drops do not double in survival
    EXPECT_DOUBLE_EQ(FoeRules::bonusChance(100, d), 0.02);
}

// Replays the generator to see which draws a roll will make.
static double peek(uint64_t seed, int n) {
    // Seeds the shared generator and leaves it n + 1 draws further on, so a caller must seed again
    // before the roll under test. n counts from zero: peek(seed, 1) is the second draw.
    pf::Random::seed(seed);
    double v = 0;
    for (int i = 0; i <= n; ++i) v = pf::Random::next();
    return v;
}

TEST(FoeRules, FoeBonusRollFollowsTheSeededDraws) {
    // A score of 10000 x drop rate 2 gives a chance of 2: the roll always comes up, so the kind comes
    // from the second draw.
    DropSwitches all{.sword = true, .shield = true, .star = true, .bomb = true, .heart = true};
    const PowerUp kinds[] = {PowerUp::Sword, PowerUp::Shield, PowerUp::Star, PowerUp::Bomb, PowerUp::Heart};
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // The second draw, at least 0 and below 1, is cut into five equal parts in the order of
        // kinds: a draw of 0.5 gives floor(2.5) = 2, the star.
        const int k = int(std::floor(peek(seed, 1) * 5));
        pf::Random::seed(seed);
        EXPECT_EQ(FoeRules::rollFoeBonus(10000, all), kinds[k]) << "seed " << seed;
    }
    // Score 0: never, whatever the options.
    pf::Random::seed(7);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(FoeRules::rollFoeBonus(0, all), PowerUp::None);
}

TEST(FoeRules, FoeBonusKindConditions) {
    // For each kind k: which settings let it through. Survival gives the first three freely and bars the
    // last two.
    struct Row {
        int k;
        bool offOutside, onOutside, offSurvival, onSurvival;
    };
    const Row rows[] = {{0, false, true, true, true},
                        {1, false, true, true, true},
                        {2, false, true, true, true},
                        {3, false, true, false, false},
                        {4, false, true, false, false}};
    // Find a seed per kind whose second draw picks it.
    for (const Row& r : rows) {
        // The score of 10000 used below makes the first draw irrelevant, so only the second is
        // searched. Kind 3, for instance, needs a draw from 0.6 up to 0.8.
        uint64_t seed = 1;
        while (int(std::floor(peek(seed, 1) * 5)) != r.k) ++seed;
        // Seeding on each call gives all four combinations the same kind, so a different answer
        // can come only from the switches.
        auto roll = [&](bool on, bool survival) {
            DropSwitches d{.sword = on, .shield = on, .star = on, .bomb = on, .heart = on, .survival = survival};
            pf::Random::seed(seed);
            return FoeRules::rollFoeBonus(10000, d) != PowerUp::None;
        };
        SCOPED_TRACE(r.k);
        EXPECT_EQ(roll(false, false), r.offOutside);
        EXPECT_EQ(roll(true, false), r.onOutside);
        EXPECT_EQ(roll(false, true), r.offSurvival);
        EXPECT_EQ(roll(true, true), r.onSurvival);
    }
}

TEST(FoeRules, FoeBonusRollMissesAboveTheChance) {
    // With score 100 the chance is 0.02: a seed whose first draw is above it gives nothing and takes only
    // that one draw.
    DropSwitches all{.sword = true, .shield = true, .star = true, .bomb = true, .heart = true};
    uint64_t seed = 1;
    while (peek(seed, 0) < 0.02) ++seed;
    // Must be read before the seed is set again, since peek moves the generator. If the roll took
    // a second draw even on a miss, the next draw would no longer equal this one.
    const double second = peek(seed, 1);
    pf::Random::seed(seed);
    EXPECT_EQ(FoeRules::rollFoeBonus(100, all), PowerUp::None);
    EXPECT_EQ(pf::Random::next(), second);
}

TEST(FoeRules, CoinShowerByWorld) {
    struct Row {
        int world, green, blue;
        bool lastBlue;
    };
    // Green gems follow the world number up to 7 and stay there. Blue ones start at world 8 and
    // are not simply world minus 7: world 10 gives 5, not 3.
    for (const Row& r : {Row{1, 1, 0, false}, Row{2, 2, 0, false}, Row{3, 3, 0, false}, Row{6, 6, 0, false},
                         Row{7, 7, 0, false}, Row{8, 7, 1, true}, Row{9, 7, 2, true}, Row{10, 7, 5, true}}) {
        SCOPED_TRACE(r.world);
        const CoinShower s = FoeRules::coinShower(r.world, PowerUp::None);
        EXPECT_EQ(s.copper, 6);
        EXPECT_EQ(s.silver, 5);
        EXPECT_EQ(s.gold, 4);
        EXPECT_EQ(s.green, r.green);
        EXPECT_EQ(s.blue, r.blue);
        EXPECT_EQ(s.lastGemBlue, r.lastBlue);
    }
}

TEST(FoeRules, BossPowerUpNeedsTheOptionEvenInSurvival) {
    DropSwitches none{.survival = true};
    // Many seeds, because a single one could give nothing just by missing the chance.
    for (uint64_t seed = 1; seed < 30; ++seed) {
        pf::Random::seed(seed);
        EXPECT_EQ(FoeRules::rollBossPowerUp(none), PowerUp::None);
    }
    // Chance 0.8: a first draw below it and a kind whose option is on gives it.
    DropSwitches hearts{.heart = true};
    // Both draws must fit: the first below 0.8 to pass the chance, the second from 0.8 up so that
    // the kind index is 4, the heart.
    uint64_t seed = 1;
    while (!(peek(seed, 0) < 0.8 && int(std::floor(peek(seed, 1) * 5)) == 4)) ++seed;
    pf::Random::seed(seed);
    EXPECT_EQ(FoeRules::rollBossPowerUp(hearts), PowerUp::Heart);
    // Doubled with more drops the chance passes 1: every roll comes up.
    DropSwitches more{.sword = true, .shield = true, .star = true, .bomb = true, .heart = true, .moreDrops = true};
    // The chance is now 1.6, and with every kind switched on none can be refused after it is
    // picked.
    for (uint64_t s = 1; s < 30; ++s) {
        pf::Random::seed(s);
        EXPECT_NE(FoeRules::rollBossPowerUp(more), PowerUp::None);
    }
}

TEST(FoeRules, FiringZoneEdges) {
    struct Row {
        double x, y;
        bool inside;
    };
    // The edges themselves count as inside: x runs from -15 to 815 and y from -15 to 450.
    for (const Row& r : {Row{400, 300, true}, Row{-15, 0, true}, Row{-15.5, 0, false}, Row{815, 0, true},
                         Row{815.5, 0, false}, Row{0, -15, true}, Row{0, -16, false}, Row{0, 450, true},
                         Row{0, 450.5, false}}) {
        EXPECT_EQ(FoeRules::insideFiringZone(r.x, r.y), r.inside) << r.x << "," << r.y;
    }
}

TEST(FoeRules, BulletModeLimitsForRadius36) {
    // Each limit lies two radii beyond an 800 by 600 field: 800 + 72 = 872 and 0 - 72 = -72. The
    // cut comes after the doubling: 10.7 gives 821.4 and then 821, where cutting the radius first
    // would give 820.
    const BulletModeLimits l = FoeRules::bulletModeLimits(36);
    EXPECT_EQ(l.limitX, 872);
    EXPECT_EQ(l.limitY, 672);
    EXPECT_EQ(l.limitX2, -72);
    EXPECT_EQ(l.limitY2, -72);
    EXPECT_FALSE(l.outside(872, 672));
    EXPECT_FALSE(l.outside(-72, -72));
    EXPECT_TRUE(l.outside(872.5, 300));
    EXPECT_TRUE(l.outside(-72.5, 300));
    EXPECT_TRUE(l.outside(400, 672.5));
    EXPECT_TRUE(l.outside(400, -72.5));
    // Fractional radii are cut.
    EXPECT_EQ(FoeRules::bulletModeLimits(10.7).limitX, 821);
}

TEST(FoeRules, SwayTimeOutAndContact) {
    // Speed zero is a case of its own: the phase formula alone would give a constant -50 here.
    EXPECT_EQ(FoeRules::swayStep(10, 0, 50, 1), 0);
    // At age 0 the phase is 90 x pi / 60 radians (sine -1); a speed s repeats every 120 / s steps.
    EXPECT_NEAR(FoeRules::swayStep(0, 2, 3, 1), -3, 1e-12);
    // At speed 2 a full round takes 60 steps, so age 60 repeats age 0 and age 30 has the opposite
    // sign. The last argument scales the result.
    EXPECT_NEAR(FoeRules::swayStep(60, 2, 3, 1), -3, 1e-9);
    EXPECT_NEAR(FoeRules::swayStep(30, 2, 3, 1), 3, 1e-9);
    EXPECT_NEAR(FoeRules::swayStep(0, 2, 3, 0.5), -1.5, 1e-12);

    EXPECT_DOUBLE_EQ(FoeRules::timeOutSeconds(300), 2);
    EXPECT_EQ(FoeRules::timeOutSeconds(0), 0);
    // A negative input gives zero, not a negative duration.
    EXPECT_EQ(FoeRules::timeOutSeconds(-40), 0);

    // The first argument is a squared distance, compared inclusively with a squared radius. A
    // second argument of zero or more is the radius used, so 20 allows 400; -1 falls back to the
    // third, 30, which allows 900.
    EXPECT_TRUE(FoeRules::touches(0, 0, 30));
    EXPECT_FALSE(FoeRules::touches(0.01, 0, 30));
    EXPECT_TRUE(FoeRules::touches(900, -1, 30));
    EXPECT_FALSE(FoeRules::touches(901, -1, 30));
    EXPECT_TRUE(FoeRules::touches(400, 20, 30));
    EXPECT_FALSE(FoeRules::touches(401, 20, 30));
}

TEST(FoeRules, BossPhaseRules) {
    // The offset is added before the factor of 1.18: (1100 - 1050) x 1.18 = 59, while adding it
    // afterwards would give 248.
    EXPECT_NEAR(FoeRules::phaseHP(1100, 0), 1298, 1e-9);
    EXPECT_NEAR(FoeRules::phaseHP(1100, -1050), 59, 1e-9);

    struct Start {
        int wave, phase;
    };
    // The phase is the wave minus 2, held at zero so that wave 1 does not give -1.
    for (const Start& s : {Start{1, 0}, Start{2, 0}, Start{5, 3}, Start{11, 9}})
        EXPECT_EQ(FoeRules::bossStartPhase(s.wave), s.phase) << s.wave;

    struct Row {
        int pattern, bonus;
        bool gameover, isBonus;
        int startWave;
        bool allBonus, goesOn;
    };
    // The boss goes on while pattern is below 8 + bonus: with bonus 1, pattern 8 continues and 9
    // stops. A game over stops it only when isBonus is set too. With start wave 10 and no bonus,
    // even pattern 3 stops, though the count alone would let it continue.
    const Row rows[] = {
        {0, 0, false, false, 1, false, true},   {7, 0, false, false, 1, false, true},
        {8, 0, false, false, 1, false, false},  {8, 1, false, false, 1, false, true},
        {9, 1, false, false, 1, false, false},  {10, 3, false, true, 1, false, true},
        {11, 3, false, true, 1, false, false},  {9, 3, true, true, 1, false, false},  // bonus part lost
        {9, 3, true, false, 1, false, true},    {3, 0, false, false, 10, false, false}, // late start
        {3, 3, false, false, 10, true, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(FoeRules::bossGoesOn(r.pattern, r.bonus, r.gameover, r.isBonus, r.startWave, r.allBonus), r.goesOn)
            << "pattern " << r.pattern << " bonus " << r.bonus << " start " << r.startWave;
    }
}
