// World 5 played on a running level: the slots' speeds and times, the still ring, the honey walls, the
// warm-ups round an unseen core, the boss entries, and the wave levels played to their end.
#include <cmath>
#include <set>

#include "Foes/BossSpiderB.h"
#include "Foes/BossWasp.h"
#include "Foes/EmptyFoe.h"
#include "Foes/Flyers.h"
#include "Foes/Monoliths.h"
#include "Foes/WallTiles.h"
#include "Foes/Wasps.h"
#include "Levels/Level5.h"
#include "WorldScriptFixture.h"

namespace {

using Level5Test = WorldScriptTest<Level5, 5>;

} // namespace

// Each slot's base, set again on every call, and the bonus speeds: 5-1 keeps its 0.97, 5-2 and 5-3 run
// at 1, 5-4 at 1 from wave 9; the time limits are floor(t x 1.33).
TEST_F(Level5Test, SpeedsAndTimesFollowTheTables) {
    struct Case {
        int slot, wave;
        double multiplier, clock;
    };
    for (const Case& c : {Case{1, 0, 0.97, 19}, Case{1, 10, 0.97, 34}, Case{2, 0, 1, 22}, Case{2, 10, 1, 35},
                          Case{3, 0, 0.96, 19}, Case{3, 9, 0.96, 37}, Case{3, 10, 1, 35}, Case{4, 8, 1, 37},
                          Case{4, 9, 1, 37}, Case{4, 12, 1, 39}, Case{5, 0, 1, 27}, Case{6, 0, 1, 27}}) {
        SCOPED_TRACE(std::to_string(c.slot) + "/" + std::to_string(c.wave));
        play(c.slot, c.wave + 1);
        ASSERT_TRUE(untilCalls(1));
        EXPECT_EQ(scriptCalls[0].wave, c.wave);
        EXPECT_DOUBLE_EQ(scriptCalls[0].multiplier, c.multiplier);
        EXPECT_DOUBLE_EQ(scriptCalls[0].clock, c.clock);
        EXPECT_GT(scriptCalls[0].scoredBuilt, 0);
    }
}

// 5-2 wave 12: rings of angular speed 0 keep their members at fixed angles round the butterfly.
TEST_F(Level5Test, StillRingsKeepTheirAngles) {
    play(2, 13);
    ASSERT_TRUE(untilCalls(1));
    runFor(4);
    const auto monoliths = live<MonolithEmerald>();
    ASSERT_EQ(monoliths.size(), 4u);
    auto angles = [&] {
        std::vector<double> out;
        for (MonolithEmerald* m : monoliths) {
            const Entity* c = m->parentEntity.get();
            EXPECT_NE(c, nullptr);
            if (!c) return out;
            EXPECT_NEAR(std::hypot(m->x() - c->x(), m->y() - c->y()), 120, 0.5);
            out.push_back(std::atan2(m->y() - c->y(), m->x() - c->x()));
        }
        return out;
    };
    const auto before = angles();
    runFor(2);
    const auto after = angles();
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t k = 0; k < before.size(); ++k)
        EXPECT_NEAR(before[k], after[k], 1e-6) << k;
}

// 5-3 waves 6 to 9: rows of honeycomb 80 px apart stand while the wave's scored foes fight; the wave
// closes with tiles still standing, and the clear takes them.
TEST_F(Level5Test, HoneyWallsOutlastTheirWave) {
    struct Case {
        int wave;
        std::set<int> rows;
    };
    for (const Case& c : {Case{6, {280}}, Case{7, {100, 180, 260}}, Case{8, {100, 180, 260}},
                          Case{9, {100, 180, 260, 340}}}) {
        SCOPED_TRACE(c.wave);
        play(3, c.wave + 1);
        ASSERT_TRUE(untilCalls(1));
        runFor(4);
        std::set<int> rows;
        for (Honeycomb* h : live<Honeycomb>()) {
            EXPECT_EQ(h->score, 0);
            rows.insert(int(std::lround(h->y())));
        }
        EXPECT_EQ(rows, c.rows);
        std::size_t tilesAtClose = 0;
        for (int limit = 60 * 64; limit > 0 && Game::level->foeCount > 0; --limit) {
            destroyArrivals();
            tilesAtClose = live<Honeycomb>().size();
            step();
        }
        ASSERT_EQ(Game::level->foeCount, 0);
        EXPECT_GT(tilesAtClose, 0u);
        step();
        EXPECT_TRUE(live<Honeycomb>().empty());
    }
}

