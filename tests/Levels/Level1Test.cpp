// World 1 played on a running level with the game's own formation table: when and with which wave the
// script is called, what its waves build, the boss entries, and whole levels played to their end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Foes/BossBigBush.h"
#include "Foes/BossIceGolemB.h"
#include "Foes/Bushes.h"
#include "Foes/Flyers.h"
#include "Foes/Kittens.h"
#include "Foes/MightyOak.h"
#include "Levels/Level1.h"
#include "core/BGM.h"
#include "core/Game.h"
#include "core/Level.h"
#include "core/Options.h"
#include "spawning/Formations.h"
#include "spawning/Waves.h"
#include "support/TestWorld.h"

namespace {

// A call of the wave operation as the test saw it.
struct Call {
    int wave;
    int frame;           // level frames since the dialogue closed
    int liveBefore;      // foes in the table before the call
    int scoredBuilt;     // scored foes the call built
    double multiplier;   // the multiplier in force after the call
    double clock;        // the wave clock after the call
};

int frameNow = 0;
std::vector<Call> calls;

int liveFoes() {
    int n = 0;
    for (Foe* f : Game::level->foes)
        if (f && !f->dead) ++n;
    return n;
}

class WatchedLevel1 : public Level1 {
public:
    void spawnWaves() override {
        const int before = liveFoes();
        const int counted = foeCount;
        const int w = wave;
        Level1::spawnWaves();
        calls.push_back({w, frameNow, before, foeCount - counted, Options::enemySpeedMultiplier, Game::time});
    }
};

class Level1Test : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Formations::formations = std::make_unique<Formations>();
        ASSERT_TRUE(Formations::formations->loaded());
        Options::startWorld = 1;
        Options::invincibility = true;
        Game::levelScript = [] { return std::make_unique<WatchedLevel1>(); };
        calls.clear();
        frameNow = 0;
    }
    void TearDown() override {
        Formations::reset();
        WorldTest::TearDown();
    }
    Level& play(int slot, int startWave = 1) {
        Options::startLevel = slot;
        Options::startWave = startWave;
        Main::mainMenu->startGame();
        passDialogue();
        return *Game::level;
    }
    void step() {
        frame();
        ++frameNow;
    }
    // Frames until the script has been called `n` times in all (false when the limit came first).
    bool untilCalls(std::size_t n, int limit = 20000) {
        while (calls.size() < n && limit-- > 0 && Game::level) step();
        return calls.size() >= n;
    }
    void runFor(double seconds) {
        for (int i = 0, n = int(seconds / DT + 0.5); i < n; ++i) step();
    }
    template <class K> std::vector<K*> live() {
        std::vector<K*> out;
        for (Foe* f : Game::level->foes)
            if (auto* k = dynamic_cast<K*>(f); k && !k->dead) out.push_back(k);
        return out;
    }
    // Destroys every scored foe the moment it shows, so every wave is perfect.
    void destroyArrivals() {
        if (!Game::level) return;
        for (Foe* f : Game::level->foes)
            if (f && !f->dead && f->score > 0 && f->onScreen && f->active && f->HP != Foe::INFINITE_HP &&
                f->y() > 0 && f->y() < Level::height && f->x() > 0 && f->x() < Level::width)
                f->hit(1e6);
    }
    static bool shown(const std::string& caption) {
        const auto& c = Level::captionsShown;
        return std::find(c.begin(), c.end(), caption) != c.end();
    }
    static bool playing(const std::string& track) { return BGM::nextSong == track || BGM::thisSong == track; }
    static bool holdsForGood(const Foe& f) { return f.activationTime == Foe::INFINITE_HP; }
};

} // namespace

// The first call comes 3 s after the dialogue from the first wave, 0.75 s from a later one; the level's
// start switches firing on, so 1-1's silent opening never reaches a run started later; a boss slot
// started past its warm-up goes straight to the boss, without the banner.
TEST_F(Level1Test, StartWaveDecidesTheFirstCallAndItsPause) {
    struct Case {
        int slot, startWave, firstWave;
        double seconds;
    };
    for (const Case& c : {Case{1, 1, 0, 3}, Case{1, 5, 4, 0.75}, Case{5, 3, 1, 0.75}}) {
        SCOPED_TRACE(std::to_string(c.slot) + "/" + std::to_string(c.startWave));
        calls.clear();
        frameNow = 0;
        Level::captionsShown.clear();
        Waves::shooting = false; // as a previous 1-1 run may have left it
        play(c.slot, c.startWave);
        ASSERT_TRUE(untilCalls(1));
        EXPECT_EQ(calls[0].wave, c.firstWave);
        // 60 frame units a second at 0.9375 units a frame.
        EXPECT_NEAR(calls[0].frame * DT, c.seconds, 2 * DT);
        if (c.slot == 1 && c.firstWave > 0) {
            EXPECT_TRUE(Waves::shooting);
            for (Kitten* k : live<Kitten>()) EXPECT_FALSE(holdsForGood(*k));
        }
        if (c.slot == 5) {
            EXPECT_EQ(live<BossBigBush>().size(), 1u);
            EXPECT_FALSE(shown("BossIncoming"));
        }
    }
}

