// The volcano world's big eye: phase HP, its small eyes (how many, when they open, what a shot-down one
// leaves and counts, what the clear takes), the spray once every eye is down, the timings of a few of its
// patterns; every start pattern, a whole fight and a picture of eight eyes circling and firing.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Foes/BossEyeball.h"
#include "Foes/BossEyeballBaby.h"
#include "Foes/BossFixture.h"
#include "Foes/BossTemplateFixture.h"
#include "core/Main.h"
#include "headless/Screenshot.h"

namespace {

const std::string* const DIFFICULTIES[] = {&Options::NORMAL, &Options::HARD, &Options::HELL};

} // namespace

class BossEyeballTest : public BossLogTest {
protected:
    BossEyeball& enterAt(int phase, int firstP = -1) {
        forget();
        return enter<BossEyeball>(phase, firstP, 180);
    }
    std::vector<BossEyeballBaby*> liveEyes() {
        std::vector<BossEyeballBaby*> out;
        for (Foe* f : lv().foes)
            if (auto* eye = dynamic_cast<BossEyeballBaby*>(f); eye && !eye->dead) out.push_back(eye);
        return out;
    }
    void downAllEyes(BossEyeball& boss) {
        for (const PartRef& eye : boss.eyes)
            if (eye && !eye->dead) eye->die(true);
    }
    // Ticks until c has passed 31, then `n` more; how many of those ticks made a `type` bullet at the
    // spray's point below the boss, at the spray's speed.
    int sprayTicks(BossEyeball& boss, int n, const ProjectileType& type) {
        for (int k = 0; boss.c <= 31 && k < 40; ++k)
            tick();
        // The patterns that count no c: past 30 all the same, so only the flag holds the spray back.
        if (boss.c <= 31) boss.c = 40;
        int ticks = 0;
        for (int k = 0; k < n; ++k) {
            forget();
            tick();
            ticks += std::any_of(made.begin(), made.end(), [&](const Made& m) {
                return m.type == &type && m.speed == 2 && std::abs(m.y - (boss.y() + 50)) < 1e-6;
            });
        }
        return ticks;
    }
};

TEST_F(BossEyeballTest, EachPatternsHPIsItsOffsetOnTheBaseTimesOnePointOneEight) {
    const int offsets[] = {0, 100, 100, 500, 200, 300, -100, 400, -300, 200, 600, 100};
    BossEyeball& boss = enterAt(0);
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE(n);
        restart(boss, n);
        EXPECT_NEAR(boss.HP, (600 + offsets[n]) * 1.18, 1e-9);
    }
    restart(boss, 3);
    EXPECT_NEAR(boss.HP, 1298, 1e-9);
}

TEST_F(BossEyeballTest, TheRegularPatternsBringFiftyFourEyesAndTheBonusOnesTwentyAllBornShut) {
    const int counts[] = {6, 4, 4, 8, 3, 4, 8, 5, 12, 8, 6, 6};
    BossEyeball& boss = enterAt(0);
    int regular = 0, bonus = 0;
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE(n);
        downAllEyes(boss);
        restart(boss, n);
        const auto eyes = liveEyes();
        EXPECT_EQ(int(eyes.size()), counts[n]);
        EXPECT_EQ(int(boss.eyes.size()), counts[n]);
        for (BossEyeballBaby* eye : eyes) {
            EXPECT_EQ(eye->armature->currentAnimation(), "close");
            EXPECT_DOUBLE_EQ(eye->HP, 150 * 1.33);
            EXPECT_DOUBLE_EQ(eye->radius, 51);
            EXPECT_EQ(eye->parentEntity.get(), &boss);
        }
        (n < 9 ? regular : bonus) += int(eyes.size());
        downAllEyes(boss);
    }
    EXPECT_EQ(regular, 54);
    EXPECT_EQ(bonus, 20);
    EXPECT_EQ(Achievements::eyeCount, 0);
}

TEST_F(BossEyeballTest, EyesOpenAtThirtyInTheEyePatternsOnlyAndFireFromThirtyThree) {
    struct Row {
        int pattern;
        bool opens;
        int firstVolleyC; // -1: never fires
    };
    // Volleys from c > 32 (c > 30 in 3 and 10) on the pattern's p ticks; p runs on from the set-up here.
    for (const Row& r : {Row{0, true, 33}, Row{2, false, -1}, Row{3, true, 31}, Row{4, false, -1},
                         Row{8, false, -1}, Row{10, true, 31}, Row{11, false, -1}}) {
        SCOPED_TRACE(r.pattern);
        // p = 0 at c = 1, so c - 1 = p: Normal's 14-tick volleys of pattern 0 first come at c = 43.
        Options::difficulty = Options::HELL;
        BossEyeball& boss = enterAt(r.pattern, 0);
        int openedAt = -1, firedAt = -1;
        for (int k = 0; k < 60; ++k) {
            forget();
            tick();
            const auto eyes = liveEyes();
            if (openedAt < 0 && !eyes.empty() && eyes[0]->armature->currentAnimation() == "open")
                openedAt = boss.c;
            for (const Made& m : made)
                for (BossEyeballBaby* eye : eyes)
                    if (firedAt < 0 && std::abs(m.x - eye->x()) < 1e-6 && std::abs(m.y - eye->y() - 15) < 1e-6)
                        firedAt = boss.c;
        }
        EXPECT_EQ(openedAt, r.opens ? 30 : -1);
        // Heavenly's pattern 0 fires every 3 ticks: the first multiple of 3 in p past c = 32 is p = 33.
        EXPECT_EQ(firedAt, r.firstVolleyC == 33 ? 34 : r.firstVolleyC);
        boss.kill();
        lv().clearBullets(0);
        Bullet::bulletsDisabled = 0;
        frames(2);
    }
}