// The warm-ups of the boss slots: an unseen, unscored core with a ring of wasps and one of tiles; only
// the wasps hold the wave, and once they are down the boss comes, after the banner and its track.
TEST_F(Level5Test, WarmUpsCloseOnTheirWaspsAndTheBossComes) {
    struct Case {
        int slot;
        std::size_t wasps, tiles;
        const std::string* track;
    };
    for (const Case& c : {Case{5, 2, 8, &BGM::BOSS_2}, Case{6, 3, 6, &BGM::BOSS_5}}) {
        SCOPED_TRACE(c.slot);
        play(c.slot);
        ASSERT_TRUE(untilCalls(1));
        EXPECT_EQ(scriptCalls[0].scoredBuilt, int(c.wasps));
        const auto cores = live<EmptyFoe>();
        ASSERT_EQ(cores.size(), 1u);
        EXPECT_EQ(cores[0]->score, 0);
        EXPECT_EQ(cores[0]->scale, 0);
        EXPECT_EQ(live<WaspYellow>().size(), c.wasps);
        EXPECT_EQ(live<Honeycomb>().size(), c.tiles);
        for (int limit = 60000; limit > 0 && scriptCalls.size() < 2; --limit) {
            destroyArrivals();
            step();
        }
        ASSERT_EQ(scriptCalls.size(), 2u);
        EXPECT_EQ(scriptCalls[1].wave, 1);
        EXPECT_EQ(scriptCalls[1].liveBefore, 0);
        EXPECT_TRUE(shown("BossIncoming"));
        EXPECT_TRUE(playing(*c.track));
        if (c.slot == 5) {
            const auto wasps = live<BossWasp>();
            ASSERT_EQ(wasps.size(), 1u);
            EXPECT_NEAR(wasps[0]->x(), 400, 1e-9);
            EXPECT_LT(wasps[0]->y(), -200);
            EXPECT_EQ(wasps[0]->activationTime, 180);
        } else {
            EXPECT_EQ(live<BossSpiderB>().size(), 1u);
        }
    }
}

// The spider walks in from x -300 and is held from firing for 5 / enemy speed seconds: longer when the
// run is slowed below full speed.
TEST_F(Level5Test, SpiderHeldLongerBelowFullSpeed) {
    for (double cheat : {1.0, 0.5}) {
        SCOPED_TRACE(cheat);
        play(6, 2);
        Options::enemySpeedMultiplierCheat = cheat;
        Options::setEnemySpeed();
        ASSERT_TRUE(untilCalls(1));
        const auto bosses = live<BossSpiderB>();
        ASSERT_EQ(bosses.size(), 1u);
        EXPECT_NEAR(bosses[0]->x(), -300, 5);
        EXPECT_NEAR(bosses[0]->y(), 160, 1);
        EXPECT_NEAR(bosses[0]->activationTime, 5 / (cheat * 1.0) * 60, 1e-6);
        EXPECT_FALSE(shown("BossIncoming"));
    }
}

// 5-1 to 5-4 from the first wave to the end with one autofiring, untouchable player.
class Level5Levels : public Level5Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level5Levels, PlayToTheirEnd) {
    expectPlaysToItsEnd(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Slots, Level5Levels, ::testing::Values(1, 2, 3, 4));
