// The two giant spiders: the walk-in and the patrols, the footfalls, the dark spider's webs and net, the
// yellow spider's honeycomb rows, gated rings, lattices and trail carriers; both on the late bosses'
// harness from every start pattern and through a whole fight.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Foes/BossFixture.h"
#include "Foes/BossSpider.h"
#include "Foes/BossSpiderB.h"
#include "Foes/BossTemplateFixture.h"
#include "Foes/WallTiles.h"
#include "core/Game.h"
#include "headless/Screenshot.h"

namespace {

// Pointers to the option strings, so a test can assign the value to Options::difficulty, print it
// in a trace or hand it on by reference.
const std::string* const DIFFICULTIES[] = {&Options::NORMAL, &Options::HARD, &Options::HELL};

// Writes whatever the stage shows now to the temp directory. Only a failed write fails the test;
// the image is compared with nothing, so it is there for a person to look at.
void picture(const char* name) {
    const auto png = std::filesystem::temp_directory_path() / name;
    std::string error;
    EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
}

} // namespace

class BossSpiderTest : public BossLogTest {
protected:
    // Built where its level puts it, not yet walked in.
    template <class B> B& arrive() {
        // The level's wave hook fills this local in while runUntilSpawned runs. The hook is
        // cleared again before the return because it holds a reference to the local, which is gone
        // once arrive() ends. The wave == 0 check keeps later waves from building a second boss.
        B* boss = nullptr;
        level().onWave = [&boss](TestLevel& l) {
            if (l.wave == 0) boss = kit::walkInBoss<B>(-300, 160);
        };
        runUntilSpawned(1);
        level().onWave = nullptr;
        EXPECT_NE(boss, nullptr);
        return *boss;
    }
    template <class B> B& fight(int phase, int firstP = -1) {
        return enterBy<B>([] { return kit::walkInBoss<B>(-300, 160); }, phase, firstP);
    }
    // A fight of its own on a fresh level, on the current difficulty.
    template <class B> B& fresh(int phase) {
        // The difficulty is copied out before the teardown and put back after SetUp, so a case's
        // own setting holds whatever the fixture resets. It has to be back before fight() builds
        // the boss. References from an earlier fight on this fixture must not be used after this
        // call.
        const std::string difficulty = Options::difficulty;
        TearDown();
        SetUp();
        Options::difficulty = difficulty;
        forget();
        return fight<B>(phase);
    }
    // Frames for about `seconds` of game time (never more).
    void gameSeconds(double seconds) { frames(int(seconds / Options::enemySpeed / DT)); }
    // The x where each walk of the boss halted, in order, over `seconds` of game time.
    std::vector<double> halts(Boss& boss, double seconds) {
        // A halt is the frame where the animation stops being "walk" after a frame where it was. A
        // walk already under way at the call counts when it ends, and one still running at the end
        // is left out. The loop also stops as soon as the pattern changes, so stops of the next
        // pattern cannot slip in.
        std::vector<double> out;
        bool walking = boss.armature->currentAnimation() == "walk";
        const int n = int(seconds / Options::enemySpeed / DT);
        const int pattern = boss.patternNumber;
        for (int k = 0; k < n && boss.patternNumber == pattern; ++k) {
            Game::time = 999; // the wave clock holds: the patrol runs on
            frame();
            const bool now = boss.armature->currentAnimation() == "walk";
            if (walking && !now) out.push_back(std::round(boss.x()));
            walking = now;
        }
        return out;
    }
    // The bullets made by the next pattern tick.
    std::vector<Made> nextTick() {
        // Emptying the record first leaves only this tick's bullets in it. The result is a copy,
        // so a test can hold the volleys of two ticks side by side although the second call clears
        // the record again.
        forget();
        tick();
        return made;
    }
};

// ---- walking ----

