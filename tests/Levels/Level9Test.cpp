// World 9 played on a running level: the slots' speeds and times, the riders of 9-1 and 9-3, the squares
// too small for their bombs, the rune shields of the temple, the boss entries, and the wave levels played
// to their end.
#include <cmath>

#include "Foes/BigBombs.h"
#include "Foes/BossEyeballB.h"
#include "Foes/BossGodly.h"
#include "Foes/Clouds.h"
#include "Foes/Containers.h"
#include "Foes/Flyers.h"
#include "Foes/Rings.h"
#include "Foes/Runes.h"
#include "Foes/Shield.h"
#include "Levels/Level9.h"
#include "WorldScriptFixture.h"

namespace {

class Level9Test : public WorldScriptTest<Level9, 9> {
protected:
    static bool shielded(const Foe* f) {
        const Foe* c = f->container.get();
        return c && !c->dead && dynamic_cast<const Shield*>(c);
    }
    template <class C> static bool inside(const Foe* f) {
        const Foe* c = f->container.get();
        return c && !c->dead && dynamic_cast<const C*>(c);
    }
    // The foes under a shield, in build order.
    std::vector<Foe*> underShields() {
        std::vector<Foe*> out;
        for (Foe* f : Game::level->foes)
            if (f && !f->dead && shielded(f)) out.push_back(f);
        return out;
    }
};

} // namespace

// Each slot's base, set again on every call, with the world's addend of 0.03: only 9-2's bonus waves set
// a speed of their own; the warm-ups run at 1.03. Times are floor(t x 1.33).
TEST_F(Level9Test, SpeedsAndTimesFollowTheTables) {
    struct Case {
        int slot, wave;
        double multiplier, clock;
    };
    for (const Case& c : {Case{1, 0, 1.02, 23}, Case{1, 12, 1.02, 39}, Case{2, 0, 1.01, 23}, Case{2, 9, 1.01, 35},
                          Case{2, 10, 1.03, 34}, Case{2, 11, 1.03, 31}, Case{3, 0, 1.01, 26}, Case{3, 12, 1.01, 39},
                          Case{4, 0, 1.02, 26}, Case{4, 12, 1.02, 50}, Case{5, 0, 1.03, 29}, Case{6, 0, 1.03, 29}}) {
        SCOPED_TRACE(std::to_string(c.slot) + "/" + std::to_string(c.wave));
        play(c.slot, c.wave + 1);
        ASSERT_TRUE(untilCalls(1));
        EXPECT_EQ(scriptCalls[0].wave, c.wave);
        EXPECT_DOUBLE_EQ(scriptCalls[0].multiplier, c.multiplier);
        EXPECT_DOUBLE_EQ(scriptCalls[0].clock, c.clock);
        EXPECT_GT(scriptCalls[0].scoredBuilt, 0);
    }
}

// The rider lists name, row by row, the container each foe of the row rides in: bubbles round the lower
// rows of 9-1 wave 10, the upper ones of wave 11, every row of wave 12; ice cubes round the first three
// rows of 9-3 wave 10.
TEST_F(Level9Test, RidersRideInTheRowsTheirListsName) {
    auto count = [](const auto& foes, auto&& pred) {
        std::size_t n = 0;
        for (auto* f : foes) n += pred(f);
        return n;
    };
    auto bubbled = [](const Foe* f) { return inside<BubbleBig>(f); };
    auto cubed = [](const Foe* f) { return inside<Icecube>(f); };

    play(1, 11);
    ASSERT_TRUE(untilCalls(1));
    runFor(0.5);
    EXPECT_FALSE(live<CloudSmall>().empty());
    EXPECT_EQ(count(live<CloudSmall>(), bubbled), live<CloudSmall>().size());
    EXPECT_EQ(count(live<CloudWind>(), bubbled), 0u);

    play(1, 12);
    ASSERT_TRUE(untilCalls(1));
    runFor(0.5);
    EXPECT_EQ(count(live<CloudIce>(), bubbled), live<CloudIce>().size());
    EXPECT_EQ(count(live<CloudWater>(), bubbled), 0u);

    play(1, 13);
    ASSERT_TRUE(untilCalls(1));
    runFor(0.5);
    EXPECT_EQ(live<CloudWater>().size(), 20u);
    EXPECT_EQ(count(live<CloudWater>(), bubbled), 20u);

    // Rows 1 and 3 are small clouds, rows 2 and 4 ice clouds: only the fourth row rides free.
    play(3, 11);
    ASSERT_TRUE(untilCalls(1));
    runFor(0.5);
    EXPECT_EQ(count(live<CloudSmall>(), cubed), live<CloudSmall>().size());
    const auto ice = live<CloudIce>();
    ASSERT_FALSE(ice.empty());
    EXPECT_EQ(2 * count(ice, cubed), ice.size());
}