TEST_F(BossEyeballTest, AShotDownEyeRingsFromItsCentreCountsAndTheClearTakesTheRestSilently) {
    struct Row {
        const std::string* difficulty;
        std::size_t ring;
    };
    for (const Row& r : {Row{&Options::NORMAL, 6}, Row{&Options::HARD, 12}, Row{&Options::HELL, 24}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossEyeball& boss = enterAt(4); // shut eyes: nothing else fires red balls
        EXPECT_EQ(Achievements::eyeCount, 0);
        frames(40); // out on their circle
        BossEyeballBaby* eye = liveEyes().front();
        const double ex = eye->x(), ey = eye->y();
        forget();
        eye->hit(1000);
        const auto ring = of(Bullets::redBall);
        ASSERT_EQ(ring.size(), r.ring);
        for (std::size_t k = 0; k < ring.size(); ++k) {
            EXPECT_DOUBLE_EQ(ring[k].x, ex);
            EXPECT_DOUBLE_EQ(ring[k].y, ey);
            EXPECT_DOUBLE_EQ(ring[k].speed, 1.8);
            EXPECT_DOUBLE_EQ(ring[k].angle, 360.0 / double(r.ring) * double(k));
        }
        EXPECT_EQ(Achievements::eyeCount, 1);
        ASSERT_FALSE(flashes.empty());
        EXPECT_EQ(flashes.back().texture, "OrangeDot");
        EXPECT_DOUBLE_EQ(flashes.back().x, ex);
        EXPECT_TRUE(std::find(shakes.begin(), shakes.end(), 4.0) != shakes.end());

        forget();
        boss.hit(boss.HP); // the pattern ends: the two others go without a ring or a count
        EXPECT_TRUE(liveEyes().empty());
        EXPECT_TRUE(of(Bullets::redBall).empty());
        EXPECT_EQ(Achievements::eyeCount, 1);
        boss.kill();
        lv().clearBullets(0);
        Bullet::bulletsDisabled = 0;
        frames(2);
        Achievements::eyeCount = 5;
    }
}

TEST_F(BossEyeballTest, TheEyeMedalComesWithTheSixtiethEyeOnHeavenlyWithoutCheats) {
    struct Row {
        const std::string* difficulty;
        int before;
        bool cheat;
        bool earned;
    };
    for (const Row& r : {Row{&Options::HELL, 59, false, true}, Row{&Options::HELL, 58, false, false},
                         Row{&Options::HARD, 59, false, false}, Row{&Options::HELL, 59, true, false}}) {
        SCOPED_TRACE(*r.difficulty + " from " + std::to_string(r.before) + (r.cheat ? " cheating" : ""));
        Achievements::reset();
        Options::difficulty = *r.difficulty;
        Options::invincibility = r.cheat;
        BossEyeball& boss = enterAt(4);
        Achievements::eyeCount = r.before;
        liveEyes().front()->hit(1000);
        EXPECT_EQ(Achievements::eyeCount, r.before + 1);
        EXPECT_EQ(Achievements::eyes.unlocked, r.earned);
        Options::invincibility = false;
        boss.kill();
        lv().clearBullets(0);
        Bullet::bulletsDisabled = 0;
        frames(2);
    }
}

TEST_F(BossEyeballTest, WithEveryEyeDownTheEyePatternsSprayOnceCountPassesThirty) {
    struct Row {
        int pattern;
        const std::string* difficulty;
        int sprayTicksOfTen; // ticks of ten that spray
    };
    const Row rows[] = {{0, &Options::NORMAL, 5}, {1, &Options::HARD, 5},  {5, &Options::HELL, 10},
                        {6, &Options::NORMAL, 5}, {7, &Options::NORMAL, 5}, {9, &Options::HELL, 10},
                        {2, &Options::NORMAL, 0}, {3, &Options::NORMAL, 0}, {4, &Options::HELL, 0},
                        {8, &Options::NORMAL, 0}, {10, &Options::NORMAL, 0}, {11, &Options::HELL, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.pattern) + " on " + *r.difficulty);
        Options::difficulty = *r.difficulty;
        BossEyeball& boss = enterAt(r.pattern);
        downAllEyes(boss);
        EXPECT_EQ(sprayTicks(boss, 10, Bullets::redBall), r.sprayTicksOfTen);
        boss.kill();
        lv().clearBullets(0);
        Bullet::bulletsDisabled = 0;
        frames(2);
    }
}

