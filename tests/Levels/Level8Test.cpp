// World 8 played on a running level: the slots' speeds and times, the worms of 8-2, the bone walls and
// columns that outlast their waves, the squares too small for their bombs, the boss entries, and the
// wave levels played to their end.
#include <cmath>
#include <set>

#include "Foes/BigBombs.h"
#include "Foes/BossBigBushB.h"
#include "Foes/BossSpider.h"
#include "Foes/Bunnies.h"
#include "Foes/Slimes.h"
#include "Foes/WallTiles.h"
#include "Foes/Worms.h"
#include "Levels/Level8.h"
#include "WorldScriptFixture.h"

namespace {

class Level8Test : public WorldScriptTest<Level8, 8> {
protected:
    // The bone pieces standing, middle and end pieces alike.
    std::vector<Foe*> bones() {
        std::vector<Foe*> out;
        for (Foe* f : Game::level->foes)
            if (f && !f->dead && (dynamic_cast<BoneSpine*>(f) || dynamic_cast<BoneSpineEnd*>(f))) out.push_back(f);
        return out;
    }
};

} // namespace

// Each slot's base, set again on every call, with the world's addend of 0.03 on every figure: 8-2's bonus
// waves repeat its base, 8-1's, 8-3's and 8-4's rise; the warm-ups run at 1.03. Times are floor(t x 1.33).
TEST_F(Level8Test, SpeedsAndTimesFollowTheTables) {
    struct Case {
        int slot, wave;
        double multiplier, clock;
    };
    for (const Case& c : {Case{1, 0, 1.02, 23}, Case{1, 9, 1.02, 39}, Case{1, 10, 1.06, 35}, Case{2, 0, 1.03, 23},
                          Case{2, 12, 1.03, 46}, Case{3, 0, 1.08, 23}, Case{3, 10, 1.18, 29}, Case{3, 12, 1.18, 39},
                          Case{4, 9, 1.05, 39}, Case{4, 10, 1.13, 38}, Case{4, 11, 1.14, 39}, Case{4, 12, 1.15, 38},
                          Case{5, 0, 1.03, 29}, Case{6, 0, 1.03, 29}}) {
        SCOPED_TRACE(std::to_string(c.slot) + "/" + std::to_string(c.wave));
        play(c.slot, c.wave + 1);
        ASSERT_TRUE(untilCalls(1));
        EXPECT_EQ(scriptCalls[0].wave, c.wave);
        EXPECT_DOUBLE_EQ(scriptCalls[0].multiplier, c.multiplier);
        EXPECT_DOUBLE_EQ(scriptCalls[0].clock, c.clock);
        EXPECT_GT(scriptCalls[0].scoredBuilt, 0);
    }
}

// 8-2's worm waves: a mini-boss worm, then lines of worms dropping to a stop (each line mirrored about the
// middle). Every worm hangs its four links in a column, the tail 162 px above the head.
TEST_F(Level8Test, WormsHangTheirChainsAboveTheirHeads) {
    struct Case {
        int wave;
        std::size_t heads;
        std::set<int> xs; // of the heads in a line; empty for the mini-boss
        int y;
    };
    for (const Case& c : {Case{8, 1, {}, 0}, Case{9, 5, {120, 260, 400, 540, 680}, 250},
                          Case{12, 7, {55, 170, 285, 400, 515, 630, 745}, 160}}) {
        SCOPED_TRACE(c.wave);
        play(2, c.wave + 1);
        ASSERT_TRUE(untilCalls(1));
        runFor(11); // the last pair of a line drops in after 6.6 s and 3.3 s
        const auto heads = live<WormHead>();
        ASSERT_EQ(heads.size(), c.heads);
        EXPECT_EQ(live<WormBody>().size(), 3 * c.heads);
        EXPECT_EQ(live<WormTail>().size(), c.heads);
        std::set<int> xs;
        for (WormHead* head : heads) {
            xs.insert(int(std::lround(head->x())));
            if (!c.xs.empty()) {
                EXPECT_NEAR(head->y(), c.y, 0.5);
            }
        }
        if (!c.xs.empty()) {
            EXPECT_EQ(xs, c.xs);
        }
        for (WormTail* tail : live<WormTail>()) {
            const Entity* ahead = tail;
            for (int k = 0; k < 4 && ahead; ++k) ahead = ahead->parentEntity.get();
            ASSERT_TRUE(ahead && dynamic_cast<const WormHead*>(ahead));
            EXPECT_NEAR(ahead->y() - tail->y(), 162, 1e-6);
            EXPECT_NEAR(ahead->x(), tail->x(), 1e-6);
        }
    }
}

