// What bosses' scripts share over the phase machine: sweeps dropped at a pattern change, the first
// pattern's lifespan, one-shot patterns re-armed by bombs, alt functions on a carrier's own counter.
#include <cmath>
#include <utility>
#include <vector>

#include "Foes/BossFixture.h"

namespace {

std::vector<std::pair<int, bool>> altCalls; // the carrier's p and dead flag at each alt call

// A sweep with a ring now and then; a one-shot volley in counter form; one in tick form; a carrier
// with an alt function.
class FrameBoss : public Boss {
public:
    explicit FrameBoss(SpawnParams params = {}) {
        graphic = "!Armatures/!Bosses/BigBush";
        radius = 60;
        collisionRadius = 40;
        initBoss();
        patternHP = 300;
        score = 5000;
        bossFactory = "bosses1";
        static const auto table = patternTable<FrameBoss>(&FrameBoss::sweeping, &FrameBoss::counterForm,
                                                          &FrameBoss::tickForm, &FrameBoss::carrier);
        setPatterns(table);
        init(params);
    }
    int volleys = 0, c = 0;
    void burst(const DeathBurst& b) { deathBurst(b); }

private:
    void sweeping() {
        patternTime = 20;
        if (initPattern()) sweep("x", 620, 3, 180, 6);
        if (p % 20 == 0) {
            kit::originAt(*this);
            kit::ringFrom(Bullets::blueDot, 0, 30, 0.2);
        }
    }
    void oneShotVolley() {
        ++volleys;
        Bullet::setOrigin(400, 400);
        kit::ringFrom(Bullets::redDot, 0, 30, 0);
    }
    void counterForm() {
        patternTime = 20;
        if (initPattern()) c = 0;
        if (oneShot()) c = 0;
        if (c < 1) {
            oneShotVolley();
            ++c;
        }
    }
    void tickForm() {
        patternTime = 20;
        if (initPattern()) p = 0;
        if (oneShot()) p = 0;
        if (p == 10) oneShotVolley();
    }
    void carrier() {
        patternTime = 20;
        if (!initPattern()) return;
        kit::originAt(*this);
        kit::fire(Bullets::whiteDot, 90, 0, Bullets::doNothing, {5})
            .setAltFunction([](Bullet& b, BehaviorParams&) { altCalls.emplace_back(b.p, b.dead); }, {});
    }
};

} // namespace

class BossFrameTest : public BossFightTest {
protected:
    // Ends the pattern by a hit and lets the bullet refusal pass before "hurt" completes, as the
    // skeleton's 1.5 s "hurt" does; returns once the next pattern's set-up has run.
    void nextPhase(Boss& boss) {
        boss.hit(boss.HP);
        while (Bullet::bulletsDisabled > 0) frame();
        complete(boss, "hurt");
        for (int limit = 200; !boss.patternInit && limit > 0; --limit) frame();
        ASSERT_TRUE(boss.patternInit);
    }
};

TEST_F(BossFrameTest, TheEntryBringsTheBossDownSilentFromAboveTheField) {
    level().onWave = [](TestLevel&) { kit::enterBoss<FrameBoss>(); };
    runUntilSpawned(1);
    FrameBoss* boss = nullptr;
    for (Foe* f : lv().foes)
        if (auto* b = dynamic_cast<FrameBoss*>(f)) boss = b;
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->x(), 400);
    EXPECT_LT(boss->y(), -200);
    EXPECT_TRUE(boss->active);
    EXPECT_FALSE(boss->shooting);
    runFor(3.1);
    EXPECT_NEAR(boss->y(), 150, 1e-3);
    EXPECT_TRUE(boss->shooting);
}

TEST_F(BossFrameTest, AHitMidSweepStopsTheSweepAndTheBossGlidesHome) {
    FrameBoss& boss = enter<FrameBoss>(0);
    runFor(1.5);
    EXPECT_GT(boss.x(), 450); // on its way to 620
    boss.hit(boss.HP);
    runFor(1.05);
    EXPECT_NEAR(boss.x(), 400, 1e-3);
    EXPECT_NEAR(boss.y(), 150, 1e-3);
    runFor(4); // no leg of the sweep comes back
    EXPECT_NEAR(boss.x(), 400, 1e-3);
}

