// The late bosses' frame on a test boss: the pre-block, scratch fields across pattern changes, the
// difficulty branches, the death-blast rows, one-shot sets and bombs, parts and their handles, the halo;
// and the start-pattern harness the boss classes reuse.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Foes/BossFixture.h"
#include "Foes/BossTemplateFixture.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "headless/Screenshot.h"

namespace {

int eyeDeaths = 0; // shot-down test eyes

// A small eye of the test boss: its death hook counts, as the eye bosses' rings and medal count would.
class TestEye : public BossPart {
public:
    // init comes last because it works from the fields set above it: the spawned eye ends up with
    // 30 * 1.33 = 39.9 HP and a radius of 26.
    explicit TestEye(SpawnParams params = {}) : BossPart("bosses2") {
        graphic = "!Armatures/!Bosses/BigEyeBaby";
        radius = 20;
        HP = 30;
        init(params);
    }

protected:
    // This hook runs when an eye is shot down, but not when it dies silently with its pattern or
    // its boss. The tests tell the two deaths apart by this counter.
    void onDeath() override { ++eyeDeaths; }
};

// The same eye asking the common foe factory, which holds no boss parts.
class FoeFactoryEye : public Foe {
public:
    // It derives from Foe and not from BossPart. Setting bossFactory does not help it: its
    // armature still comes out as a placeholder.
    explicit FoeFactoryEye(SpawnParams params = {}) {
        graphic = "!Armatures/!Bosses/BigEyeBaby";
        bossFactory = "bosses2";
        score = 0;
        init(params);
    }
};

// Twelve patterns that show the frame: scratch counters, a p reset, difficulty branches, a one-shot
// set, circling eyes (two ramps), and plain patterns for the rest. Haloed, with a blast row to choose.
class TemplateBoss : public BossTemplate {
public:
    // The row is static so that a test can choose it before or during a fight without going
    // through the constructor. Being static it also outlives the boss, so the fixture sets it
    // back.
    static inline std::string_view row = "BossEyeball";

    // The order counts here: the look, the HP, the halo and the pattern table are all in place
    // before init puts the boss into the level, and the armature and halo are started only after
    // that.
    explicit TemplateBoss(SpawnParams params = {}) {
        graphic = "!Armatures/!Bosses/BigEye";
        radius = 90;
        collisionRadius = 60;
        initBoss();
        particle.texture = "BigFireball";
        particle.max = 200;
        particle.size = 1.5;
        particle.alpha = 1;
        particle.color = &Effects::FIERY;
        patternHP = 400;
        score = 10000;
        initY = 180;
        buildHalo("!Armatures/!Bosses/Halo", "bosses2");
        bossFactory = "bosses2";
        // The table is static, so it is built once and outlives each boss that uses it. A block's
        // position in it is its pattern number.
        static const auto table = patternTable<TemplateBoss>(
            &TemplateBoss::counting, &TemplateBoss::resetting, &TemplateBoss::branches, &TemplateBoss::net,
            &TemplateBoss::eyes, &TemplateBoss::slowEyes, &TemplateBoss::plain, &TemplateBoss::plain,
            &TemplateBoss::plain, &TemplateBoss::plain, &TemplateBoss::plain, &TemplateBoss::plain);
        setPatterns(table);
        init(params);
        // When the foe table is full the boss is refused. It then stops here, before it listens to
        // its armature or plays anything.
        if (refused()) return;
        listenForFrames();
        if (armature) armature->play("hurt");
        if (halo) halo->play("idle");
        // Placing the halo at once keeps it from waiting for the first frame to get under the
        // boss.
        updateSpecials();
    }

    // What each tick saw, in order: "pre" (with whether HP was finite) and the block.
    std::vector<std::string> order;
    // -1 stands for "no set-up seen yet", a value that none of the three counters has at a set-up
    // in these tests.
    int setUpP = -1;     // p at the last set-up
    int setUpC = -1;     // c at the last set-up
    double setUpA = -1;  // a at the last set-up
    int branchValue = 0; // 14 / 6 / 3 written the usual way, no Heavenly line
    int hardExtras = 0, hellExtras = 0;
    int sets = 0;
    std::vector<std::string> labels;
    std::vector<PartRef> eyeList;