TEST_F(BossSpiderTest, BothWalkInToTheMiddleAtAPaceThatMatchesAndStampOnTheirSteps) {
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant ? "BossSpiderB" : "BossSpider");
        if (variant) {
            TearDown();
            SetUp();
        }
        Boss& boss = variant ? static_cast<Boss&>(arrive<BossSpiderB>()) : arrive<BossSpider>();
        ASSERT_TRUE(boss.armature);
        EXPECT_EQ(boss.armature->currentAnimation(), "walk");
        // The way from -300 to 400 is 700 px, walked in 3.6 s: 700 / 150 / 3.6 is 1.296, and half
        // of that is the 0.648 checked next. A change to the distance or the duration must change
        // the clip's pace with it, or the feet slide.
        EXPECT_NEAR(boss.armature->timeScale(), 700.0 / 150 / 3.6 * 0.5, 1e-6);
        EXPECT_NEAR(boss.armature->timeScale(), 0.648, 1e-3);
        gameSeconds(0.15);
        EXPECT_DOUBLE_EQ(boss.x(), -300) << "the walk waits 0.2 s";
        // After 2.0 s in all, 0.2 s went on the wait and 1.8 s on the walk, half of its 3.6 s, so
        // x is near the midpoint of -300 and 400, which is 50. The slack covers frames lost to
        // rounding. The next 1.85 s pass the end at 3.8 s, where x must be exact.
        gameSeconds(1.85);
        EXPECT_NEAR(boss.x(), 50, 15) << "halfway";
        gameSeconds(1.85);
        EXPECT_DOUBLE_EQ(boss.x(), 400);
        EXPECT_EQ(boss.armature->currentAnimation(), "idle");
        EXPECT_FLOAT_EQ(boss.armature->timeScale(), 0.5f);
        EXPECT_GT(std::count(sounds.begin(), sounds.end(), 7), 0) << "footfalls";
        EXPECT_NE(std::find(shakes.begin(), shakes.end(), 2.0), shakes.end());
    }
}

TEST_F(BossSpiderTest, AWalkLeftPlaysTheWalkBackwards) {
    BossSpider& boss = fight<BossSpider>(1);
    EXPECT_EQ(boss.armature->currentAnimation(), "walk");
    // The first walk of pattern 1 goes from 400 to 250, which is -150 px in 1.5 s: -150 / 150 /
    // 1.5 * 0.5 = -0.5. The sign comes from the direction, and a negative time scale runs the same
    // clip in reverse.
    EXPECT_NEAR(boss.armature->timeScale(), -150.0 / 150 / 1.5 * 0.5, 1e-6);
}

TEST_F(BossSpiderTest, PatrolsHaltAtTheirTwoStops) {
    struct Case {
        bool yellow;
        int pattern;
        double left, right;
        double seconds; // long enough for the first walk, out and back
    };
    // Each patrol starts at 400 and goes left first, so the left stop is expected at index 0 and
    // the right one at index 1. The times are game seconds and differ because the walks do; a
    // value too short for both walks fails on the size check before the list is indexed.
    const Case cases[] = {
        {false, 1, 250, 550, 10}, {false, 3, 250, 550, 10}, {false, 4, 150, 650, 8},
        {false, 6, 300, 500, 20}, {true, 1, 200, 600, 8},   {true, 9, 250, 550, 9},
        {true, 10, 250, 550, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.yellow ? "BossSpiderB " : "BossSpider ") + std::to_string(c.pattern));
        Boss& boss = c.yellow ? static_cast<Boss&>(fresh<BossSpiderB>(c.pattern)) : fresh<BossSpider>(c.pattern);
        ASSERT_EQ(boss.x(), 400);
        // The start at 400 is checked first, since a boss already on its way would make the first
        // recorded halt mean something else.
        const auto stops = halts(boss, c.seconds);
        ASSERT_GE(stops.size(), 2u);
        EXPECT_EQ(stops[0], c.left);
        EXPECT_EQ(stops[1], c.right);
    }
}

