// The sword boss of the desert's bonus level: phase HP, its fire wheels (the tick they come, a bomb
// bringing them back, "No Bullet Clearing", their target and shapes), the ring and fan counts, the blade
// spokes and the first ticks of its blade and shuriken rains; every start pattern, a whole fight and a
// picture of both wheels out.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Foes/BossFixture.h"
#include "Foes/BossGodlyB.h"
#include "Foes/BossTemplateFixture.h"
#include "Foes/Wraiths.h"
#include "core/Main.h"
#include "headless/Screenshot.h"

namespace {

// Drives the sword boss one pattern tick at a time and checks what it fires against tables for the
// three difficulties. Most tests bring a boss in at a chosen pattern, tick it, then read two
// sources: the log of bullets made since the last forget(), and the bullets still alive on the
// field. A table test ends each row by removing its boss and bullets, because the rows share one
// level. The last tests change method: the harness plays every start pattern and whole fights, and
// one test writes a screenshot.
const std::string* const DIFFICULTIES[] = {&Options::NORMAL, &Options::HARD, &Options::HELL};

} // namespace

class BossGodlyBTest : public BossLogTest {
protected:
    // The log is emptied before the boss comes in, not after, so on return it still holds what the
    // pattern's set-up tick fired. Several tests count exactly those bullets without ticking
    // again.
    BossGodlyB& enterAt(int phase, int firstP = -1) {
        forget();
        return enter<BossGodlyB>(phase, firstP, 180);
    }
    // Must close every row that is followed by another on the same level: without it the old boss
    // and its bullets would mix into the next row's counts. Bullet::bulletsDisabled is zeroed by
    // hand so that the next boss is not held back from firing.
    void endRow(Boss& boss) {
        boss.kill();
        lv().clearBullets(0);
        Bullet::bulletsDisabled = 0;
        frames(2);
    }
    // The boss ticks (its p before each) on which `made` holds something, over `ticks` ticks.
    template <class Pick> std::vector<int> ticksWith(Boss& boss, int ticks, Pick pick) {
        // The log is emptied before each tick, so afterwards it holds only the last tick's
        // bullets. The set-up tick ran before this is called and is never among the results;
        // callers add it themselves or check it apart.
        std::vector<int> at;
        for (int k = 0; k < ticks; ++k) {
            forget();
            const int p = boss.p;
            tick();
            if (std::any_of(made.begin(), made.end(), pick)) at.push_back(p);
        }
        return at;
    }
    // Reads the field as it is now, where of() reads the log of what was made. A bullet that was
    // made and has since died is in of() but not here.
    std::vector<Bullet*> live(const ProjectileType& type) {
        std::vector<Bullet*> out;
        for (Bullet* b : bulletsOf(type))
            if (!b->dead) out.push_back(b);
        return out;
    }
};

// The offsets are added before the factor: pattern 0 has 1180 * 1.18 = 1392.4 HP and pattern 3 has
// (1180 + 200) * 1.18 = 1628.4.
TEST_F(BossGodlyBTest, ItsArmatureComesFromItsFactoryAndEachPatternsHPIsItsOffsetOnTheBase) {
    BossGodlyB& boss = enterAt(0);
    EXPECT_EQ(boss.score, 11500);
    ASSERT_TRUE(boss.armature);
    EXPECT_FALSE(boss.armature->isPlaceholder());
    EXPECT_EQ(boss.armature->armatureName(), "!Armatures/!Bosses/GodlyB");
    EXPECT_FALSE(boss.halo);
    const int offsets[] = {0, 50, -50, 200, 50, 150, 50, 50, -50, 50, -50, 200};
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE(n);
        restart(boss, n);
        EXPECT_NEAR(boss.HP, (1180 + offsets[n]) * 1.18, 1e-9);
    }
}