TEST_F(Level1Test, OpeningRowsNeverFireAndTheSecondWaveDoes) {
    play(1);
    ASSERT_TRUE(untilCalls(1));
    const auto opening = live<Kitten>();
    ASSERT_FALSE(opening.empty());
    for (Kitten* k : opening) EXPECT_TRUE(holdsForGood(*k));
    EXPECT_FALSE(Waves::shooting);
    while (calls.size() < 2 && Game::level) {
        destroyArrivals();
        step();
    }
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(Waves::shooting);
    for (Kitten* k : live<Kitten>()) EXPECT_FALSE(holdsForGood(*k));
}

// Wave 1 of 1-1 asks for 17 s: floor(17 x 1.33) = 22, and two thirds of that under short time limits.
TEST_F(Level1Test, WaveTimeIsTheTableValueScaled) {
    for (bool shortLimits : {false, true}) {
        SCOPED_TRACE(shortLimits);
        calls.clear();
        Options::shortTimeLimits = shortLimits;
        play(1, 2);
        ASSERT_TRUE(untilCalls(1));
        EXPECT_NEAR(calls[0].clock, shortLimits ? 14.52 : 22, 1e-9);
        EXPECT_DOUBLE_EQ(calls[0].multiplier, 0.75);
    }
}

// Four lines of nine kittens: columns 83 px apart around the middle, leaving 0, 2, 4 and 6 s after the
// call and crossing in 12 s of real time, whatever the enemy speed.
TEST_F(Level1Test, KittenLinesLeaveOnRealTimeAtAnySpeed) {
    for (double cheat : {1.0, 0.5}) {
        SCOPED_TRACE(cheat);
        calls.clear();
        frameNow = 0;
        play(1, 11);
        Options::enemySpeedMultiplierCheat = cheat;
        ASSERT_TRUE(untilCalls(1));
        EXPECT_NEAR(Options::enemySpeed, 0.85 * cheat, 1e-9);
        const auto kittens = live<Kitten>();
        ASSERT_EQ(kittens.size(), 36u);
        std::map<int, int> columns;
        for (Kitten* k : kittens) ++columns[int(std::lround(k->x()))];
        EXPECT_EQ(columns, (std::map<int, int>{{68, 4}, {151, 4}, {234, 4}, {317, 4}, {400, 4},
                                               {483, 4}, {566, 4}, {649, 4}, {732, 4}}));
        std::vector<pf::WeakRef<Foe>> watched(kittens.begin(), kittens.end());
        std::map<int, int> startedAt; // real seconds after the call -> kittens that started then
        std::vector<bool> started(watched.size(), false);
        int gone = 0, goneAt = -1;
        for (int f = 0; f < int(19.5 / DT); ++f) {
            step();
            for (std::size_t i = 0; i < watched.size(); ++i) {
                if (!watched[i]) continue;
                if (!started[i] && watched[i]->onScreen) {
                    started[i] = true;
                    ++startedAt[int(std::lround((f + 1) * DT))];
                }
            }
            const int left = int(std::count_if(watched.begin(), watched.end(), [](auto& w) { return bool(w); }));
            if (left < 36 - gone && goneAt < 0) goneAt = f + 1;
            gone = 36 - left;
        }
        EXPECT_EQ(startedAt, (std::map<int, int>{{0, 9}, {2, 9}, {4, 9}, {6, 9}}));
        EXPECT_NEAR(goneAt * DT, 12, 2 * DT); // the first line is through after 12 s
        EXPECT_EQ(gone, 36);
    }
}

TEST_F(Level1Test, OakPairSwaysInOppositeSenses) {
    play(2, 10);
    ASSERT_TRUE(untilCalls(1));
    const auto oaks = live<MightyOak>();
    ASSERT_EQ(oaks.size(), 2u);
    EXPECT_DOUBLE_EQ(oaks[0]->xSwayDistance, -1);
    EXPECT_DOUBLE_EQ(oaks[1]->xSwayDistance, 1);
    EXPECT_DOUBLE_EQ(oaks[0]->xSwaySpeed, 2);
}

// Each big bush of 1-3 wave 9 carries four green bushes 100 px out; the rings turn opposite ways, and
// every member is scored.
TEST_F(Level1Test, BigBushesCarryCounterTurningRings) {
    play(3, 10);
    ASSERT_TRUE(untilCalls(1));
    EXPECT_EQ(calls[0].scoredBuilt, 10);
    runFor(6);
    std::map<const Entity*, std::vector<BushGreen*>> rings;
    for (BushGreen* b : live<BushGreen>())
        if (b->parentEntity) rings[b->parentEntity].push_back(b);
    ASSERT_EQ(rings.size(), 2u);
    std::vector<double> turns;
    for (auto& [centre, members] : rings) {
        EXPECT_NE(dynamic_cast<const BushGreenBig*>(centre), nullptr);
        ASSERT_EQ(members.size(), 4u);
        auto angle = [c = centre](const Foe* m) { return std::atan2(m->y() - c->y(), m->x() - c->x()); };
        for (BushGreen* m : members) EXPECT_NEAR(std::hypot(m->x() - centre->x(), m->y() - centre->y()), 100, 0.5);
        const double before = angle(members[0]);
        step();
        turns.push_back(std::remainder(angle(members[0]) - before, 2 * 3.14159265358979323846));
    }
    EXPECT_LT(turns[0] * turns[1], 0);
}

