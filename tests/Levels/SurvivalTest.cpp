// Survival played on a running level with the game's own formation table: the per-wave numbers, the
// blocks' pools, the foe draw and its stickiness, the template draw and what single templates build,
// every template of every block played through, and the end of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "Foes/Bunnies.h"
#include "Foes/Containers.h"
#include "Foes/EmptyFoe.h"
#include "Foes/Kittens.h"
#include "Foes/Mushroom.h"
#include "Levels/LevelScripts.h"
#include "Levels/Survival.h"
#include "core/BGM.h"
#include "core/Debug.h"
#include "core/Game.h"
#include "core/Level.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/BaseMenu.h"
#include "menus/MainMenu.h"
#include "platform/system/Random.h"
#include "spawning/Formations.h"
#include "support/TestWorld.h"

namespace {

// Uniform draws handed out before the game's generator takes over again.
std::deque<double> scripted;
double scriptedUniform() {
    if (scripted.empty()) return pf::Random::next();
    const double u = scripted.front();
    scripted.pop_front();
    return u;
}

// One foe draw as the run made it.
struct Draw {
    const Survival::Pool* pool; // the pool object (a union is a temporary of its own)
    std::size_t size;
    double stickiness;
    FoeKind kind;
};

// One wave as the run spawned it.
struct WaveCall {
    int wave;
    int frame;
    double clock;      // the wave clock after the call
    double multiplier; // after the call
    double damage;     // the shot damage factor after the call
    int templateRun;
};

std::vector<Draw> draws;
std::vector<WaveCall> waveCalls;
std::vector<int> templatesRun;
std::deque<int> forcedTemplates; // templates to run instead of the drawn ones, in order
int frameNow = 0;

class WatchedSurvival : public Survival {
public:
    using Survival::getFoe;
    void spawnWaves() override {
        const int w = wave;
        Survival::spawnWaves();
        waveCalls.push_back({w, frameNow, Game::time, Options::enemySpeedMultiplier,
                             Options::survivalDamageMultiplier,
                             templatesRun.empty() ? -1 : templatesRun.back()});
    }
    void spawnTemplate(int r) override {
        if (!forcedTemplates.empty()) {
            r = forcedTemplates.front();
            forcedTemplates.pop_front();
        }
        templatesRun.push_back(r);
        Survival::spawnTemplate(r);
    }
    FoeKind getFoe(const Pool& pool, double stickiness = 0) override {
        FoeKind kind = Survival::getFoe(pool, stickiness);
        draws.push_back({&pool, pool.size(), stickiness, kind});
        return kind;
    }
};

class SurvivalTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Formations::formations = std::make_unique<Formations>();
        ASSERT_TRUE(Formations::formations->loaded());
        Survival::uniform = &scriptedUniform;
        Game::levelScript = [] { return std::make_unique<WatchedSurvival>(); };
        scripted.clear();
        draws.clear();
        waveCalls.clear();
        templatesRun.clear();
        forcedTemplates.clear();
        frameNow = 0;
    }
    void TearDown() override {
        Survival::uniform = &pf::Random::next;
        Debug::invincibility = false;
        Options::autofire = false;
        Options::difficulty = Options::NORMAL;
        Formations::reset();
        WorldTest::TearDown();
    }
    WatchedSurvival& play(int world, int slot = 7, const std::string& difficulty = Options::NORMAL) {
        Options::startWorld = world;
        Options::startLevel = slot;
        Options::startWave = 1;
        Options::difficulty = difficulty;
        Level::captionsShown.clear();
        waveCalls.clear();
        templatesRun.clear();
        frameNow = 0;
        Main::mainMenu->startGame();
        passDialogue();
        return run();
    }
    static WatchedSurvival& run() { return static_cast<WatchedSurvival&>(*Game::level); }
    void step() {
        frame();
        ++frameNow;
    }
    bool untilWaves(std::size_t n, int limit = 40000) {
        while (waveCalls.size() < n && limit-- > 0 && Game::level && !Game::gameover)
            step();
        return waveCalls.size() >= n;
    }
    // Runs template `r` straight away on a fresh wave, its draws recorded from here.
    void runTemplate(int r) {
        run().prevFoe = nullptr;
        draws.clear();
        run().spawnTemplate(r);
    }
    template <class K> static std::vector<Foe*> live() {
        std::vector<Foe*> out;
        for (Foe* f : Game::level->foes)
            if (f && !f->dead && typeid(*f) == typeid(K)) out.push_back(f);
        return out;
    }
    static std::vector<Foe*> alive() {
        std::vector<Foe*> out;
        for (Foe* f : Game::level->foes)
            if (f && !f->dead) out.push_back(f);
        return out;
    }
    // The half-width of the side-to-side swing of the foes of class K, watched for `seconds`.
    template <class K> double swingOf(double seconds) {
        double lo = 1e9, hi = -1e9;
        for (int i = 0; i < int(seconds / DT); ++i) {
            step();
            for (Foe* f : live<K>()) {
                lo = std::min(lo, double(f->x()));
                hi = std::max(hi, double(f->x()));
            }
        }
        return hi < lo ? -1 : (hi - lo) / 2;
    }
    // Test pools of one kind each, so that what a template built tells where it came from.
    static void plainPools(bool withBombs) {
        Survival::tiny = {kindOf<Kitten>};
        Survival::weak = {kindOf<Kitten>};
        Survival::medium = {kindOf<Mushroom>};
        Survival::strong = {kindOf<BunnyBrown>};
        Survival::miniboss = {kindOf<BunnyGrass>};
        Survival::superminiboss = {kindOf<BunnyGrass>};
        Survival::spikeballs = {kindOf<Icecube>};
        Survival::obstacle = {kindOf<Icecube>};
        Survival::orbit = {kindOf<Icecube>};
        Survival::bomb = withBombs ? Survival::Pool{kindOf<KittenFort>} : Survival::Pool{};
    }
};

