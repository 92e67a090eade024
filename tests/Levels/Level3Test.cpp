// World 3 played on a running level with the game's own formation table: the rune shields of 3-4 and
// who holds them up, the spike-ball lines of 3-3 that must not hold their waves open, the boss entries,
// and whole levels played to their end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Foes/ArmorySpikeBalls.h"
#include "Foes/BossGodlyB.h"
#include "Foes/BossProtector.h"
#include "Foes/Idols.h"
#include "Foes/Monoliths.h"
#include "Foes/Runes.h"
#include "Foes/Shield.h"
#include "Levels/Level3.h"
#include "Levels/WorldScriptFixture.h"
#include "core/BGM.h"
#include "core/Options.h"

namespace {

class Level3Test : public WorldScriptTest<Level3, 3> {
protected:
    // Starts slot `slot` at wave `startWave` (1-based) and runs until its first wave is built.
    void start(int slot, int startWave = 1) {
        play(slot, startWave);
        ASSERT_TRUE(untilCalls(1));
    }
    // Tears the run down and sets up afresh, for a test that plays a table of runs.
    void again() {
        TearDown();
        SetUp();
    }
    static bool shielded(const Foe* f) {
        const Foe* c = f->container.get();
        return c && !c->dead && dynamic_cast<const Shield*>(c);
    }
    static const Shield* shieldOf(const Foe* f) { return dynamic_cast<const Shield*>(f->container.get()); }
    template <class K> static void destroy(const std::vector<K*>& foes) {
        for (K* f : foes) f->hit(1e6);
    }
};

} // namespace

// Wave 1: the six red runes are shielded by all three yellow runes, which come 5 s later; two dead
// yellow runes leave every shield up, the third opens them all.
TEST_F(Level3Test, RuneWallOpensOnlyWithTheLastYellowRune) {
    start(4, 2);
    EXPECT_EQ(scriptCalls[0].wave, 1);
    const auto red = live<RuneRed>();
    const auto yellow = live<RuneYellow>();
    ASSERT_EQ(red.size(), 6u);
    ASSERT_EQ(yellow.size(), 3u);
    for (RuneRed* r : red) {
        ASSERT_TRUE(shielded(r));
        EXPECT_EQ(shieldOf(r)->sourceFoes().size(), 3u);
    }
    runFor(4);
    for (RuneYellow* y : yellow) EXPECT_LT(y->y(), 0) << "arrived before 5 s";
    runFor(4);
    yellow[0]->hit(1e6);
    yellow[1]->hit(1e6);
    runFor(0.5);
    for (RuneRed* r : red) EXPECT_TRUE(shielded(r));
    yellow[2]->hit(1e6);
    runFor(0.5);
    for (RuneRed* r : red) EXPECT_FALSE(shielded(r));
}

// Wave 2: the first rune holds the first idol of every pair, the second rune the second idol.
TEST_F(Level3Test, IdolWingsOpenPairHalfByPairHalf) {
    start(4, 3);
    EXPECT_DOUBLE_EQ(scriptCalls[0].multiplier, 0.85);
    const auto idols = live<IdolBlue>();
    const auto runes = live<RuneYellow>();
    ASSERT_EQ(idols.size(), 10u);
    ASSERT_EQ(runes.size(), 2u);
    runFor(4);
    runes[0]->hit(1e6);
    runFor(0.5);
    for (std::size_t k = 0; k < idols.size(); ++k) EXPECT_EQ(shielded(idols[k]), k % 2 == 1) << k;
    runes[1]->hit(1e6);
    runFor(0.5);
    for (IdolBlue* i : idols) EXPECT_FALSE(shielded(i));
}

// Wave 3: the runes never fire; the last three idols stay shielded while either of the last two runes
// lives, whatever became of the first two.
TEST_F(Level3Test, ShieldedSpikeBallHoldsItsRunesAndSplitsItsIdols) {
    start(4, 4);
    const auto idols = live<IdolRed>();
    const auto runes = live<RuneYellow>();
    ASSERT_EQ(idols.size(), 8u);
    ASSERT_EQ(runes.size(), 4u);
    runFor(15);
    for (RuneYellow* r : runes) {
        EXPECT_FALSE(r->shooting);
        EXPECT_EQ(r->p, 0);
    }
    runes[0]->hit(1e6);
    runes[1]->hit(1e6);
    runes[2]->hit(1e6);
    runFor(0.5);
    for (std::size_t k = 0; k < idols.size(); ++k) EXPECT_EQ(shielded(idols[k]), k >= 5) << k;
    runes[3]->hit(1e6);
    runFor(0.5);
    for (IdolRed* i : idols) EXPECT_FALSE(shielded(i));
}

// Waves 4, 10 and 11: each monolith hangs on its own ring of yellow runes only; in 10 and 11 the outer
// rings circle it until it goes and then stay where they are.
TEST_F(Level3Test, EachMonolithOpensWithItsOwnRing) {
    for (int wave : {5, 11, 12}) {
        SCOPED_TRACE(wave);
        start(4, wave);
        const auto monoliths = live<MonolithRuby>();
        const auto runes = live<RuneYellow>();
        ASSERT_EQ(monoliths.size(), wave == 5 ? 2u : 1u);
        ASSERT_EQ(runes.size(), wave == 5 ? 12u : 5u);
        runFor(3);
        for (MonolithRuby* m : monoliths) EXPECT_TRUE(shielded(m));
        const std::size_t ring = wave == 5 ? 6 : 5;
        destroy(std::vector<RuneYellow*>(runes.begin(), runes.begin() + long(ring)));
        runFor(0.5);
        EXPECT_FALSE(shielded(monoliths[0]));
        if (wave == 5) {
            EXPECT_TRUE(shielded(monoliths[1]));
        }
        if (wave != 5) {
            std::vector<Foe*> outer;
            for (Foe* f : Game::level->foes)
                if (f && !f->dead && f->specialFunction() == &Foe::orbit && !dynamic_cast<RuneYellow*>(f))
                    outer.push_back(f);
            ASSERT_EQ(outer.size(), 10u);
            const double x0 = outer[0]->x();
            runFor(0.5);
            EXPECT_NE(outer[0]->x(), x0); // still circling
            monoliths[0]->hit(1e6);
            runFor(2);
            const double x1 = outer[0]->x(), y1 = outer[0]->y();
            runFor(0.5);
            EXPECT_NEAR(outer[0]->x(), x1, 1e-3);
            EXPECT_NEAR(outer[0]->y(), y1, 1e-3);
        }
        again();
    }
}