TEST_F(BossEyeballTest, TheSprayWaitsForTheCountAndIsOffOnAPatternsFirstTick) {
    BossEyeball& boss = enterAt(0);
    downAllEyes(boss);
    while (boss.c < 30) {
        forget();
        tick();
        EXPECT_TRUE(of(Bullets::redBall).empty()) << "at c " << boss.c;
    }
    // The next pattern's first tick: c still holds this one's count, but HP is infinite there.
    tick(10);
    ASSERT_GT(boss.c, 30);
    boss.hit(boss.HP);
    while (Bullet::bulletsDisabled > 0)
        frame();
    complete(boss, "hurt");
    boss.patternNumber = 0; // the spray pattern again
    forget();
    bool firstTickRan = false;
    for (int limit = 200; !boss.patternInit && limit > 0; --limit) {
        frame();
        firstTickRan = boss.patternInit;
    }
    ASSERT_TRUE(firstTickRan);
    for (const Made& m : of(Bullets::redBall))
        EXPECT_NE(m.y, boss.y() + 50) << "the spray ran on the first tick";
}

TEST_F(BossEyeballTest, OrbitingGlowsOnHeavenlyCarrySeventeenDotsEach) {
    Options::difficulty = Options::HELL;
    BossEyeball& boss = enterAt(2, 89);
    tick(); // p = 90: the volley
    const auto glows = of(Bullets::orangeBallGlow);
    ASSERT_EQ(glows.size(), 8u); // s = 45
    std::vector<double> angles;
    for (const Made& m : of(Bullets::orangeDot))
        if (m.bullet->parentEntity.get() == glows[0].bullet) angles.push_back(m.bullet->params.num(2));
    ASSERT_EQ(angles.size(), 17u);
    for (std::size_t k = 0; k < angles.size(); ++k)
        EXPECT_DOUBLE_EQ(angles[k], 22.0 * double(k));
    EXPECT_EQ(of(Bullets::orangeDot).size(), 8u * (4 + 17));
    (void)boss;
}

TEST_F(BossEyeballTest, FireballBarsFirstDropFromTheOffsetColumns) {
    BossEyeball& boss = enterAt(8, 1); // no volley on the set-up tick
    while (boss.p % boss.period != 0)
        tick();
    forget();
    tick();
    std::vector<double> columns;
    for (const Made& m : of(Bullets::bigFireball))
        if (m.angle == 90 && m.speed == 1.5) columns.push_back(m.x);
    const std::vector<double> expected = {50, 150, 250, 350, 450, 550, 650, 750, 850};
    EXPECT_EQ(columns, expected);
    EXPECT_EQ(of(Bullets::bigFireball).size(), 9u * 5); // Normal: two bars through each carrier
    while (boss.p % boss.period != 0)
        tick();
    forget();
    tick();
    EXPECT_EQ(of(Bullets::bigFireball).front().x, 0);
}

TEST_F(BossEyeballTest, SwingingStreamOnNormalRingsOnceOnItsFirstTick) {
    BossEyeball& boss = enterAt(10);
    EXPECT_EQ(of(Bullets::orangeLong).size(), 36u);
    forget();
    tick(300);
    EXPECT_TRUE(of(Bullets::orangeLong).empty());
    (void)boss;
}

// ---- on the late bosses' harness ----

class BossEyeballHarness : public LateBossHarness {};

TEST_F(BossEyeballHarness, EveryStartPatternPlaysItsTicksWithItsEyes) {
    const int counts[] = {6, 4, 4, 8, 3, 4, 8, 5, 12, 8, 6, 6};
    const auto runs = everyStart<BossEyeball>(entryOf("BossEyeball"), 300, [&](BossEyeball* boss, const StartRun& run) {
        if (!boss || boss->patternNumber != run.pattern) return;
        EXPECT_LE(int(boss->eyes.size()), counts[run.pattern]);
    });
    ASSERT_EQ(runs.size(), 36u);
    for (const auto& run : runs)
        EXPECT_TRUE(run.set) << run.difficulty << " " << run.pattern;
}

TEST_F(BossEyeballHarness, AWholeFightEndsInLevelCompleteWithTheBossScoredOnEveryDifficulty) {
    for (const std::string* difficulty : DIFFICULTIES) {
        SCOPED_TRACE(*difficulty);
        restart();
        const Fight fight = fightToTheEnd<BossEyeball>(entryOf("BossEyeball"), *difficulty);
        EXPECT_TRUE(fight.complete) << "after " << fight.frames << " frames in pattern " << fight.lastPattern;
        EXPECT_EQ(fight.lastPattern, 8 + fight.bonus);
        EXPECT_GE(fight.foesScore, 10000);
    }
}

// ---- a picture of eight eyes circling, open and firing ----

TEST_F(BossEyeballTest, PictureOfEightEyesCirclingOpenAndFiring) {
    Game::createSpritesheets();
    Options::difficulty = Options::HARD;
    BossEyeball& boss = enterAt(6);
    boss.patternTime = 999;
    for (int k = 0; k < 90; ++k) {
        tick();
        frame();
    }
    const auto png = std::filesystem::temp_directory_path() / "torvasse2-eyeball-eyes.png";
    std::string error;
    EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
}