// Twenty butterflies each; only the ten of the first kind hold their fire, for 99 s.
TEST_F(Level1Test, DiagonalStreamsHoldTheFirstKindsFire) {
    for (int startWave : {7, 8}) {
        SCOPED_TRACE(startWave);
        calls.clear();
        play(4, startWave);
        ASSERT_TRUE(untilCalls(1));
        const auto purple = live<ButterflyPurple>();
        const auto red = live<ButterflyRed>();
        ASSERT_EQ(purple.size() + red.size(), 20u);
        ASSERT_EQ(purple.size(), 10u);
        for (ButterflyPurple* b : purple) EXPECT_EQ(b->activationTime, startWave == 7 ? 99 * 60 : -1);
        for (ButterflyRed* b : red) EXPECT_EQ(b->activationTime, startWave == 7 ? -1 : 99 * 60);
    }
}

// The boss comes down from 250 px above the field to 150 in 3 s of game time (6 s of real time at half
// speed) and holds its fire for 3 s of its own age; then its first pattern strikes its pose.
TEST_F(Level1Test, BossDescendsOnGameTimeAndStartsItsFight) {
    play(6, 2);
    Options::enemySpeedMultiplierCheat = 0.5;
    Options::setEnemySpeed();
    ASSERT_TRUE(untilCalls(1));
    EXPECT_EQ(calls[0].wave, 1);
    EXPECT_TRUE(playing(BGM::BOSS_2));
    const auto bosses = live<BossIceGolemB>();
    ASSERT_EQ(bosses.size(), 1u);
    BossIceGolemB& boss = *bosses[0];
    EXPECT_NEAR(boss.x(), 400, 1e-9);
    EXPECT_NEAR(boss.y(), -250, 5); // the frame of the call has run one step of the descent
    EXPECT_EQ(boss.activationTime, 180);
    EXPECT_TRUE(boss.active);
    runFor(3);
    EXPECT_GT(boss.y(), -250);
    EXPECT_LT(boss.y(), 140);
    runFor(3);
    EXPECT_NEAR(boss.y(), 150, 0.5);
    runFor(1);
    EXPECT_TRUE(boss.patternInit);
    EXPECT_EQ(boss.patternNumber, 0);
    EXPECT_TRUE(boss.armature->currentAnimation().starts_with("pose2")) << boss.armature->currentAnimation();
    boss.hit(boss.HP); // the first pattern worn down: the next one follows, the boss fights on
    EXPECT_FALSE(boss.dead);
    EXPECT_EQ(boss.patternNumber, 1);
    EXPECT_EQ(calls.size(), 1u);
}

// 1-1 to 1-4 from the first wave to the end with one autofiring, untouchable player: every wave builds
// scored foes, and the level completes.
TEST_F(Level1Test, WaveLevelsPlayToTheirEnd) {
    Options::autofire = true;
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        calls.clear();
        Level::captionsShown.clear();
        play(slot);
        for (int limit = 60000; limit > 0 && !shown("LevelComplete"); --limit) step();
        EXPECT_TRUE(shown("LevelComplete"));
        ASSERT_GE(calls.size(), 10u);
        for (const Call& c : calls) EXPECT_GT(c.scoredBuilt, 0) << "wave " << c.wave;
    }
}

// Destroying each foe as it shows makes every wave perfect: the three bonus waves follow at the table's
// speeds, and the warm-up of a boss slot is gone before its boss comes.
TEST_F(Level1Test, PerfectRunsEarnTheBonusWavesAndMeetTheBoss) {
    const std::map<int, double> bonusSpeed{{1, 0.85}, {2, 0.9}, {3, 0.9}, {4, 0.95}};
    for (int slot = 1; slot <= 6; ++slot) {
        SCOPED_TRACE(slot);
        calls.clear();
        Level::captionsShown.clear();
        play(slot);
        for (int limit = 60000; limit > 0 && Game::level && !shown("LevelComplete"); --limit) {
            destroyArrivals();
            step();
        }
        if (slot <= 4) {
            ASSERT_EQ(calls.size(), 13u);
            for (int w = 10; w <= 12; ++w) {
                EXPECT_EQ(calls[std::size_t(w)].wave, w);
                EXPECT_DOUBLE_EQ(calls[std::size_t(w)].multiplier, bonusSpeed.at(slot));
            }
        } else {
            ASSERT_EQ(calls.size(), 2u);
            EXPECT_EQ(calls[1].wave, 1);
            EXPECT_EQ(calls[1].liveBefore, 0);
            EXPECT_TRUE(shown("BossIncoming"));
        }
        if (slot >= 5) {
            EXPECT_TRUE(playing(slot == 5 ? BGM::BOSS_1 : BGM::BOSS_2));
        }
        EXPECT_TRUE(shown("LevelComplete"));
    }
}