TEST_F(BossSpiderTest, APatternChangeEndsAWalkWithoutItsStop) {
    BossSpider& boss = fight<BossSpider>(6);
    gameSeconds(1.5); // halfway along the 3-s walk left
    const double stoppedAt = boss.x();
    EXPECT_GT(stoppedAt, 300);
    EXPECT_LT(stoppedAt, 400);
    // A hit for all remaining hit points ends pattern 6 in the middle of its walk. The test then
    // waits until bullets are enabled again, finishes the "hurt" animation by hand and runs frames
    // until pattern 7 is set up, with a limit so that a stuck change fails instead of hanging.
    boss.hit(boss.HP);
    while (Bullet::bulletsDisabled > 0) frame();
    complete(boss, "hurt");
    for (int limit = 400; !boss.patternInit && limit > 0; --limit) frame();
    ASSERT_EQ(boss.patternNumber, 7);
    // The dropped walk had about 1.5 s to go, so 3 s lie well past its planned end. Had its
    // completion survived the pattern change, the stop would have put another animation in place
    // of "idle3".
    gameSeconds(3);
    EXPECT_EQ(boss.armature->currentAnimation(), "idle3") << "the dropped walk played its stop";
}

// ---- the dark spider ----

TEST_F(BossSpiderTest, PatternZeroHoldsItsHitPoints) {
    BossSpider& boss = fight<BossSpider>(0);
    EXPECT_DOUBLE_EQ(boss.HP, 1829);
}

TEST_F(BossSpiderTest, TheNetIsLaidOnceWithItsRowsAndEdgeBallsAndAgainAfterABomb) {
    struct Case {
        const std::string* difficulty;
        int dots; // white dots a row
    };
    const Case cases[] = {{&Options::NORMAL, 7}, {&Options::HARD, 12}, {&Options::HELL, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.difficulty);
        Options::difficulty = *c.difficulty;
        BossSpider& boss = fresh<BossSpider>(3);
        // The net is built up over the ticks, so the counts only hold once p has reached 205. The
        // frame limit turns a stalled clock into a failed assertion.
        for (int limit = 2000; boss.p < 205 && limit > 0; --limit) frame();
        ASSERT_GE(boss.p, 205) << "pattern " << boss.patternNumber;
        EXPECT_EQ(of(Bullets::whiteDot).size(), std::size_t(67 * c.dots));
        // Distinct heights count the rows: 67 of them from 0 to 594 are 66 gaps, 9 px each if
        // even. With 7 dots a row that makes 469 dots on Normal, 804 on Hard and 1005 on Hell.
        std::set<double> rows;
        for (const Made& m : of(Bullets::whiteDot)) rows.insert(m.y);
        EXPECT_EQ(rows.size(), 67u);
        EXPECT_EQ(*rows.begin(), 0);
        EXPECT_EQ(*rows.rbegin(), 594);
        // Two views are needed here: made lists each bullet fired since the fight began, even
        // those already gone, while bulletsOf gives what is on the field now. Keeping only the
        // bullets found in both leaves the surviving part of the net.
        std::set<const Bullet*> ours;
        for (const Made& m : made) ours.insert(m.bullet);
        auto live = [&](const ProjectileType& type) {
            std::vector<Bullet*> out;
            for (Bullet* b : bulletsOf(type))
                if (ours.count(b)) out.push_back(b);
            return out;
        };
        int edge = 0;
        double lowest = 0;
        for (Bullet* b : live(Bullets::redBall)) {
            ++edge;
            lowest = std::max(lowest, double(b->y()));
        }
        EXPECT_LE(edge, 2 * 27) << "edge balls below the field are gone at once";
        EXPECT_GE(edge, 2 * 26);
        EXPECT_EQ(lowest, 624);
        const std::size_t laid = live(Bullets::whiteDot).size();
        // Nothing in the net fades; above Normal the outer columns sway past the field's edges and go.
        if (c.dots == 7) {
            EXPECT_EQ(laid, std::size_t(67 * c.dots)) << "nothing in the net fades";
        }

        // A bomb clears the field and sets the flag: the net is laid again from the top.
        forget();
        // Raised by hand in place of a real bomb. One tick has to consume the flag and start
        // laying from y = 0 again; a flag left up would restart the net on each tick and it would
        // not get past its top.
        lv().bombFlag = true;
        tick();
        EXPECT_FALSE(lv().bombFlag);
        ASSERT_FALSE(of(Bullets::whiteDot).empty());
        EXPECT_EQ(of(Bullets::whiteDot).front().y, 0);
    }
}