    // deathBlast is protected, so this gives the tests a way to throw the burst while the boss is
    // still alive.
    void blastNow() { deathBlast(); }
    using BossTemplate::LabelEffect;
    static bool playLabel(const FrameEvent& e, std::span<const LabelEffect> t) { return labelEffects(e, t); }

protected:
    // The HP is compared at the very start of the tick, which is how a test can see that the boss
    // cannot be hurt during its first one.
    void preBlock() override { order.push_back(HP == INFINITE_HP ? "pre, immune" : "pre"); }
    // The label is copied into a string of its own, so the list does not depend on how long the
    // event's text lives.
    void shoot(const FrameEvent& event) override { labels.emplace_back(event.name); }
    void updateSpecials() override { keepHalo(0, 100); }
    void deathBlast() override {
        deathBurst(blastRow(row));
        fadeHalo();
    }

private:
    // Notes the counters as the pattern finds them. It has to be called before the set-up changes
    // any of them, or the carried values would be lost.
    void setUp() {
        setUpP = p;
        setUpC = c;
        setUpA = a;
    }
    void counting() {
        patternTime = 20;
        if (initPattern()) setUp();
        order.emplace_back("block 0");
        // c keeps whole numbers, so the half is dropped on each tick: 0 becomes 22, then 44.5 is
        // cut to 44, and ten ticks give 220 and not 225.
        c += 22.5;
        a += 1.5;
    }
    void resetting() {
        patternTime = 20;
        if (initPattern()) {
            setUp();
            // The reset comes after the values are noted, so setUpP still shows what the last
            // pattern left behind. c and a are left alone on purpose to test the carrying over.
            p = 0;
        }
        order.emplace_back("block 1");
    }
    void branches() {
        patternTime = 20;
        if (initPattern()) setUp();
        order.emplace_back("block 2");
        branchValue = 14;
        // isHard() is true on HELL too, so without a line for HELL the value stays at 6 there.
        if (isHard()) branchValue = 6;
        hardExtras += isHard();
        hellExtras += isHell();
    }
    void net() {
        patternTime = 20;
        if (initPattern()) {
            c = 0;
            p = 0;
        }
        // oneShot() reports a finished bomb. Setting c back to 0 opens the condition below again,
        // and as p is long past 5 by then, the set is laid anew on the same tick.
        if (oneShot()) c = 0;
        // c works as a latch: the ring goes out on the first tick with p at 6 or more, and c = 1
        // then holds it back. A step of 30 degrees gives 12 bullets.
        if (c == 0 && p > 5) {
            ++sets;
            Bullet::setOrigin(400, 420);
            kit::ringFrom(Bullets::redDot, 0, 30, 0);
            c += 1;
        }
    }
    void eyes() {
        patternTime = 20;
        // Eyes are made on the set-up tick only, and the handles of an earlier set are dropped
        // first. Making them on every tick would add four more each time.
        if (!initPattern()) return;
        eyeList.clear();
        for (int k = 0; k < 4; ++k)
            eyeList.emplace_back(orbitPart<TestEye>(120, 1, 90 * k));
    }
    void slowEyes() {
        patternTime = 20;
        if (!initPattern()) return;
        eyeList.clear();
        // The last argument is the ramp in frames. The eyes of the pattern before leave it out and
        // get 30.
        for (int k = 0; k < 4; ++k)
            eyeList.emplace_back(orbitPart<TestEye>(120, 1, 90 * k, 90));
    }
    void plain() {
        patternTime = 20;
        // The result is not needed, but the call is: it is what marks the pattern as set up, and
        // the tests and the harness wait for that.
        initPattern();
    }
};

} // namespace

class BossTemplateTest : public BossFightTest {
protected:
    // Both values are static and would otherwise carry over from the test that ran before.
    void SetUp() override {
        BossFightTest::SetUp();
        eyeDeaths = 0;
        TemplateBoss::row = "BossEyeball";
    }
    // Ends the pattern by a hit, lets the clear's bullet block pass and "hurt" complete; returns once
    // the next pattern's set-up has run.
    void nextPhase(Boss& boss) {
        boss.hit(boss.HP);
        // The next pattern's set-up may fire bullets, so the block that the clear left has to run
        // out first.
        while (Bullet::bulletsDisabled > 0)
            frame();
        complete(boss, "hurt");
        // The limit turns a boss that never sets up its next pattern into a failed check instead
        // of an endless loop.
        for (int limit = 200; !boss.patternInit && limit > 0; --limit)
            frame();
        ASSERT_TRUE(boss.patternInit);
    }
    // Eyes that died with their pattern stay in the foe list while they fade out, so the dead flag
    // has to be checked as well.
    std::vector<Foe*> eyesAlive() {
        std::vector<Foe*> out;
        for (Foe* f : lv().foes)
            if (f && dynamic_cast<TestEye*>(f) && !f->dead) out.push_back(f);
        return out;
    }
};