TEST_F(BossFrameTest, TheFirstPatternLivesNinetyNineSecondsThenEachOneHundred) {
    FrameBoss& boss = enter<FrameBoss>(0);
    const double lived = boss.age / 60; // the manual slot's 99 s count from construction
    EXPECT_NEAR(boss.lifespan, 99 - lived, 0.2);
    boss.hit(boss.HP);
    EXPECT_EQ(boss.lifespan, 100);
}

TEST_F(BossFrameTest, OneShotVolleysFireOnceAndAgainAfterEachBomb) {
    struct Row {
        int phase;
        int ticksToVolley; // after the set-up tick (counter form: on it) and after the bomb's tick
    };
    for (const Row& r : {Row{1, 0}, Row{2, 10}}) {
        SCOPED_TRACE(r.phase);
        FrameBoss& boss = enter<FrameBoss>(r.phase);
        tick(r.ticksToVolley);
        EXPECT_EQ(boss.volleys, 1);
        tick(30);
        EXPECT_EQ(boss.volleys, 1);
        lv().bombFlag = true;
        tick();
        EXPECT_FALSE(lv().bombFlag);
        tick(std::max(r.ticksToVolley - 1, 0));
        EXPECT_EQ(boss.volleys, r.ticksToVolley == 0 ? 2 : 1);
        tick(r.ticksToVolley == 0 ? 0 : 1);
        EXPECT_EQ(boss.volleys, 2);
        tick(30);
        EXPECT_EQ(boss.volleys, 2);
        boss.kill();
    }
}

TEST_F(BossFrameTest, ABombFlagLeftFromAnEarlierPatternOnlyReArmsWhatTheSetUpArms) {
    FrameBoss& boss = enter<FrameBoss>(0);
    lv().bombFlag = true;
    nextPhase(boss);
    EXPECT_FALSE(lv().bombFlag);
    tick(30);
    EXPECT_EQ(boss.volleys, 1);
}

TEST_F(BossFrameTest, WithoutBulletClearingOrdinaryBulletsStayAndOneShotBulletsGo) {
    Options::noClearScreen = true;
    FrameBoss& boss = enter<FrameBoss>(0, 0);
    const std::size_t ordinary = bulletsOf(Bullets::blueDot).size();
    ASSERT_GT(ordinary, 0u);
    nextPhase(boss); // into the one-shot pattern
    frames(5);
    EXPECT_EQ(bulletsOf(Bullets::blueDot).size(), ordinary);
    auto live = [this](const ProjectileType& type) {
        int n = 0;
        for (Bullet* b : bulletsOf(type)) n += !b->dead;
        return n;
    };
    EXPECT_EQ(live(Bullets::redDot), 12);
    nextPhase(boss);
    frames(5);
    EXPECT_EQ(live(Bullets::redDot), 0); // the forced clear takes the field, carried-over bullets too
}

TEST_F(BossFrameTest, AnAltFunctionCountsItsOwnTicksFromOneAndRunsWhileItsBulletFades) {
    altCalls.clear();
    enter<FrameBoss>(3);
    ASSERT_FALSE(altCalls.empty());
    EXPECT_EQ(altCalls.front(), std::make_pair(1, false));
    runFor(0.25); // its life of 5 steps is over: it fades for 0.3 s
    ASSERT_TRUE(altCalls.back().second);
    for (std::size_t k = 0; k < altCalls.size(); ++k)
        EXPECT_EQ(altCalls[k].first, int(k) + 1);
    runFor(0.5); // faded out and gone: no more calls
    const std::size_t calls = altCalls.size();
    runFor(0.5);
    EXPECT_EQ(altCalls.size(), calls);
}

TEST_F(BossFrameTest, TheDeathBurstAddsASecondFlashWhenAsked) {
    Game::createSpritesheets();
    FrameBoss& boss = enter<FrameBoss>(0);
    auto added = [&](std::string_view flash2) {
        const int before = lv().bulletWaveLayer->numChildren();
        boss.burst({.base = &Bullets::whiteDot, .flash = "WhiteDot", .flash2 = flash2});
        return lv().bulletWaveLayer->numChildren() - before;
    };
    const int one = added({});
    EXPECT_EQ(added("BlueRing"), one + 1);
}
