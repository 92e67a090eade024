// The blue hover tank of the sea world's bonus level: its chase step, the spin that outlives a fight,
// the aimed shots and arms per volley, the spiral carriers, the wind rings that fade with their carrier,
// the bursting balls, the harness from every start pattern and a whole fight, and a picture of the chase.
#include "Foes/BossTankB.h"

#include <cmath>
#include <filesystem>

#include "Foes/BossFixture.h"
#include "Foes/BossTemplateFixture.h"
#include "Foes/Containers.h"
#include "core/Main.h"
#include "headless/Screenshot.h"

namespace {
const std::string* const DIFFICULTIES[3] = {&Options::NORMAL, &Options::HARD, &Options::HELL};
} // namespace

class BossTankBTest : public BossLogTest {
protected:
    void SetUp() override {
        BossLogTest::SetUp();
        // The spin is static and outlives a boss, so without this reset the values a test sees
        // would depend on which tests ran before it.
        BossTankB::reset();
        for (Player* p : lv().players)
            p->superArmor = 999999; // no hit slows the clocks
    }
    BossTankB& fight(int phase, int firstP = -1) { return enter<BossTankB>(phase, firstP); }
    static Bullet& loose(const ProjectileType& type, double x, double y, double angle, double speed,
                         BulletBehavior behavior = nullptr, const BehaviorParams& list = {}) {
        // The origin has to be set before fire(), which takes the bullet's start from it. This
        // gives a bullet that no pattern fired, at a known place, with the behaviour under test.
        Bullet::setOrigin(x, y);
        return kit::fire(type, angle, speed, behavior, list);
    }
    void gameSeconds(double s) { runFor(s / Options::enemySpeed); }
    void everyPlayerAt(double x, double y) {
        for (Player* p : lv().players)
            p->setPosition(float(x), float(y));
    }
    void nextPhase(Boss& boss) {
        // Takes the pattern's whole hit points at once, waits until bullets are enabled again,
        // ends the "hurt" animation by hand and runs frames until the next pattern is set up. The
        // ASSERT at the end leaves only this helper, not the test that called it.
        boss.hit(boss.HP);
        while (Bullet::bulletsDisabled > 0)
            frame();
        complete(boss, "hurt");
        for (int limit = 200; !boss.patternInit && limit > 0; --limit)
            frame();
        ASSERT_TRUE(boss.patternInit);
    }
};

TEST_F(BossTankBTest, EachChaseStepAcceleratesTowardThePlayerReboundsOffTheSidesAndLeans) {
    struct Case {
        const char* what;
        double tankX, playerX, speed;
        double speedAfter, xAfter;
        bool rebound;
        const char* animation;
    };
    // A step adds 0.06 toward the player and clamps to 2.5 either way, so -2.48 becomes -2.5. Past
    // a side the new speed flips and the tank is also pushed 4 px inward: at 110 with 1.5 the
    // speed goes to 1.56, then -1.56, and x to 110 + 4 - 1.56 = 112.44. The push is larger than
    // the top speed, so a rebound gains ground even when the flipped speed points outward.
    const Case cases[] = {
        {"toward a player on the right", 400, 600, 0, 0.06, 400.06, false, "idle"},
        {"toward a player on the left", 400, 200, 0, -0.06, 399.94, false, "idle"},
        {"a player at the tank's x", 400, 400, 0.5, 0.5, 400.5, false, "idle"},
        {"clamped at the top", 400, 600, 2.5, 2.5, 402.5, false, "right"},
        {"clamped at the bottom", 400, 200, -2.48, -2.5, 397.5, false, "left"},
        {"above 1 leans right", 400, 600, 1.0, 1.06, 401.06, false, "right"},
        {"below -1 leans left", 400, 200, -1.0, -1.06, 398.94, false, "left"},
        {"drifting between shows idle", 400, 600, 0.9, 0.96, 400.96, false, "idle"},
        {"below 120, even heading in", 110, 600, 1.5, -1.56, 112.44, true, "left"},
        {"above 680", 690, 200, -0.5, 0.56, 686.56, true, "idle"},
    };
    BossTankB& boss = fight(3); // a pattern that does not chase by itself
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        everyPlayerAt(c.playerX, 540);
        boss.setX(float(c.tankX));
        boss.followSpeed = c.speed;
        forget();
        // Called directly and not through a frame, so exactly one step lies between the values set
        // above and the checks. The record was emptied just before, so the sound and the shake
        // belong to this step alone.
        boss.followPlayer();
        EXPECT_NEAR(boss.followSpeed, c.speedAfter, 1e-9);
        EXPECT_NEAR(boss.x(), c.xAfter, 1e-3);
        EXPECT_EQ(heard(259), c.rebound);
        EXPECT_EQ(shakes, c.rebound ? std::vector<double>{6} : std::vector<double>{});
        EXPECT_EQ(boss.armature->currentAnimation(), c.animation);
    }
    // Crossing the line slowly rebounds on consecutive ticks, each with its shake and sound.
    everyPlayerAt(50, 540);
    boss.setX(100);
    boss.followSpeed = -0.1;
    forget();
    boss.followPlayer(); // -0.16 -> 0.16, x 104.16
    boss.followPlayer(); // 0.10 -> -0.10, x 108.06
    EXPECT_EQ(shakes.size(), 2u);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 259), 2);
}

