#include "Foes/BossProtector.h"

#include <cmath>
#include <memory>
#include <set>

#include "Foes/BossFixture.h"
#include "Foes/IceSprites.h"
#include "Foes/Shield.h"
#include "core/Game.h"
#include "core/Level.h"

class BossProtectorTest : public BossLogTest {
protected:
    // Fights follow each other on one level: no player is ever hit, so no bomb-chance window slows
    // the next one down.
    void SetUp() override {
        BossLogTest::SetUp();
        for (Player* p : lv().players) p->superArmor = 1e9;
    }
    // Builds the boss as its level does and leaves it where it stands, nothing run yet.
    BossProtector& built() {
        BossProtector* boss = nullptr;
        level().onWave = [&boss](TestLevel& l) {
            if (l.wave == 0) boss = kit::walkInBoss<BossProtector>();
        };
        runUntilSpawned(1);
        level().onWave = nullptr;
        EXPECT_NE(boss, nullptr);
        return *boss;
    }
    // Frames at one step each (60 a second), until `done` or `limit` frames; the frames run.
    template <class F> int framesUntil(F done, int limit = 5000) {
        int n = 0;
        while (!done() && n < limit) {
            frame(1.0 / 60);
            ++n;
        }
        return n;
    }
    // The scored foes beside the boss (the runes; the shield scores nothing).
    std::vector<Foe*> runes(const Foe& boss) {
        std::vector<Foe*> out;
        for (Foe* f : lv().foes)
            if (f && f != &boss && !f->killed && f->score > 0) out.push_back(f);
        return out;
    }
};

// From x = -220 it walks 620 px to the middle in 3.6 s after a 0.2 s pause, its stride matching the
// distance, and ends in "idle" at half speed.
TEST_F(BossProtectorTest, WalksInToTheMiddleInThreePointEightSeconds) {
    BossProtector& boss = built();
    EXPECT_NEAR(boss.x(), -220, 1e-9);
    ASSERT_TRUE(boss.armature);
    EXPECT_EQ(boss.armature->currentAnimation(), "walk");
    EXPECT_NEAR(boss.armature->timeScale(), 620 / 133.0 / 3.6 * 0.5, 1e-6);
    EXPECT_TRUE(boss.isWalking());
    const int n = framesUntil([&] { return !boss.isWalking(); });
    EXPECT_NEAR(n, 3.8 * 60, 1.5);
    EXPECT_NEAR(boss.x(), 400, 1e-3);
    EXPECT_EQ(boss.armature->currentAnimation(), "idle");
    EXPECT_NEAR(boss.armature->timeScale(), 0.5, 1e-9);
    EXPECT_TRUE(heard(307));
}

// A walk to the left plays the same "walk" backwards; the picture is not mirrored. A walk cut by a
// pattern change never ends: the walking flag stays set.
TEST_F(BossProtectorTest, WalksLeftOnABackwardStrideAndACutWalkStaysWalking) {
    BossProtector& boss = built();
    framesUntil([&] { return !boss.isWalking(); });
    boss.walk(-200, 2, "idle4");
    EXPECT_EQ(boss.armature->currentAnimation(), "walk");
    EXPECT_NEAR(boss.armature->timeScale(), -200 / 133.0 / 2 * 0.5, 1e-6);
    EXPECT_GT(boss.armatureSprite->scaleX(), 0);
    framesUntil([&] { return !boss.isWalking(); });
    EXPECT_NEAR(boss.x(), 200, 1e-3);
    EXPECT_EQ(boss.armature->currentAnimation(), "idle4");

    boss.walk(100, 2, "idle");
    frames(30, 1.0 / 60);
    kit::gameClock()->removeTweens(boss); // what a pattern change does
    frames(300, 1.0 / 60);
    EXPECT_TRUE(boss.isWalking());
}

