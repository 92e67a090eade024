// World 7 played on a running level: every wave's speed (the surcharge on the bases and the bonus
// speeds) and time, the unscored bombs, spike balls and tiles cleared with their wave, the boss slots'
// warm-ups at exactly 1 and their bosses' entries, and the wave levels played to their end.
#include <cmath>

#include "Foes/ArmorySpikeBalls.h"
#include "Foes/BossTank.h"
#include "Foes/BossWaspB.h"
#include "Foes/EmptyFoe.h"
#include "Foes/GullButterflyIdol.h"
#include "Foes/SmallBombs.h"
#include "Foes/WallTiles.h"
#include "Levels/Level7.h"
#include "WorldScriptFixture.h"

namespace {

using Level7Test = WorldScriptTest<Level7, 7>;

int unscoredLive() {
    int n = 0;
    for (Foe* f : Game::level->foes)
        if (f && !f->dead && f->score == 0) ++n;
    return n;
}

} // namespace

// Every wave 0 to 12 of the wave levels spawns its scored foes, at the slot's base plus the surcharge
// (0.99, 0.98, 1.01, 1.01) or at its own bonus speed (7-1: 1.01, 1.02, 1.06; elsewhere 1.01), with
// its own time limit.
TEST_F(Level7Test, EveryWaveHasItsSpeedAndTime) {
    struct Slot {
        double base;
        double bonus[3];
        double times[13];
    };
    const Slot slots[4] = {
        {0.99, {1.01, 1.02, 1.06}, {20, 25, 22, 18, 22, 22, 22, 22, 27, 30, 27, 28, 33}},
        {0.98, {1.01, 1.01, 1.01}, {18, 22, 30, 30, 25, 25, 28, 27, 28, 30, 28, 28, 30}},
        {1.01, {1.01, 1.01, 1.01}, {18, 25, 25, 25, 25, 25, 25, 25, 25, 30, 24, 24, 30}},
        {1.01, {1.01, 1.01, 1.01}, {23, 25, 28, 28, 28, 23, 25, 28, 28, 30, 28, 28, 30}},
    };
    for (int slot = 1; slot <= 4; ++slot)
        for (int wave = 0; wave <= 12; ++wave) {
            SCOPED_TRACE(std::to_string(slot) + "/" + std::to_string(wave));
            const Slot& s = slots[slot - 1];
            play(slot, wave + 1);
            ASSERT_TRUE(untilCalls(1));
            EXPECT_EQ(scriptCalls[0].wave, wave);
            EXPECT_NEAR(scriptCalls[0].multiplier, wave >= 10 ? s.bonus[wave - 10] : s.base, 1e-12);
            EXPECT_DOUBLE_EQ(scriptCalls[0].clock, std::floor(s.times[wave] * 1.33));
            EXPECT_GT(scriptCalls[0].scoredBuilt, 0);
        }
}

// Unscored foes never hold a wave: once its scored foes are down the wave closes, and the close takes
// the bombs and spike balls still crossing or still waiting to start.
TEST_F(Level7Test, BombsAndSpikeBallsGoWithTheirWave) {
    struct Case {
        int slot, wave;
        double after; // seconds before the scored foes are shot down
    };
    for (const Case& c : {Case{1, 5, 9}, Case{4, 0, 3}, Case{4, 1, 3}, Case{4, 5, 3}, Case{4, 6, 3}}) {
        SCOPED_TRACE(std::to_string(c.slot) + "/" + std::to_string(c.wave));
        play(c.slot, c.wave + 1);
        ASSERT_TRUE(untilCalls(1));
        runFor(c.after);
        int unscoredAtClose = 0;
        for (int limit = 60 * 60; limit > 0 && Game::level->foeCount > 0; --limit) {
            destroyScored();
            unscoredAtClose = unscoredLive();
            step();
        }
        ASSERT_EQ(Game::level->foeCount, 0);
        EXPECT_GT(unscoredAtClose, 0);
        step();
        EXPECT_EQ(unscoredLive(), 0);
        EXPECT_EQ(scriptCalls.size(), 1u); // the next wave has not come yet
    }
}

// The boss slots: the warm-up at exactly 1 (no surcharge); 7-6's unseen core carries four blue tiles and
// eight butterflies, and only the butterflies hold it. Once they are down the boss comes from above
// x 400 on the boss track, held from firing for 3 s, and the speed stays 1.
TEST_F(Level7Test, WarmUpsAtOneThenTheBossesComeDown) {
    EXPECT_EQ(&Background::campaignRow(7, 5), &Background::TECH_DOORS);
    for (int slot : {5, 6}) {
        SCOPED_TRACE(slot);
        play(slot);
        EXPECT_TRUE(playing(BGM::FACTORY));
        ASSERT_TRUE(untilCalls(1));
        EXPECT_DOUBLE_EQ(scriptCalls[0].multiplier, 1);
        EXPECT_DOUBLE_EQ(scriptCalls[0].clock, 29);
        if (slot == 6) {
            EXPECT_EQ(live<EmptyFoe>().size(), 1u);
            EXPECT_EQ(live<HoneycombB>().size(), 4u);
            EXPECT_EQ(live<ButterflyBlue>().size(), 8u);
            EXPECT_EQ(scriptCalls[0].scoredBuilt, 8);
        }
        for (int limit = 60000; limit > 0 && scriptCalls.size() < 2; --limit) {
            destroyArrivals();
            step();
        }
        ASSERT_EQ(scriptCalls.size(), 2u);
        EXPECT_EQ(scriptCalls[1].wave, 1);
        EXPECT_DOUBLE_EQ(scriptCalls[1].multiplier, 1);
        EXPECT_TRUE(shown("BossIncoming"));
        EXPECT_TRUE(playing(BGM::BOSS_4));
        Foe* boss = slot == 5 ? static_cast<Foe*>(live<BossTank>().empty() ? nullptr : live<BossTank>()[0])
                              : static_cast<Foe*>(live<BossWaspB>().empty() ? nullptr : live<BossWaspB>()[0]);
        ASSERT_NE(boss, nullptr);
        EXPECT_NEAR(boss->x(), 400, 1e-9);
        EXPECT_LT(boss->y(), -200);
        EXPECT_EQ(boss->activationTime, 180);
        runFor(3.2);
        EXPECT_NEAR(boss->y(), 150, 1);
    }
}

// 7-1 to 7-4 from the first wave to the end with one autofiring, untouchable player.
class Level7Levels : public Level7Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level7Levels, PlayToTheirEnd) {
    expectPlaysToItsEnd(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Slots, Level7Levels, ::testing::Values(1, 2, 3, 4));