TEST_F(BossTemplateTest, ThePreBlockRunsBeforeTheBlockOnEveryTickAndSeesTheFirstTickImmune) {
    TemplateBoss& boss = enter<TemplateBoss>(0);
    // Entering the fight has already run one tick, so two more make the three pairs expected
    // below.
    tick(2);
    const std::vector<std::string> expected = {"pre, immune", "block 0", "pre", "block 0", "pre", "block 0"};
    EXPECT_EQ(boss.order, expected);
}

TEST_F(BossTemplateTest, CountersAndPCarryIntoTheNextPatternUnlessItsSetUpResetsThem) {
    TemplateBoss& boss = enter<TemplateBoss>(0, 7);
    tick(9);                     // ten ticks of pattern 0 in all
    EXPECT_EQ(int(boss.c), 220); // 22.5 a tick drops its half every time
    EXPECT_DOUBLE_EQ(boss.a, 15);
    // p started at 7 and ten ticks have passed.
    EXPECT_EQ(int(boss.p), 17);
    nextPhase(boss); // pattern 1 sets p = 0 and nothing else
    EXPECT_EQ(boss.setUpP, 17);
    EXPECT_EQ(boss.setUpC, 220);
    EXPECT_EQ(int(boss.p), 1); // reset in the set-up, counted after the tick
    // The set-up tick left p at 1, and four more ticks make the 5 that pattern 2 finds. c and a
    // still hold what pattern 0 counted, since pattern 1 never touches them.
    tick(4);
    nextPhase(boss); // pattern 2 resets nothing
    EXPECT_EQ(boss.setUpP, 5);
    EXPECT_EQ(boss.setUpC, 220);
    EXPECT_DOUBLE_EQ(boss.setUpA, 15);
}

TEST_F(BossTemplateTest, ALaterStartBeginsFromTheInitialValues) {
    // The start wave is the pattern number plus 2. It is a global option, so it goes back to 1 as
    // soon as the boss has been brought in.
    Options::startWave = 4; // pattern 2 first
    TemplateBoss& boss = enter<TemplateBoss>(2);
    Options::startWave = 1;
    EXPECT_EQ(boss.patternNumber, 2);
    EXPECT_EQ(boss.setUpC, 0);
    EXPECT_DOUBLE_EQ(boss.setUpA, 0);
}

