// World 2 played on a running level with the game's own formation table: the hand-built bonus waves with
// their bubbles and ice, the waves whose unscored obstacles must not hold them open, the random line
// offsets, the boss entries, and whole levels played to their end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Foes/ArmoryIdols.h"
#include "Foes/BigBombs.h"
#include "Foes/BossTankB.h"
#include "Foes/BossTurtle.h"
#include "Foes/Containers.h"
#include "Foes/Crabs.h"
#include "Foes/GullButterflyIdol.h"
#include "Foes/Jellyfish.h"
#include "Foes/Kittens.h"
#include "Foes/SeaMinibosses.h"
#include "Levels/Level2.h"
#include "combat/Shot.h"
#include "core/BGM.h"
#include "core/Game.h"
#include "core/Level.h"
#include "core/Options.h"
#include "platform/system/Random.h"
#include "spawning/Formations.h"
#include "spawning/Waves.h"
#include "support/RecordingLevel.h"
#include "support/TestWorld.h"

namespace {

// A call of the wave operation as the test saw it.
struct Call {
    int wave;
    int frame;         // level frames since the dialogue closed
    int liveBefore;    // foes in the table before the call
    int scoredBuilt;   // scored foes the call built
    double multiplier; // the multiplier in force after the call
    double clock;      // the wave clock after the call
    bool shooting;     // the firing switch after the call
};

int frameNow = 0;
std::vector<Call> calls;

int liveFoes() {
    int n = 0;
    for (Foe* f : Game::level->foes)
        if (f && !f->dead) ++n;
    return n;
}

class WatchedLevel2 : public Level2 {
public:
    void spawnWaves() override {
        const int before = liveFoes();
        const int counted = foeCount;
        const int w = wave;
        Level2::spawnWaves();
        calls.push_back(
            {w, frameNow, before, foeCount - counted, Options::enemySpeedMultiplier, Game::time, Waves::shooting});
    }
};

class Level2Test : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Formations::formations = std::make_unique<Formations>();
        ASSERT_TRUE(Formations::formations->loaded());
        Options::startWorld = 2;
        Options::invincibility = true;
        Game::levelScript = [] { return std::make_unique<WatchedLevel2>(); };
        calls.clear();
        frameNow = 0;
    }
    void TearDown() override {
        FieldLog::listener = nullptr;
        Formations::reset();
        WorldTest::TearDown();
    }
    Level& play(int slot, int startWave = 1) {
        calls.clear();
        frameNow = 0;
        Level::captionsShown.clear();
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
    // Steps, destroying arrivals, until the script has been called `n` times in all.
    bool clearUntilCalls(std::size_t n, int limit = 20000) {
        while (calls.size() < n && limit-- > 0 && Game::level) {
            destroyArrivals();
            step();
        }
        return calls.size() >= n;
    }
    static bool shown(const std::string& caption) {
        const auto& c = Level::captionsShown;
        return std::find(c.begin(), c.end(), caption) != c.end();
    }
    static bool playing(const std::string& track) { return BGM::nextSong == track || BGM::thisSong == track; }
    static bool holdsForGood(const Foe& f) { return f.activationTime == Foe::INFINITE_HP; }
    // A player's shot fired straight up from just below (x, y), moved one step at a time until spent.
    static void shootAt(double x, double y) {
        Shot::setOrigin(x, y + 20);
        Shot& shot = Shot::create(-90, 10, Bullets::table[0], nullptr);
        ASSERT_FALSE(shot.inert());
        shot.damage = 1;
    }
};

} // namespace