// Waves 7 and 8: ring A of four yellow runes shields the centre idol and ring B, never ring C.
TEST_F(Level3Test, RingedIdolsHangOnRingA) {
    struct Case {
        int wave;
        std::size_t ringC; // foes of ring C
    };
    for (const Case c : {Case{8, 3}, Case{9, 4}}) {
        SCOPED_TRACE(c.wave);
        start(4, c.wave);
        const auto runes = live<RuneYellow>();
        ASSERT_EQ(runes.size(), 4u);
        int shieldedFoes = 0, bare = 0;
        for (Foe* f : Game::level->foes) {
            if (!f || f->dead || dynamic_cast<Shield*>(f) || dynamic_cast<RuneYellow*>(f)) continue;
            if (shielded(f)) {
                ++shieldedFoes;
                EXPECT_EQ(shieldOf(f)->sourceFoes().size(), 4u);
            } else {
                ++bare;
            }
        }
        EXPECT_EQ(shieldedFoes, 5);
        EXPECT_EQ(std::size_t(bare), c.ringC);
        runFor(3);
        destroy(std::vector<RuneYellow*>(runes.begin(), runes.end() - 1));
        runFor(0.5);
        EXPECT_EQ(int(live<Shield>().size()), 5);
        runes.back()->hit(1e6);
        runFor(0.5);
        EXPECT_TRUE(live<Shield>().empty());
        again();
    }
}

// 3-3 waves 10 and 11: twelve scored idols among unscored spike balls; the wave closes when the idols
// are down and the clear takes the spike balls.
TEST_F(Level3Test, SpikeBallLinesCloseOnTheirIdols) {
    for (int wave : {11, 12}) {
        SCOPED_TRACE(wave);
        start(3, wave);
        EXPECT_EQ(scriptCalls[0].scoredBuilt, 12);
        const auto balls = live<SpikeBallCopper>();
        EXPECT_FALSE(balls.empty());
        for (SpikeBallCopper* b : balls) EXPECT_EQ(b->score, 0);
        std::vector<pf::WeakRef<Foe>> ballRefs(balls.begin(), balls.end());
        int frames = 0;
        for (; frames < 3000 && !Game::level->wait; ++frames) {
            for (Foe* f : Game::level->foes)
                if (f && !f->dead && f->score > 0 && f->y() > 0 && f->y() < Level::height) f->hit(1e6);
            step();
        }
        EXPECT_TRUE(Game::level->wait);
        // Closed by the last idol, not by the wave's clock of 27 s.
        EXPECT_LT(frames * DT * Options::enemySpeed, 26);
        runFor(1);
        for (auto& b : ballRefs) EXPECT_TRUE(!b || b->dead);
        again();
    }
}

// 3-5: the protector is built at (-220, 150) holding its fire 5 / enemy speed seconds, and walks itself
// to the middle. 3-6: the sword boss comes down from (400, -260) to 180 in 3 s and, unhurt, fights on.
TEST_F(Level3Test, BossSlotsBuildTheirBosses) {
    start(5, 2);
    EXPECT_EQ(scriptCalls[0].wave, 1);
    BossProtector& protector = *live<BossProtector>().at(0);
    EXPECT_NEAR(protector.x(), -220, 1);
    EXPECT_NEAR(protector.y(), 150, 1);
    EXPECT_NEAR(protector.activationTime, 5 / Options::enemySpeed * 60, 1e-6);
    runFor(8);
    EXPECT_NEAR(protector.x(), 400, 1);
    again();
    start(6);
    for (int limit = 30000; scriptCalls.size() < 2 && limit > 0; --limit) {
        for (Foe* f : Game::level->foes)
            if (f && !f->dead && f->score > 0 && f->onScreen && f->active && f->y() > 0) f->hit(1e6);
        step();
    }
    ASSERT_EQ(scriptCalls.size(), 2u);
    EXPECT_TRUE(shown("BossIncoming"));
    EXPECT_TRUE(playing(BGM::BOSS_4));
    BossGodlyB& godly = *live<BossGodlyB>().at(0);
    EXPECT_NEAR(godly.x(), 400, 1e-9);
    EXPECT_NEAR(godly.y(), -260, 5);
    runFor(4);
    EXPECT_NEAR(godly.y(), 180, 0.5);
    runFor(20);
    EXPECT_FALSE(godly.dead);
    EXPECT_FALSE(shown("LevelComplete"));
}

// 3-1 to 3-4 from the first wave to the end with one autofiring, untouchable player.
TEST_F(Level3Test, WaveLevelsPlayToTheirEnd) {
    Options::autofire = true;
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        start(slot);
        for (int limit = 60000; limit > 0 && !shown("LevelComplete"); --limit) step();
        EXPECT_TRUE(shown("LevelComplete"));
        ASSERT_GE(scriptCalls.size(), 10u);
        for (const ScriptCall& c : scriptCalls) EXPECT_GT(c.scoredBuilt, 0) << "wave " << c.wave;
    }
}