TEST_F(BossSpiderTest, UnderNoBulletClearingTheNetStillGoesAtThePatternsEnd) {
    Options::noClearScreen = true;
    BossSpider& boss = fight<BossSpider>(3);
    for (int limit = 2000; boss.p < 100 && limit > 0; --limit) frame();
    // Makes sure the net is really there first, since the check for an empty field at the end
    // would also pass if no dot had been laid.
    ASSERT_GT(bulletsOf(Bullets::whiteDot).size(), 100u);
    boss.hit(boss.HP);
    frames(120);
    EXPECT_TRUE(bulletsOf(Bullets::whiteDot).empty());
}

TEST_F(BossSpiderTest, AFreshFightOpensEachPatternWithItsFirstType) {
    // A fresh fight holds no type: 0 and 8 begin with red webs, 1 with red dots.
    struct Case {
        int pattern;
        const ProjectileType* first;
    };
    const Case cases[] = {{0, &Bullets::redWeb}, {1, &Bullets::redDot}, {2, &Bullets::redWeb},
                          {5, &Bullets::redWeb}, {8, &Bullets::redWeb}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        // Each case gets a new level and boss, because a boss kept from the case before would
        // already hold a bullet type and might open with another one. The record is emptied before
        // the fight, so its front is the first bullet the pattern fires.
        TearDown();
        SetUp();
        forget();
        fight<BossSpider>(c.pattern);
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(made.front().type, c.first);
    }
}

TEST_F(BossSpiderTest, PatternOneSwitchesToWhiteDotsHalfARowLower) {
    fight<BossSpider>(1);
    // The set-up already played p = 0, so these ticks reach p = 149 and the one after forget() is
    // p = 150, where the second period starts. Its first bullet is the one whose type, place and
    // angle are checked.
    tick(149);
    forget();
    tick(); // k = 0 of the second period
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.front().type, &Bullets::whiteDot);
    EXPECT_EQ(made.front().x, -5);
    EXPECT_EQ(made.front().y, 50);
    EXPECT_DOUBLE_EQ(made.front().angle, 90);
}

TEST_F(BossSpiderTest, PatternFourOrbitersCircleTheFadingCoreThenLeaveAtSpeedTwo) {
    BossSpider& boss = fight<BossSpider>(4);
    (void)boss;
    ASSERT_FALSE(of(Bullets::redWeb).empty());
    const Bullet* core = of(Bullets::redWeb).front().bullet;
    const std::uint32_t coreSerial = core->serial();
    // Bullet objects are used again for later shots, so a pointer alone does not prove it is still
    // the same bullet. The serial noted here is compared before each later look; the start angle
    // is kept to check the direction of leaving.
    struct Orbiter {
        Bullet* b;
        std::uint32_t serial;
        double start;
    };
    std::vector<Orbiter> orbiters;
    for (const Made& m : of(Bullets::redWeb))
        if (m.bullet != core) orbiters.push_back({const_cast<Bullet*>(m.bullet), m.bullet->serial(), m.angle});
    EXPECT_EQ(orbiters.size(), 24u + 12u * 7u);
    // 120 frames old, the core fades for 0.3 s: its orbiters keep circling it meanwhile.
    gameSeconds(121.0 / 60 + 0.15);
    ASSERT_EQ(core->serial(), coreSerial);
    for (const Orbiter& o : orbiters)
        if (o.b->serial() == o.serial) {
            EXPECT_EQ(o.b->parentEntity, core);
        }
    gameSeconds(0.3);
    int leaving = 0;
    for (const Orbiter& o : orbiters) {
        if (o.b->serial() != o.serial || o.b->dead) continue;
        ++leaving;
        EXPECT_DOUBLE_EQ(o.b->speed, 2);
        // remainder() folds the difference into -180 to 180, so whole turns made while circling do
        // not count: 725 and 5 degrees compare as equal.
        EXPECT_NEAR(std::remainder(o.b->angle - o.start, 360), 0, 1e-9);
    }
    // The loop above skips orbiters that are gone, so without a minimum it would pass with none
    // left. More than 50 of the 108 must still be flying.
    EXPECT_GT(leaving, 50);
}

