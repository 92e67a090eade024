// The haloed boss of the sky world: phase HP, the halo (speed, place, fade), the balls that circle it,
// the dash, the carriers' sparks, the timings of its star patterns; every start pattern, a whole fight
// and a picture of its seven-colour wheel.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Foes/BossFixture.h"
#include "Foes/BossGodly.h"
#include "Foes/BossTemplateFixture.h"
#include "core/Main.h"
#include "headless/Screenshot.h"

namespace {

const std::string* const DIFFICULTIES[] = {&Options::NORMAL, &Options::HARD, &Options::HELL};

} // namespace

class BossGodlyTest : public BossLogTest {
protected:
    // The record is emptied before the boss enters, not after, so what its set-up tick fires is
    // still there when enterAt returns. Several tests read those first shots at once, and a
    // forget() after enter would lose them.
    BossGodly& enterAt(int phase, int firstP = -1) {
        forget(); // what an earlier row's boss made
        return enter<BossGodly>(phase, firstP, 180);
    }
    // Ends a table row: the boss and everything it fired go.
    void endRow(Boss& boss) {
        // The rows of a table share one level, so nothing may carry over. bulletsDisabled is
        // static and outlives the boss, so it is put back to 0 by hand, or the next row could
        // start with its bullets held back.
        boss.kill();
        lv().clearBullets(0);
        Bullet::bulletsDisabled = 0;
        frames(2);
    }
    // Runs ticks until `type` is made; the p of that tick, or -1 within `limit` ticks.
    int firstTickOf(Boss& boss, const ProjectileType& type, int limit = 400) {
        // Shots already recorded, such as those of the set-up tick, must not count as the first,
        // so a caller that wants to check them has to do so before calling this.
        forget();
        for (int k = 0; k < limit; ++k) {
            // p is read before the tick runs, so the answer is the value the pattern saw when it
            // fired, not the one it was left with.
            const int at = boss.p;
            tick();
            if (!of(type).empty()) return at;
        }
        return -1;
    }
};

TEST_F(BossGodlyTest, EachPatternsHPIsItsOffsetOnTheBaseTimesOnePointOneEight) {
    // Indexed by pattern number, 0 to 11. Pattern 0, for example, gives (1330 - 100) * 1.18 =
    // 1451.4.
    const int offsets[] = {-100, 100, 50, 100, 350, 100, 100, 300, 400, 200, 200, 300};
    BossGodly& boss = enterAt(0);
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE(n);
        restart(boss, n);
        EXPECT_NEAR(boss.HP, (1330 + offsets[n]) * 1.18, 1e-9);
    }
    // Checks the formula above against a plain number: (1330 + 350) * 1.18 = 1982.4. Going back
    // from pattern 11 to 4 also shows that HP depends on the pattern alone and doesn't build up
    // over restarts.
    restart(boss, 4);
    EXPECT_NEAR(boss.HP, 1982.4, 1e-9);
}

TEST_F(BossGodlyTest, TheHaloPlaysAtThePatternsFactorWhateverTheEnemySpeed) {
    struct Row {
        int pattern;
        double enemySpeed;
    };
    // The factors expected are 0.7 for pattern 0, 1.2 for pattern 5 and 1.8 for pattern 11. The
    // rows at half speed expect the same numbers as those at full speed.
    for (const Row& r : {Row{0, 1}, Row{0, 0.5}, Row{5, 0.5}, Row{11, 1}, Row{11, 0.5}}) {
        SCOPED_TRACE(std::to_string(r.pattern) + " at " + std::to_string(r.enemySpeed));
        BossGodly& boss = enterAt(r.pattern);
        ASSERT_TRUE(boss.halo);
        Options::enemySpeedMultiplier = r.enemySpeed;
        Options::setEnemySpeed();
        // Starting the animation again puts its time back to the beginning, so after one frame
        // currentTime is just that frame's advance: DT * 1.2 in pattern 5.
        boss.halo->play("idle");
        frame();
        EXPECT_NEAR(boss.halo->currentTime(), DT * (0.7 + r.pattern / 10.0), 1e-6);
        // The multiplier is static and would slow the next row's entrance, so it goes back to 1,
        // and setEnemySpeed applies it, before the row ends.
        Options::enemySpeedMultiplier = 1;
        Options::setEnemySpeed();
        endRow(boss);
    }
}