TEST_F(BossTemplateTest, HeavenlyRunsEveryHardBranchAndKeepsAHardValueWithoutAHeavenlyLine) {
    struct Row {
        const std::string* difficulty;
        int value, hardExtras, hellExtras;
    };
    for (const Row& r :
         {Row{&Options::NORMAL, 14, 0, 0}, Row{&Options::HARD, 6, 5, 0}, Row{&Options::HELL, 6, 5, 5}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        TemplateBoss& boss = enter<TemplateBoss>(2);
        // Four ticks on top of the one that entering ran make the 5 extras in the table.
        tick(4);
        EXPECT_EQ(boss.branchValue, r.value);
        EXPECT_EQ(boss.hardExtras, r.hardExtras);
        EXPECT_EQ(boss.hellExtras, r.hellExtras);
        boss.kill();
    }
}

TEST_F(BossTemplateTest, EveryBlastRowThrowsItsTypesAtTheirSpeedsByDifficulty) {
    struct Count {
        const std::string* difficulty;
        int hell, hard, base;
    };
    // Each difficulty adds to the one below it: 600 in all on NORMAL, 1000 on HARD and 1400 on
    // HELL.
    const Count counts[] = {
        {&Options::NORMAL, 0, 0, 600}, {&Options::HARD, 0, 400, 600}, {&Options::HELL, 400, 400, 600}};
    ASSERT_EQ(BossTemplate::blastRows().size(), 8u);
    for (const Count& n : counts) {
        Options::difficulty = *n.difficulty;
        // Pattern 6 fires nothing of its own, so every new bullet belongs to the blast.
        TemplateBoss& boss = enter<TemplateBoss>(6);
        for (const BossTemplate::BlastRow& row : BossTemplate::blastRows()) {
            SCOPED_TRACE(*n.difficulty + " " + std::string(row.boss));
            // blastNow() reads the static row at the moment of the call, so a single boss can
            // throw each row in turn.
            TemplateBoss::row = row.boss;
            struct Kind {
                const ProjectileType* type;
                int count;
                double low, high;
            };
            const Kind kinds[] = {{row.burst.hell, n.hell, 0.5, 6.5},
                                  {row.burst.hard, n.hard, 4, 9},
                                  {row.burst.base, n.base, 3, 17}};
            std::vector<std::vector<Bullet*>> made(3);
            std::vector<Bullet*> before[3];
            // Bullets of the earlier rows are still in the air and may be of the same type. The
            // snapshot lets the count take in only those the blast adds.
            for (int k = 0; k < 3; ++k)
                before[k] = bulletsOf(*kinds[k].type);
            boss.blastNow();
            for (int k = 0; k < 3; ++k) {
                for (Bullet* b : bulletsOf(*kinds[k].type))
                    if (std::find(before[k].begin(), before[k].end(), b) == before[k].end())
                        made[std::size_t(k)].push_back(b);
                EXPECT_EQ(int(made[std::size_t(k)].size()), kinds[k].count) << kinds[k].type->name;
                for (Bullet* b : made[std::size_t(k)]) {
                    // The lower bound belongs to the range and the upper one does not, as in a
                    // random draw that never reaches its maximum.
                    EXPECT_GE(b->speed, kinds[k].low);
                    EXPECT_LT(b->speed, kinds[k].high);
                    EXPECT_NEAR(b->x(), boss.x(), 20); // from the boss's centre, one frame of motion at most
                }
            }
        }
        boss.kill();
        // The block is lifted and the field emptied, so the next difficulty starts without
        // leftovers that would affect its counts.
        Bullet::bulletsDisabled = 0;
        lv().clearBullets(0);
    }
    // A boss without a row of its own gets an exception, not some default burst.
    EXPECT_THROW(BossTemplate::blastRow("BossVorgath"), std::invalid_argument);
}

struct BlastByDifficulty {
    const std::string* difficulty;
    int bullets;
};

class BossTemplateDeath : public BossTemplateTest, public ::testing::WithParamInterface<BlastByDifficulty> {};

TEST_P(BossTemplateDeath, TheBlastFiresWhenDeadEndsAndNobodyIsHitOrGrazed) {
    Options::difficulty = *GetParam().difficulty;
    TemplateBoss& boss = enter<TemplateBoss>(8);
    // The clear at the boss's death can only lower the number of bullets, so any rise above this
    // value comes from the blast.
    const int before = bulletsAlive();
    readyPlayer();     // from here only the blast's own protection keeps the players safe
    boss.hit(boss.HP); // the last pattern without bonus: the real death
    ASSERT_TRUE(boss.dead);
    int made = 0;
    for (int limit = 400; boss.armature->isPlaying() && limit > 0; --limit) {
        frame();
        // The highest count is kept, because bullets of the blast may leave the field while the
        // loop is still running.
        made = std::max(made, bulletsAlive() - before);
    }
    EXPECT_EQ(made, GetParam().bullets); // "dead" from the data outlasts the clear's block
    // The players are put right into the path of the burst. If they stood far off, unchanged
    // hearts and grazes would prove nothing.
    for (Player* p : lv().players)
        p->setPosition(float(boss.x()), float(boss.y()) + 60);
    const int hearts = player().HP;
    const int grazes = Game::grazeCount;
    frames(40);
    EXPECT_EQ(player().HP, hearts);
    EXPECT_FALSE(player().redActive);
    EXPECT_EQ(Game::grazeCount, grazes);
}

TEST_P(BossTemplateDeath, ADeadShorterThanTheClearsBlockThrowsNothing) {
    Options::difficulty = *GetParam().difficulty;
    TemplateBoss& boss = enter<TemplateBoss>(8);
    boss.hit(boss.HP);
    // After half a second the clear has taken its bullets, so the count below is steady, but its
    // block on new ones still runs. The blast that follows the cut-short "dead" falls into that
    // block.
    runFor(0.5);
    const int before = bulletsAlive();
    complete(boss, "dead"); // a "dead" of 0.5 s
    EXPECT_EQ(bulletsAlive(), before);
}

// The totals are the sums of the burst's parts: 600, then 400 more on HARD and another 400 on
// HELL.
INSTANTIATE_TEST_SUITE_P(ByDifficulty, BossTemplateDeath,
                         ::testing::Values(BlastByDifficulty{&Options::NORMAL, 600},
                                           BlastByDifficulty{&Options::HARD, 1000},
                                           BlastByDifficulty{&Options::HELL, 1400}));

TEST_F(BossTemplateTest, ABombReLaysTheOneShotSetOnTheTickAfterItsAnimation) {
    TemplateBoss& boss = enter<TemplateBoss>(3);
    // The set-up tick leaves p at 1, so the sixth tick from here is the first to see p at 6, and
    // it lays the set.
    tick(6);
    ASSERT_EQ(boss.sets, 1);
    // Forty more ticks without a second set show that the latch in c holds.
    tick(40);
    EXPECT_EQ(boss.sets, 1);
    readyPlayer();
    Keys::keyIsDown[Keys::bombKey] = true;
    frame();
    ASSERT_TRUE(player().bombActive);
    while (player().bombActive) {
        EXPECT_EQ(boss.sets, 1);
        frame();
    }
    // The flag goes up when the bomb is over, not when it starts. The next pattern tick uses it up
    // and lays the set again.
    ASSERT_TRUE(lv().bombFlag);
    tick();
    EXPECT_FALSE(lv().bombFlag);
    EXPECT_EQ(boss.sets, 2);
    // Twelve and not twenty-four: the bomb took the first ring off the field.
    EXPECT_EQ(int(bulletsOf(Bullets::redDot).size()), 12);
}

TEST_F(BossTemplateTest, WithoutBulletClearingABombRaisesNoFlagYetThePatternsEndTakesTheSet) {
    // With this option on, a bomb leaves the bullets where they are, so laying the set again would
    // double it.
    Options::noClearScreen = true;
    TemplateBoss& boss = enter<TemplateBoss>(3);
    tick(6);
    readyPlayer();
    Keys::keyIsDown[Keys::bombKey] = true;
    frame();
    ASSERT_TRUE(player().bombActive);
    while (player().bombActive)
        frame();
    EXPECT_FALSE(lv().bombFlag);
    tick(10);
    EXPECT_EQ(boss.sets, 1);
    EXPECT_EQ(int(bulletsOf(Bullets::redDot).size()), 12);
    boss.hit(boss.HP);
    frames(5);
    // The list may still hold bullets that are already dying, so only those not marked dead are
    // counted.
    int live = 0;
    for (Bullet* b : bulletsOf(Bullets::redDot))
        live += !b->dead;
    EXPECT_EQ(live, 0);
}

TEST_F(BossTemplateTest, AFlagLeftFromAnEarlierPatternOnlyRepeatsTheSetUpsReset) {
    TemplateBoss& boss = enter<TemplateBoss>(2);
    // Pattern 2 never asks for a finished bomb, so the flag stays up until the net reads it on its
    // first tick.
    lv().bombFlag = true;
    nextPhase(boss); // into the net, whose first tick reads the old flag
    EXPECT_FALSE(lv().bombFlag);
    tick(40);
    // On that first tick the set-up and the flag both set c to 0 before anything is fired, so only
    // one set is laid.
    EXPECT_EQ(boss.sets, 1);
}

TEST_F(BossTemplateTest, PartsComeFromTheBossFactoryAndDieSilentlyAtTheChange) {
    TemplateBoss& boss = enter<TemplateBoss>(4);
    const std::vector<Foe*> eyes = eyesAlive();
    ASSERT_EQ(eyes.size(), 4u);
    for (Foe* eye : eyes) {
        ASSERT_TRUE(eye->armature);
        EXPECT_FALSE(eye->armature->isPlaceholder());
        EXPECT_EQ(eye->armature->armatureName(), "!Armatures/!Bosses/BigEyeBaby");
        EXPECT_EQ(eye->score, 0);
        EXPECT_FALSE(eye->countedInLevel);
        EXPECT_DOUBLE_EQ(eye->HP, 30 * 1.33);
        EXPECT_DOUBLE_EQ(eye->radius, 26);
    }
    // The spawn point has to be set before the spawn, which takes its place from it.
    Formations::setManual(400, 300);
    FoeFactoryEye* stray = Foe::spawn<FoeFactoryEye>();
    ASSERT_NE(stray, nullptr);
    EXPECT_TRUE(stray->armature->isPlaceholder()); // the foe factory holds no boss parts
    stray->kill();

    // This is a copy, because the set-up of pattern 5 empties the boss's own list while the old
    // eyes may still be fading.
    const std::vector<PartRef> handles = boss.eyeList;
    boss.hit(boss.HP); // the pattern change's clear
    EXPECT_TRUE(eyesAlive().empty());
    EXPECT_EQ(eyeDeaths, 0);
    for (const PartRef& eye : handles)
        EXPECT_TRUE(eye && eye->dead); // fading out
    // The fade takes 1 s. After it the eyes are removed, and the handles read as none without
    // anyone clearing them.
    runFor(1.1);
    for (const PartRef& eye : handles)
        EXPECT_FALSE(eye);
    EXPECT_EQ(eyeDeaths, 0);
}

TEST_F(BossTemplateTest, PartsRampOutToTheirRadiusOverThirtyFramesOrTheGivenOnes) {
    for (int phase : {4, 5}) {
        SCOPED_TRACE(phase);
        // Pattern 4 gives no ramp and gets the usual 30 frames, while pattern 5 asks for 90.
        const double ramp = phase == 4 ? 30 : 90;
        TemplateBoss& boss = enter<TemplateBoss>(phase);
        Foe* eye = boss.eyeList.front();
        ASSERT_NE(eye, nullptr);
        for (int f = 0; f < 120; ++f) {
            frame();
            // Placed before its age advanced this frame.
            const double age = eye->age - Level::inbetweenTime;
            const double r = std::hypot(eye->x() - boss.x(), eye->y() - boss.y());
            // The radius grows evenly with age and then stays: at age 15 an eye stands 60 out with
            // the short ramp, but only 20 out with the long one.
            EXPECT_NEAR(r, 120 * std::min(age / ramp, 1.0), 1e-3) << "age " << age;
        }
        boss.kill();
        frames(2);
    }
}

TEST_F(BossTemplateTest, WhenTheBossGoesItsPartsDieSilentlyAndArePulledInsideTheMargin) {
    TemplateBoss& boss = enter<TemplateBoss>(4);
    frames(40);               // out at their radius
    boss.setPosition(60, 20); // eyes stick out left and above
    frame();
    // The handles are copied, since the boss's list goes away with the boss.
    std::vector<PartRef> eyes = boss.eyeList;
    boss.kill();
    frames(1);
    for (PartRef& eye : eyes) {
        ASSERT_TRUE(eye);
        EXPECT_TRUE(eye->dead);
    }
    std::vector<double> outside; // how far each stood outside the margin, left or above
    for (PartRef& eye : eyes)
        outside.push_back(std::max(50 - eye.x(), 50 - eye.y()));
    runFor(0.97); // the pull takes 1 s, as does the fade that removes them
    for (std::size_t k = 0; k < eyes.size(); ++k) {
        ASSERT_TRUE(eyes[k]);
        const double still = std::max(50 - eyes[k].x(), 50 - eyes[k].y());
        // After 0.97 of the 1 s pull, at most a twentieth of the way may be left. An eye at x -60
        // starts 110 outside the margin of 50 and may still be 5.5 outside. Eyes that were inside
        // must stay inside.
        EXPECT_LE(still, std::max(outside[k], 0.0) * 0.05 + 1e-3) << k;
        EXPECT_LE(eyes[k].x(), Level::width - 50);
    }
    EXPECT_EQ(eyeDeaths, 0);
}

TEST_F(BossTemplateTest, ARemovedPartsHandleReadsAsNoneAndKeepsItsLastPlace) {
    TemplateBoss& boss = enter<TemplateBoss>(4);
    frames(20);
    // This is a reference to the handle in the boss's list, so the test watches the very one that
    // the boss uses.
    PartRef& eye = boss.eyeList[1];
    ASSERT_TRUE(eye);
    const double x = eye->x(), y = eye->y();
    // Unlike the silent death at a pattern's end, kill() removes the eye at once, with no fade.
    eye->kill();
    EXPECT_FALSE(eye);
    EXPECT_EQ(eye.get(), nullptr);
    frames(5);
    EXPECT_DOUBLE_EQ(eye.x(), x);
    EXPECT_DOUBLE_EQ(eye.y(), y);
    // The others go on moving, and their handles with them.
    EXPECT_NE(boss.eyeList[0].x(), 0);
}

TEST_F(BossTemplateTest, AShotDownPartRunsItsDeathHook) {
    TemplateBoss& boss = enter<TemplateBoss>(4);
    Foe* eye = boss.eyeList[0];
    ASSERT_NE(eye, nullptr);
    // A hit for the whole HP counts as being shot down, and the hook must run exactly once.
    eye->hit(eye->HP);
    EXPECT_EQ(eyeDeaths, 1);
}

TEST_F(BossTemplateTest, TheHaloPlaysAtItsPatternsFactorWhateverTheEnemySpeed) {
    struct Row {
        int pattern;
        double enemySpeed, factor;
    };
    // Each factor is tried at full and at half enemy speed. The halo's time must come out the same
    // in both, or the enemy speed would be slipping in.
    for (const Row& r : {Row{0, 1, 0.7}, Row{0, 0.5, 0.7}, Row{11, 1, 1.8}, Row{11, 0.5, 1.8}}) {
        SCOPED_TRACE(std::to_string(r.pattern) + " at " + std::to_string(r.enemySpeed));
        TemplateBoss& boss = enter<TemplateBoss>(6);
        ASSERT_TRUE(boss.halo);
        // Writing the number changes only which factor the halo takes. The boss need not go
        // through the patterns in between.
        boss.patternNumber = r.pattern;
        Options::enemySpeedMultiplier = r.enemySpeed;
        Options::setEnemySpeed();
        // Starting "idle" again puts its clock at 0, so after one frame it shows just that frame's
        // step, DT times the factor.
        boss.halo->play("idle");
        frame();
        EXPECT_DOUBLE_EQ(Options::enemySpeed, r.enemySpeed);
        EXPECT_NEAR(boss.halo->currentTime(), DT * r.factor, 1e-6);
        EXPECT_DOUBLE_EQ(boss.haloFactor(), r.factor);
        // The speed is a global option, so it is set back before the next row and the next test.
        Options::enemySpeedMultiplier = 1;
        Options::setEnemySpeed();
        boss.kill();
        frames(2);
    }
}

TEST_F(BossTemplateTest, TheHaloSitsUnderTheRingsBelowTheBossAndGoesBeforeIt) {
    TemplateBoss& boss = enter<TemplateBoss>(8);
    pf::WeakRef<pf::Armature> halo = boss.halo;
    ASSERT_TRUE(halo);
    EXPECT_EQ(halo->parent(), lv().platformLayer);
    // Children with a lower index are drawn first, so the halo lies under the target ring.
    EXPECT_LT(lv().platformLayer->getChildIndex(*halo),
              lv().platformLayer->getChildIndex(*boss.targetRing()));
    EXPECT_FLOAT_EQ(halo->scaleX(), 0.75f);
    frame();
    EXPECT_FLOAT_EQ(halo->x(), boss.x());
    EXPECT_FLOAT_EQ(halo->y(), boss.y() + 100);

    // The boss is removed before this test ends, so its presence is asked through a weak
    // reference.
    pf::WeakRef<Foe> self = &boss;
    boss.hit(boss.HP);
    while (self && boss.armature->isPlaying())
        frame(); // "dead" plays out, then the blast
    ASSERT_TRUE(halo);
    // The fade takes about 1.5 s: at 1.4 s the halo is still there but nearly clear, and at 1.6 s
    // it is gone. The last wait brings the sum to 2.3 s, just past the 2.2 s after which the boss
    // goes.
    runFor(1.4);
    EXPECT_TRUE(halo);
    EXPECT_LT(halo->alpha(), 0.2f);
    runFor(0.2);
    EXPECT_FALSE(halo);
    EXPECT_FALSE(boss.halo);
    EXPECT_TRUE(self); // the boss goes 2.2 s after "dead"
    runFor(0.7);
    EXPECT_FALSE(self);
}

TEST_F(BossTemplateTest, TheHaloGoesWithALevelTornDownMidFight) {
    TemplateBoss& boss = enter<TemplateBoss>(0);
    pf::WeakRef<pf::Armature> halo = boss.halo;
    ASSERT_TRUE(halo);
    tick(5);
    frames(3);
    // The boss goes down with the level here, so from this point on only the weak reference may be
    // used.
    Game::reset(); // the level and everything on it
    EXPECT_FALSE(halo);
}

TEST_F(BossTemplateTest, ARemovedBossTakesItsHaloOffTheLayer) {
    TemplateBoss& boss = enter<TemplateBoss>(0);
    pf::WeakRef<pf::Armature> halo = boss.halo;
    const int children = lv().platformLayer->numChildren();
    boss.kill();
    EXPECT_FALSE(halo);
    // The check asks only for fewer children, not for one fewer, because the boss may take more
    // than the halo off the layer.
    EXPECT_LT(lv().platformLayer->numChildren(), children);
}

TEST_F(BossTemplateTest, ABossRefusedByAFullFoeTableLeavesNoHalo) {
    // The fillers are owned here, so they keep their slots in the table until the test is over.
    std::vector<std::unique_ptr<TestFoe>> fillers;
    while (foesInTable() < int(Level::FOE_SLOTS))
        fillers.push_back(std::make_unique<TestFoe>());
    const int children = lv().platformLayer->numChildren();
    Formations::setManual(400, 200);
    EXPECT_EQ(Foe::spawn<TemplateBoss>(), nullptr);
    // The constructor builds the halo before init is refused, so an unchanged count means that the
    // halo was taken off again.
    EXPECT_EQ(lv().platformLayer->numChildren(), children);
}

TEST_F(BossTemplateTest, FrameEventsReachShootAndLabelsPlayTheirSoundsAndShake) {
    TemplateBoss& boss = enter<TemplateBoss>(6);
    boss.armature->play("idle"); // the big eye's "roll"
    for (int limit = 200; boss.labels.empty() && limit > 0; --limit)
        frame();
    ASSERT_FALSE(boss.labels.empty());
    EXPECT_EQ(boss.labels.front(), "roll");

    FieldRecorder rec;
    // The recorder listens only around the two calls below and is unhooked before it goes out of
    // scope, so nothing is left pointing at it.
    FieldLog::listener = &rec;
    const TemplateBoss::LabelEffect table[] = {{"step", 7, 0, 2}, {"shock", 13, 298, 10}};
    auto event = [&](std::string_view label) {
        return pf::ArmatureEvent{pf::ArmatureEventType::Frame, label, *boss.armature};
    };
    EXPECT_TRUE(TemplateBoss::playLabel(event("shock"), table));
    // No row is called "thrash", so the call reports false. The counts below are all from "shock":
    // two sounds and one shake of 10.
    EXPECT_FALSE(TemplateBoss::playLabel(event("thrash"), table));
    FieldLog::listener = nullptr;
    ASSERT_EQ(rec.sounds.size(), 2u);
    EXPECT_EQ(rec.sounds[0].id, 13);
    EXPECT_EQ(rec.sounds[1].id, 298);
    ASSERT_EQ(rec.shakes.size(), 1u);
    EXPECT_EQ(rec.shakes[0].amount, 10);
}

// ---- the start-pattern harness, on the test boss ----

class BossTemplateHarness : public LateBossHarness {};

TEST_F(BossTemplateHarness, EveryStartPatternOnEveryDifficultyPlaysItsTicks) {
    const auto runs =
        everyStart<TemplateBoss>(entryOf("BossEyeball"), 600, [](TemplateBoss* boss, const StartRun& run) {
            // After its 600 ticks, a boss that began in one of the patterns 0 to 7 must still be
            // in it. It may also have died and gone, in which case the pointer is null.
            if (boss && run.pattern < 8) {
                EXPECT_EQ(boss->patternNumber, run.pattern);
            }
        });
    ASSERT_EQ(runs.size(), 36u);
    for (const auto& run : runs)
        EXPECT_TRUE(run.set) << run.difficulty << " " << run.pattern;
}

// ---- a picture of the test boss in play: its halo below, four eyes circling, a blast in the air ----

TEST_F(BossTemplateTest, PictureOfTheTestBossWithItsHaloEyesAndBlast) {
    Game::createSpritesheets();
    Options::difficulty = Options::HELL;
    TemplateBoss& boss = enter<TemplateBoss>(4);
    // Ninety frames are well past the 30-frame ramp, so the eyes are at their full distance in the
    // picture.
    frames(90);
    ASSERT_EQ(eyesAlive().size(), 4u);
    auto picture = [](const char* name) {
        const auto png = std::filesystem::temp_directory_path() / name;
        std::string error;
        EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
    };
    picture("torvasse2-template-boss.png");
    boss.blastNow();
    frames(24); // past the flash
    picture("torvasse2-template-blast.png");
}

TEST_F(BossTemplateHarness, AWholeFightEndsInLevelCompleteWithTheBossScoredOnEveryDifficulty) {
    for (const std::string* difficulty : {&Options::NORMAL, &Options::HARD, &Options::HELL}) {
        SCOPED_TRACE(*difficulty);
        restart();
        // The test boss has no entry of its own, so it borrows one. The entry only decides where
        // and how it comes in.
        const Fight fight = fightToTheEnd<TemplateBoss>(entryOf("BossGodly"), *difficulty);
        EXPECT_TRUE(fight.complete) << "after " << fight.frames << " frames in pattern " << fight.lastPattern;
        EXPECT_EQ(fight.lastPattern, 8 + fight.bonus);
        // The boss alone is worth 10000, so a lower sum would mean that its death was not scored.
        EXPECT_GE(fight.foesScore, 10000);
    }
}