TEST_F(BossSpiderTest, PatternFiveRingsAreThinnestAtThePeriodsStart) {
    BossSpider& boss = fight<BossSpider>(5, 0);
    std::map<int, int> rings; // k -> ring bullets
    forget();
    restart(boss, 5, 0);
    // The bullets of p = 0 come from restart(), so each pass counts what the tick before it made
    // and then plays the next one. Speed 0.5 picks out the ring bullets. An entry appears only for
    // ticks that made a ring, so comparing whole maps also proves that nothing came between the
    // multiples of 18.
    for (int k = 0; k < 100; ++k) {
        for (const Made& m : made)
            if (m.speed == 0.5) ++rings[k];
        forget();
        tick();
    }
    const std::map<int, int> expected = {{0, 90}, {18, 120}, {36, 120}, {54, 180}, {72, 180}, {90, 180}};
    EXPECT_EQ(rings, expected);
}

TEST_F(BossSpiderTest, PatternSixFiresOnEvenTicksOnNormalAndEveryTickAbove) {
    struct Case {
        const std::string* difficulty;
        std::size_t perTick;
        bool everyTick;
    };
    const Case cases[] = {{&Options::NORMAL, 4, false}, {&Options::HARD, 4, true}, {&Options::HELL, 8, true}};
    BossSpider& boss = fight<BossSpider>(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.difficulty);
        Options::difficulty = *c.difficulty;
        restart(boss, 6, 0);
        // On Normal the six ticks give 0, 4, 0, 4, 0, 4 bullets; on Hard 4 each and on Hell 8
        // each. Restarting at 0 for each difficulty keeps odd and even ticks aligned with p.
        for (int p = 1; p <= 6; ++p) {
            const auto shots = nextTick();
            const bool fires = c.everyTick || p % 2 == 0;
            EXPECT_EQ(shots.size(), fires ? c.perTick : 0u) << "p " << p;
        }
    }
}

TEST_F(BossSpiderTest, PatternEightOffsetsRedBallPeriodsByAWholeHalfStep) {
    struct Case {
        const std::string* difficulty;
        int offset;
    };
    const Case cases[] = {{&Options::NORMAL, 30}, {&Options::HARD, 22}, {&Options::HELL, 20}};
    BossSpider& boss = fight<BossSpider>(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.difficulty);
        Options::difficulty = *c.difficulty;
        // One boss serves all three cases, so this is set again before each restart; otherwise a
        // case would begin with what the last one left there.
        boss.o = &Bullets::redWeb;
        restart(boss, 8, 150);
        std::vector<Made> balls;
        // Runs on until a tick fires red balls of which the first does not start at the boss's own
        // x, because only a ball placed away from the centre has a bearing to measure.
        while (balls.empty() || balls.front().x == boss.x()) {
            balls = nextTick();
            std::erase_if(balls, [](const Made& m) { return m.type != &Bullets::redBall; });
        }
        for (const Made& m : balls) {
            // Undoes the turn in the firing angle to get the ball's own step s, then takes the
            // bearing of its start from the point 150 px below the boss. That bearing must be s +
            // a + offset: with a = 10 and an angle of 110, s is 60 and Normal expects 100. Whole
            // turns are folded away by remainder().
            const double s = m.angle - 5 * boss.a;
            const double at = std::atan2(m.y - (boss.y() + 150), m.x - boss.x()) * 180 / M_PI;
            EXPECT_NEAR(std::remainder(at - s - boss.a - c.offset, 360), 0, 1e-3);
        }
    }
}