// Started again on every step the lean would stay on its first frame.
TEST_F(BossTankBTest, ALeanHeldOverManyTicksPlaysOnInsteadOfRestarting) {
    BossTankB& boss = fight(0);
    everyPlayerAt(790, 540);
    // Far enough from the right side: 18 steps of 2.5 px are 45 px, so no rebound at 680 turns the
    // speed and the lean stays the same clip throughout.
    boss.setX(200);
    boss.followSpeed = 2.5;
    frames(2);
    ASSERT_EQ(boss.armature->currentAnimation(), "right");
    const float early = boss.armature->currentTime();
    frames(16);
    EXPECT_EQ(boss.armature->currentAnimation(), "right");
    EXPECT_GT(boss.armature->currentTime(), early + 0.15f);
}

TEST_F(BossTankBTest, TheChaseSpeedCarriesAcrossPatternsAndSpinAcrossFights) {
    BossTankB& boss = fight(2);
    everyPlayerAt(790, 540);
    boss.followSpeed = 1.7;
    nextPhase(boss); // pattern 3 sways and leaves the speed be
    EXPECT_DOUBLE_EQ(boss.followSpeed, 1.7);
    nextPhase(boss); // pattern 4 too
    frames(30);
    EXPECT_DOUBLE_EQ(boss.followSpeed, 1.7);
    nextPhase(boss); // pattern 5 chases on from there
    // The set-up tick of pattern 5 already makes one chase step toward the player on the right:
    // 1.7 + 0.06.
    EXPECT_NEAR(boss.followSpeed, 1.76, 1e-9);
    const double spinAt = BossTankB::bspin; // 3 a tick from the set-up on
    EXPECT_DOUBLE_EQ(spinAt, 3);
    // Nine ticks at 3 each on top of the 3 from the set-up make 30. The second boss must go on
    // from there and not from 0, which shows that killing the first one leaves the spin as it was.
    tick(9);
    EXPECT_DOUBLE_EQ(BossTankB::bspin, 30);
    boss.kill();
    frames(2);
    BossTankB& second = enter<BossTankB>(5);
    EXPECT_DOUBLE_EQ(BossTankB::bspin, 33); // where the first fight left it, plus the set-up tick
    second.kill();
}

TEST_F(BossTankBTest, AimedHugeShotsOpenEvery65TickCycleOneFourOrNine) {
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(*DIFFICULTIES[k]);
        Options::difficulty = *DIFFICULTIES[k];
        BossTankB& boss = fight(8);
        // Here p is the tick about to be played, so stopping at a multiple of 65 puts the window
        // at the start of a cycle. Each 65 ticks then hold one whole volley, with no part of a
        // neighbouring one.
        while (boss.p % 65 != 0)
            tick();
        for (int cycle = 0; cycle < 2; ++cycle) {
            forget();
            tick(65);
            EXPECT_EQ(int(of(Bullets::blueHuge).size()), kit::byDifficulty(1, 4, 9));
        }
        // The old boss is killed and given two frames to go, so the next difficulty's counts are
        // not mixed with its shots.
        boss.kill();
        frames(2);
    }
}