const FoeKind emptyFoe = kindOf<EmptyFoe>;

// ---- the per-wave numbers ----

TEST_F(SurvivalTest, EveryWaveLengthensTheLimitSpeedsUpAndWeakensShots) {
    WatchedSurvival& s = play(1);
    struct Row {
        int wave;
        double limit, multiplier, damage;
    };
    const std::vector<Row> rows{{0, 23, 1.02, 0.98},  {1, 24, 1.08, 0.96},  {3, 24, 1.20, 0.92},
                                {4, 25, 1.26, 0.90},  {6, 25, 1.38, 0.86},  {9, 26, 1.56, 0.80},
                                {19, 30, 2.16, 0.60}, {40, 37, 3.42, 0.18}, {43, 38, 3.60, 0.12},
                                {44, 38, 3.66, 0.10}, {60, 43, 4.62, 0.10}};
    std::size_t next = 0;
    for (int n = 0; n <= 60; ++n) {
        s.wave = n;
        s.spawnWaves();
        if (next < rows.size() && rows[next].wave == n) {
            SCOPED_TRACE("wave " + std::to_string(n));
            EXPECT_EQ(Game::time, rows[next].limit);
            EXPECT_NEAR(Options::enemySpeedMultiplier, rows[next].multiplier, 1e-9);
            EXPECT_NEAR(Options::survivalDamageMultiplier, rows[next].damage, 1e-9);
            ++next;
        }
        for (Foe* f : alive())
            f->kill(); // keep the table from filling up
    }
    EXPECT_EQ(SaveData::getLevelData(1, 7).waveReached, 61);
}

TEST_F(SurvivalTest, TheFirstWaveRunsOneStepAboveTheWorldsBase) {
    struct Row {
        int world, slot;
        std::string difficulty;
        double wave0;
    };
    for (const Row& row : std::vector<Row>{{6, 7, Options::HELL, 0.96},
                                           {4, 7, Options::NORMAL, 1.09},
                                           {2, 7, Options::HARD, 0.985},
                                           {10, 6, Options::NORMAL, 1.08},
                                           {10, 7, Options::HELL, 1.04}}) {
        SCOPED_TRACE("world " + std::to_string(row.world) + " slot " + std::to_string(row.slot));
        WatchedSurvival& s = play(row.world, row.slot, row.difficulty);
        EXPECT_DOUBLE_EQ(Options::survivalDamageMultiplier, 1);
        s.wave = 0;
        s.spawnWaves();
        EXPECT_NEAR(Options::enemySpeedMultiplier, row.wave0, 1e-9);
    }
}