TEST_F(BossSpiderTest, PatternElevenFiresTenOpeningVolleysInTheFirstCycleAndNineAfter) {
    BossSpider& boss = fight<BossSpider>(11, 0);
    forget();
    restart(boss, 11, 0);
    std::vector<int> volleys(3, 0);
    int cycle = 0;
    volleys[0] = !of(Bullets::redBall).empty(); // p = 0, on the set-up's tick
    forget();
    for (int k = 0; k < 280 * 3; ++k) {
        // Read before tick(), this is the number of the tick about to be played. The volley of p =
        // 0 comes with the set-up alone, which gives the first cycle 1 + 9 volleys and the later
        // ones 9. Tick 280 still belongs to the old cycle, so the index moves on after it has been
        // counted.
        const int p = boss.p;
        tick();
        if (p < 30 && !of(Bullets::redBall).empty()) ++volleys[std::size_t(cycle)];
        if (p == 280) ++cycle;
        forget();
    }
    EXPECT_EQ(volleys, (std::vector<int>{10, 9, 9}));
}

// ---- the yellow spider ----

TEST_F(BossSpiderTest, AHoneycombPatternLaysTwoStaggeredRowsOfElevenCells) {
    for (int pattern : {1, 2, 3, 7, 8}) {
        SCOPED_TRACE(pattern);
        fresh<BossSpiderB>(pattern);
        // Reads the living cells afresh on each call, skipping empty slots, and sorts them by y
        // and then x, so the upper row fills indices 0 to 10 and the lower row 11 to 21, both from
        // left to right.
        auto cells = [this] {
            std::vector<std::pair<double, double>> at;
            for (Foe* f : lv().foes)
                if (f && !f->dead && dynamic_cast<Honeycomb*>(f)) at.emplace_back(f->x(), f->y());
            std::sort(at.begin(), at.end(), [](auto l, auto r) { return std::pair(l.second, l.first) < std::pair(r.second, r.first); });
            return at;
        };
        ASSERT_EQ(cells().size(), 11u);
        // The first row comes with the set-up and the second on tick 20, not before. The upper
        // cells stand at x = 0, 80 up to 800, the lower ones 40 px further right, at 40 up to 840.
        tick(19);
        ASSERT_EQ(cells().size(), 11u);
        tick();
        const auto all = cells();
        ASSERT_EQ(all.size(), 22u);
        for (int k = 0; k < 11; ++k) {
            EXPECT_EQ(all[std::size_t(k)], std::pair(80.0 * k, 60.0));
            EXPECT_EQ(all[std::size_t(11 + k)], std::pair(40 + 80.0 * k, 140.0));
        }
    }
}