// A square of size 2 builds four foes of its first kind and nothing else: 9-2's waves 5 and 8 name a big
// steel bomb they never build, while each size-3 square of wave 9 builds one in its middle.
TEST_F(Level9Test, SmallSquaresLeaveTheirBombsOut) {
    struct Case {
        int wave;
        std::size_t bombs;
    };
    for (const Case& c : {Case{5, 0}, Case{8, 0}, Case{9, 2}}) {
        SCOPED_TRACE(c.wave);
        play(2, c.wave + 1);
        ASSERT_TRUE(untilCalls(1));
        runFor(3);
        EXPECT_EQ(live<BombBigSteel>().size(), c.bombs);
    }
}

// 9-4 wave 5: twelve foes in the spike-ball frame; the four runes are held for the whole wave. The first
// pair of runes feeds the shields of five foes, the second pair those of the last three.
TEST_F(Level9Test, TheThunderSquadOpensPairByPair) {
    play(4, 6);
    ASSERT_TRUE(untilCalls(1));
    const auto runes = live<RuneYellow>();
    ASSERT_EQ(runes.size(), 4u);
    EXPECT_EQ(live<BirdThunder>().size() + live<CloudThunder>().size(), 8u);
    EXPECT_EQ(live<Shield>().size(), 8u);
    runFor(15);
    for (RuneYellow* r : runes) {
        EXPECT_FALSE(r->shooting);
        EXPECT_EQ(r->p, 0);
    }
    const auto guarded = underShields();
    ASSERT_EQ(guarded.size(), 8u);
    runes[0]->hit(1e6);
    runFor(0.5);
    EXPECT_EQ(underShields().size(), 8u); // one rune of the pair still holds them
    runes[1]->hit(1e6);
    runFor(0.5);
    for (std::size_t k = 0; k < guarded.size(); ++k) EXPECT_EQ(shielded(guarded[k]), k >= 5) << k;
    runes[2]->hit(1e6);
    runes[3]->hit(1e6);
    runFor(0.5);
    EXPECT_TRUE(underShields().empty());
}

// 9-4 wave 11: a red crystal in three rings. The four runes of the outer ring feed all five shields (the
// crystal's and the four rings'), which fall together with the last rune; the three ring bombs are
// unscored and go with the wave's close.
TEST_F(Level9Test, TheCrystalAndItsRingsOpenWithTheLastRune) {
    play(4, 12);
    ASSERT_TRUE(untilCalls(1));
    const auto runes = live<RuneYellow>();
    ASSERT_EQ(runes.size(), 4u);
    ASSERT_EQ(live<::Ring>().size(), 4u);
    const auto bombs = live<RingBomb>();
    ASSERT_EQ(bombs.size(), 3u);
    for (RingBomb* b : bombs) EXPECT_EQ(b->score, 0);
    runFor(3);
    EXPECT_EQ(underShields().size(), 5u);
    for (std::size_t k = 0; k + 1 < runes.size(); ++k) runes[k]->hit(1e6);
    runFor(0.5);
    EXPECT_EQ(underShields().size(), 5u);
    runes.back()->hit(1e6);
    runFor(0.5);
    EXPECT_TRUE(underShields().empty());
    std::vector<pf::WeakRef<Foe>> bombRefs(bombs.begin(), bombs.end());
    for (int limit = 60 * 30; limit > 0 && Game::level->foeCount > 0; --limit) {
        destroyScored();
        step();
    }
    ASSERT_EQ(Game::level->foeCount, 0);
    step();
    for (const auto& b : bombRefs) EXPECT_TRUE(!b || b->dead);
}

