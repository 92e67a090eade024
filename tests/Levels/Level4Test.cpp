// World 4 played on a running level: the slots' speeds and times, the frozen and bare ice cubes of the
// glacier, the golem's ring, the boss entries, and the wave levels played to their end.
#include <cmath>
#include <functional>
#include <map>

#include "Foes/BigBombs.h"
#include "Foes/BossIceGolem.h"
#include "Foes/BossProtectorB.h"
#include "Foes/Bunnies.h"
#include "Foes/Bushes.h"
#include "Foes/Containers.h"
#include "Foes/Golems.h"
#include "Foes/IceSprites.h"
#include "Foes/Idols.h"
#include "Foes/Kittens.h"
#include "Foes/Monoliths.h"
#include "Foes/Slimes.h"
#include "Foes/SpikeBalls.h"
#include "Levels/Level4.h"
#include "WorldScriptFixture.h"
#include "combat/PlayerField.h"

namespace {

template <class K> bool is(Foe* f) {
    return dynamic_cast<K*>(f) != nullptr;
}

int liveBullets() {
    int n = 0;
    for (Bullet* b : Game::level->bullets)
        n += b && !b->inert() && !b->killed;
    return n;
}

class Level4Test : public WorldScriptTest<Level4, 4> {
protected:
    // The ice cubes standing alone (no foe inside).
    std::vector<Icecube*> bareCubes() {
        std::vector<Icecube*> out;
        for (Icecube* c : live<Icecube>())
            if (!c->prisoner()) out.push_back(c);
        return out;
    }
    // Breaks every cube that holds a foe, so its prisoner can be reached.
    void breakPrisons() {
        for (Icecube* c : live<Icecube>())
            if (c->prisoner() && c->onScreen) c->hit(1e6);
    }
};

} // namespace

// Each slot's base, the bonus waves' own speeds (4-3's last bonus wave keeps the base) and the time
// limits, floor(t x 1.33).
TEST_F(Level4Test, SpeedsAndTimesFollowTheTables) {
    struct Case {
        int slot, wave;
        double multiplier, clock;
    };
    for (const Case& c :
         {Case{1, 0, 0.97, 19}, Case{1, 10, 0.97, 35}, Case{2, 0, 0.98, 26}, Case{2, 10, 1, 33},
          Case{3, 0, 0.96, 29}, Case{3, 11, 1, 37}, Case{3, 12, 0.96, 42}, Case{4, 9, 1, 39},
          Case{4, 10, 0.97, 33}, Case{4, 12, 1.15, 46}, Case{5, 0, 1, 27}, Case{6, 0, 1, 27}}) {
        SCOPED_TRACE(std::to_string(c.slot) + "/" + std::to_string(c.wave));
        play(c.slot, c.wave + 1);
        ASSERT_TRUE(untilCalls(1));
        EXPECT_EQ(scriptCalls[0].wave, c.wave);
        EXPECT_DOUBLE_EQ(scriptCalls[0].multiplier, c.multiplier);
        EXPECT_DOUBLE_EQ(scriptCalls[0].clock, c.clock);
        EXPECT_GT(scriptCalls[0].scoredBuilt, 0);
    }
}

// Twelve lines of three in four groups: middle, right, left, middle; the middle line of each group is
// a fort between two kittens.
TEST_F(Level4Test, BushLinesDropInFourGroups) {
    play(1, 5);
    ASSERT_TRUE(untilCalls(1));
    EXPECT_EQ(live<BushWhite>().size(), 24u);
    EXPECT_EQ(live<KittenFort>().size(), 4u);
    EXPECT_EQ(live<Kitten>().size(), 8u);
    std::map<int, int> columns;
    for (Foe* f : scored())
        ++columns[int(std::lround(f->x()))];
    EXPECT_EQ(columns,
              (std::map<int, int>{
                  {117, 3}, {200, 3}, {283, 3}, {317, 6}, {400, 6}, {483, 6}, {517, 3}, {600, 3}, {683, 3}}));
}

// 4-3 wave 0: six snow slimes and, 1.5 s later, six white bushes, each frozen inside its own cube:
// out of reach and silent until the cube breaks.
TEST_F(Level4Test, FrozenRowsWaitInsideTheirCubes) {
    play(3);
    ASSERT_TRUE(untilCalls(1));
    EXPECT_EQ(scriptCalls[0].scoredBuilt, 12);
    const auto slimes = live<SlimeSnow>();
    const auto bushes = live<BushWhite>();
    ASSERT_EQ(slimes.size(), 6u);
    ASSERT_EQ(bushes.size(), 6u);
    std::vector<Foe*> frozen(slimes.begin(), slimes.end());
    frozen.insert(frozen.end(), bushes.begin(), bushes.end());
    for (Foe* f : frozen) {
        ASSERT_TRUE(f->container);
        EXPECT_NE(dynamic_cast<Icecube*>(f->container.get()), nullptr);
        EXPECT_TRUE(f->frozen);
    }
    auto shown = [](const auto& foes) {
        return std::count_if(foes.begin(), foes.end(), [](Foe* f) { return f->onScreen; });
    };
    // 1.5 s of game time at 0.96 is 1.5625 s of real time.
    runFor(1.4);
    EXPECT_EQ(shown(slimes), 6);
    EXPECT_EQ(shown(bushes), 0);
    runFor(0.3);
    EXPECT_EQ(shown(bushes), 6);
    runFor(10);
    EXPECT_EQ(liveBullets(), 0);
    for (Foe* f : frozen)
        EXPECT_FALSE(PlayerField::foeInPlay(*f));
    breakPrisons();
    for (Foe* f : frozen) {
        EXPECT_FALSE(f->frozen);
        EXPECT_TRUE(PlayerField::foeInPlay(*f));
    }
}