// ---- the blocks ----

TEST_F(SurvivalTest, EveryBlockKeepsItsDrawnPoolsFilledAndItsDuplicates) {
    for (int block = 0; block <= 10; ++block) {
        SCOPED_TRACE("block " + std::to_string(block));
        Survival::usePools(block);
        for (const Survival::Pool* pool :
             {&Survival::weak, &Survival::medium, &Survival::strong, &Survival::miniboss})
            EXPECT_FALSE(pool->empty());
        EXPECT_EQ(Survival::superminiboss.empty(), block == 1 || block == 5);
        EXPECT_EQ(Survival::bomb.empty(), block == 1 || block == 5 || block == 6 || block == 9);
    }
    // A kind listed twice is drawn twice as often.
    Survival::usePools(1);
    const FoeKind bushGreen = Survival::kindNamed("BushGreen");
    EXPECT_EQ(std::count(Survival::weak.begin(), Survival::weak.end(), bushGreen), 2);
    // The all-worlds block, list by list.
    Survival::usePools(0);
    const std::vector<std::pair<const Survival::Pool*, std::size_t>> sizes{
        {&Survival::tiny, 4},        {&Survival::weak, 40},     {&Survival::medium, 34},
        {&Survival::strong, 23},     {&Survival::miniboss, 26}, {&Survival::superminiboss, 6},
        {&Survival::spikeballs, 11}, {&Survival::obstacle, 8},  {&Survival::orbit, 10},
        {&Survival::bomb, 2}};
    for (const auto& [pool, size] : sizes)
        EXPECT_EQ(pool->size(), size);
}

TEST_F(SurvivalTest, WorldTenHasItsOwnSlotAndTheMixOfAllWorlds) {
    // Slot 6: world 10's own pools and track.
    play(10, 6);
    EXPECT_TRUE(BGM::nextSong == "SpaceTheme" || BGM::thisSong == "SpaceTheme");
    EXPECT_EQ(Survival::weak.size(), 4u);
    EXPECT_EQ(Survival::strong.size(), 8u);
    // Slot 7: every boss track can come, and the all-worlds pools.
    std::set<std::string> tracks;
    for (double u : {0.0, 0.3, 0.6, 0.9}) {
        scripted = {u};
        play(10, 7);
        EXPECT_EQ(Survival::weak.size(), 40u);
        tracks.insert(run().music);
    }
    EXPECT_EQ(tracks,
              std::set<std::string>(LevelScripts::BOSS_TRACKS.begin(), LevelScripts::BOSS_TRACKS.end()));
    // The backgrounds: world 10's slot 6 draws from its four space rows, slot 7 from every stage row.
    std::set<const BgStageRow*> own, all;
    for (int i = 0; i < 400; ++i) {
        own.insert(&Background::survivalRow(10, 6));
        all.insert(&Background::survivalRow(10, 7));
    }
    EXPECT_EQ(own, (std::set<const BgStageRow*>{&bgrows::SPACE_STARS, &bgrows::SPACE_ASTEROIDS,
                                                &bgrows::SPACE_CAVE, &bgrows::SPACE_BLACKHOLES}));
    EXPECT_GT(all.size(), 40u);
    for (const BgStageRow* row : all)
        EXPECT_NE(std::find(Background::ALL_BGS_2.begin(), Background::ALL_BGS_2.end(), row),
                  Background::ALL_BGS_2.end());
}

// ---- kinds not in the game yet ----

TEST_F(SurvivalTest, AnUnregisteredKindPlaysAsEmptyFoeAndARegisteredOneAsItself) {
    EXPECT_EQ(Survival::kindNamed("Kitten"), kindOf<Kitten>);
    EXPECT_EQ(Survival::kindNamed("NoSuchKindAnywhere"), emptyFoe);
    for (std::string_view name : Survival::standIns()) {
        EXPECT_EQ(FoeKinds::find(name), nullptr) << name;
        EXPECT_EQ(Survival::kindNamed(name), emptyFoe) << name;
    }
}

