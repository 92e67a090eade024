// World 10 played on a running level: every wave's speed and time (the world's addend in slots 1 to 4,
// the bonus speed of 10-2 only), the empty places of the stopping lines, the final boss's warm-up with
// two of its tentacles among the aliens, the boss's descent with its sound and shake, and the wave levels
// played to their end.
#include <algorithm>
#include <cmath>
#include <set>

#include "Foes/Aliens.h"
#include "Foes/ArmorySpikeBalls.h"
#include "Foes/BossVorgath.h"
#include "Foes/BossVorgathTentacle.h"
#include "Foes/CopperSaucers.h"
#include "Levels/Level10.h"
#include "WorldScriptFixture.h"
#include "support/RecordingLevel.h"

namespace {

class Level10Test : public WorldScriptTest<Level10, 10> {
protected:
    void SetUp() override {
        WorldScriptTest::SetUp();
        FieldLog::listener = &rec;
    }
    void TearDown() override {
        FieldLog::listener = nullptr;
        WorldScriptTest::TearDown();
    }
    int sounds(int id, std::size_t from = 0) const {
        int n = 0;
        for (std::size_t k = from; k < rec.sounds.size(); ++k) n += rec.sounds[k].id == id;
        return n;
    }
    std::vector<double> shakes() const {
        std::vector<double> out;
        for (const auto& s : rec.shakes) out.push_back(s.amount);
        return out;
    }
    // The x of every foe of kind `kind` built so far, rounded.
    std::multiset<int> builtAt(const std::string& kind) const {
        std::multiset<int> out;
        for (const auto& s : rec.spawns)
            if (s.kind == kind) out.insert(int(std::lround(s.x)));
        return out;
    }

    FieldRecorder rec;
};

// The time value of every wave of slots 1 to 4, as given to setTime.
constexpr double TIMES[4][13] = {
    {22, 22, 25, 25, 25, 25, 27, 27, 27, 30, 27, 29, 32},
    {20, 24, 25, 25, 25, 25, 25, 27, 27, 30, 28, 30, 38},
    {20, 22, 25, 25, 27, 22, 25, 25, 25, 30, 25, 25, 32},
    {23, 23, 28, 28, 22, 22, 25, 25, 25, 30, 28, 30, 35},
};
constexpr double BASES[4] = {1.10, 1.05, 1.06, 1.09};

} // namespace

// Every wave of the wave slots has its entry and runs at its slot's base with the world's addend, set
// again on each call; only the bonus waves of 10-2 set a speed of their own.
TEST_F(Level10Test, EveryWaveRunsAtItsSlotsSpeedAndTime) {
    for (int slot = 1; slot <= 4; ++slot)
        for (int wave = 0; wave <= 12; ++wave) {
            SCOPED_TRACE(std::to_string(slot) + "/" + std::to_string(wave));
            play(slot, wave + 1);
            ASSERT_TRUE(untilCalls(1));
            EXPECT_EQ(scriptCalls[0].wave, wave);
            const double speed = slot == 2 && wave >= 10 ? 1.09 : BASES[slot - 1];
            EXPECT_NEAR(scriptCalls[0].multiplier, speed, 1e-12);
            EXPECT_DOUBLE_EQ(scriptCalls[0].clock, std::floor(TIMES[slot - 1][wave] * 1.33));
            EXPECT_GT(scriptCalls[0].scoredBuilt, 0);
        }
}

// An empty place of a stopping line leaves its column (both of its columns off the middle) empty, and
// the columns further out are still built.
TEST_F(Level10Test, EmptyPlacesOfStoppingLinesLeaveTheirColumnsEmpty) {
    play(1, 9);
    ASSERT_TRUE(untilCalls(1));
    EXPECT_EQ(builtAt("UfoCopperBig"), (std::multiset<int>{400}));
    EXPECT_EQ(builtAt("UfoCopper"), (std::multiset<int>{68, 234, 566, 732}));
    EXPECT_EQ(builtAt("SpikeBallCopper"), (std::multiset<int>{317, 400, 483}));
    play(1, 10);
    rec.clear();
    ASSERT_TRUE(untilCalls(1));
    EXPECT_EQ(builtAt("UfoCopper"), (std::multiset<int>{68, 400, 732}));
    EXPECT_EQ(builtAt("UfoCopperBig"), (std::multiset<int>{234, 566}));
    EXPECT_EQ(builtAt("SpikeBallCopper"), (std::multiset<int>{151, 234, 566, 649}));
}

// 10-4 wave 2: eight falling lines in pairs at the middle, right, left and middle again; the first line
// on the right (at 5 s) has no outer bombs, so it is three foes where the others are five.
TEST_F(Level10Test, TheBombLineAtFiveSecondsHasNoOuterBombs) {
    play(4, 3);
    ASSERT_TRUE(untilCalls(1));
    EXPECT_EQ(builtAt("UfoSteel"), (std::multiset<int>{117, 117, 283, 283, 317, 317, 317, 317, 483, 483, 483, 483,
                                                       517, 517, 683, 683}));
    EXPECT_EQ(builtAt("BombO"), (std::multiset<int>{34, 34, 200, 200, 234, 234, 234, 234, 366, 366, 400, 400, 400,
                                                    400, 434, 566, 566, 566, 566, 600, 600, 766}));
}