// Ten yellow jellyfish, each in a big bubble that takes no slot: the first two rows of the invader
// frame, in build order, bobbing, active on the way in and entering over 2 s, the runs 0.3 s apart.
TEST_F(Level2Test, BubbleRowsCarryEachFoeInItsOwnBubble) {
    play(2, 11);
    ASSERT_TRUE(untilCalls(1));
    EXPECT_EQ(calls[0].wave, 10);
    EXPECT_DOUBLE_EQ(calls[0].multiplier, 0.92);
    EXPECT_EQ(calls[0].scoredBuilt, 10);
    const auto jellies = live<JellyfishYellow>();
    const auto bubbles = live<BubbleBig>();
    ASSERT_EQ(jellies.size(), 10u);
    ASSERT_EQ(bubbles.size(), 10u);
    std::set<const Foe*> carried;
    for (BubbleBig* b : bubbles) {
        ASSERT_TRUE(b->prisoner());
        carried.insert(b->prisoner());
    }
    EXPECT_EQ(carried.size(), 10u);
    runFor(4);
    std::map<int, int> rowsAt; // y -> jellyfish
    for (JellyfishYellow* j : jellies) {
        EXPECT_TRUE(j->active);
        EXPECT_DOUBLE_EQ(j->ySwaySpeed, 1);
        EXPECT_DOUBLE_EQ(j->ySwayDistance, 0.1);
        EXPECT_EQ(j->container.get() != nullptr, true);
        ++rowsAt[int(std::lround(j->y() / 10)) * 10];
    }
    EXPECT_EQ(rowsAt.size(), 2u);
    for (const auto& [y, n] : rowsAt) EXPECT_EQ(n, 5) << y;
}

// The ten bare bubbles of 2-2 wave 11 score nothing: the wave closes once the ten slimes in the big
// bubbles are down, and the bare ones go with it.
TEST_F(Level2Test, BareBubblesNeverHoldTheSlimeWaveOpen) {
    play(2, 12);
    ASSERT_TRUE(untilCalls(1));
    EXPECT_EQ(calls[0].wave, 11);
    EXPECT_EQ(calls[0].scoredBuilt, 10);
    EXPECT_EQ(live<SlimeTurtle>().size() + live<SlimeCrab>().size(), 10u);
    const auto bare = live<Bubble>();
    ASSERT_EQ(bare.size(), 10u);
    for (Bubble* b : bare) {
        EXPECT_EQ(b->score, 0);
        EXPECT_FALSE(b->prisoner());
    }
    std::vector<pf::WeakRef<Foe>> bareRefs(bare.begin(), bare.end());
    runFor(4);
    for (BubbleBig* b : live<BubbleBig>()) b->hit(1e6);
    runFor(0.5);
    for (Foe* slime : live<SlimeTurtle>()) slime->hit(1e6);
    for (Foe* slime : live<SlimeCrab>()) slime->hit(1e6);
    // The run started at this wave, so the level ends with it: its close is the proof.
    for (int k = 0; k < 3; ++k) step();
    EXPECT_TRUE(Game::level->wait);
    EXPECT_GT(Game::time, 998); // the closed wave's clock
    for (auto& b : bareRefs) EXPECT_TRUE(!b || b->dead);
}

// 2-2 wave 12: the ten crabs built with firing off never start their pattern, not even once their
// bubbles burst; the ten after them do, and the switch is back on when the call ends.
TEST_F(Level2Test, TheFirstTenCrabsInBubblesNeverAttack) {
    play(2, 13);
    ASSERT_TRUE(untilCalls(1));
    EXPECT_EQ(calls[0].wave, 12);
    EXPECT_TRUE(calls[0].shooting);
    const auto spiky = live<CrabSpiky>();
    const auto swirly = live<CrabSwirly>();
    ASSERT_EQ(spiky.size(), 10u);
    ASSERT_EQ(swirly.size(), 10u);
    EXPECT_EQ(live<BubbleBig>().size(), 20u);
    for (CrabSpiky* c : spiky) EXPECT_TRUE(holdsForGood(*c));
    for (CrabSwirly* c : swirly) EXPECT_FALSE(holdsForGood(*c));
    for (BubbleBig* b : live<BubbleBig>()) {
        if (dynamic_cast<CrabSpiky*>(b->prisoner())) {
            EXPECT_TRUE(holdsForGood(*b));
        }
    }
    runFor(5);
    for (BubbleBig* b : live<BubbleBig>())
        if (dynamic_cast<CrabSpiky*>(b->prisoner())) b->hit(1e6);
    runFor(8);
    for (CrabSpiky* c : live<CrabSpiky>()) {
        EXPECT_FALSE(c->container);
        EXPECT_FALSE(c->shooting);
        EXPECT_EQ(c->p, 0);
    }
    int attacking = 0;
    for (CrabSwirly* c : live<CrabSwirly>()) attacking += c->p > 0;
    EXPECT_EQ(attacking, int(live<CrabSwirly>().size()));
    EXPECT_GT(attacking, 0);
}