TEST_F(SurvivalTest, AWaveThatBuildsNothingScoredClosesAtOnceAndTheRunGoesOn) {
    play(3);
    for (Survival::Pool* pool : {&Survival::tiny, &Survival::weak, &Survival::medium, &Survival::strong,
                                 &Survival::miniboss, &Survival::superminiboss, &Survival::spikeballs,
                                 &Survival::obstacle, &Survival::orbit, &Survival::bomb})
        *pool = {emptyFoe};
    forcedTemplates = {53, 88, 3, 96};
    ASSERT_TRUE(untilWaves(4, 2000));
    // Each next wave follows after the pause alone (3 s after wave 0, then 0.75 s), give or take a frame.
    for (std::size_t i = 1; i < 4; ++i) {
        const double pause = i == 1 ? 3 : 0.75;
        const double seconds = double(waveCalls[i].frame - waveCalls[i - 1].frame) * DT;
        EXPECT_LT(seconds, pause + 0.2) << "after wave " << i - 1;
    }
    EXPECT_FALSE(Game::gameover);
}

// ---- the foe draw ----

TEST_F(SurvivalTest, StickyDrawsRememberAndHandOnTheirKind) {
    WatchedSurvival& s = play(1);
    const Survival::Pool a{kindOf<Kitten>, kindOf<Mushroom>}, b{kindOf<BunnyBrown>, kindOf<BunnyGrass>};
    s.prevFoe = nullptr;
    // Stickiness 1 with nothing remembered: its own pool (the second entry here), remembered.
    scripted = {0.0, 0.7};
    EXPECT_EQ(s.getFoe(a, 1), kindOf<Mushroom>);
    EXPECT_EQ(s.prevFoe, kindOf<Mushroom>);
    // The next stickiness-1 draw returns it, whatever pool it names.
    scripted = {0.99};
    EXPECT_EQ(s.getFoe(b, 1), kindOf<Mushroom>);
    // Stickiness 0 neither reuses nor replaces.
    scripted = {0.0, 0.0};
    EXPECT_EQ(s.getFoe(b), kindOf<BunnyBrown>);
    EXPECT_EQ(s.prevFoe, kindOf<Mushroom>);
    // A sticky draw that misses its chance picks afresh and remembers the new kind.
    scripted = {0.5, 0.9};
    EXPECT_EQ(s.getFoe(b, 0.3), kindOf<BunnyGrass>);
    EXPECT_EQ(s.prevFoe, kindOf<BunnyGrass>);
    // An empty pool yields no kind; a union joins its pools in order.
    EXPECT_EQ(s.getFoe(Survival::Pool{}), nullptr);
    scripted = {0.9, 0.6};
    EXPECT_EQ(s.getFoe({&a, &b}), kindOf<BunnyBrown>);
    EXPECT_EQ(draws.back().size, 4u);
}

TEST_F(SurvivalTest, NothingIsRememberedAcrossWaves) {
    WatchedSurvival& s = play(1);
    s.prevFoe = kindOf<Icecube>; // as if the last wave had remembered it; no pool of world 1 draws it
    forcedTemplates = {48};      // its first remembering draw has stickiness 1
    s.wave = 1;
    s.spawnWaves();
    ASSERT_FALSE(draws.empty());
    for (const Draw& d : draws)
        EXPECT_NE(d.kind, kindOf<Icecube>);
}

// ---- the template draw ----

TEST_F(SurvivalTest, TheLargeMinibossSetUpsComeOnlyWhereThePoolHasThem) {
    struct Row {
        int world;
        std::vector<double> draws; // the template draw, and the fresh one when it comes
        int templateRun;
    };
    for (const Row& row : std::vector<Row>{{1, {0.99, 0.5}, 46},
                                           {5, {0.951, 0.0}, 0},
                                           {2, {0.951}, 92},
                                           {2, {0.9999}, 96},
                                           {2, {0.5, 0.999}, 91},
                                           {7, {0.1, 0.25}, 23}}) {
        SCOPED_TRACE("world " + std::to_string(row.world));
        WatchedSurvival& s = play(row.world);
        templatesRun.clear();
        scripted = {row.draws.begin(), row.draws.end()};
        s.wave = 0;
        s.spawnWaves();
        ASSERT_EQ(templatesRun.size(), 1u);
        EXPECT_EQ(templatesRun[0], row.templateRun);
    }
}