// 10-5 from its start: the warm-up at exactly 1 with two tentacles among the aliens, sound 298 and a
// shake; it closes on its last scored alien (the big red ones' children included) with the tentacles
// still there, which then vanish silently; then the boss comes down with sound 299 and another shake.
TEST_F(Level10Test, TheWarmUpBringsTentaclesAndTheBossDescends) {
    play(5);
    ASSERT_TRUE(untilCalls(1));
    EXPECT_EQ(scriptCalls[0].wave, 0);
    EXPECT_DOUBLE_EQ(scriptCalls[0].multiplier, 1);
    EXPECT_DOUBLE_EQ(scriptCalls[0].clock, 33);
    EXPECT_EQ(sounds(298), 1);
    EXPECT_EQ(shakes(), std::vector<double>{4});
    runFor(2);
    const auto tentacles = live<BossVorgathTentacle>();
    ASSERT_EQ(tentacles.size(), 2u);
    for (BossVorgathTentacle* t : tentacles) EXPECT_EQ(t->score, 0);
    std::vector<pf::WeakRef<Foe>> held(tentacles.begin(), tentacles.end());

    // The big red aliens split as they fall; their children hold the wave.
    std::size_t children = 0;
    bool standingAtClose = false;
    while (scriptCalls.size() < 2 && Game::level && scriptFrame < 60 * 120) {
        for (AlienRedBig* big : live<AlienRedBig>())
            if (big->active && big->y() > 0) {
                const std::size_t before = live<AlienRed>().size();
                big->hit(1e6);
                children += live<AlienRed>().size() - before;
                EXPECT_GT(Game::level->foeCount, 0);
            }
        destroyArrivals();
        if (Game::level->foeCount == 0) {
            // The last scored alien is down: the tentacles still stand.
            standingAtClose = std::all_of(held.begin(), held.end(), [](const auto& t) { return t.get() && !t.get()->dead; });
            break;
        }
        step();
    }
    EXPECT_GE(children, 8u);
    EXPECT_TRUE(live<AlienRed>().empty());
    ASSERT_EQ(scriptCalls.size(), 1u);
    EXPECT_TRUE(standingAtClose);
    const std::size_t soundsAtClose = rec.sounds.size(), bulletsAtClose = rec.bullets.size();
    step();
    // The wave has closed and cleared them without their death.
    for (const auto& t : held)
        if (Foe* f = t.get()) {
            EXPECT_TRUE(f->dead);
            EXPECT_NE(f->armature->currentAnimation(), "dead");
        }
    EXPECT_EQ(sounds(13, soundsAtClose) + sounds(222, soundsAtClose), 0);

    ASSERT_TRUE(untilCalls(2));
    EXPECT_EQ(rec.bullets.size(), bulletsAtClose);
    EXPECT_EQ(scriptCalls[1].wave, 1);
    EXPECT_EQ(scriptCalls[1].liveBefore, 0);
    EXPECT_TRUE(shown("BossIncoming"));
    EXPECT_TRUE(playing(BGM::BOSS_6));
    EXPECT_EQ(sounds(299), 1);
    // The boss's shake comes with its sound (the big red aliens' deaths shook the field too).
    ASSERT_FALSE(rec.shakes.empty());
    EXPECT_EQ(rec.shakes.back().amount, 4);
    const auto s299 = std::find_if(rec.sounds.begin(), rec.sounds.end(), [](const auto& s) { return s.id == 299; });
    EXPECT_EQ(rec.shakes.back().tick, s299->tick);
    const auto bosses = live<BossVorgath>();
    ASSERT_EQ(bosses.size(), 1u);
    EXPECT_NEAR(bosses[0]->x(), 400, 1e-9);
    EXPECT_LT(bosses[0]->y(), -350);
    EXPECT_EQ(bosses[0]->activationTime, 240);
    runFor(4.5);
    EXPECT_NEAR(bosses[0]->x(), 400, 1e-9);
    EXPECT_NEAR(bosses[0]->y(), 110, 1);
}

// Started at the boss: no warm-up, so no tentacles, no 298 and no first shake; the boss wave's sound and
// shake still come, without the banner.
TEST_F(Level10Test, StartedAtTheBossThereIsNoWarmUp) {
    play(5, 2);
    ASSERT_TRUE(untilCalls(1));
    EXPECT_EQ(scriptCalls[0].wave, 1);
    EXPECT_TRUE(live<BossVorgathTentacle>().empty());
    EXPECT_EQ(live<BossVorgath>().size(), 1u);
    EXPECT_EQ(sounds(298), 0);
    EXPECT_EQ(sounds(299), 1);
    EXPECT_EQ(shakes(), std::vector<double>{4});
    EXPECT_FALSE(shown("BossIncoming"));
}

// 10-1 to 10-4 from the first wave to the end with one autofiring, untouchable player.
class Level10Levels : public Level10Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level10Levels, PlayToTheirEnd) {
    expectPlaysToItsEnd(GetParam(), 80000);
}

INSTANTIATE_TEST_SUITE_P(Slots, Level10Levels, ::testing::Values(1, 2, 3, 4));
