// World 6 played on a running level: the slots' speeds and times, the column pairs that stay, the bone
// walls, the unscored foes that never hold a wave, the boss entries, and the wave levels played to their
// end, perfectly (every row of every table) and with one autofiring player.
#include <cmath>
#include <map>
#include <set>

#include "Foes/BigBombs.h"
#include "Foes/BossEyeball.h"
#include "Foes/BossTurtleB.h"
#include "Foes/FireObstacles.h"
#include "Foes/FireSprites.h"
#include "Foes/Idols.h"
#include "Foes/WallTiles.h"
#include "Levels/Level6.h"
#include "WorldScriptFixture.h"

namespace {

class Level6Test : public WorldScriptTest<Level6, 6> {
protected:
    // Destroys arrivals until the run has called the script `n` times in all.
    bool clearUntilCalls(std::size_t n, int limit = 60000) {
        while (scriptCalls.size() < n && limit-- > 0 && Game::level) {
            destroyArrivals();
            step();
        }
        return scriptCalls.size() >= n;
    }
    template <class K> int showing() {
        int n = 0;
        for (K* k : live<K>())
            n += k->onScreen;
        return n;
    }
};

} // namespace

// Each slot's base, set again on every call, and the bonus waves' 1; the time limits are floor(t x 1.33).
TEST_F(Level6Test, SpeedsAndTimesFollowTheTables) {
    struct Case {
        int slot, wave;
        double multiplier, clock;
    };
    for (const Case& c : {Case{1, 0, 0.98, 29}, Case{1, 9, 0.98, 37}, Case{1, 10, 1, 37}, Case{1, 12, 1, 39},
                          Case{2, 0, 1, 23}, Case{2, 9, 1, 46}, Case{2, 12, 1, 39}, Case{3, 0, 0.96, 19},
                          Case{3, 9, 0.96, 37}, Case{3, 10, 1, 33}, Case{3, 12, 1, 43}, Case{4, 0, 1, 30},
                          Case{4, 8, 1, 43}, Case{4, 12, 1, 43}, Case{5, 0, 1, 27}, Case{6, 0, 1, 27}}) {
        SCOPED_TRACE(std::to_string(c.slot) + "/" + std::to_string(c.wave));
        play(c.slot, c.wave + 1);
        ASSERT_TRUE(untilCalls(1));
        EXPECT_EQ(scriptCalls[0].wave, c.wave);
        EXPECT_DOUBLE_EQ(scriptCalls[0].multiplier, c.multiplier);
        EXPECT_DOUBLE_EQ(scriptCalls[0].clock, c.clock);
        EXPECT_GT(scriptCalls[0].scoredBuilt, 0);
    }
}

// 6-2 wave 9: four column pairs start 0, 4, 8 and 12 s into the wave, one foe a column every 1.5 s, and
// hold their places past the wave's 46 s limit (their stay is 99 s).
TEST_F(Level6Test, ColumnPairsComeInTurnAndStay) {
    play(2, 10);
    ASSERT_TRUE(untilCalls(1));
    std::map<std::string, int> firstShown;
    const int start = scriptFrame;
    for (int f = 0; f < 16 * 60; ++f) {
        step();
        const double t = (scriptFrame - start) * DT * Options::enemySpeed;
        if (!firstShown.count("idol") && showing<IdolFire>()) firstShown["idol"] = int(std::lround(t * 10));
        if (!firstShown.count("red") && showing<SpriteRed>()) firstShown["red"] = int(std::lround(t * 10));
        if (!firstShown.count("orange") && showing<SpriteOrange>())
            firstShown["orange"] = int(std::lround(t * 10));
        if (!firstShown.count("rock") && showing<RockFire>()) firstShown["rock"] = int(std::lround(t * 10));
    }
    // Tenths of a second (a frame's rounding either way).
    EXPECT_NEAR(firstShown["idol"], 0, 1);
    EXPECT_NEAR(firstShown["red"], 40, 1);
    EXPECT_NEAR(firstShown["orange"], 80, 1);
    EXPECT_NEAR(firstShown["rock"], 120, 1);
    const std::size_t idols = live<IdolFire>().size(), rocks = live<RockFire>().size();
    ASSERT_GT(idols, 2u);
    ASSERT_GT(rocks, 2u);
    runFor(28); // 44 s in: the limit is 46
    EXPECT_EQ(live<IdolFire>().size(), idols);
    EXPECT_EQ(live<RockFire>().size(), rocks);
    for (IdolFire* idol : live<IdolFire>())
        EXPECT_TRUE(idol->onScreen);
}

