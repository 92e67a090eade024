// The sky world's yellow eye: phase HP, its eyes' opening ticks, the ring of a shot-down eye, the spray
// once every eye is down (and none in the wall patterns), the turret hubs and their class-level step and
// angle, the colour ranks, the halo; every start pattern, a whole fight and a picture of the corner eyes.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Foes/BossEyeballB.h"
#include "Foes/BossEyeballBabyB.h"
#include "Foes/BossFixture.h"
#include "Foes/BossTemplateFixture.h"
#include "combat/Shot.h"
#include "core/Main.h"
#include "headless/Screenshot.h"

namespace {

// Holds addresses and not copies, so the table doesn't depend on the Options strings having been
// constructed before it.
const std::string* const DIFFICULTIES[] = {&Options::NORMAL, &Options::HARD, &Options::HELL};

} // namespace

class BossEyeballBTest : public BossLogTest {
protected:
    // The turret step and angle belong to the class and survive a boss, so they are reset here;
    // otherwise values from an earlier test would leak into the next.
    void SetUp() override {
        BossLogTest::SetUp();
        BossEyeballB::reset();
    }
    // The records are emptied before entering, so bullets fired on the set-up tick itself are
    // still found by of().
    BossEyeballB& enterAt(int phase, int firstP = -1) {
        forget();
        return enter<BossEyeballB>(phase, firstP, 180);
    }
    // Leaves out null entries and dead eyes that are still listed. The result keeps the order of
    // the foe list, which the colour test relies on when it takes the first and second eye.
    std::vector<BossEyeballBabyB*> liveEyes() {
        std::vector<BossEyeballBabyB*> out;
        for (Foe* f : lv().foes)
            if (auto* eye = dynamic_cast<BossEyeballBabyB*>(f); eye && !eye->dead) out.push_back(eye);
        return out;
    }
    // The loop runs over the copy made by liveEyes, so changes to the foe list while eyes die
    // can't upset it.
    void downAllEyes() {
        for (BossEyeballBabyB* eye : liveEyes())
            eye->die(true);
    }
    // Ends one table row so that the next starts on an empty field. The counter is zeroed after
    // the clear, because a clear makes the game refuse new bullets for a while and the next row's
    // first volley would be lost.
    void endRow(Boss& boss) {
        boss.kill();
        lv().clearBullets(0);
        Bullet::bulletsDisabled = 0;
        frames(2);
    }
};

TEST_F(BossEyeballBTest, EachPatternsHPIsItsOffsetOnTheBaseTimesOnePointOneEight) {
    // Entry n is the offset of pattern n. For pattern 7 that is (1200 - 450) x 1.18 = 885, which
    // is checked once more below as a plain number.
    const int offsets[] = {0, -350, 100, 150, -250, 150, -300, -450, 200, 0, -100, -100};
    BossEyeballB& boss = enterAt(0);
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE(n);
        restart(boss, n);
        EXPECT_NEAR(boss.HP, (1200 + offsets[n]) * 1.18, 1e-9);
    }
    restart(boss, 7);
    EXPECT_NEAR(boss.HP, 885, 1e-9);
}

TEST_F(BossEyeballBTest, EyesAreBornShutAndOpenOnTheirPatternsOpeningTick) {
    const int eyes[] = {2, 3, 5, 4, 4, 4, 4, 8, 4, 7, 7, 4};
    const int opening[] = {30, 60, 120, 60, 60, 60, 30, 60, 120, 60, 60, 60};
    BossEyeballB& boss = enterAt(0);
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE(n);
        // Eyes of the previous pattern must go first, or liveEyes would count them among the
        // newborn ones.
        downAllEyes();
        boss.c = 0; // pattern 0 counts on from the fight's start
        restart(boss, n);
        EXPECT_EQ(BossEyeballB::openingTick(n), opening[n]);
        const auto born = liveEyes();
        ASSERT_EQ(int(born.size()), eyes[n]);
        for (BossEyeballBabyB* eye : born) {
            EXPECT_EQ(eye->armature->currentAnimation(), "close");
            EXPECT_DOUBLE_EQ(eye->HP, 400 * 1.33);
            EXPECT_TRUE(eye->disableRing);
        }
        int openedAt = -1;
        // The latest opening is at 120, so 130 ticks are enough. If the first eye never opens,
        // openedAt stays -1 and the check fails instead of the loop running on.
        for (int k = 0; k < 130 && openedAt < 0; ++k) {
            tick();
            if (born[0]->armature->currentAnimation() == "open") openedAt = boss.c;
        }
        EXPECT_EQ(openedAt, opening[n]);
    }
}