TEST_F(BossSpiderTest, YellowVolleyCountsByDifficulty) {
    struct Case {
        const std::string* difficulty;
        std::size_t gateRing, gate; // pattern 3: bullets, empty degrees a gate
        std::size_t fanSide;        // pattern 4: bullets a side
        std::size_t lattice;        // pattern 8: webs a volley
        double chase;               // pattern 1: axis limit
        std::size_t carriers;
    };
    const Case cases[] = {{&Options::NORMAL, 336, 10, 114, 16, 3, 2},
                          {&Options::HARD, 480, 6, 138, 20, 4.5, 4},
                          {&Options::HELL, 600, 4, 150, 30, 5, 6}};
    BossSpiderB& boss = fight<BossSpiderB>(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.difficulty);
        Options::difficulty = *c.difficulty;

        forget();
        restart(boss, 3);
        // Other bullets may come in the same tick, so everything but the two gate types is dropped
        // from the record before counting.
        std::erase_if(made, [](const Made& m) {
            return m.type != &Bullets::yellowSquare && m.type != &Bullets::yellowRectangle;
        });
        EXPECT_EQ(made.size(), c.gateRing);
        std::set<long> degrees;
        for (const Made& m : made) degrees.insert(std::lround(std::fmod(m.angle, 360.0)));
        // Twelve gates of 10 degrees leave 240 whole degrees in use on Normal, fewer than its 336
        // bullets, so several share one. Hard keeps 288 and Hell 312. Rounding to whole degrees
        // keeps small float errors from counting as extra directions.
        EXPECT_EQ(degrees.size(), 360 - 12 * c.gate);

        forget();
        restart(boss, 4);
        std::size_t left = 0, right = 0;
        for (const Made& m : made) {
            if (m.type != &Bullets::yellowWeb && m.type != &Bullets::whiteWeb) continue;
            (m.x < 0 ? left : right) += 1;
            EXPECT_GE(m.y, 300);
            EXPECT_LT(m.y, 470);
        }
        EXPECT_EQ(left, c.fanSide);
        EXPECT_EQ(right, c.fanSide);

        restart(boss, 8);
        tick(23);
        auto lattice = nextTick(); // p = 24: the first lattice volley
        std::erase_if(lattice, [](const Made& m) { return m.type != &Bullets::yellowWeb; });
        EXPECT_EQ(lattice.size(), c.lattice);

        forget();
        restart(boss, 1);
        const auto carriers = of(Bullets::yellowBall2);
        ASSERT_EQ(carriers.size(), c.carriers);
        for (const Made& m : carriers) {
            // The indexed reads below need four parameters, so a shorter list stops the test here.
            // The bullets are looked at straight after the tick that fired them, before they can
            // change.
            ASSERT_GE(m.bullet->params.size(), 4u);
            EXPECT_EQ(m.bullet->params[2].num(), c.chase);
            EXPECT_EQ(m.bullet->params[3].num(), 400);
            EXPECT_EQ(m.bullet->behavior2, &BossSpiderB::dropBullets);
        }
    }
}

TEST_F(BossSpiderTest, PatternNineFiresArmsByDifficulty) {
    struct Case {
        const std::string* difficulty;
        int every;
        std::size_t arms;
    };
    const Case cases[] = {{&Options::NORMAL, 4, 4}, {&Options::HARD, 2, 4}, {&Options::HELL, 2, 8}};
    BossSpiderB& boss = fight<BossSpiderB>(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.difficulty);
        Options::difficulty = *c.difficulty;
        restart(boss, 9);
        for (int p = 1; p <= 8; ++p) {
            const auto shots = nextTick();
            std::size_t webs = 0;
            for (const Made& m : shots) webs += m.type == &Bullets::yellowWeb;
            EXPECT_EQ(webs, p % c.every == 0 ? c.arms : 0u) << "p " << p;
        }
    }
}

TEST_F(BossSpiderTest, PatternElevenOpensWithStillSquares) {
    BossSpiderB& boss = fight<BossSpiderB>(11);
    tick(9);
    const auto first = nextTick();  // p = 10
    const auto second = nextTick(); // p = 11
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t k = 0; k < first.size(); ++k) {
        EXPECT_EQ(first[k].type, &Bullets::yellowSquare);
        // Equal angles, bullet by bullet, on two ticks in a row show that the figure does not turn
        // yet. This relies on both volleys being fired in the same order.
        EXPECT_DOUBLE_EQ(first[k].angle, second[k].angle);
    }
    EXPECT_EQ(boss.c, 0);
}