TEST_F(BossTankBTest, TurningArmsFireTheirCountsPerVolley) {
    struct Row {
        const std::string* difficulty;
        std::size_t huge, balls, rings, dots;
    };
    const Row rows[] = {
        {&Options::NORMAL, 6, 0, 0, 24}, {&Options::HARD, 8, 0, 16, 32}, {&Options::HELL, 10, 30, 20, 40}};
    for (const Row& r : rows) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossTankB& boss = fight(11);
        // Stops with a multiple of 30 as the next tick, the one that fires. The record is emptied
        // just before, so a single tick() gives one volley of each type.
        while (boss.p % 30 != 0)
            tick();
        forget();
        tick();
        EXPECT_EQ(of(Bullets::blueHuge).size(), r.huge);
        EXPECT_EQ(of(Bullets::blueBall).size(), r.balls);
        EXPECT_EQ(of(Bullets::blueRing).size(), r.rings);
        EXPECT_EQ(of(Bullets::blueDot).size(), r.dots);
        boss.kill();
        frames(2);
    }
}

// The spin runs up by 3 a tick between one carrier and the next, then down: so do their spirals.
TEST_F(BossTankBTest, SpiralCarriersTurnInTurnOppositeWays) {
    BossTankB& boss = fight(5);
    std::vector<double> turns; // per carrier, the turn of its spiral between two ticks
    const Bullet* carrier = nullptr;
    std::vector<double> firstArm;
    // The newest huge ball is taken as the carrier, and a dot that starts within 3 px of it counts
    // as its own. Only the first dot of each ring is noted. After four rings the difference
    // between the last two gives the turn per ring, and the search begins again with the next
    // carrier. The frame limit ends the loop if fewer than three carriers are found.
    for (int f = 0; f < 64 * 12 && turns.size() < 3; ++f) {
        forget();
        frame();
        for (const Made& m : of(Bullets::blueHuge))
            carrier = m.bullet;
        if (!carrier) continue;
        // The first dot of each ring the carrier sprays, by tick.
        for (const Made& m : of(Bullets::blueDot))
            if (std::hypot(m.x - carrier->x(), m.y - carrier->y()) < 3) {
                firstArm.push_back(m.angle);
                break;
            }
        if (firstArm.size() == 4) {
            turns.push_back(firstArm[3] - firstArm[2]);
            firstArm.clear();
            carrier = nullptr;
        }
    }
    ASSERT_EQ(turns.size(), 3u);
    // A negative product means the two turns have opposite signs, whatever their size, so this
    // checks the direction and not the rate.
    EXPECT_LT(turns[0] * turns[1], 0);
    EXPECT_LT(turns[1] * turns[2], 0);
    boss.kill();
}

TEST_F(BossTankBTest, AWindRingFadesAsSoonAsItsCarrierLeavesTheField) {
    Bullet& carrier = loose(Bullets::emptyBullet, 790, 300, 0, 2.5);
    kit::orbiters(carrier, Bullets::wind, 33, 2, 20);
    std::vector<Bullet*> winds = bulletsOf(Bullets::wind);
    ASSERT_EQ(winds.size(), 18u);
    // -1 means that the carrier is still inside the field. Once it is out the count starts, and
    // two more frames are played before the winds are checked. The ring is collected beforehand
    // because it has to be judged after its carrier is gone.
    int framesOut = -1;
    for (int f = 0; f < 30; ++f) {
        frame();
        if (framesOut < 0 && carrier.x() > kit::FIELD_WIDTH) framesOut = 0;
        if (framesOut >= 0 && ++framesOut > 2) break;
    }
    for (Bullet* w : winds)
        EXPECT_TRUE(w->dead || w->killed); // fading, harmless
}

TEST_F(BossTankBTest, BurstingBallsBurstAtAbout104And110And114Px) {
    struct Row {
        double speed, life, distance;
    };
    BossTankB& boss = fight(3); // no rings of its own on Normal
    // The distance is speed times life: 2 * 52 = 104, 2.3 * 48 = 110.4 and 2.6 * 44 = 114.4. The
    // slower balls live longer, which keeps the three bursts close together.
    for (const Row& r : {Row{2, 52, 104}, Row{2.3, 48, 110}, Row{2.6, 44, 114}}) {
        SCOPED_TRACE(r.speed);
        Bullet& ball = loose(Bullets::blueBall, 400, 300, 90, r.speed, &BossTankB::sparks3, {r.life});
        const auto serial = ball.serial();
        forget();
        double burstY = 0;
        for (int f = 0; f < 200 && burstY == 0; ++f) {
            // Read before the frame because the ball may be gone or used again once it has burst.
            // It falls straight down from 300, so y alone gives the distance; a burstY of 0 stands
            // for not burst yet.
            const double y = ball.y();
            frame();
            if (!of(Bullets::blueRing).empty()) burstY = y;
        }
        EXPECT_TRUE(ball.serial() != serial || ball.killed);
        EXPECT_EQ(of(Bullets::blueRing).size(), 10u);
        EXPECT_NEAR(burstY - 300, r.distance, 4); // age and motion both scale with the enemy speed
    }
    boss.kill();
}