TEST_F(BossEyeballBTest, AShotDownEyeRingsYellowBallsFromItsCentreAndCountsNothing) {
    struct Row {
        const std::string* difficulty;
        std::size_t ring;
    };
    for (const Row& r : {Row{&Options::NORMAL, 12}, Row{&Options::HARD, 24}, Row{&Options::HELL, 36}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossEyeballB& boss = enterAt(4); // the wall: no yellow balls but the ring
        frames(100);                     // in place
        BossEyeballBabyB* eye = liveEyes().front();
        // The position is copied before the hit, so the comparison doesn't depend on what becomes
        // of the eye afterwards.
        const double ex = eye->x(), ey = eye->y();
        forget();
        eye->hit(10000);
        const auto ring = of(Bullets::yellowBall);
        ASSERT_EQ(ring.size(), r.ring);
        for (std::size_t k = 0; k < ring.size(); ++k) {
            EXPECT_DOUBLE_EQ(ring[k].x, ex);
            EXPECT_DOUBLE_EQ(ring[k].y, ey);
            EXPECT_DOUBLE_EQ(ring[k].speed, 3.3);
            // The ring starts at 0 and divides the circle evenly: 12 balls stand 30 degrees apart,
            // 24 stand 15 apart and 36 stand 10 apart.
            EXPECT_DOUBLE_EQ(ring[k].angle, 360.0 / double(r.ring) * double(k));
        }
        EXPECT_EQ(Achievements::eyeCount, 0);
        ASSERT_FALSE(flashes.empty());
        EXPECT_EQ(flashes.back().texture, "YellowDot");
        forget();
        // Damage equal to the remaining HP ends the pattern. Eyes that go this way must leave no
        // ring, unlike the one that was shot down.
        boss.hit(boss.HP); // the others go silently
        EXPECT_TRUE(liveEyes().empty());
        EXPECT_TRUE(of(Bullets::yellowBall).empty());
        endRow(boss);
    }
}

TEST_F(BossEyeballBTest, WithEveryEyeDownTheOrbitPatternsSprayAndTheWallPatternsDoNot) {
    struct Row {
        int pattern;
        const std::string* difficulty;
        int sprayTicksOfTen;
    };
    // The last number is how many of ten ticks in a row carry spray: 5 for every second tick on
    // Normal and Hard, 10 for every tick on Hell, and 0 for the wall patterns 3, 4, 5 and 10.
    const Row rows[] = {{0, &Options::NORMAL, 5}, {1, &Options::HARD, 5},  {2, &Options::HELL, 10},
                        {6, &Options::NORMAL, 5}, {7, &Options::HELL, 10}, {8, &Options::NORMAL, 5},
                        {9, &Options::HARD, 5},   {11, &Options::NORMAL, 5}, {3, &Options::NORMAL, 0},
                        {4, &Options::HELL, 0},   {5, &Options::NORMAL, 0}, {10, &Options::HELL, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.pattern) + " on " + *r.difficulty);
        Options::difficulty = *r.difficulty;
        BossEyeballB& boss = enterAt(r.pattern);
        downAllEyes();
        // The cap of 40 ends the wait if c never passes 30. Spray balls are told apart by their
        // speed of 2, since the ring of a shot-down eye uses the same type at 3.3.
        for (int k = 0; boss.c <= 30 && k < 40; ++k) { // the spray sees c as the last tick left it
            forget();
            tick();
            EXPECT_FALSE(std::any_of(made.begin(), made.end(), [](const Made& m) {
                return m.type == &Bullets::yellowBall && m.speed == 2;
            })) << "before c passed 30, at c " << boss.c;
        }
        int ticks = 0;
        for (int k = 0; k < 10; ++k) {
            forget();
            tick();
            ticks += std::any_of(made.begin(), made.end(), [&](const Made& m) {
                return m.type == &Bullets::yellowBall && m.speed == 2 && std::abs(m.y - (boss.y() + 50)) < 1e-6;
            });
        }
        EXPECT_EQ(ticks, r.sprayTicksOfTen);
        endRow(boss);
    }
}