TEST_F(BossSpiderTest, ACarrierLaysItsDotsSidewaysTurningWithItsAge) {
    fight<BossSpiderB>(0);
    Bullet::setOrigin(300, 200);
    Bullet& carrier = kit::fire(Bullets::yellowBall2, 0, 0);
    BehaviorParams list{300};
    for (int p : {120, 121}) {
        // The age is set by hand and the behaviour called directly, so no frame moves the carrier
        // and the dots must start at its own x of 300. At age 120 the pair leaves at 2 and 182
        // degrees, exactly opposite; at 121 nothing is laid.
        carrier.p = p;
        forget();
        BossSpiderB::dropBullets(carrier, list);
        if (p % 2) {
            EXPECT_TRUE(made.empty()) << "odd ticks lay nothing";
            continue;
        }
        ASSERT_EQ(made.size(), 2u);
        EXPECT_EQ(made[0].type, &Bullets::whiteDot);
        EXPECT_DOUBLE_EQ(made[0].angle, 2);
        EXPECT_EQ(made[1].type, &Bullets::paleDot);
        EXPECT_DOUBLE_EQ(made[1].angle, 182);
        EXPECT_EQ(made[0].x, 300);
    }
}

// ---- pictures ----

TEST_F(BossSpiderTest, PicturesOfTheSpidersInPlay) {
    Game::createSpritesheets();
    arrive<BossSpider>();
    // The 0.2 s wait plus half of the 3.6 s walk, so the picture catches the spider in mid-stride
    // near x = 50.
    gameSeconds(0.2 + 1.8);
    picture("torvasse2-spider-walkin.png");
    TearDown();
    SetUp();
    Game::createSpritesheets();
    Options::difficulty = Options::HARD;
    BossSpider& dark = fight<BossSpider>(3);
    // Gives the pattern far more time than the picture needs, so that it does not run out while
    // the net is still being laid.
    dark.patternTime = 999;
    for (int limit = 2000; dark.p < 205 && limit > 0; --limit) frame();
    picture("torvasse2-spider-net.png");
    TearDown();
    SetUp();
    Game::createSpritesheets();
    BossSpiderB& yellow = fight<BossSpiderB>(1);
    yellow.patternTime = 999;
    gameSeconds(2.2);
    picture("torvasse2-spiderb-honeycomb.png");
}

// ---- the harness ----

class BossSpiderHarness : public LateBossHarness {};

TEST_F(BossSpiderHarness, EveryStartPatternOnEveryDifficultyPlaysItsTicks) {
    const auto dark = everyStart<BossSpider>(entryOf("BossSpider"));
    // Three difficulties times twelve start patterns, 0 to 11. The size is checked first because a
    // loop over a short list would pass without testing the rest.
    ASSERT_EQ(dark.size(), 36u);
    for (const auto& run : dark) EXPECT_TRUE(run.set) << run.difficulty << " " << run.pattern;
    const auto yellow = everyStart<BossSpiderB>(entryOf("BossSpiderB"));
    ASSERT_EQ(yellow.size(), 36u);
    for (const auto& run : yellow) EXPECT_TRUE(run.set) << run.difficulty << " " << run.pattern;
}

TEST_F(BossSpiderHarness, AWholeFightEndsInLevelCompleteWithTheBossScored) {
    for (const std::string* difficulty : DIFFICULTIES) {
        SCOPED_TRACE(*difficulty);
        // Starts over before each fight, so that neither the score nor the state of the level
        // carries into the next one. The score checks are lower bounds and leave room for points
        // from other foes.
        restart();
        const Fight dark = fightToTheEnd<BossSpider>(entryOf("BossSpider"), *difficulty);
        EXPECT_TRUE(dark.complete) << "after " << dark.frames << " frames in pattern " << dark.lastPattern;
        EXPECT_GE(dark.foesScore, 11000);
        restart();
        const Fight yellow = fightToTheEnd<BossSpiderB>(entryOf("BossSpiderB"), *difficulty);
        EXPECT_TRUE(yellow.complete) << "after " << yellow.frames << " frames in pattern " << yellow.lastPattern;
        EXPECT_GE(yellow.foesScore, 12500);
    }
}