// The rune rings of 9-4 waves 6, 9, 11 and 12 are built without a fire hold: their runes run their
// pattern from the start, unlike the held runes of wave 5.
TEST_F(Level9Test, RuneRingsFireFromTheStart) {
    struct Case {
        int wave;
        std::size_t runes;
    };
    for (const Case& c : {Case{6, 8}, Case{9, 2}, Case{11, 4}, Case{12, 4}}) {
        SCOPED_TRACE(c.wave);
        play(4, c.wave + 1);
        ASSERT_TRUE(untilCalls(1));
        const auto runes = live<RuneYellow>();
        ASSERT_EQ(runes.size(), c.runes);
        runFor(6);
        for (RuneYellow* r : runes) {
            EXPECT_TRUE(r->shooting);
            EXPECT_GT(r->p, 0);
        }
    }
}

// The boss waves. From the warm-up: the banner, the boss track, then the boss descends from above the
// middle: the godly one from y -260 to 180 in 3 s, the great eye from -250 to 180 in 4 s, each holding its
// fire as long. Started at a later wave, the boss comes at once, without a banner, at the start-up speed
// of 1 (no addend).
TEST_F(Level9Test, BossesDescendAsTheirSlotsSay) {
    struct Case {
        int slot;
        double top, seconds;
    };
    for (const Case& c : {Case{5, -260, 3}, Case{6, -250, 4}}) {
        SCOPED_TRACE(c.slot);
        play(c.slot);
        for (int limit = 60000; limit > 0 && scriptCalls.size() < 2; --limit) {
            destroyArrivals();
            step();
        }
        ASSERT_EQ(scriptCalls.size(), 2u);
        EXPECT_EQ(scriptCalls[1].wave, 1);
        EXPECT_EQ(scriptCalls[1].liveBefore, 0);
        EXPECT_TRUE(shown("BossIncoming"));
        EXPECT_TRUE(playing(BGM::BOSS_3));
        Foe* boss = c.slot == 5 ? static_cast<Foe*>(live<BossGodly>().at(0)) : live<BossEyeballB>().at(0);
        EXPECT_NEAR(boss->x(), 400, 1e-9);
        EXPECT_NEAR(boss->y(), c.top, 5);
        EXPECT_EQ(boss->activationTime, c.seconds * 60);
        runFor(c.seconds / Options::enemySpeed + 0.5);
        EXPECT_NEAR(boss->y(), 180, 0.5);
    }
    for (int slot : {5, 6}) {
        SCOPED_TRACE(std::to_string(slot) + " from wave 3");
        play(slot, 3);
        ASSERT_TRUE(untilCalls(1));
        EXPECT_EQ(scriptCalls[0].wave, 1);
        EXPECT_DOUBLE_EQ(scriptCalls[0].multiplier, 1);
        EXPECT_FALSE(shown("BossIncoming"));
        EXPECT_EQ(slot == 5 ? live<BossGodly>().size() : live<BossEyeballB>().size(), 1u);
    }
}

// 9-1 to 9-4 from the first wave to the end with one autofiring, untouchable player.
class Level9Levels : public Level9Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level9Levels, PlayToTheirEnd) {
    expectPlaysToItsEnd(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Slots, Level9Levels, ::testing::Values(1, 2, 3, 4));