TEST_F(BossTankBTest, WithNoPlayerAliveTheBurstCarrierAimsDown) {
    BossTankB& boss = fight(4);
    for (Player* p : lv().players)
        p->dead = true;
    // Stands still, so with nobody to aim at, the angle of 90, straight down, can come only from
    // the fallback. The six balls of the first burst end the loop.
    Bullet& carrier = loose(Bullets::blueHuge, 400, 300, 0, 0);
    carrier.setAltFunction(&BossTankB::sparks2, {});
    forget();
    for (int f = 0; f < 60 && of(Bullets::blueBall).empty(); ++f) {
        frame();
        tick();
    }
    const auto balls = of(Bullets::blueBall);
    ASSERT_EQ(balls.size(), 6u);
    EXPECT_DOUBLE_EQ(balls.front().angle, 90);
    boss.kill();
}

TEST_F(BossTankBTest, TheBubblesDieSilentlyAtThePatternsEndAndBurstWhenShotDown) {
    BossTankB& boss = fight(11);
    std::vector<Foe*> bubbles;
    for (Foe* f : lv().foes)
        if (f && dynamic_cast<Bubble*>(f) && !f->dead) bubbles.push_back(f);
    ASSERT_EQ(bubbles.size(), 8u);
    forget();
    bubbles[0]->hit(bubbles[0]->HP * 10);
    EXPECT_TRUE(heard(93));
    EXPECT_FALSE(of(Bullets::blueDot).empty());
    // The first bubble's burst has to leave the record here, or the check for silence at the end
    // would hear it. The other seven must be dead straight after the hit that ends the pattern,
    // with no frame in between.
    forget();
    boss.hit(boss.HP);
    for (std::size_t k = 1; k < bubbles.size(); ++k)
        EXPECT_TRUE(bubbles[k]->dead);
    EXPECT_FALSE(heard(93));
}

// ---- the harness ----

class BossTankBHarness : public LateBossHarness {
protected:
    void SetUp() override {
        LateBossHarness::SetUp();
        // The harness has its own fixture, so the static spin needs its reset here as well.
        BossTankB::reset();
    }
};

TEST_F(BossTankBHarness, EveryStartPatternOnEveryDifficultyPlaysItsTicks) {
    const auto runs = everyStart<BossTankB>(entryOf("BossTankB"));
    ASSERT_EQ(runs.size(), 36u);
    for (const auto& run : runs)
        EXPECT_TRUE(run.set) << run.difficulty << " " << run.pattern;
}

TEST_F(BossTankBHarness, AWholeFightEndsInLevelCompleteWithTheTankScoredOnEveryDifficulty) {
    for (const std::string* difficulty : DIFFICULTIES) {
        SCOPED_TRACE(*difficulty);
        restart();
        const Fight fight = fightToTheEnd<BossTankB>(entryOf("BossTankB"), *difficulty);
        EXPECT_TRUE(fight.complete) << "after " << fight.frames << " frames in pattern " << fight.lastPattern;
        // The closing pattern depends on the bonus the run reports: 0 ends in pattern 8, 3 in
        // pattern 11.
        EXPECT_EQ(fight.lastPattern, 8 + fight.bonus);
        EXPECT_GE(fight.foesScore, 10500);
    }
}

// ---- a picture of the chase: bubbles turning, big balls flying with their wind rings ----

TEST_F(BossTankBTest, PictureOfTheChaseWithBubblesAndWindRings) {
    Game::createSpritesheets();
    Options::difficulty = Options::HARD;
    everyPlayerAt(600, 520);
    BossTankB& boss = fight(10);
    gameSeconds(1.6);
    // The lean shows only above a speed of 1, which takes 17 steps of 0.06 from rest. Finding it
    // here proves that the picture catches the chase in full motion.
    EXPECT_EQ(boss.armature->currentAnimation(), "right");
    const auto png = std::filesystem::temp_directory_path() / "torvasse2-tankb-chase.png";
    std::string error;
    EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
}