// Each of the three lines of 2-3 wave 8 is shifted by its own draw in -200..200: the puffer fish at
// the middle of each line shows it. The same seed gives the same lines.
TEST_F(Level2Test, LinesOfTheReefTakeTheirOwnOffsets) {
    std::vector<std::vector<double>> runs;
    for (std::uint64_t seed : {1, 1, 7}) {
        SCOPED_TRACE(seed);
        pf::Random::seed(seed);
        play(3, 9);
        ASSERT_TRUE(untilCalls(1));
        EXPECT_EQ(calls[0].wave, 8);
        EXPECT_EQ(calls[0].scoredBuilt, 15);
        std::vector<double> offsets;
        for (PufferFish* f : live<PufferFish>()) offsets.push_back(f->x() - 400);
        ASSERT_EQ(offsets.size(), 3u);
        for (double o : offsets) {
            EXPECT_GE(o, -200);
            EXPECT_LE(o, 200);
        }
        EXPECT_EQ(std::set<double>(offsets.begin(), offsets.end()).size(), 3u);
        runs.push_back(offsets);
        WorldTest::TearDown();
        WorldTest::SetUp();
        Formations::formations = std::make_unique<Formations>();
        Game::levelScript = [] { return std::make_unique<WatchedLevel2>(); };
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0], runs[2]);
}

// The two steel bombs of 2-3 wave 2 are unscored: once their sixteen pink jellyfish are down the wave
// closes and the bombs are cleared without a blast.
TEST_F(Level2Test, BombsAtTheCentreOfTheRingsGoSilently) {
    play(3, 3);
    ASSERT_TRUE(untilCalls(1));
    EXPECT_EQ(calls[0].wave, 2);
    EXPECT_EQ(calls[0].scoredBuilt, 16);
    const auto bombs = live<BombBigSteel>();
    ASSERT_EQ(bombs.size(), 2u);
    for (BombBigSteel* b : bombs) EXPECT_EQ(b->score, 0);
    std::vector<pf::WeakRef<Foe>> bombRefs(bombs.begin(), bombs.end());
    runFor(3);
    FieldRecorder rec;
    FieldLog::listener = &rec;
    for (JellyfishPink* j : live<JellyfishPink>()) j->hit(1e6);
    ASSERT_TRUE(untilCalls(2, 200));
    runFor(1);
    for (auto& b : bombRefs) EXPECT_TRUE(!b || b->dead);
    // A bomb's blast shakes the field; the clear at the wave's close does not set one off.
    EXPECT_TRUE(rec.shakes.empty());
}