TEST_F(BossEyeballBTest, TheFirstTickOfTurretHubsLaunchesAHubAndSevenCarriers) {
    BossEyeballB& boss = enterAt(0);
    const auto hubs = of(Bullets::emptyBulletBig2);
    ASSERT_EQ(hubs.size(), 1u);
    EXPECT_DOUBLE_EQ(hubs[0].speed, 1.2);
    const auto carriers = of(Bullets::yellowHuge);
    ASSERT_EQ(carriers.size(), 7u);
    for (std::size_t k = 0; k < carriers.size(); ++k) {
        // Steps of 52 degrees put the seven carriers at 0 to 312, so the gap that closes the
        // circle is 48 and the spacing is not quite even.
        EXPECT_DOUBLE_EQ(carriers[k].angle, 52.0 * double(k));
        EXPECT_EQ(carriers[k].bullet->parentEntity.get(), hubs[0].bullet);
        EXPECT_DOUBLE_EQ(carriers[k].bullet->params.num(0), 60);
        EXPECT_DOUBLE_EQ(carriers[k].bullet->params.num(1), 0.66);
    }
    EXPECT_EQ(boss.core.get(), hubs[0].bullet);
    EXPECT_EQ(boss.core2.get(), carriers.back().bullet);
}

TEST_F(BossEyeballBTest, TheEyesFirstFireOnTheirTickAndTheCarriersEveryBdTicksTurningByBa) {
    struct Row {
        const std::string* difficulty;
        int firstVolleyC, bd;
    };
    // Harder levels fire sooner and more often: the eyes' first volley moves from c 101 to 61, and
    // the carriers' interval shrinks from 16 ticks to 5.
    for (const Row& r : {Row{&Options::NORMAL, 101, 16}, Row{&Options::HARD, 81, 9}, Row{&Options::HELL, 61, 5}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossEyeballB& boss = enterAt(0, 0);
        EXPECT_EQ(boss.c, 1);
        EXPECT_EQ(BossEyeballB::bd, r.bd);
        EXPECT_NEAR(BossEyeballB::ba, 1.789, 1e-9);
        std::vector<int> carrierTicks;
        int firstVolley = -1;
        // From c 1, 120 ticks reach c 121, past the latest first volley at 101.
        for (int k = 0; k < 120; ++k) {
            forget();
            tick();
            if (firstVolley < 0 && !of(Bullets::paleBall).empty()) firstVolley = boss.c;
            const auto dots = of(Bullets::yellowDot);
            // Seven or more dots on one tick mark a carrier volley. Two such ticks are enough to
            // measure one interval.
            if (dots.size() >= 7 && carrierTicks.size() < 2) {
                carrierTicks.push_back(boss.p);
                // Seven directions 52 degrees apart, turned by ba as it stood on that tick.
                for (std::size_t j = 0; j < 7; ++j)
                    EXPECT_NEAR(dots[j].angle, 52.0 * double(j) + BossEyeballB::ba, 1e-9);
                EXPECT_DOUBLE_EQ(dots[0].speed, 2.5);
            }
        }
        EXPECT_EQ(firstVolley, r.firstVolleyC);
        ASSERT_EQ(carrierTicks.size(), 2u);
        EXPECT_EQ(carrierTicks[1] - carrierTicks[0], r.bd);
        endRow(boss);
        // Without this the angle turned so far would carry into the next difficulty, and the check
        // for 1.789 after its first tick would fail.
        BossEyeballB::reset();
    }
}

TEST_F(BossEyeballBTest, TheTurretStepAndAngleOutliveTheFightAndALaterStartMakesNoHubs) {
    Options::difficulty = Options::HARD;
    BossEyeballB& first = enterAt(0);
    tick(10);
    // The angle is saved before the first boss goes, and no reset follows. The second fight starts
    // in pattern 3, so 200 ticks of it must leave both values untouched.
    const double ba = BossEyeballB::ba;
    EXPECT_EQ(BossEyeballB::bd, 9);
    endRow(first);
    forget();
    BossEyeballB& second = enterAt(3);
    tick(200);
    EXPECT_EQ(BossEyeballB::bd, 9);
    EXPECT_DOUBLE_EQ(BossEyeballB::ba, ba);
    EXPECT_TRUE(of(Bullets::emptyBulletBig2).empty());
    EXPECT_TRUE(of(Bullets::yellowHuge).empty());
    (void)second;
}

TEST_F(BossEyeballBTest, UnderNoBulletClearingTheHubsFireOnInTheNextPatternWithBaFrozen) {
    Options::noClearScreen = true;
    BossEyeballB& boss = enterAt(0, 0);
    boss.hit(boss.HP); // pattern 0 ends; its hub and carriers stay
    // New bullets are refused while the counter is above zero, so the carriers could not show that
    // they still fire.
    while (Bullet::bulletsDisabled > 0)
        frame();
    complete(boss, "hurt");
    // Plays frames until the next pattern has been set up. After 200 frames the loop gives up, and
    // the assertion below reports a boss stuck between patterns.
    for (int limit = 200; !boss.patternInit && limit > 0; --limit)
        frame();
    ASSERT_TRUE(boss.patternInit);
    ASSERT_EQ(boss.patternNumber, 1);
    const double frozen = BossEyeballB::ba;
    forget();
    // Two full intervals are sure to contain a carrier volley, wherever in its interval the
    // pattern change fell.
    tick(2 * BossEyeballB::bd);
    const auto dots = of(Bullets::yellowDot);
    ASSERT_GE(dots.size(), 7u);
    // The first carrier direction is 0, so its dot's angle is the turret angle alone and shows
    // directly whether that has moved.
    EXPECT_NEAR(dots[0].angle, frozen, 1e-9);
    EXPECT_DOUBLE_EQ(BossEyeballB::ba, frozen);
}

TEST_F(BossEyeballBTest, TheCornerEyesFireTheAimedDirectionTwice) {
    struct Row {
        int pattern;
        std::size_t perEye; // rings of one eye's volley
        std::size_t again;  // the ring at the aimed angle + 360
    };
    // Normal: pattern 3 steps 30 degrees from 0 to 360 inclusive; pattern 5 steps 45 at three speeds.
    for (const Row& r : {Row{3, 13, 12}, Row{5, 27, 24}}) {
        SCOPED_TRACE(r.pattern);
        BossEyeballB& boss = enterAt(r.pattern);
        for (int k = 0; k < 400 && of(Bullets::yellowRing).empty(); ++k)
            tick();
        const auto rings = of(Bullets::yellowRing);
        // Four eyes fire on the same tick, so the totals are 4 x 13 = 52 and 4 x 27 = 108.
        ASSERT_EQ(rings.size(), 4 * r.perEye);
        EXPECT_NEAR(rings[r.again].angle - rings[0].angle, 360, 1e-9);
        EXPECT_DOUBLE_EQ(rings[r.again].speed, rings[0].speed);
        endRow(boss);
    }
}

TEST_F(BossEyeballBTest, RainbowEyesThrowBallsAwayFromTheShotOriginAndADeadEyeShiftsTheColours) {
    Options::difficulty = Options::HELL; // d = 3
    BossEyeballB& boss = enterAt(9);
    Shot::setOrigin(400, 560);
    // Stopping at a p divisible by 3 fixes the step of the cycle that the next tick plays. The
    // second half waits for the same step, so the dead eye is the only difference between the two
    // volleys.
    while (boss.c <= 62 || boss.p % 3 != 0)
        tick();
    forget();
    tick();
    const auto live = liveEyes();
    const auto reds = of(Bullets::redBall2);
    ASSERT_EQ(reds.size(), 1u);
    EXPECT_NEAR(reds[0].x, live[0]->x(), 1e-6);
    // The angle runs from the shot origin to the eye, so the ball leaves the eye pointing away
    // from the origin.
    EXPECT_NEAR(reds[0].angle, Entity::angleBetween(400, 560, live[0]->x(), live[0]->y()), 1e-9);
    EXPECT_EQ(of(Bullets::purpleBall).size(), 1u);
    live[0]->die(true);
    while (boss.p % 3 != 0)
        tick();
    forget();
    tick();
    const auto shifted = of(Bullets::redBall2);
    ASSERT_EQ(shifted.size(), 1u);
    EXPECT_NEAR(shifted[0].x, live[1]->x(), 1e-6); // the second eye now takes the first colour
    // Pattern 9 starts with seven eyes. With one gone the ranks close up, and purple is the colour
    // left without an eye on this tick.
    EXPECT_TRUE(of(Bullets::purpleBall).empty());
}

TEST_F(BossEyeballBTest, TheOpeningTickPutsPBackOnlyWithALivingEye) {
    struct Row {
        int pattern;
        bool eyesLive;
    };
    for (const Row& r : {Row{2, true}, Row{2, false}, Row{8, true}, Row{11, true}, Row{11, false}}) {
        SCOPED_TRACE(std::to_string(r.pattern) + (r.eyesLive ? " with eyes" : " without"));
        // Entering with p at 500 makes a reset to 1 impossible to confuse with ordinary counting.
        BossEyeballB& boss = enterAt(r.pattern, 500);
        if (!r.eyesLive) downAllEyes();
        const int opening = BossEyeballB::openingTick(r.pattern);
        // Stops one tick short of the opening, so that the single tick below is the opening tick
        // and p can be compared just before and after it.
        while (boss.c < opening - 1)
            tick();
        const int before = boss.p;
        tick();
        EXPECT_EQ(boss.c, opening);
        // With a living eye p restarts at 1; with none left the tick counts on as usual.
        EXPECT_EQ(boss.p, r.eyesLive ? 1 : before + 1);
        endRow(boss);
    }
}

TEST_F(BossEyeballBTest, TheHaloIsKeptOnTheBoss) {
    BossEyeballB& boss = enterAt(6);
    ASSERT_TRUE(boss.halo);
    // The positions are compared after every frame, so a halo trailing one frame behind a moving
    // boss would be caught.
    for (int k = 0; k < 30; ++k) {
        frame();
        EXPECT_FLOAT_EQ(boss.halo->x(), boss.x());
        EXPECT_FLOAT_EQ(boss.halo->y(), boss.y());
    }
    // The halo hangs in the platform layer and not under the boss, so it doesn't inherit the
    // boss's movement and its position has to be kept up separately.
    EXPECT_EQ(boss.halo->parent(), lv().platformLayer);
}

// ---- on the late bosses' harness ----

class BossEyeballBHarness : public LateBossHarness {
protected:
    // The same reset as in the other fixture, needed here because this one has a different base
    // class.
    void SetUp() override {
        LateBossHarness::SetUp();
        BossEyeballB::reset();
    }
};

TEST_F(BossEyeballBHarness, EveryStartPatternPlaysItsTicksWithTheHaloOnTheBoss) {
    // The callback skips moments without a boss and those after the fight has moved on to another
    // pattern. A failed ASSERT_TRUE leaves only the callback, so the remaining starts are still
    // played.
    const auto runs = everyStart<BossEyeballB>(entryOf("BossEyeballB"), 300, [](BossEyeballB* boss, const StartRun& run) {
        if (!boss || boss->patternNumber != run.pattern) return;
        ASSERT_TRUE(boss->halo);
        EXPECT_FLOAT_EQ(boss->halo->x(), boss->x());
        EXPECT_FLOAT_EQ(boss->halo->y(), boss->y());
    });
    // 12 start patterns on 3 difficulties give 36 runs.
    ASSERT_EQ(runs.size(), 36u);
    for (const auto& run : runs)
        EXPECT_TRUE(run.set) << run.difficulty << " " << run.pattern;
}

TEST_F(BossEyeballBHarness, AWholeFightEndsInLevelCompleteWithTheBossScoredOnEveryDifficulty) {
    for (const std::string* difficulty : DIFFICULTIES) {
        SCOPED_TRACE(*difficulty);
        restart();
        const Fight fight = fightToTheEnd<BossEyeballB>(entryOf("BossEyeballB"), *difficulty);
        EXPECT_TRUE(fight.complete) << "after " << fight.frames << " frames in pattern " << fight.lastPattern;
        // Without a bonus the fight ends in pattern 8, and each bonus pattern moves the end one
        // further.
        EXPECT_EQ(fight.lastPattern, 8 + fight.bonus);
        EXPECT_GE(fight.foesScore, 14500);
    }
}

// ---- a picture of the corner eyes, the halo behind the boss ----

TEST_F(BossEyeballBTest, PictureOfTheCornerEyesWithTheHaloBehind) {
    // The picture needs the spritesheets; the other tests read only positions, counts and records.
    Game::createSpritesheets();
    Options::difficulty = Options::HARD;
    BossEyeballB& boss = enterAt(3);
    // A long limit keeps the pattern from timing out before the picture is taken.
    boss.patternTime = 999;
    // Pattern 3 opens its eyes on tick 60, so they are well past opening after 160 rounds. Each
    // round runs a tick and a frame, to move both the pattern and what is displayed.
    for (int k = 0; k < 160; ++k) {
        tick();
        frame();
    }
    const auto png = std::filesystem::temp_directory_path() / "torvasse2-eyeballb-corners.png";
    std::string error;
    // Only the writing of the file is checked; the image is meant to be looked at and is compared
    // with nothing.
    EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
}