TEST_F(BossGodlyTest, TheHaloLiesBelowTheBossUnderItsRingsAndFadesOutBeforeTheBossGoes) {
    BossGodly& boss = enterAt(3);
    // A weak reference, because the test goes on asking about the halo after it has been
    // destroyed; it then reads as empty.
    pf::WeakRef<pf::Armature> halo = boss.halo;
    ASSERT_TRUE(halo);
    EXPECT_EQ(halo->parent(), lv().platformLayer);
    // Children with a lower index are drawn first, so a smaller index means the halo lies under
    // the ring.
    EXPECT_LT(lv().platformLayer->getChildIndex(*halo), lv().platformLayer->getChildIndex(*boss.targetRing()));
    EXPECT_FLOAT_EQ(halo->scaleX(), 0.75f);
    frame();
    EXPECT_FLOAT_EQ(halo->x(), boss.x());
    EXPECT_FLOAT_EQ(halo->y(), boss.y() + 100);

    ASSERT_TRUE(boss.balls[0]);
    boss.patternNumber = 8; // the last pattern without bonus: the next end is the real death
    pf::WeakRef<Foe> self = &boss;
    boss.hit(boss.HP);
    ASSERT_TRUE(boss.dead);
    while (self && boss.armature->isPlaying())
        frame();
    // The balls must be gone once the death animation has stopped, while the halo is still fading.
    for (const auto& ball : boss.balls)
        EXPECT_FALSE(ball);
    // Times count from the end of the death animation. The halo is nearly clear at 1.4 s and gone
    // by 1.6 s; the boss itself outlasts it and is gone by 2.3 s.
    runFor(1.4);
    ASSERT_TRUE(halo);
    EXPECT_LT(halo->alpha(), 0.2f);
    runFor(0.2);
    EXPECT_FALSE(halo);
    EXPECT_TRUE(self);
    runFor(0.7);
    EXPECT_FALSE(self);
}

TEST_F(BossGodlyTest, OrbitingBallsRingFromTheThreeBallPointsOnTheSetUpTickAndAClearedBallStaysGone) {
    Options::difficulty = Options::HELL; // c = 50
    BossGodly& boss = enterAt(3);
    // The set-up tick: three rings of 36 x (dot, ball, dot), from each ball's point.
    ASSERT_EQ(of(Bullets::paleBall).size(), 36u * 3);
    for (std::size_t s = 0; s < 3; ++s) {
        ASSERT_TRUE(boss.balls[s]);
        // The rings are recorded one after another, 36 pale balls each, so index 36 * s is the
        // first shot of ball s: 0, 36 and 72.
        const Made first = of(Bullets::paleBall)[36 * s];
        EXPECT_NEAR(first.x, boss.balls[s]->x(), 0.01);
        EXPECT_NEAR(first.y, boss.balls[s]->y(), 0.01);
        EXPECT_NEAR(std::hypot(first.x - boss.x(), first.y - boss.y()), 150, 0.01);
    }
    pf::WeakRef<Bullet> gone = boss.balls[1].get();
    boss.balls[1]->kill();
    EXPECT_FALSE(boss.balls[1]);
    // Counted after the kill, so a ball made anew would push the later count above this one. Fewer
    // is allowed, since others may leave the field meanwhile.
    const int rainbows = int(bulletsOf(Bullets::rainbowBall).size());
    forget();
    // With c = 50 the rings leave on ticks where p is a multiple of 50. The loop stops just short
    // of such a tick, and the single tick after it fires them.
    while (boss.p % 50 != 0)
        tick();
    tick();
    EXPECT_EQ(of(Bullets::paleBall).size(), 36u * 3); // the ring of the lost ball still leaves
    EXPECT_FALSE(boss.balls[1]);
    EXPECT_LE(int(bulletsOf(Bullets::rainbowBall).size()), rainbows);
    // Index 36 is the first shot of the second ring, the one whose ball was killed. It still
    // starts 150 from the boss, so the point can't be read from the ball itself.
    const Made lost = of(Bullets::paleBall)[36];
    EXPECT_NEAR(std::hypot(lost.x - boss.x(), lost.y - boss.y()), 150, 0.01);
}