// The igloo wall: the middle igloo shows first, then its neighbours, then the outer pair, 3 s of game
// time apart; the four frozen kittens show at once and take no shot until their ice breaks.
TEST_F(Level2Test, IglooWallArrivesFromTheMiddleOutAndItsKittensSitInIce) {
    play(4, 11);
    ASSERT_TRUE(untilCalls(1));
    EXPECT_EQ(calls[0].wave, 10);
    auto igloos = live<KittenIgloo>();
    ASSERT_EQ(igloos.size(), 5u);
    std::sort(igloos.begin(), igloos.end(), [](Foe* a, Foe* b) { return a->x() < b->x(); });
    const auto kittens = live<Kitten>();
    ASSERT_EQ(kittens.size(), 4u);
    for (Kitten* k : kittens) {
        ASSERT_TRUE(k->container);
        EXPECT_NE(dynamic_cast<Icecube*>(k->container.get()), nullptr);
    }
    std::vector<int> iglooShown(5, -1);
    std::set<int> kittenShown;
    for (int f = 0; f < int(12 / DT); ++f) {
        step();
        for (std::size_t i = 0; i < 5; ++i)
            if (iglooShown[i] < 0 && igloos[i]->y() > -299) iglooShown[i] = f;
        for (Kitten* k : kittens)
            if (k->y() > -199) kittenShown.insert(f);
    }
    // Game seconds pass at the enemy speed.
    const double beat = 3 / Options::enemySpeed / DT;
    EXPECT_NEAR(iglooShown[2], beat, 2);
    EXPECT_NEAR(iglooShown[1], 2 * beat, 2);
    EXPECT_NEAR(iglooShown[3], 2 * beat, 2);
    EXPECT_NEAR(iglooShown[0], 3 * beat, 2);
    EXPECT_NEAR(iglooShown[4], 3 * beat, 2);
    EXPECT_EQ(*kittenShown.begin(), 0);
    Kitten& k = *kittens[0];
    ASSERT_TRUE(k.frozen);
    const double hp = k.HP;
    shootAt(k.x(), k.y());
    runFor(0.25);
    EXPECT_DOUBLE_EQ(k.HP, hp);
    k.container->hit(1e6);
    EXPECT_FALSE(k.frozen);
    shootAt(k.x(), k.y());
    runFor(0.25);
    EXPECT_LT(k.HP, hp);
}

// 2-1 wave 12: four squids, the first pair in the slots of wave 9's frame, the second in the wider one.
TEST_F(Level2Test, SquidPairsOfTheLastBonusWaveTakeTwoFrames) {
    for (int startWave : {10, 13}) {
        SCOPED_TRACE(startWave);
        play(1, startWave);
        ASSERT_TRUE(untilCalls(1));
        const auto squids = live<Squid>();
        ASSERT_EQ(squids.size(), startWave == 10 ? 2u : 4u);
        runFor(5);
        std::vector<std::pair<int, int>> homes;
        for (Squid* s : squids) homes.emplace_back(int(std::lround(s->x())), int(std::lround(s->y())));
        // Frame 42 holds (300, 170) and (500, 170), frame 33 (200, 130) and (600, 130).
        std::vector<std::pair<int, int>> expected{{300, 170}, {500, 170}};
        if (startWave == 13) expected.insert(expected.end(), {{200, 130}, {600, 130}});
        for (std::size_t k = 0; k < homes.size(); ++k) {
            EXPECT_NEAR(homes[k].first, expected[k].first, 3) << k;
            EXPECT_NEAR(homes[k].second, expected[k].second, 3) << k;
        }
    }
}

// The boss slots: the warm-up is cleared, the banner and the boss track come, and the boss comes down
// from 250 px above the field to its home height in 3 s of game time, holding its fire that long. The
// script is not called again: the boss is worn down phase by phase to the level's end.
TEST_F(Level2Test, BossSlotsBringTheirBossDownAndEndWithIt) {
    struct Case {
        int slot;
        const std::string* track;
        double home;
    };
    for (const Case& c : {Case{5, &BGM::BOSS_1, 160}, Case{6, &BGM::BOSS_4, 150}}) {
        SCOPED_TRACE(c.slot);
        play(c.slot);
        ASSERT_TRUE(clearUntilCalls(2));
        EXPECT_EQ(calls[0].wave, 0);
        EXPECT_DOUBLE_EQ(calls[0].multiplier, 1);
        EXPECT_NEAR(calls[0].clock, 26, 1e-9);
        EXPECT_EQ(calls[1].wave, 1);
        EXPECT_EQ(calls[1].liveBefore, 0);
        EXPECT_TRUE(shown("BossIncoming"));
        EXPECT_TRUE(playing(*c.track));
        Foe* boss = c.slot == 5 ? static_cast<Foe*>(live<BossTurtle>().at(0)) : live<BossTankB>().at(0);
        EXPECT_NEAR(boss->x(), 400, 1e-9);
        EXPECT_NEAR(boss->y(), -250, 5);
        EXPECT_EQ(boss->activationTime, 180);
        runFor(3.5);
        EXPECT_NEAR(boss->y(), c.home, 0.5);
        const int bossScore = boss->score;
        for (int limit = 60000; limit > 0 && Game::level && !shown("LevelComplete"); --limit) {
            destroyArrivals();
            step();
        }
        EXPECT_TRUE(shown("LevelComplete"));
        EXPECT_GE(Game::foesScore, bossScore);
        EXPECT_EQ(calls.size(), 2u);
    }
}