TEST_F(BossProtectorTest, StepsAndSlamsShakeTheField) {
    BossProtector& boss = built();
    Options::foeSounds = false; // the step is heard whatever the option says; the slam is a foe sound
    for (const auto& [label, sound, shake] : {std::tuple{"step", 24, 3.0}, {"bam", 0, 7.0}}) {
        SCOPED_TRACE(label);
        forget();
        boss.onFrame({pf::ArmatureEventType::Frame, label, *boss.armature});
        ASSERT_EQ(shakes.size(), 1u);
        EXPECT_EQ(shakes[0], shake);
        EXPECT_EQ(sounds, sound ? std::vector<int>{sound} : std::vector<int>{});
    }
    Options::foeSounds = true;
}

// The 3-tick rhythm runs on p, so the 40-tick windows hold 10, 9 and 10 volleys of two triplets; the
// topaz spray comes on Hard.
TEST_F(BossProtectorTest, TheOpeningFiresTenNineAndTenVolleysPerWindow) {
    struct Row {
        const std::string* difficulty;
        double spread;
        std::size_t topazBig, topazSmall; // per third tick
    };
    for (const Row& r : {Row{&Options::NORMAL, 2, 0, 0}, Row{&Options::HARD, 4, 1, 0}, Row{&Options::HELL, 8, 1, 2}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossProtector& boss = walkIn<BossProtector>(0);
        EXPECT_EQ(boss.armature->currentAnimation(), "idle4");
        ASSERT_EQ(int(boss.p), 1);
        boss.p = 0;
        std::vector<int> volleys(3, 0);
        for (int k = 0; k < 120; ++k) {
            forget();
            const int p = boss.p;
            tick();
            const auto rects = of(Bullets::yellowRectangle);
            if (!rects.empty()) {
                ++volleys[std::size_t(p / 40)];
                ASSERT_EQ(rects.size(), 6u);
                EXPECT_NEAR(turn(rects[1].angle, rects[0].angle), r.spread, 1e-9);
                EXPECT_NEAR(rects[0].speed, 2 + (p % 40) / 4.0, 1e-9);
                EXPECT_NEAR(rects[0].x, boss.x() + 42, 1e-9);
                EXPECT_NEAR(rects[3].x, boss.x() - 38, 1e-9);
            }
            EXPECT_EQ(of(Bullets::topazBig).size(), p % 3 == 0 ? r.topazBig : 0);
            EXPECT_EQ(of(Bullets::topazSmall).size(), p % 3 == 0 ? r.topazSmall : 0);
        }
        EXPECT_EQ(volleys, (std::vector<int>{10, 9, 10}));
        boss.kill();
        forget();
    }
}

// A thorn with step 11 turns 219 degrees over 106 frames and one with step 14 turns 279 over 110, then
// flies straight.
TEST_F(BossProtectorTest, SpiralThornsTurnAndSettle) {
    built().kill(); // its fight would change the enemy speed
    kit::waveSpeed(1);
    for (const auto& [step, degrees, turning] : {std::tuple{11.0, 219.0, 106}, {14.0, 279.0, 110}, {-11.0, -219.0, 106}}) {
        SCOPED_TRACE(step);
        Bullet::setOrigin(400, 300);
        Bullet& b = kit::fire(Bullets::greenThorn, 0, 0, &WraithIce::spiral, {0.95, step});
        const double start = b.angle;
        int frames = 0;
        for (double last = start; b.behavior && frames < 400; last = b.angle) {
            frame(1.0 / 60);
            if (b.angle != last) ++frames;
        }
        const double turned = b.angle - start;
        EXPECT_EQ(frames, turning);
        EXPECT_NEAR(turned, degrees, 0.5);
        b.kill();
    }
}

// Volleys of 40, 105 or 210 spiralling bullets, thorns then cacti, each turning the other way.
TEST_F(BossProtectorTest, ThornRingsAlternateTypeAndSpin) {
    struct Row {
        const std::string* difficulty;
        std::size_t volley;
    };
    for (const Row& r : {Row{&Options::NORMAL, 40}, Row{&Options::HARD, 105}, Row{&Options::HELL, 210}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossProtector& boss = walkIn<BossProtector>(1);
        EXPECT_EQ(of(Bullets::greenThorn).size(), r.volley);
        EXPECT_EQ(int(boss.t), -1);
        // (The first frame's decay has already run on these.)
        const double firstStep = of(Bullets::greenThorn)[0].bullet->params.num(1);
        EXPECT_GT(firstStep, 10);
        EXPECT_LE(firstStep, 11);
        forget();
        tick(30);
        ASSERT_EQ(of(Bullets::cactus).size(), r.volley);
        EXPECT_EQ(of(Bullets::cactus)[0].bullet->params.num(1), -11);
        boss.kill();
        forget();
    }
}

// Each spoke of the walking rings holds six thorn speeds, 2.35 to 3.85, and six cacti half a spoke on.
TEST_F(BossProtectorTest, WalkingRingsHoldSixSpeedsPerSpoke) {
    for (const auto& [difficulty, spokes] : {std::pair{&Options::NORMAL, 10}, {&Options::HARD, 15}, {&Options::HELL, 30}}) {
        SCOPED_TRACE(*difficulty);
        Options::difficulty = *difficulty;
        BossProtector& boss = walkIn<BossProtector>(2, 0);
        const auto thorns = of(Bullets::greenThorn);
        ASSERT_EQ(thorns.size(), std::size_t(6 * spokes));
        EXPECT_EQ(of(Bullets::cactus).size(), std::size_t(6 * spokes));
        std::set<long> speeds;
        for (const Made& m : thorns)
            if (turn(m.angle, thorns[0].angle) < 1e-6) speeds.insert(std::lround(m.speed * 100));
        EXPECT_EQ(speeds, (std::set<long>{235, 265, 295, 325, 355, 385}));
        EXPECT_TRUE(boss.isWalking());
        boss.kill();
        forget();
    }
}

// A bouncer turns once at the field's edge, toward the nearest player give or take 25 degrees.
TEST_F(BossProtectorTest, BouncersTurnOnceTowardThePlayer) {
    built().kill();
    Player& target = player();
    target.setPosition(400, 500);
    Bullet::setOrigin(790, 300);
    Bullet& b = kit::fire(Bullets::yellowDot, 0, 3, &BossProtector::bounce);
    for (int k = 0; k < 20 && b.behavior; ++k) frame();
    ASSERT_EQ(b.behavior, nullptr);
    const double toPlayer = std::atan2(500 - b.y(), 400 - b.x()) * 180 / 3.14159265358979323846;
    EXPECT_LE(turn(b.angle, toPlayer), 25 + 1);
    const double angle = b.angle;
    frames(20);
    EXPECT_EQ(b.angle, angle);
}

// No bomb falls while it walks; every halt drops exactly 6, 8 or 10.
TEST_F(BossProtectorTest, BombQuotaDropsOnlyAtHalts) {
    for (const auto& [difficulty, quota] : {std::pair{&Options::NORMAL, 6}, {&Options::HARD, 8}, {&Options::HELL, 10}}) {
        SCOPED_TRACE(*difficulty);
        Options::difficulty = *difficulty;
        BossProtector& boss = walkIn<BossProtector>(7);
        std::vector<int> halts;
        int droppedWalking = 0;
        for (int k = 0; k < 60 * 20 && halts.size() < 3; ++k) {
            const bool before = boss.isWalking();
            forget();
            frame(1.0 / 60);
            const bool after = boss.isWalking();
            const int bombs = int(of(Bullets::yellowHuge).size());
            if (before && !after) halts.push_back(0);
            if (before && after)
                droppedWalking += bombs;
            else if (!halts.empty())
                halts.back() += bombs;
        }
        EXPECT_EQ(droppedWalking, 0);
        ASSERT_GE(halts.size(), 2u);
        for (std::size_t h = 0; h + 1 < halts.size(); ++h) EXPECT_EQ(halts[h], quota) << h;
        boss.kill();
        forget();
    }
}

// The floor rings turn on from burst to burst, and from one fight into the next.
TEST_F(BossProtectorTest, FloorRingsTurnOnIntoTheNextFight) {
    BossProtector::aa = 0;
    auto firstRing = [&](BossProtector& boss) {
        for (int k = 0; k < 60 * 10; ++k) {
            forget();
            frame(1.0 / 60);
            const auto ring = of(Bullets::yellowRectangle);
            if (!ring.empty()) {
                EXPECT_EQ(ring.size(), 18u);
                EXPECT_NEAR(ring[0].y, 600, 1e-9);
                return ring[0].angle;
            }
        }
        ADD_FAILURE() << "no burst";
        (void)boss;
        return -1.0;
    };
    BossProtector& first = walkIn<BossProtector>(6);
    EXPECT_NEAR(firstRing(first), 0, 1e-9);
    EXPECT_NEAR(BossProtector::aa, 2.2, 1e-9);
    first.kill();
    forget();
    BossProtector& second = walkIn<BossProtector>(6);
    const double carried = BossProtector::aa;
    EXPECT_GE(carried, 2.2);
    EXPECT_NEAR(firstRing(second), carried, 1e-9);
}

// The maze: 118 hit points and 59 s; its walls and rows by difficulty; the column pair above.
TEST_F(BossProtectorTest, TheMazeStandsItsWallsAndRowsByDifficulty) {
    struct Row {
        const std::string* difficulty;
        std::set<long> walls, rows;
    };
    const Row rows[] = {
        {&Options::NORMAL, {0, 80, 160, 240, 320, 400, 480, 560, 640, 720, 800}, {300, 600}},
        {&Options::HARD, {0, 160, 320, 480, 640, 800}, {300, 360, 420, 480, 540, 600}},
        {&Options::HELL, {0, 80, 160, 240, 320, 400, 480, 560, 640, 720, 800}, {300, 360, 420, 480, 540, 600}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossProtector& boss = walkIn<BossProtector>(10);
        EXPECT_NEAR(boss.HP, 118, 1e-9);
        EXPECT_NEAR(Game::time, 59, 0.1);
        tick(110);
        std::set<long> walls, rowYs;
        int columns = 0;
        for (const Made& m : of(Bullets::yellowSquare)) {
            if (m.speed != 0) continue; // the runes' own squares
            if (m.y < 300) {
                ++columns;
                EXPECT_TRUE(m.x == 240 || m.x == 560) << m.x;
            } else if (m.angle == 90) {
                walls.insert(std::lround(m.x));
            } else {
                rowYs.insert(std::lround(m.y));
            }
        }
        EXPECT_EQ(walls, r.walls);
        EXPECT_EQ(rowYs, r.rows);
        EXPECT_EQ(columns, 40);
        boss.kill();
        forget();
    }
}

// The runes' shield encloses the boss until the eight runes are down.
TEST_F(BossProtectorTest, TheMazeShieldHoldsUntilTheEightRunesFall) {
    BossProtector& boss = walkIn<BossProtector>(10);
    const std::vector<Foe*> eight = runes(boss);
    ASSERT_EQ(eight.size(), 8u);
    runFor(0.5);
    ASSERT_TRUE(boss.container);
    for (std::size_t k = 0; k + 1 < eight.size(); ++k) eight[k]->die();
    runFor(0.5);
    EXPECT_TRUE(boss.container);
    eight.back()->die();
    runFor(0.5);
    EXPECT_FALSE(boss.container);
}

// The grid pattern: 767 hit points and 53 s; its four runes hold their fire all pattern long.
TEST_F(BossProtectorTest, TheGridsRunesNeverFire) {
    BossProtector& boss = walkIn<BossProtector>(11);
    EXPECT_NEAR(boss.HP, 767, 1e-9);
    EXPECT_NEAR(Game::time, 53, 0.1);
    const std::vector<Foe*> four = runes(boss);
    ASSERT_EQ(four.size(), 4u);
    for (Foe* rune : four) EXPECT_GE(rune->activationTime, 99 * 60 - 1);
}

// The runes take the slots of their formation, clear of the boss, with their delays (and, for the
// grid, held fire); the shield is built round the boss on the new runes.
TEST_F(BossProtectorTest, RunesTakeTheirFormationSlotsAndFeedTheShield) {
    Formations::formations = std::make_unique<Formations>();
    ASSERT_TRUE(Formations::formations->loaded());
    struct Row {
        int pattern, formation;
        std::vector<double> delays;
        bool silent;
    };
    for (const Row& r : {Row{10, 53, {4, 4, 4.3, 4.3, 4.6, 4.6, 4.9, 4.9}, false}, Row{11, 31, {0, 0, 1, 1}, true}}) {
        SCOPED_TRACE(r.pattern);
        BossProtector& boss = walkIn<BossProtector>(r.pattern);
        const std::vector<Foe*> made = runes(boss);
        ASSERT_EQ(made.size(), r.delays.size());
        for (std::size_t k = 0; k < made.size(); ++k) {
            EXPECT_NEAR(*made[k]->spawnParams().delay, r.delays[k], 1e-9) << k;
            EXPECT_EQ(*made[k]->spawnParams().stayTime, 99);
            if (r.silent) {
                EXPECT_GE(made[k]->activationTime, 99 * 60 - 1e-6);
            }
        }
        if (r.pattern == 11) { // drawn under its runes
            for (Foe* rune : made) EXPECT_LT(lv().foeLayer->getChildIndex(boss), lv().foeLayer->getChildIndex(*rune));
        }
        const auto* shield = dynamic_cast<const Shield*>(boss.container.get());
        ASSERT_NE(shield, nullptr);
        ASSERT_EQ(shield->sourceFoes().size(), made.size());
        for (std::size_t k = 0; k < made.size(); ++k) EXPECT_EQ(shield->sourceFoes()[k].foe.get(), made[k]);
        runFor(7); // every rune in its place
        Formations::setFormation(r.formation); // shows its markers
        for (std::size_t k = 0; k < made.size(); ++k) {
            const auto mid = Formations::formations->marker("mid", int(k) + 1);
            ASSERT_TRUE(mid) << k;
            EXPECT_NEAR(made[k]->x(), mid->x, 1) << k;
            EXPECT_NEAR(made[k]->y(), mid->y, 1) << k;
            for (const double bx : {300.0, 400.0, 500.0}) // the grid's boss walks 300 to 500
                EXPECT_GT(std::hypot(mid->x - bx, mid->y - boss.initY), boss.radius + 40) << k;
        }
        boss.kill();
        for (Foe* rune : made) rune->kill();
        forget();
    }
    Formations::reset();
}

// The grid: Normal skips the cycle's ticks 11 to 30 (no cluster warnings, no clusters); Heavenly's
// clusters hold six dots.
TEST_F(BossProtectorTest, TheGridsClustersComeFromHard) {
    for (const auto& [difficulty, carriers, dots] :
         {std::tuple{&Options::NORMAL, 0, 0}, {&Options::HARD, 150, 450}, {&Options::HELL, 150, 900}}) {
        SCOPED_TRACE(*difficulty);
        Options::difficulty = *difficulty;
        BossProtector& boss = walkIn<BossProtector>(11);
        tick(129);
        EXPECT_EQ(of(Bullets::emptyBulletBig).size(), std::size_t(carriers));
        EXPECT_EQ(of(Bullets::yellowDot).size(), std::size_t(dots));
        EXPECT_EQ(of(Bullets::yellowHuge).size(), 150u);
        boss.kill();
        forget();
    }
}