// 6-3 waves 10 to 12: the bone walls of their tables, pieces 62 px apart with end pieces 17 px further
// out, dropped to their heights; walls of a wave sway with their own distance.
TEST_F(Level6Test, BoneWallsOfTheBonusWaves) {
    struct Wall {
        int y;
        int pieces, ends;
        double centre;
    };
    struct Case {
        int wave;
        std::vector<Wall> walls;
    };
    const Case cases[] = {
        {10, {{300, 9, 2, 400}, {40, 9, 2, 400}}},
        {11, {{250, 4, 0, 550}, {250, 4, 0, 250}}},
        {12, {{260, 4, 2, 590}, {260, 4, 2, 210}, {200, 9, 2, 400}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        play(3, c.wave + 1);
        ASSERT_TRUE(untilCalls(1));
        runFor(4); // the second wall of wave 10 waits 2 s, then drops for 1 s
        std::map<int, std::vector<const Foe*>> byRow;
        for (BoneSpine* b : live<BoneSpine>())
            byRow[int(std::lround(b->y()))].push_back(b);
        for (BoneSpineEnd* b : live<BoneSpineEnd>())
            byRow[int(std::lround(b->y()))].push_back(b);
        std::size_t pieces = 0, ends = 0;
        for (const Wall& w : c.walls)
            pieces += std::size_t(w.pieces), ends += std::size_t(w.ends);
        EXPECT_EQ(live<BoneSpine>().size() + live<BoneSpineEnd>().size(), pieces);
        EXPECT_EQ(live<BoneSpineEnd>().size(), ends);
        std::set<int> rows;
        for (const Wall& w : c.walls)
            rows.insert(w.y);
        std::set<int> got;
        for (const auto& [y, v] : byRow)
            got.insert(y);
        EXPECT_EQ(got, rows);
        // Each wall stands round its own centre, within half its span, its end pieces and a 50 px sway.
        for (const Wall& w : c.walls) {
            int n = 0;
            for (const Foe* f : byRow[w.y])
                n += std::abs(f->x() - w.centre) <= 31.0 * (w.pieces - 1) + 17 + 51;
            EXPECT_EQ(n, w.pieces) << w.centre;
        }
    }
}

// Unscored obstacles never hold a wave: once its scored foes are gone the wave closes with them still
// there (or still waiting to come in), and the close takes them.
TEST_F(Level6Test, UnscoredFoesNeverHoldAWave) {
    struct Case {
        int slot, wave;
        bool (*is)(const Foe*);
    };
    const auto bomb = [](const Foe* f) { return dynamic_cast<const BombBigCopper*>(f) != nullptr; };
    const auto rock = [](const Foe* f) { return dynamic_cast<const RockFire*>(f) != nullptr; };
    const auto bone = [](const Foe* f) {
        return dynamic_cast<const BoneSpine*>(f) != nullptr ||
               dynamic_cast<const BoneSpineEnd*>(f) != nullptr;
    };
    for (const Case c :
         {Case{2, 3, bomb}, Case{2, 9, rock}, Case{3, 10, bone}, Case{3, 11, bone}, Case{3, 12, bone}}) {
        SCOPED_TRACE(std::to_string(c.slot) + "/" + std::to_string(c.wave));
        play(c.slot, c.wave + 1);
        ASSERT_TRUE(untilCalls(1));
        runFor(4);
        const auto unscored = [&] {
            std::size_t n = 0;
            for (Foe* f : Game::level->foes)
                if (f && !f->dead && c.is(f)) {
                    EXPECT_EQ(f->score, 0);
                    ++n;
                }
            return n;
        };
        std::size_t atClose = 0;
        for (int limit = 60 * 80; limit > 0 && Game::level->foeCount > 0; --limit) {
            destroyArrivals();
            atClose = unscored();
            step();
        }
        ASSERT_EQ(Game::level->foeCount, 0);
        EXPECT_GT(atClose, 0u);
        step();
        EXPECT_EQ(unscored(), 0u);
    }
}

// The boss slots: the warm-up's invader grid at speed 1 must be gone before the boss comes down from
// (400, -250) with the banner and its track, held from firing while it descends to its home height.
TEST_F(Level6Test, BossSlotsBringTheirBossDown) {
    struct Case {
        int slot;
        const std::string* track;
        double home, seconds;
    };
    for (const Case& c : {Case{5, &BGM::BOSS_5, 180, 4}, Case{6, &BGM::BOSS_2, 160, 3}}) {
        SCOPED_TRACE(c.slot);
        play(c.slot);
        ASSERT_TRUE(clearUntilCalls(2));
        EXPECT_EQ(scriptCalls[0].wave, 0);
        EXPECT_DOUBLE_EQ(scriptCalls[0].multiplier, 1);
        EXPECT_EQ(scriptCalls[0].scoredBuilt, 20);
        EXPECT_EQ(scriptCalls[1].wave, 1);
        EXPECT_EQ(scriptCalls[1].liveBefore, 0);
        EXPECT_TRUE(shown("BossIncoming"));
        EXPECT_TRUE(playing(*c.track));
        Foe* boss = c.slot == 5 ? static_cast<Foe*>(live<BossEyeball>().at(0)) : live<BossTurtleB>().at(0);
        EXPECT_NEAR(boss->x(), 400, 1e-9);
        EXPECT_NEAR(boss->y(), -250, 5);
        EXPECT_DOUBLE_EQ(boss->activationTime, c.seconds * 60);
        EXPECT_DOUBLE_EQ(static_cast<Boss*>(boss)->initY, c.home);
        // At its home height when the descent ends (the great eye bobs from there once it fights).
        runFor(c.seconds);
        EXPECT_NEAR(boss->y(), c.home, 0.5);
        EXPECT_EQ(scriptCalls.size(), 2u);
    }
}

// A boss slot started past its warm-up builds the boss on the first call, 0.75 s in, with no banner and
// the multiplier of the level's start.
TEST_F(Level6Test, BossSlotStartedLateGoesStraightToItsBoss) {
    for (int slot : {5, 6}) {
        SCOPED_TRACE(slot);
        play(slot, 3);
        ASSERT_TRUE(untilCalls(1));
        EXPECT_EQ(scriptCalls[0].wave, 1);
        EXPECT_NEAR(scriptCalls[0].frame * DT, 0.75, 2 * DT);
        EXPECT_DOUBLE_EQ(scriptCalls[0].multiplier, 1);
        EXPECT_FALSE(shown("BossIncoming"));
        EXPECT_EQ(live<BossEyeball>().size() + live<BossTurtleB>().size(), 1u);
    }
}

// Destroying each foe as it shows makes every wave perfect: all thirteen rows of each wave slot are
// played, each building scored foes, the bonus rows at speed 1.
TEST_F(Level6Test, PerfectRunsPlayEveryRow) {
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        play(slot);
        for (int limit = 90000; limit > 0 && Game::level && !shown("LevelComplete"); --limit) {
            destroyArrivals();
            step();
        }
        EXPECT_TRUE(shown("LevelComplete"));
        ASSERT_EQ(scriptCalls.size(), 13u);
        for (int w = 0; w <= 12; ++w) {
            const ScriptCall& c = scriptCalls[std::size_t(w)];
            EXPECT_EQ(c.wave, w);
            EXPECT_GT(c.scoredBuilt, 0) << "wave " << w;
            if (w >= 10) {
                EXPECT_DOUBLE_EQ(c.multiplier, 1) << "wave " << w;
            }
        }
    }
}

// 6-1 to 6-4 from the first wave to the end with one autofiring, untouchable player.
class Level6Levels : public Level6Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level6Levels, PlayToTheirEnd) {
    expectPlaysToItsEnd(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Slots, Level6Levels, ::testing::Values(1, 2, 3, 4));