// ---- single templates ----

TEST_F(SurvivalTest, TheSmallTriangleShowsTheLastStickyWeakKind) {
    play(1);
    for (int r : {27, 36}) {
        SCOPED_TRACE("template " + std::to_string(r));
        runTemplate(r);
        ASSERT_EQ(draws.size(), 6u);
        const std::vector<double> sticky{0.77, 0.88, 0.77};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(draws[i].pool, &Survival::weak);
            EXPECT_EQ(draws[i].stickiness, sticky[i]);
        }
        for (std::size_t i = 3; i < 6; ++i) {
            EXPECT_EQ(draws[i].pool, &Survival::medium);
            EXPECT_EQ(draws[i].kind, draws[2].kind);
        }
        for (Foe* f : alive())
            f->kill();
    }
}

TEST_F(SurvivalTest, SharedEdgesAndFreshCorners) {
    // Template 48: both triangles' edges are the first weak(1) kind, each corner a fresh weak draw.
    play(1);
    runTemplate(48);
    ASSERT_EQ(draws.size(), 8u);
    for (std::size_t corner : {0u, 3u}) {
        EXPECT_EQ(draws[corner].pool, &Survival::weak);
        EXPECT_EQ(draws[corner].stickiness, 0);
    }
    for (std::size_t edge : {1u, 2u, 4u, 5u})
        EXPECT_EQ(draws[edge].kind, draws[1].kind);
    EXPECT_EQ(draws[6].size, Survival::strong.size() + Survival::bomb.size());
    // Templates 82 and 71: three squares with fresh corners, the rest the first medium(1) kind.
    for (int r : {82, 71}) {
        SCOPED_TRACE("template " + std::to_string(r));
        runTemplate(r);
        ASSERT_EQ(draws.size(), 9u);
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(draws[i].pool, &Survival::medium);
            if (i % 3 == 0) {
                EXPECT_EQ(draws[i].stickiness, 0);
            } else {
                EXPECT_EQ(draws[i].kind, draws[1].kind);
            }
        }
    }
}

TEST_F(SurvivalTest, WithoutBombsTheInvadersKeepTheirMiddleAndThePlusSignTakesItsSecondRow) {
    play(9); // the sky has no bombs
    ASSERT_TRUE(Survival::bomb.empty());
    runTemplate(80);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].size, Survival::obstacle.size() + Survival::weak.size());
    EXPECT_EQ(draws[1].pool, &Survival::strong);
    Survival::usePools(7); // the armory has them
    runTemplate(80);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].pool, &Survival::strong);
    EXPECT_EQ(draws[1].pool, &Survival::bomb);

    for (Foe* f : alive())
        f->kill();
    plainPools(false);
    runTemplate(52);
    EXPECT_EQ(draws.back().pool, &Survival::bomb);
    EXPECT_EQ(draws.back().kind, nullptr);
    // Four full rows of five: the middles of rows 2 and 3 are the rows' own kinds.
    EXPECT_EQ(live<Kitten>().size() + live<Mushroom>().size(), 20u);
    for (Foe* f : alive())
        f->kill();
    plainPools(true);
    runTemplate(52);
    EXPECT_EQ(live<KittenFort>().size(), 2u);
}

TEST_F(SurvivalTest, RingsAroundEmptyFoeAndTheLargeMinibossesSwing) {
    struct Row {
        int templateNumber;
        std::vector<double> draws; // up to and including the swing's own draw
        double swing;              // the half-width it shows
        bool emptyCentre;
    };
    const std::vector<Row> rows{
        {4, {0.999}, 74.9, true},              // 75u
        {85, {0.0}, 0, true},                  // 75u at its least
        {92, {0.5, 0.0, 0.9, 0.0}, 50, false}, // sticky check, pick, coin, then 50 + 150u
        {92, {0.5, 0.0, 0.9, 0.999}, 199.85, false},
        {96, {0.5, 0.0, 0.9, 0.0}, 25, false}, // 25 + 50u
        {96, {0.5, 0.0, 0.9, 0.999}, 74.95, false},
        {94, {0.5, 0.0, 0.9}, 0, false},
    };
    Debug::invincibility = true; // a player down would halve the field's speed
    for (const Row& row : rows) {
        SCOPED_TRACE("template " + std::to_string(row.templateNumber));
        play(2);
        plainPools(true);
        // The wave's own template draw and its fresh one first, then the template's.
        scripted = {0.5, 0.5};
        scripted.insert(scripted.end(), row.draws.begin(), row.draws.end());
        forcedTemplates = {row.templateNumber};
        ASSERT_TRUE(untilWaves(1));
        if (row.emptyCentre) {
            ASSERT_EQ(live<EmptyFoe>().size(), 1u);
            // Only the ring members hold the wave open.
            EXPECT_EQ(live<EmptyFoe>()[0]->score, 0);
            EXPECT_GT(Game::level->foeCount, 0);
            EXPECT_NEAR(swingOf<EmptyFoe>(14), row.swing, 1.5);
        } else {
            EXPECT_NEAR(swingOf<BunnyGrass>(14), row.swing, 1.5);
        }
    }
}

