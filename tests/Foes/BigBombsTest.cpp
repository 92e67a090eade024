// The big bombs and the fire obstacles: the blast's reach, its medal count (refused hits included), the
// chain one bomb sets off in the next at the game clock's pace, the bombs' silence when their wave closes,
// and the fire kinds' volleys and embers by difficulty.
#include "Foes/BigBombs.h"
#include "Foes/FireObstacles.h"
#include "Foes/FoeKindFixture.h"
#include "KindRecording.h"
#include "core/Game.h"

namespace {

class BigBombTest : public FoeKindTest {
protected:
    void SetUp() override {
        FoeKindTest::SetUp();
        Achievements::reset();
        Foe::skipFormation = true;
        holder = Foe::spawn<Dummy>(); // keeps the wave open: its close would take the bombs
        holder->setPosition(60, 60);
    }
    void TearDown() override {
        Options::enemySpeed = 1;
        FoeKindTest::TearDown();
    }
    template <class K> K* at(double x, double y, Dummy::Stats stats = {.hp = 1000}) {
        Foe::skipFormation = true;
        K* foe = nullptr;
        if constexpr (std::is_same_v<K, Dummy>)
            foe = Foe::spawn<Dummy>(stats, SpawnParams{});
        else
            foe = Foe::spawn<K>();
        EXPECT_TRUE(foe);
        foe->setPosition(float(x), float(y));
        return foe;
    }
    static constexpr double FULL = 1000 * 1.33;
    Dummy* holder = nullptr;
};

TEST_F(BigBombTest, TheBlastReachesARadiusThirtySixFoeAt122PxButNot125) {
    BombBigCopper* bomb = at<BombBigCopper>(400, 300);
    Dummy* near = at<Dummy>(522, 300);
    Dummy* far = at<Dummy>(400, 425);
    EXPECT_EQ(near->radius, 36);
    bomb->hit(9999);
    ASSERT_TRUE(bomb->dead);
    frames(3); // the blast waits 0.12 s
    EXPECT_DOUBLE_EQ(near->HP, FULL);
    runFor(0.2);
    EXPECT_DOUBLE_EQ(near->HP, FULL - 150);
    EXPECT_DOUBLE_EQ(far->HP, FULL);
}

TEST_F(BigBombTest, TheThirdFoeReachedUnlocksTheMedalEvenWhenItRefusesTheHit) {
    struct Case {
        int reached;
        bool unlocked;
    };
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.reached);
        Achievements::reset();
        BombBigSteel* bomb = at<BombBigSteel>(400, 300);
        std::vector<Dummy*> around;
        for (int k = 0; k < c.reached; ++k)
            around.push_back(at<Dummy>(340 + 60 * k, 340));
        around[1]->timeOut(); // it flies off and refuses hits, yet it counts
        bomb->hit(9999);
        runFor(0.2);
        EXPECT_EQ(Achievements::bomb.unlocked, c.unlocked);
        EXPECT_DOUBLE_EQ(around[0]->HP, FULL - 150);
        EXPECT_DOUBLE_EQ(around[1]->HP, FULL);
        runFor(1.5); // the time-out's flight and the bomb's fade end
    }
}

TEST_F(BigBombTest, ASecondBombInReachBlastsInTurnOnTheSlowedGameClock) {
    Options::enemySpeed = 0.5; // 0.12 s of game time last 0.24 s
    BombBigCopper* first = at<BombBigCopper>(300, 300);
    BombBigCopper* second = at<BombBigCopper>(380, 300);
    EXPECT_DOUBLE_EQ(second->HP, 50 * 1.33);
    Dummy* beyond = at<Dummy>(500, 300); // 200 px from the first, 120 from the second
    first->hit(9999);
    runFor(0.2);
    EXPECT_FALSE(second->dead);
    runFor(0.08); // the first blast at 0.24 s
    EXPECT_TRUE(second->dead);
    EXPECT_DOUBLE_EQ(beyond->HP, FULL);
    runFor(0.18);
    EXPECT_DOUBLE_EQ(beyond->HP, FULL);
    runFor(0.08); // the second blast 0.24 s after the second death
    EXPECT_DOUBLE_EQ(beyond->HP, FULL - 150);
}

TEST_F(BigBombTest, BigBombsDropNothingAndAddNoKillOrCombo) {
    BombBigCopper* shot = at<BombBigCopper>(300, 200);
    BombBigSteel* sunk = at<BombBigSteel>(500, 560);
    const int kills = Game::foesKilled, combo = Game::combo;
    const std::size_t items = lv().items.size();
    shot->hit(9999);
    sunk->timePattern(); // at 550 or lower it sets itself off
    EXPECT_TRUE(sunk->dead);
    frames(2);
    EXPECT_EQ(Game::foesKilled, kills);
    EXPECT_EQ(Game::combo, combo);
    EXPECT_EQ(lv().items.size(), items);
    EXPECT_FALSE(sunk->armatureSprite->visible()); // hidden at once
    EXPECT_FALSE(bulletsOf(Bullets::orangeDot).empty());
}

TEST_F(BigBombTest, ABombLeftAtTheWavesCloseGoesWithoutBurstOrBlast) {
    BombBigCopper* bomb = at<BombBigCopper>(400, 300);
    holder->hit(1e6);
    frames(3);
    EXPECT_TRUE(bomb->dead);
    runFor(0.3);
    EXPECT_TRUE(bulletsOf(Bullets::orangeBall).empty());
    EXPECT_FALSE(Achievements::bomb.unlocked);
}

class FireObstaclesTest : public KindRecordingTest {};

TEST_F(FireObstaclesTest, TheFireBallsVolleysAndTheRocksEmbersGrowWithDifficulty) {
    const int volleys[3] = {2, 4, 6}, life[3] = {60, 120, 180};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<SpikeBallFire>(400, 200, &base);
        place<RockFire>(200, 200);
        runTicks(300);
        const auto lines = of("orangeLong");
        ASSERT_EQ(int(lines.size()), 4 * volleys[d]);
        for (int v = 0; v < volleys[d]; ++v) {
            for (int k = 0; k < 4; ++k) {
                const auto& b = lines[std::size_t(4 * v + k)];
                EXPECT_EQ(b.tick - base, 120 + 6 * v);
                EXPECT_NEAR(b.speed, 2 + 0.4 * v, 1e-9);
                EXPECT_DOUBLE_EQ(b.angle, lines[std::size_t(4 * v)].angle); // parallel
            }
        }
        const auto embers = of("orangeDot");
        EXPECT_EQ(embers.size(), 23u); // p = 2, 15, ..., 288
        for (const auto& e : embers) {
            EXPECT_LT(e.speed, 0.5);
            ASSERT_EQ(e.params.size(), 1u);
            EXPECT_EQ(e.params[0].num(), life[d]);
        }
        restart();
    }
}

} // namespace