TEST_F(BossGodlyTest, TheDashGoesOverTheNearestPlayerHeldInsideTheFieldAndNothingFiresBeforeIt) {
    struct Row {
        double playerX;
        bool alive;
        double to;
    };
    // The goal is held between 120 and 680: 40 becomes 120 and 760 becomes 680. The last two rows
    // show that a dead player's place still sets the goal, under the same limits.
    for (const Row& r : {Row{400, true, 400}, Row{40, true, 120}, Row{760, true, 680}, Row{250, false, 250},
                         Row{790, false, 680}}) {
        SCOPED_TRACE(std::to_string(r.playerX) + (r.alive ? " alive" : " dead"));
        BossGodly& boss = enterAt(5);
        player().setPosition(float(r.playerX), 540);
        player().dead = !r.alive;
        // Normal: calm until p = 86 + 60, then a 0.8-s dash; the burst comes on the first tick after it.
        double xAtBurst = -1;
        // The first pale dot marks the burst. If none comes within 600 frames xAtBurst stays -1,
        // which is near none of the goals, so the check after the loop fails.
        for (int k = 0; k < 600 && xAtBurst < 0; ++k) {
            frame();
            if (!of(Bullets::paleDot).empty()) xAtBurst = boss.x();
            else {
                EXPECT_TRUE(of(Bullets::whiteGlow).empty());
                EXPECT_TRUE(of(Bullets::rainbowBall).empty());
            }
        }
        EXPECT_NEAR(xAtBurst, r.to, 0.5);
        // Spokes 60 degrees apart make six to a circle, and five dots on each make 30; the burst
        // has twice that, 60.
        EXPECT_EQ(of(Bullets::paleDot).size(), 2u * 6 * 5); // spokes 60 degrees apart, five dots each
        player().dead = false;
        endRow(boss);
    }
}

TEST_F(BossGodlyTest, StarWingsFromTickTwentyOneFirstCarriersStraightDownSparksAtTheirTickFortyOrThirtySix) {
    struct Row {
        const std::string* difficulty;
        int firstSpark;
    };
    for (const Row& r : {Row{&Options::NORMAL, 40}, Row{&Options::HARD, 40}, Row{&Options::HELL, 36}}) {
        SCOPED_TRACE(*r.difficulty);
        // The difficulty has to be set before the boss enters, because the carriers are fired
        // during enterAt.
        Options::difficulty = *r.difficulty;
        BossGodly& boss = enterAt(7);
        const auto carriers = of(Bullets::paleStarBig);
        ASSERT_EQ(carriers.size(), 2u);
        for (const Made& c : carriers)
            EXPECT_DOUBLE_EQ(c.angle, 90);
        // Wings and sparks are both pale stars, so speed tells them apart: 8 for a wing star, -1
        // for the sparks counted further down.
        auto wings = [this] {
            int n = 0;
            for (const Made& m : of(Bullets::paleStar))
                n += m.speed == 8;
            return n;
        };
        EXPECT_EQ(wings(), 0);
        // The record holds const pointers. The weak reference lets the wait below end if the
        // carrier is destroyed early, and the ASSERT after it then reports that.
        pf::WeakRef<Bullet> carrier = const_cast<Bullet*>(carriers[0].bullet);
        forget();
        int wingsFrom = -1;
        for (int k = 0; k < 40 && wingsFrom < 0; ++k) {
            const int at = boss.p;
            tick();
            if (wings() > 0) wingsFrom = at;
        }
        EXPECT_EQ(wingsFrom, 21);
        // The carriers' own ticks: made on the set-up tick, they count from the next.
        while (carrier && carrier->p < r.firstSpark - 1)
            tick();
        ASSERT_TRUE(carrier);
        // Emptied right before the one tick under test, so sparks on an earlier or later tick
        // can't make up the count. On Normal the carrier's p is 39 here.
        forget();
        const int before = boss.p;
        tick();
        int upward = 0;
        for (const Made& m : of(Bullets::paleStar))
            upward += m.speed == -1;
        EXPECT_EQ(upward, 2) << "at boss tick " << before;
        endRow(boss);
    }
}