// Bone walls and the bone columns of 8-4 are unscored: the wave closes as soon as its scored foes are down
// with bones still standing, and the close takes them silently.
TEST_F(Level8Test, BonesOutlastTheirWaveAndGoWithItsClose) {
    struct Case {
        int slot, wave;
        std::size_t pieces; // standing once the walls are in, before any column bone shows
        std::set<int> rows;
    };
    for (const Case& c : {Case{2, 0, 6, {300}}, Case{2, 1, 8, {250}}, Case{3, 7, 6, {280}},
                          Case{4, 4, 6, {320, 360}}, Case{4, 6, 3, {}}}) {
        SCOPED_TRACE(std::to_string(c.slot) + "/" + std::to_string(c.wave));
        play(c.slot, c.wave + 1);
        ASSERT_TRUE(untilCalls(1));
        runFor(4);
        const auto standing = bones();
        EXPECT_GE(standing.size(), c.pieces);
        std::set<int> rows;
        for (Foe* b : standing) {
            EXPECT_EQ(b->score, 0);
            if (!c.rows.empty()) rows.insert(int(std::lround(b->y())));
        }
        if (!c.rows.empty()) {
            EXPECT_EQ(rows, c.rows);
        }
        const int killed = Game::foesKilled;
        std::size_t atClose = 0;
        for (int limit = 60 * 64; limit > 0 && Game::level->foeCount > 0; --limit) {
            destroyArrivals();
            atClose = bones().size();
            step();
        }
        ASSERT_EQ(Game::level->foeCount, 0);
        EXPECT_GT(atClose, 0u);
        const int scoredKilled = Game::foesKilled - killed;
        step();
        EXPECT_TRUE(bones().empty());
        EXPECT_EQ(Game::foesKilled - killed, scoredKilled); // the bones went without a death
    }
}

// A square of size 2 builds four foes of its first kind and nothing else: 8-3's waves 10 and 12 name a
// big steel bomb they never build, while the size-4 square of wave 11 builds one in each inner place.
TEST_F(Level8Test, SmallSquaresLeaveTheirBombsOut) {
    struct Case {
        int wave;
        std::size_t bombs;
    };
    for (const Case& c : {Case{10, 0}, Case{11, 4}, Case{12, 0}}) {
        SCOPED_TRACE(c.wave);
        play(3, c.wave + 1);
        ASSERT_TRUE(untilCalls(1));
        runFor(3);
        EXPECT_EQ(live<BombBigSteel>().size(), c.bombs);
    }
}

// The boss waves. From the warm-up: the banner, the boss track, and the spider walking in from x -300 at
// y 160, held 5 s / enemy speed; the black bush descending from y -250 to 150 in 3 s. Started at a later
// wave, the boss comes at once, without a banner, at the level's start-up speed of 1 (no addend).
TEST_F(Level8Test, BossesEnterAsTheirSlotsSay) {
    for (int slot : {5, 6}) {
        SCOPED_TRACE(slot);
        play(slot);
        for (int limit = 60000; limit > 0 && scriptCalls.size() < 2; --limit) {
            destroyArrivals();
            step();
        }
        ASSERT_EQ(scriptCalls.size(), 2u);
        EXPECT_EQ(scriptCalls[1].wave, 1);
        EXPECT_EQ(scriptCalls[1].liveBefore, 0);
        EXPECT_DOUBLE_EQ(scriptCalls[1].multiplier, 1.03);
        EXPECT_TRUE(shown("BossIncoming"));
        EXPECT_TRUE(playing(BGM::BOSS_3));
        if (slot == 5) {
            const auto spiders = live<BossSpider>();
            ASSERT_EQ(spiders.size(), 1u);
            EXPECT_NEAR(spiders[0]->x(), -300, 5);
            EXPECT_NEAR(spiders[0]->y(), 160, 1);
            EXPECT_NEAR(spiders[0]->activationTime, 5 / Options::enemySpeed * 60, 1e-6);
        } else {
            const auto bushes = live<BossBigBushB>();
            ASSERT_EQ(bushes.size(), 1u);
            EXPECT_NEAR(bushes[0]->x(), 400, 1e-9);
            EXPECT_LT(bushes[0]->y(), -200);
            EXPECT_EQ(bushes[0]->activationTime, 180);
            runFor(3.5);
            EXPECT_NEAR(bushes[0]->y(), 150, 0.5);
        }
    }
    for (int slot : {5, 6}) {
        SCOPED_TRACE(std::to_string(slot) + " from wave 3");
        play(slot, 3);
        ASSERT_TRUE(untilCalls(1));
        EXPECT_EQ(scriptCalls[0].wave, 1);
        EXPECT_DOUBLE_EQ(scriptCalls[0].multiplier, 1);
        EXPECT_FALSE(shown("BossIncoming"));
        EXPECT_EQ(slot == 5 ? live<BossSpider>().size() : live<BossBigBushB>().size(), 1u);
    }
}

// 8-1 to 8-4 from the first wave to the end with one autofiring, untouchable player.
class Level8Levels : public Level8Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level8Levels, PlayToTheirEnd) {
    expectPlaysToItsEnd(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Slots, Level8Levels, ::testing::Values(1, 2, 3, 4));