// Bare cubes and steel bombs are unscored: each wave holds only for its scored foes and closes with
// cubes still standing, which the clear removes before the next wave.
TEST_F(Level4Test, BareCubesHoldNoWave) {
    struct Case {
        int wave, scored;
    };
    for (const Case& c : {Case{1, 5}, Case{3, 9}, Case{4, 9}, Case{10, 4}, Case{11, 13}, Case{12, 20}}) {
        SCOPED_TRACE(c.wave);
        play(3, c.wave + 1);
        ASSERT_TRUE(untilCalls(1));
        EXPECT_EQ(scriptCalls[0].scoredBuilt, c.scored);
        EXPECT_EQ(int(scored().size()), c.scored);
        std::size_t cubesAtClose = 0;
        for (int limit = 60 * 64; limit > 0 && Game::level->foeCount > 0; --limit) {
            destroyArrivals();
            cubesAtClose = bareCubes().size() + live<BombBigSteel>().size();
            step();
        }
        ASSERT_EQ(Game::level->foeCount, 0);
        EXPECT_GT(cubesAtClose, 0u);
        step();
        EXPECT_TRUE(live<Icecube>().empty());
        EXPECT_TRUE(live<BombBigSteel>().empty());
    }
}

// Waves 7 to 9 of 4-3: only the rows the riders list names are frozen.
TEST_F(Level4Test, RidersFreezeOnlyTheirRows) {
    struct Case {
        int wave;
        std::function<bool(Foe*)> frozenKind, freeKind;
        int frozen, free;
    };
    const Case cases[] = {
        {7, &is<BushWhite>, &is<SpriteSnow>, 10, 10},
        {8, &is<SlimeSnow>, &is<SpriteIce>, 10, 10},
        {9, [](Foe* f) { return is<MonolithIce>(f) || is<IdolIce>(f); }, &is<SpikeBallIce>, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        play(3, c.wave + 1);
        ASSERT_TRUE(untilCalls(1));
        int frozen = 0, free = 0;
        for (Foe* f : scored()) {
            if (c.frozenKind(f)) frozen += f->frozen && f->container;
            if (c.freeKind(f)) free += !f->frozen && !f->container;
        }
        EXPECT_EQ(frozen, c.frozen);
        EXPECT_EQ(free, c.free);
        EXPECT_EQ(int(scored().size()), c.frozen + c.free);
    }
}

// 4-4 wave 12: faster than full speed, the golem ringed by twelve bare cubes at 180 px.
TEST_F(Level4Test, TheGolemComesRingedWithIce) {
    play(4, 13);
    ASSERT_TRUE(untilCalls(1));
    EXPECT_DOUBLE_EQ(Options::enemySpeedMultiplier, 1.15);
    const auto golems = live<GolemIce>();
    ASSERT_EQ(golems.size(), 1u);
    runFor(4);
    const auto cubes = live<Icecube>();
    ASSERT_EQ(cubes.size(), 12u);
    for (Icecube* c : cubes) {
        EXPECT_EQ(c->score, 0);
        EXPECT_NEAR(std::hypot(c->x() - golems[0]->x(), c->y() - golems[0]->y()), 180, 0.5);
    }
}

// From the first wave the warm-up goes first, then the banner, the boss track and the boss: the golem
// from above the field, the protector from the left, held from firing for 5 / enemy speed seconds.
TEST_F(Level4Test, BossSlotsMeetTheirBosses) {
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
        EXPECT_TRUE(shown("BossIncoming"));
        EXPECT_TRUE(playing(slot == 5 ? BGM::BOSS_2 : BGM::BOSS_5));
        if (slot == 5) {
            const auto golems = live<BossIceGolem>();
            ASSERT_EQ(golems.size(), 1u);
            EXPECT_NEAR(golems[0]->x(), 400, 1e-9);
            EXPECT_LT(golems[0]->y(), -200);
            EXPECT_EQ(golems[0]->activationTime, 180);
        } else {
            ASSERT_EQ(live<BossProtectorB>().size(), 1u);
        }
    }
    for (double cheat : {1.0, 0.5}) {
        SCOPED_TRACE(cheat);
        play(6, 2);
        Options::enemySpeedMultiplierCheat = cheat;
        Options::setEnemySpeed();
        ASSERT_TRUE(untilCalls(1));
        const auto bosses = live<BossProtectorB>();
        ASSERT_EQ(bosses.size(), 1u);
        EXPECT_NEAR(bosses[0]->x(), -220, 5);
        EXPECT_NEAR(bosses[0]->y(), 150, 1);
        EXPECT_NEAR(bosses[0]->activationTime, 5 / Options::enemySpeed * 60, 1e-6);
        EXPECT_FALSE(shown("BossIncoming"));
    }
}

// 4-1 to 4-4 from the first wave to the end with one autofiring, untouchable player.
class Level4Levels : public Level4Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level4Levels, PlayToTheirEnd) {
    expectPlaysToItsEnd(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Slots, Level4Levels, ::testing::Values(1, 2, 3, 4));