// Spawns the boss directly instead of through enterAt, so the log ends with the sounds of its
// creation. Only the last two are compared, in order; the size check keeps the index size() - 2
// from wrapping round.
TEST_F(BossGodlyBTest, TheEntrySoundsPlayOnceBuilt) {
    forget();
    Formations::setManual(400, -260);
    Foe::spawn<BossGodlyB>(SpawnParams{.inTime = 3, .outTime = 3});
    std::vector<int> entry(sounds.begin(), sounds.end());
    ASSERT_GE(entry.size(), 2u);
    EXPECT_EQ(entry[entry.size() - 2], 308);
    EXPECT_EQ(entry.back(), 309);
}

// ---- pattern 9, the fire wheels ----

TEST_F(BossGodlyBTest, TheWheelsComeOnTickSixtyOneOnceWithTheirShapeByDifficulty) {
    struct Row {
        const std::string* difficulty;
        // Counts for one wheel, not for both: on HELL each core carries 5 * 5 = 25 fireballs and 5
        // glows.
        int spokes, perSpoke, glows;
    };
    for (const Row& r : {Row{&Options::NORMAL, 2, 2, 0}, Row{&Options::HARD, 2, 5, 2}, Row{&Options::HELL, 5, 5, 5}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossGodlyB& boss = enterAt(9);
        const auto fired = ticksWith(boss, 200, [](const Made& m) { return m.type == &Bullets::orangeGiga; });
        // Comparing the whole list checks two things at once: the wheels come on 61, and nothing
        // more comes in the rest of the 200 ticks.
        ASSERT_EQ(fired, std::vector<int>{61}) << "once, on tick 61";
        EXPECT_EQ(boss.c, 1);
        const auto cores = live(Bullets::orangeGiga);
        ASSERT_EQ(cores.size(), 2u);
        for (Bullet* core : cores) {
            // A set, because the spokes repeat the same radii; being sorted, its first and last
            // entries are the innermost and outermost fireballs.
            std::set<int> radii;
            int fireballs = 0, glows = 0;
            for (Bullet* b : live(Bullets::bigFireball))
                if (b->parentEntity.get() == core) {
                    ++fireballs;
                    radii.insert(int(b->params.num(0)));
                }
            for (Bullet* b : live(Bullets::orangeBallGlow))
                if (b->parentEntity.get() == core) {
                    ++glows;
                    // One step beyond the fifth fireball of a spoke: 50 + 55 * 5 = 325.
                    EXPECT_EQ(b->params.num(0), 325);
                }
            EXPECT_EQ(fireballs, r.spokes * r.perSpoke);
            EXPECT_EQ(glows, r.glows);
            EXPECT_EQ(*radii.begin(), 50);
            // Fireballs sit 55 apart from 50 outwards, so two on a spoke end at 105 and five at
            // 270.
            EXPECT_EQ(*radii.rbegin(), 50 + 55 * (r.perSpoke - 1));
        }
        endRow(boss);
    }
}

TEST_F(BossGodlyBTest, TheWheelsTurnOppositeWaysAndTheirCoresCreepAtOnePixelAStep) {
    Options::difficulty = Options::HARD;
    enterAt(9);
    tick(62);
    const auto fired = of(Bullets::orangeGiga);
    ASSERT_EQ(fired.size(), 2u);
    // The right core is made first, which the x comparison confirms before the spin signs are tied
    // to it.
    const Bullet* right = fired[0].bullet;
    EXPECT_GT(fired[0].x, fired[1].x);
    const auto cores = live(Bullets::orangeGiga);
    ASSERT_EQ(cores.size(), 2u);
    for (Bullet* b : live(Bullets::bigFireball)) {
        const double spin = b->params.num(1);
        EXPECT_DOUBLE_EQ(std::abs(spin), 0.66);
        // The right core's wheel turns with the clock, the left one's against it.
        EXPECT_EQ(spin > 0, b->parentEntity.get() == right);
    }
    // tick() passes no frames, so real time has to run before the speeds are worth checking. The
    // limit is tested on each axis separately, with 1e-9 for rounding.
    runFor(3);
    for (Bullet* core : cores) {
        EXPECT_LE(std::abs(core->speedX), 1 + 1e-9);
        EXPECT_LE(std::abs(core->speedY), 1 + 1e-9);
    }
}

TEST_F(BossGodlyBTest, ABombClearsTheWheelsAndTheyComeAgainOnTheFirstTickAfterIt) {
    BossGodlyB& boss = enterAt(9);
    tick(62);
    ASSERT_EQ(live(Bullets::orangeGiga).size(), 2u);
    // Forty more ticks without a bomb change nothing, so the return further down can only be put
    // down to the bomb.
    tick(40);
    EXPECT_EQ(boss.c, 1);
    readyPlayer();
    // The key is held for a single frame, enough to start the bomb.
    Keys::keyIsDown[Keys::bombKey] = true;
    frame();
    Keys::keyIsDown[Keys::bombKey] = false;
    ASSERT_TRUE(player().bombActive);
    while (player().bombActive) {
        forget();
        frame();
        EXPECT_TRUE(of(Bullets::orangeGiga).empty()) << "not while the bomb runs";
    }
    EXPECT_TRUE(live(Bullets::orangeGiga).empty());
    // The flag is still up after the bomb has ended; the boss's next pattern tick takes it down
    // and fires the wheels again in that same tick.
    ASSERT_TRUE(lv().bombFlag);
    forget();
    tick();
    EXPECT_FALSE(lv().bombFlag);
    EXPECT_EQ(of(Bullets::orangeGiga).size(), 2u);
    // Two made and two alive: the new pair replaces the old one and does not add to it.
    EXPECT_EQ(live(Bullets::orangeGiga).size(), 2u);
    EXPECT_EQ(boss.c, 1);
}

// With the option on, the bomb raises no flag and the first pair stays alive, so firing again
// would leave four cores. The option spares the wheels from the bomb only: using up the pattern's
// HP still removes cores and fireballs.
TEST_F(BossGodlyBTest, UnderNoBulletClearingABombNeverBringsThemBackAndThePatternsEndTakesThem) {
    Options::noClearScreen = true;
    BossGodlyB& boss = enterAt(9);
    tick(62);
    ASSERT_EQ(live(Bullets::orangeGiga).size(), 2u);
    readyPlayer();
    Keys::keyIsDown[Keys::bombKey] = true;
    frame();
    Keys::keyIsDown[Keys::bombKey] = false;
    ASSERT_TRUE(player().bombActive);
    while (player().bombActive)
        frame();
    EXPECT_FALSE(lv().bombFlag);
    forget();
    tick(30);
    EXPECT_TRUE(of(Bullets::orangeGiga).empty());
    EXPECT_EQ(live(Bullets::orangeGiga).size(), 2u);
    boss.hit(boss.HP);
    frames(5);
    EXPECT_TRUE(live(Bullets::orangeGiga).empty());
    EXPECT_TRUE(live(Bullets::bigFireball).empty());
}

class BossGodlyBTwoPlayers : public BossGodlyBTest {
protected:
    // The options are set before the base SetUp so that the level is built with two players. They
    // are static and outlive the test, so TearDown puts the one-player values back.
    void SetUp() override {
        Options::players = 2;
        Options::playerEnabled = {true, true, false, false};
        Options::controls = {Options::KEYBOARD, Options::GAMEPAD_0, Options::GAMEPAD_1, Options::GAMEPAD_2};
        BossGodlyBTest::SetUp();
    }
    void TearDown() override {
        BossGodlyBTest::TearDown();
        Options::players = 1;
        Options::playerEnabled = {true, false, false, false};
        Options::controls = {Options::MOUSE, Options::GAMEPAD_0, Options::GAMEPAD_0, Options::GAMEPAD_0};
    }
};

TEST_F(BossGodlyBTwoPlayers, TheCoresKeepChasingThePlayerNearestTheBossWhenTheyWereFired) {
    ASSERT_EQ(lv().players.size(), 2u);
    Player& first = *lv().players[0];
    Player& second = *lv().players[1];
    // With the boss at about (400, 180), the first player is some 525 pixels away and the second
    // 384, so the second is the target when the wheels are fired.
    first.setPosition(60, 580);
    second.setPosition(700, 420);
    BossGodlyB& boss = enterAt(9);
    tick(62);
    ASSERT_EQ(boss.targetPlayer, &second);
    const auto cores = live(Bullets::orangeGiga);
    ASSERT_EQ(cores.size(), 2u);
    // Now the first player is the nearer one, and stays so.
    first.setPosition(400, 300);
    second.setPosition(760, 580);
    // Weak references, because a core could be gone after 240 frames; the assertion then fails
    // cleanly where a plain pointer would be read after its bullet was freed.
    std::vector<pf::WeakRef<Bullet>> refs(cores.begin(), cores.end());
    for (int k = 0; k < 240; ++k) {
        // Placed again before every frame so that nothing can move the players and change who is
        // nearer.
        first.setPosition(400, 300);
        second.setPosition(760, 580);
        frame();
    }
    for (auto& core : refs) {
        ASSERT_TRUE(core);
        EXPECT_EQ(core->targetPlayer, &second);
        // Positive on both axes means right and down, towards the corner where the second player
        // stands.
        EXPECT_GT(core->speedX, 0);
        EXPECT_GT(core->speedY, 0);
    }
}

// ---- the rings and fans ----

TEST_F(BossGodlyBTest, BreathingSwordsMakeSixRingsACycleOnEveryDifficulty) {
    struct Row {
        const std::string* difficulty;
        int cycle, ring;
    };
    for (const Row& r : {Row{&Options::NORMAL, 80, 8}, Row{&Options::HARD, 70, 18}, Row{&Options::HELL, 60, 36}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossGodlyB& boss = enterAt(1);
        // The set-up tick began the first cycle: t turned to -1, the first ring is out.
        EXPECT_EQ(boss.t, -1);
        EXPECT_EQ(int(of(Bullets::yellowSword).size()), r.ring);
        // With the set-up tick this makes two whole cycles, on Normal 159 + 1 = 160 ticks. The
        // set-up tick's ring was counted above, so the first cycle shows five here and the second
        // all six.
        const auto rings = ticksWith(boss, 2 * r.cycle - 1, [](const Made& m) { return m.type == &Bullets::yellowSword; });
        EXPECT_EQ(std::count_if(rings.begin(), rings.end(), [&](int p) { return p < r.cycle; }), 5);
        EXPECT_EQ(std::count_if(rings.begin(), rings.end(), [&](int p) { return p >= r.cycle; }), 6);
        EXPECT_EQ(boss.t, 1) << "the second cycle opens the ring";
        endRow(boss);
    }
}

TEST_F(BossGodlyBTest, CurlingFireOnHeavenlyAlternatesCyclesOfSixAndFiveRings) {
    struct Row {
        const std::string* difficulty;
        int cycle;
        std::vector<int> rings; // a cycle's rings, for its first four cycles
    };
    for (const Row& r : {Row{&Options::NORMAL, 160, {6, 6, 6, 6}}, Row{&Options::HARD, 150, {6, 6, 6, 6}},
                         Row{&Options::HELL, 75, {6, 5, 6, 5}}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossGodlyB& boss = enterAt(7);
        // One tick short of four cycles, since the set-up tick was the first. This also keeps p /
        // cycle within the four counters: on HELL p stays below 300, and 299 / 75 is 3.
        const auto at = ticksWith(boss, 4 * r.cycle - 1, [](const Made& m) { return m.type == &Bullets::bigFireball; });
        std::vector<int> perCycle(4, 0);
        perCycle[0] = 1; // the set-up tick's
        for (int p : at)
            ++perCycle[std::size_t(p / r.cycle)];
        EXPECT_EQ(perCycle, r.rings);
        endRow(boss);
    }
}

TEST_F(BossGodlyBTest, SCurveFansOfTwentyFourFortyEightSeventyTwoTurnFromTheAngleLeftToThem) {
    struct Row {
        const std::string* difficulty;
        int fan;
        double turn;
    };
    for (const Row& r : {Row{&Options::NORMAL, 24, -2}, Row{&Options::HARD, 48, -3}, Row{&Options::HELL, 72, -3.5}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossGodlyB& boss = enterAt(8);
        EXPECT_DOUBLE_EQ(boss.a, r.turn) << "from 0 in a fight begun here";
        // Counts the whole log, not one type, so the fan must be the only thing fired up to here.
        ASSERT_EQ(int(made.size()), r.fan);
        for (const Made& m : made) {
            EXPECT_DOUBLE_EQ(m.speed, 10);
            EXPECT_EQ(m.bullet->behavior, &WraithThunder::sCurve);
            EXPECT_NEAR(m.y, boss.y() - 120, 1e-3);
        }
        // On from wherever the pattern before left the angle.
        boss.a = 100;
        restart(boss, 8);
        // The turn is added to what was there: 100 becomes 98 on Normal and 96.5 on HELL.
        EXPECT_DOUBLE_EQ(boss.a, 100 + r.turn);
        endRow(boss);
    }
}

TEST_F(BossGodlyBTest, BladeSpokesSendFiveBladesAVolleyThreeAlongTheAngleAndTwoOpposite) {
    struct Row {
        const std::string* difficulty;
        int links;
    };
    for (const Row& r : {Row{&Options::NORMAL, 4}, Row{&Options::HARD, 8}, Row{&Options::HELL, 16}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossGodlyB& boss = enterAt(3);
        // The first pass reads the volley of the set-up tick, the second the one that comes within
        // the 11 ticks at the end of the loop. The log is emptied in between, so each pass sees
        // five tips and not ten.
        for (int volley = 0; volley < 2; ++volley) {
            SCOPED_TRACE(volley);
            const auto tips = of(Bullets::yellowThorn);
            ASSERT_EQ(tips.size(), 5u);
            EXPECT_EQ(int(of(Bullets::yellowRectangle).size()), 5 * r.links);
            int along = 0, opposite = 0;
            for (const Made& m : tips) {
                along += turn(m.angle, boss.a) < 1e-9;
                opposite += turn(m.angle, boss.a + 180) < 1e-9;
                EXPECT_DOUBLE_EQ(m.speed, 5);
            }
            EXPECT_EQ(along, 3);
            EXPECT_EQ(opposite, 2);
            const auto links = of(Bullets::yellowRectangle);
            EXPECT_DOUBLE_EQ(links[0].speed, 4.8);
            // Each link is 0.2 slower than the one before, so a blade stretches as it flies: the
            // last of 4 links has 4.2, the last of 16 has 1.8. The divisor is 5.0 because an
            // integer division would drop the fraction.
            EXPECT_DOUBLE_EQ(links[std::size_t(r.links - 1)].speed, 4.8 - (r.links - 1) / 5.0);
            forget();
            tick(11);
        }
        endRow(boss);
    }
}

TEST_F(BossGodlyBTest, OrangeRingsOnNormalAreEightHugeBallsAHandWithNoShurikens) {
    struct Row {
        const std::string* difficulty;
        // Totals for both hands, all fired on the set-up tick: 16 huge balls are 8 a hand, 24 are
        // 12.
        int huge, glows, shurikens;
    };
    for (const Row& r : {Row{&Options::NORMAL, 16, 0, 0}, Row{&Options::HARD, 24, 0, 12},
                         Row{&Options::HELL, 24, 48, 28}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossGodlyB& boss = enterAt(11);
        EXPECT_EQ(int(of(Bullets::orangeHuge).size()), r.huge);
        EXPECT_EQ(int(of(Bullets::orangeBallGlow).size()), r.glows);
        EXPECT_EQ(int(of(Bullets::yellowShuriken).size()), r.shurikens);
        endRow(boss);
    }
}

// ---- the first ticks of the rains ----

TEST_F(BossGodlyBTest, TheBladeAndShurikenRainsStartOnTheirTicks) {
    // Matching the exact start height picks the rain out from other bullets of the same type. This
    // works because the log keeps the position a bullet had when it was made.
    const auto fromTop = [](const Made& m) { return m.type == &Bullets::yellowThorn && m.y == -10; };
    const auto fromBelow = [](const Made& m) { return m.type == &Bullets::yellowShuriken && m.y == 610; };
    struct Row {
        const std::string* difficulty;
        int bladeRain, shurikensRise, hardRain; // -1: none
    };
    for (const Row& r : {Row{&Options::NORMAL, 33, 35, -1}, Row{&Options::HARD, 33, 32, 70},
                         Row{&Options::HELL, 33, 32, 70}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossGodlyB& boss = enterAt(4);
        auto at = ticksWith(boss, 60, fromTop);
        ASSERT_FALSE(at.empty());
        EXPECT_EQ(at.front(), r.bladeRain);
        endRow(boss);

        BossGodlyB& wings = enterAt(5);
        // ticksWith cannot see the set-up tick, so it is checked here that no shuriken rose on it.
        EXPECT_FALSE(std::any_of(made.begin(), made.end(), fromBelow));
        at = ticksWith(wings, 60, fromBelow);
        ASSERT_FALSE(at.empty());
        EXPECT_EQ(at.front(), r.shurikensRise);
        restart(wings, 5);
        // Long enough for 70 and 140 but short of 210, hence exactly two hits.
        at = ticksWith(wings, 150, fromTop);
        if (r.hardRain < 0) {
            EXPECT_TRUE(at.empty());
        } else {
            ASSERT_EQ(at.size(), 2u);
            EXPECT_EQ(at[0], r.hardRain);
            EXPECT_EQ(at[1], 2 * r.hardRain);
            int columns = 0;
            forget();
            // Jumps to the third multiple of 70 to count the columns of one rain. The log is
            // emptied first because ticksWith leaves its last tick in it.
            wings.p = 210;
            tick();
            columns = int(std::count_if(made.begin(), made.end(), fromTop));
            EXPECT_EQ(columns, 17);
        }
        endRow(wings);
    }
}

// ---- on the late bosses' harness ----

class BossGodlyBHarness : public LateBossHarness {};

TEST_F(BossGodlyBHarness, EveryStartPatternPlaysItsTicks) {
    const auto runs = everyStart<BossGodlyB>(entryOf("BossGodlyB"), 300, [](BossGodlyB* boss, const StartRun& run) {
        // The callback can be handed no boss, so that is tested first. Only starts below 8 must
        // still be in the pattern they began with.
        if (!boss || run.pattern >= 8) return;
        EXPECT_EQ(boss->patternNumber, run.pattern);
    });
    // Twelve start patterns on three difficulties.
    ASSERT_EQ(runs.size(), 36u);
    for (const auto& run : runs)
        EXPECT_TRUE(run.set) << run.difficulty << " " << run.pattern;
}

TEST_F(BossGodlyBHarness, AWholeFightEndsInLevelCompleteWithTheBossScoredOnEveryDifficulty) {
    for (const std::string* difficulty : DIFFICULTIES) {
        SCOPED_TRACE(*difficulty);
        restart();
        const Fight fight = fightToTheEnd<BossGodlyB>(entryOf("BossGodlyB"), *difficulty);
        EXPECT_TRUE(fight.complete) << "after " << fight.frames << " frames in pattern " << fight.lastPattern;
        // Without a bonus pattern the fight ends in 8; a bonus of 2 would end it in 10.
        EXPECT_EQ(fight.lastPattern, 8 + fight.bonus);
        // At least the boss's own score, the 11500 checked in the first test; other points may
        // come on top.
        EXPECT_GE(fight.foesScore, 11500);
    }
}

// ---- a picture of both fire wheels out ----

TEST_F(BossGodlyBTest, PictureOfBothFireWheelsOut) {
    Game::createSpritesheets();
    Options::difficulty = Options::HELL;
    enterAt(9);
    // 110 rounds go well past tick 61, so the wheels are out and have had frames to turn in. The
    // test checks that both cores live and that the file is written, not what the picture shows.
    for (int k = 0; k < 110; ++k) {
        tick();
        frame();
    }
    EXPECT_EQ(live(Bullets::orangeGiga).size(), 2u);
    const auto png = std::filesystem::temp_directory_path() / "torvasse2-godlyb-wheels.png";
    std::string error;
    EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
}