TEST_F(BossGodlyTest, YellowStarRainStartsOnItsTicksByDifficulty) {
    struct Row {
        const std::string* difficulty;
        int sides, rain, big, bigEvery;
    };
    // On Normal the big stars come at 128 and 256, on Hard at 128 and 192, on Hell at 96 and 128.
    // The 300 ticks below are enough for the second one in each row.
    for (const Row& r : {Row{&Options::NORMAL, 21, 96, 128, 128}, Row{&Options::HARD, 21, 92, 128, 64},
                         Row{&Options::HELL, 21, 92, 96, 32}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossGodly& boss = enterAt(8);
        std::vector<int> sides, rain, big;
        forget();
        for (int k = 0; k < 300; ++k) {
            const int at = boss.p;
            // The sizes before the tick mark where its own stars begin in the record, so each star
            // is sorted once, under the tick that made it.
            const std::size_t y2 = of(Bullets::yellowStar2).size();
            const std::size_t big0 = of(Bullets::yellowStarBig).size();
            tick();
            // Side stars fly at 8, edge stars at under 1.5.
            for (std::size_t m = y2; m < of(Bullets::yellowStar2).size(); ++m)
                (of(Bullets::yellowStar2)[m].speed > 7 ? sides : rain).push_back(at);
            // One entry per tick however many big stars it makes, so big[1] - big[0] is the gap
            // between two volleys and not 0 between two stars of the same one.
            if (of(Bullets::yellowStarBig).size() > big0) big.push_back(at);
        }
        ASSERT_FALSE(sides.empty());
        ASSERT_FALSE(rain.empty());
        ASSERT_GE(big.size(), 2u);
        EXPECT_EQ(sides.front(), r.sides);
        EXPECT_EQ(rain.front(), r.rain);
        EXPECT_EQ(big[0], r.big);
        EXPECT_EQ(big[1] - big[0], r.bigEvery);
        endRow(boss);
    }
}

TEST_F(BossGodlyTest, ColourSpiralDotsFromTheSetUpTickRingsFromTheirTick) {
    struct Row {
        const std::string* difficulty;
        int rings;
    };
    for (const Row& r : {Row{&Options::NORMAL, 32}, Row{&Options::HARD, 24}, Row{&Options::HELL, 38}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossGodly& boss = enterAt(11);
        for (const ProjectileType* type : boss.rainbow)
            EXPECT_EQ(of(*type).size(), 1u) << type->name; // the seven colours, on the set-up tick
        // Must come after the colour check, because firstTickOf empties the record that check
        // reads.
        EXPECT_EQ(firstTickOf(boss, Bullets::rainbowBall), r.rings);
        endRow(boss);
    }
}

// ---- on the late bosses' harness ----

class BossGodlyHarness : public LateBossHarness {};

TEST_F(BossGodlyHarness, EveryStartPatternPlaysItsTicksWithTheHaloAtThatPatternsFactorFromTheFirstFrame) {
    const auto runs = everyStart<BossGodly>(entryOf("BossGodly"), 300, [](BossGodly* boss, const StartRun& run) {
        // The halo is checked for patterns 0 to 7 only. Later starts still count below, where each
        // run must report that it was set.
        if (!boss || run.pattern >= 8) return;
        EXPECT_EQ(boss->patternNumber, run.pattern);
        ASSERT_TRUE(boss->halo);
        EXPECT_FLOAT_EQ(boss->halo->y(), boss->y() + 100);
        EXPECT_DOUBLE_EQ(boss->haloFactor(), 0.7 + run.pattern / 10.0);
    });
    // Twelve start patterns on three difficulties.
    ASSERT_EQ(runs.size(), 36u);
    for (const auto& run : runs)
        EXPECT_TRUE(run.set) << run.difficulty << " " << run.pattern;
}

TEST_F(BossGodlyHarness, ALaterStartRunsTheHaloAtItsFactorOnTheVeryFirstFrame) {
    // Wave 11 starts the boss in pattern 9, hence the factor 0.7 + 9 / 10 = 1.6 expected below.
    Options::startWave = 9 + 2;
    play({.players = 4});
    pf::WeakRef<Foe> boss = bringIn<BossGodly>(entryOf("BossGodly"));
    auto* godly = dynamic_cast<BossGodly*>(boss.get());
    ASSERT_NE(godly, nullptr);
    ASSERT_TRUE(godly->halo);
    // The halo may already have played for a while on entering, so the test measures what one step
    // adds and not the time itself.
    const double before = godly->halo->currentTime();
    step();
    EXPECT_NEAR(godly->halo->currentTime() - before, Level::passedTime * 1.6, 1e-6);
}

TEST_F(BossGodlyHarness, AWholeFightEndsInLevelCompleteWithTheBossScoredOnEveryDifficulty) {
    for (const std::string* difficulty : DIFFICULTIES) {
        SCOPED_TRACE(*difficulty);
        restart();
        const Fight fight = fightToTheEnd<BossGodly>(entryOf("BossGodly"), *difficulty);
        EXPECT_TRUE(fight.complete) << "after " << fight.frames << " frames in pattern " << fight.lastPattern;
        // Without bonus patterns the fight ends in pattern 8, and each bonus pattern moves the end
        // on by one.
        EXPECT_EQ(fight.lastPattern, 8 + fight.bonus);
        EXPECT_GE(fight.foesScore, 11500);
    }
}

// ---- a picture of the seven-colour wheel, the halo behind the boss ----

TEST_F(BossGodlyTest, PictureOfTheSevenColourWheelWithTheHaloBehind) {
    Game::createSpritesheets();
    Options::difficulty = Options::HARD;
    enterAt(9);
    // Ticks drive the pattern and frames the drawing and movement, so both run in step to let the
    // wheel spread before the picture is taken.
    for (int k = 0; k < 60; ++k) {
        tick();
        frame();
    }
    const auto png = std::filesystem::temp_directory_path() / "torvasse2-godly-wheel.png";
    std::string error;
    // Only the writing of the file is tested; how the picture looks is left to the eye. The name
    // is fixed, so each run replaces the last picture.
    EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
}