// ---- whole runs ----

class SurvivalBlockTest : public SurvivalTest, public ::testing::WithParamInterface<int> {};

// Every template the block can draw, one wave each, with the player firing by itself and untouchable:
// each wave closes within its limit, the foes' flight off the field and the pause, and the run goes on.
TEST_P(SurvivalBlockTest, EveryTemplatePlaysThroughWithoutStalling) {
    const int block = GetParam();
    const int world = block == 0 ? 10 : block, slot = block == 10 ? 6 : 7;
    Debug::invincibility = true;
    play(world, slot);
    Options::autofire = true;
    const int count = Survival::superminiboss.empty() ? Survival::ORDINARY_TEMPLATES : Survival::TEMPLATES;
    for (int r = 0; r < count; ++r)
        forcedTemplates.push_back(r);
    ASSERT_TRUE(untilWaves(std::size_t(count) + 1, 2'000'000))
        << "stalled after " << waveCalls.size() << " waves";
    for (std::size_t i = 0; i + 1 < waveCalls.size(); ++i) {
        const double pause = i == 0 ? 3 : 0.75, flight = 3;
        const double seconds = double(waveCalls[i + 1].frame - waveCalls[i].frame) * DT;
        EXPECT_LE(seconds, waveCalls[i].clock + flight + pause) << "template " << waveCalls[i].templateRun;
    }
    EXPECT_FALSE(Game::gameover);
    // Then the player is hit for real: the run ends complete, however long it was.
    Debug::invincibility = false;
    Game::level->players[0]->die();
    for (int i = 0; i < 20000 && Main::gameMode != Main::MENU; ++i)
        step();
    EXPECT_TRUE(Game::gameover);
    ASSERT_FALSE(Level::captionsShown.empty());
    EXPECT_EQ(Level::captionsShown.back(), "LevelComplete");
    EXPECT_TRUE(MainMenu::levelComplete);
}

INSTANTIATE_TEST_SUITE_P(Blocks, SurvivalBlockTest, ::testing::Range(0, 11),
                         [](const auto& info) { return "block" + std::to_string(info.param); });

TEST_F(SurvivalTest, TheLastPlayersDeathCompletesTheRun) {
    Debug::invincibility = true;
    play(3);
    ASSERT_TRUE(untilWaves(3));
    Debug::invincibility = false;
    Player& p = *Game::level->players[0];
    p.die();
    int limit = 20000;
    while (Main::gameMode != Main::MENU && limit-- > 0)
        step();
    EXPECT_TRUE(Game::gameover);
    EXPECT_TRUE(MainMenu::levelComplete);
    ASSERT_FALSE(Level::captionsShown.empty());
    EXPECT_EQ(Level::captionsShown.back(), "LevelComplete");
    EXPECT_EQ(std::count(Level::captionsShown.begin(), Level::captionsShown.end(), "BonusStart"), 0);
    const LevelData& record = SaveData::getLevelData(3, 7);
    EXPECT_EQ(record.waveReached, int(waveCalls.size()));
    // The results open without a closing dialogue and mark the level complete.
    for (int i = 0; i < 600 && !record.complete; ++i)
        step();
    EXPECT_TRUE(record.complete);
    EXPECT_EQ(Main::mainMenu->currentScreen, BaseMenu::END);
}

} // namespace