// A boss slot started past its warm-up builds the boss on the first call, 0.75 s in, with no banner and
// the multiplier of the level's start.
TEST_F(Level2Test, BossSlotStartedLateGoesStraightToItsBoss) {
    for (int slot : {5, 6}) {
        SCOPED_TRACE(slot);
        play(slot, 2);
        ASSERT_TRUE(untilCalls(1));
        EXPECT_EQ(calls[0].wave, 1);
        EXPECT_NEAR(calls[0].frame * DT, 0.75, 2 * DT);
        EXPECT_DOUBLE_EQ(calls[0].multiplier, 1);
        EXPECT_FALSE(shown("BossIncoming"));
        EXPECT_EQ(live<BossTurtle>().size() + live<BossTankB>().size(), 1u);
    }
}

// At half the enemy speed the descent takes 6 s of real time, but the hold is counted on the boss's own
// age: it is over after 3 s, while the boss is still on its way down.
TEST_F(Level2Test, SlowBossEntryOutlastsTheHold) {
    play(5, 2);
    Options::enemySpeedMultiplierCheat = 0.5;
    Options::setEnemySpeed();
    ASSERT_TRUE(untilCalls(1));
    BossTurtle& boss = *live<BossTurtle>().at(0);
    runFor(3.2);
    EXPECT_EQ(boss.activationTime, -1);
    EXPECT_TRUE(boss.shooting);
    EXPECT_LT(boss.y(), 140);
    runFor(3);
    EXPECT_NEAR(boss.y(), 160, 0.5);
}

// 2-1 to 2-4 from the first wave to the end with one autofiring, untouchable player: every wave builds
// scored foes, and the level completes.
TEST_F(Level2Test, WaveLevelsPlayToTheirEnd) {
    Options::autofire = true;
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        play(slot);
        for (int limit = 60000; limit > 0 && !shown("LevelComplete"); --limit) step();
        EXPECT_TRUE(shown("LevelComplete"));
        ASSERT_GE(calls.size(), 10u);
        for (const Call& c : calls) EXPECT_GT(c.scoredBuilt, 0) << "wave " << c.wave;
    }
}

// Destroying each foe as it shows makes every wave perfect: the three bonus waves follow at the table's
// speeds, the hand-built ones included.
TEST_F(Level2Test, PerfectRunsEarnTheBonusWaves) {
    const std::map<int, std::vector<double>> bonusSpeed{
        {1, {0.86, 0.86, 0.86}}, {2, {0.92, 0.92, 0.92}}, {3, {0.9, 0.9, 1}}, {4, {0.95, 0.92, 0.92}}};
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        play(slot);
        for (int limit = 60000; limit > 0 && Game::level && !shown("LevelComplete"); --limit) {
            destroyArrivals();
            step();
        }
        EXPECT_TRUE(shown("LevelComplete"));
        ASSERT_EQ(calls.size(), 13u);
        for (int w = 10; w <= 12; ++w) {
            const Call& c = calls[std::size_t(w)];
            EXPECT_EQ(c.wave, w);
            EXPECT_DOUBLE_EQ(c.multiplier, bonusSpeed.at(slot)[std::size_t(w - 10)]);
            EXPECT_GT(c.scoredBuilt, 0);
        }
    }
}
