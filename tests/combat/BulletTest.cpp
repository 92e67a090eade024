#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "combat/CombatField.h"

namespace {

using BulletTest = CombatField;

double slotsUsed(const Level& level) {
    int n = 0;
    for (Bullet* b : level.bullets)
        n += b != nullptr;
    return n;
}

} // namespace

TEST_F(BulletTest, ConstructionTakesTheRecordAndTheOrigin) {
    Bullet& b = fire(100, 200, 90, 3, Bullets::cactus);
    EXPECT_FALSE(b.inert());
    EXPECT_EQ(b.x(), 100);
    EXPECT_EQ(b.y(), 200);
    EXPECT_EQ(b.type, &Bullets::cactus);
    EXPECT_DOUBLE_EQ(b.radius, 5.5);
    EXPECT_DOUBLE_EQ(b.radiusGraze, 5.5 + 20 + 2.75);
    EXPECT_EQ(b.score, 10);
    EXPECT_NEAR(b.speedX, 0, 1e-12);
    EXPECT_NEAR(b.speedY, 3, 1e-12);
    EXPECT_NEAR(b.rotation(), std::numbers::pi, 1e-6); // graphics point up; turned to fly down
    // 3 x 5.5 = 16.5, cut toward zero.
    EXPECT_EQ(b.limitX, 816);
    EXPECT_EQ(b.limitY, 616);
    EXPECT_EQ(b.limitX2, -16);
    EXPECT_EQ(b.limitY2, -16);
    EXPECT_EQ(b.parent(), level->bulletLayer);
    EXPECT_EQ(level->bullets[0], &b);
    EXPECT_EQ(level->bulletCount, 1);
    EXPECT_EQ(level->bulletIndex, 1u);

    Bullet& ball = fire(0, 0, 0, 1, Bullets::paleBall);
    EXPECT_EQ(ball.score, 30);
    EXPECT_DOUBLE_EQ(ball.rotationSpeed, 0.03);
    EXPECT_TRUE(ball.pulsate);
    Bullet& far = fire(0, 0, 0, 1, Bullets::yellowBall2);
    EXPECT_EQ(far.limitX, 800 + 33 + 9999);
    EXPECT_EQ(far.limitX2, -(33 + 9999));
}

TEST_F(BulletTest, WhileDisabledConstructionIsInert) {
    Bullet::bulletsDisabled = 10;
    Bullet& b = fire(100, 100, 0, 5, Bullets::redDot, &Bullets::doNothing, {30});
    EXPECT_TRUE(b.inert());
    EXPECT_EQ(b.type, nullptr);
    EXPECT_EQ(b.parent(), nullptr);
    EXPECT_EQ(level->bulletCount, 0);
    EXPECT_TRUE(level->bullets.empty());
    b.setAltFunction(&Bullets::doNothing, {1});
    EXPECT_FALSE(b.hasPattern2);
    b.kill();
    b.fadeAnimation();
    EXPECT_TRUE(b.killed); // reads as removed to whatever takes it for a carrier or parent
    EXPECT_FALSE(b.dead);

    Bullet::bulletsDisabled = 0;
    EXPECT_FALSE(fire(100, 100, 0, 5, Bullets::redDot).inert());
    EXPECT_EQ(level->bulletCount, 1);
}

TEST_F(BulletTest, RingReuseTearsTheOldBulletDown) {
    Bullet& first = fire(400, 300, 0, 0, Bullets::redDot, &Bullets::doNothing, {0});
    const auto firstSerial = first.serial();
    for (std::size_t i = 1; i < Bullet::SLOTS; ++i)
        fire(400, 300, 0, 0, Bullets::redDot);
    EXPECT_EQ(level->bulletCount, 40000);
    EXPECT_EQ(level->bulletIndex, 0u);
    EXPECT_EQ(level->bullets.size(), 40000u);

    // The 40001st takes slot 0 again, whatever it holds: the bullet there is torn down, not left frozen.
    Bullet& again = fire(10, 20, 90, 1, Bullets::blueDot);
    EXPECT_EQ(&again, &first); // the pool object of slot 0
    EXPECT_NE(again.serial(), firstSerial);
    EXPECT_EQ(again.type, &Bullets::blueDot);
    EXPECT_EQ(again.behavior, nullptr);
    EXPECT_FALSE(again.killed);
    EXPECT_EQ(level->bullets[0], &again);
    EXPECT_EQ(level->bulletCount, 40000);
    EXPECT_EQ(level->bulletIndex, 1u);
    EXPECT_EQ(level->bulletLayer->numChildren(), 40000);
}

TEST_F(BulletTest, AnEndingThatOutlivesItsBulletDoesNotTouchTheNextOne) {
    Bullet& b = fire(400, 300, 0, 0, Bullets::redDot);
    b.fadeAnimation();
    EXPECT_TRUE(b.dead);
    EXPECT_EQ(b.parent(), level->topLayer);
    Bullet::killAllBullets();
    EXPECT_EQ(level->bulletCount, 0);
    EXPECT_TRUE(level->bullets.empty());

    Bullet& next = fire(400, 300, 0, 0, Bullets::blueDot); // same slot, same pool object
    EXPECT_EQ(&next, &b);
    Game::gameJuggler->advanceTime(1.0); // well past the fade's 0.3 s
    EXPECT_FALSE(next.killed);
    EXPECT_EQ(level->bulletCount, 1);
    EXPECT_EQ(level->bullets[0], &next);
}

TEST_F(BulletTest, KillEmptiesItsSlotOnceAndEndingsRemoveTheBullet) {
    Bullet& a = fire(400, 300, 0, 0, Bullets::redDot);
    Bullet& b = fire(400, 300, 0, 0, Bullets::redDot);
    a.kill();
    a.kill();
    EXPECT_EQ(level->bulletCount, 1);
    EXPECT_EQ(level->bullets[0], nullptr);
    EXPECT_EQ(a.parent(), nullptr);

    b.hitAnimation(0.5);
    EXPECT_TRUE(b.dead);
    EXPECT_FALSE(b.killed);
    EXPECT_EQ(b.parent(), level->topLayer);
    Game::gameJuggler->advanceTime(0.49);
    EXPECT_FALSE(b.killed);
    EXPECT_NEAR(b.image()->alpha(), 0.99 * 0.02, 0.01);
    Game::gameJuggler->advanceTime(0.02);
    EXPECT_TRUE(b.killed);
    EXPECT_EQ(level->bulletCount, 0);

    Bullet& c = fire(400, 300, 45, 2, Bullets::redDot);
    c.explodeAnimation();
    EXPECT_EQ(c.speedX, 0);
    EXPECT_EQ(c.parent(), level->bulletLayer);
    Game::gameJuggler->advanceTime(0.1);
    EXPECT_NEAR(c.image()->scaleX(), 0.6 * 3, 1e-4);
    Game::gameJuggler->advanceTime(0.11);
    EXPECT_TRUE(c.killed);
}

TEST_F(BulletTest, BoundsHonourTheRecordsMargin) {
    struct Case {
        const ProjectileType& type;
        float x, y;
        bool removed;
    };
    // redDot: radius 4, no margin (12 px); orangeDot2: radius 4, margin 90 (102 px).
    const Case cases[] = {
        {Bullets::redDot, 811, 300, false},      {Bullets::redDot, 813, 300, true},
        {Bullets::redDot, -11, 300, false},      {Bullets::redDot, -13, 300, true},
        {Bullets::redDot, 400, 612, false},      {Bullets::redDot, 400, -13, true},
        {Bullets::orangeDot2, 901, 300, false},  {Bullets::orangeDot2, 903, 300, true},
        {Bullets::orangeDot2, 400, -101, false}, {Bullets::orangeDot2, 400, 703, true},
    };
    for (const Case& c : cases) {
        Bullet& b = fire(c.x, c.y, 0, 0, c.type);
        b.update();
        EXPECT_EQ(b.killed, c.removed) << c.type.name << " at " << c.x << "," << c.y;
    }
}

TEST_F(BulletTest, AnOrbitingBulletStaysOutsideItsBoundsUntilTheOrbitDrops) {
    Bullet& parent = fire(2000, 300, 0, 0, Bullets::emptyBullet, &Bullets::orbit, {0, 0, 0}); // exempt too
    Bullet& b = fire(2000, 300, 0, 0, Bullets::redDot, &Bullets::orbit, {60, 1, 0, true});
    b.parentEntity = &parent;
    parent.parentEntity = &b; // circles the other one: both stay
    frame();
    EXPECT_FALSE(b.killed);
    EXPECT_FALSE(parent.killed);
    parent.kill();
    frame(); // the orbit drops (flying on), and outside the bounds the bullet goes in the same frame
    EXPECT_TRUE(b.killed);
}

TEST_F(BulletTest, PlayerTestsRunShieldThenHitThenGraze) {
    enum Outcome { None, Reflected, Hit, Grazed };
    struct Case {
        const char* what;
        double distance;
        bool shield;
        bool hittable;
        double extraGraze;
        Outcome outcome;
    };
    // whiteDot: radius 4, graze radius 4 + 20 + 2 = 26, shield radius 74.
    const Case cases[] = {
        {"centre", 0, false, true, 0, Hit},
        {"edge of the radius", 4, false, true, 0, Hit},
        {"just outside", 4.01, false, true, 0, Grazed},
        {"edge of the graze ring", 26, false, true, 0, Grazed},
        {"beyond it", 26.1, false, true, 0, None},
        {"graze perk", 46, false, true, 20, Grazed},
        {"beyond the perk", 46.1, false, true, 20, None},
        {"shield over the body", 2, true, true, 0, Reflected},
        {"shield edge", 74, true, true, 0, Reflected},
        {"beyond the shield", 74.1, true, true, 0, None},
        {"shielded but invulnerable", 2, true, false, 0, None},
        {"invulnerable, graze distance", 10, false, false, 0, None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bullet::killAllBullets();
        Shot::killAllShots();
        level->players.clear();
        FieldPlayer& p = addPlayer(400, 300);
        p.shieldOn = c.shield;
        p.canBeHitNow = c.hittable;
        p.radius3 = c.extraGraze;
        Bullet& b = fire(400 + c.distance, 300, 0, 0, Bullets::whiteDot);
        b.hitPlayer();
        int shots = 0;
        for (Shot* s : level->shots)
            shots += s != nullptr;
        EXPECT_EQ(shots, c.outcome == Reflected ? 1 : 0);
        EXPECT_EQ(p.hits, c.outcome == Hit ? 1 : 0);
        EXPECT_EQ(b.grazed, c.outcome == Grazed);
        EXPECT_EQ(p.grazes, c.outcome == Grazed ? 1 : 0);
        EXPECT_EQ(b.dead, c.outcome == Reflected || c.outcome == Hit);
    }
}

TEST_F(BulletTest, AZeroRadiusCarrierIsGrazedAndReflectedButNeverHits) {
    FieldPlayer& p = addPlayer(400, 300);
    Bullet& over = fire(400, 300, 0, 0, Bullets::emptyBullet);
    over.hitPlayer();
    EXPECT_EQ(p.hits, 1); // d² <= 0 only exactly on the point
    Bullet& near = fire(419, 300, 0, 0, Bullets::emptyBullet);
    near.hitPlayer();
    EXPECT_TRUE(near.grazed);
    Bullet& shielded = fire(469, 300, 0, 0, Bullets::emptyBullet);
    p.shieldOn = true;
    shielded.hitPlayer();
    EXPECT_TRUE(shielded.dead);
    EXPECT_EQ(p.hits, 1);
}

TEST_F(BulletTest, InvincibilityEndsTheBulletsTestsOutsideSurvival) {
    Options::invincibility = true;
    FieldPlayer& first = addPlayer(400, 300);
    FieldPlayer& second = addPlayer(410, 300); // within the graze ring of the same bullet
    Bullet& b = fire(400, 300, 0, 0, Bullets::whiteDot);
    b.hitPlayer();
    EXPECT_EQ(first.hits, 0);
    EXPECT_EQ(second.grazes, 0);
    EXPECT_FALSE(b.dead);
    EXPECT_FALSE(b.grazed);

    Options::survivalMode = true; // the cheat does not hold in survival
    b.hitPlayer();
    EXPECT_EQ(first.hits, 1);
    EXPECT_EQ(second.grazes, 1);
    Options::invincibility = false;
    Options::survivalMode = false;
}

TEST_F(BulletTest, OneBulletActsOnEveryPlayerInListOrder) {
    FieldPlayer& shielded = addPlayer(440, 300);
    shielded.shieldOn = true;
    FieldPlayer& under = addPlayer(400, 300);
    Bullet& b = fire(400, 300, 0, 3, Bullets::whiteDot);
    b.hitPlayer();
    EXPECT_TRUE(b.dead);      // reflected by the first
    EXPECT_EQ(under.hits, 1); // and still tested against the second
    EXPECT_EQ(Main::soundsPlayed.empty(), false);
}

TEST_F(BulletTest, ReflectionSendsAFasterShotAwayFromThePlayer) {
    FieldPlayer& p = addPlayer(400, 300);
    p.shieldOn = true;
    for (int k = 0; k < 20; ++k) {
        Bullet& b = fire(400, 250, 90, 3, Bullets::whiteDot); // 50 px above the player, flying down
        b.hitPlayer();
    }
    int seen = 0;
    for (Shot* s : level->shots) {
        if (!s) continue;
        ++seen;
        EXPECT_EQ(s->type, &Bullets::shieldShot);
        EXPECT_EQ(s->player, &p);
        EXPECT_GT(s->speed, -9);
        EXPECT_LE(s->speed, -8);
        EXPECT_NEAR(s->speedX, 0, 1e-9);
        EXPECT_LT(s->speedY, 0); // upward, away from the player below
        EXPECT_EQ(s->x(), 400);
        EXPECT_EQ(s->y(), 250);
    }
    EXPECT_EQ(seen, 20);
}

TEST_F(BulletTest, AGrazeScoresOnceAlsoForASecondPlayer) {
    FieldPlayer& a = addPlayer(400, 300);
    FieldPlayer& b2 = addPlayer(400, 310);
    Game::grazeCount = Game::grazeScore = Game::bulletScore = 0;
    Game::comboTimer = 0;
    Bullet& b = fire(420, 305, 0, 0, Bullets::paleBall); // radius 11: graze ring 36.5
    b.hitPlayer();
    b.hitPlayer();
    EXPECT_EQ(b.score, 60);
    EXPECT_EQ(Game::grazeCount, 1);
    EXPECT_EQ(Game::grazeScore, 60);
    EXPECT_EQ(Game::bulletScore, 60);
    EXPECT_EQ(Game::comboTimer, 60);
    EXPECT_EQ(a.grazes + b2.grazes, 1);
}

TEST_F(BulletTest, HarmlessBulletsMoveButAreNotTested) {
    FieldPlayer& p = addPlayer(400, 300);
    Bullet& b = fire(400, 300, 0, 2, Bullets::whiteDot);
    b.dead = true;
    b.update();
    EXPECT_EQ(p.hits, 0);
    EXPECT_EQ(b.x(), 402);
}

TEST_F(BulletTest, MotionAndAgeFollowTheEnemySpeedButSpinDoesNot) {
    Options::enemySpeed = 0.1;
    Bullet& b = fire(100, 100, 0, 3, Bullets::redShuriken); // spin 0.12
    const float r0 = b.rotation();
    b.update();
    EXPECT_NEAR(b.x(), 100.3, 1e-4);
    EXPECT_NEAR(b.age, 0.1, 1e-12);
    EXPECT_NEAR(b.rotation() - r0, 0.12, 1e-5);
    Options::enemySpeed = 1;
}

TEST_F(BulletTest, APulsingBulletFollowsTheSawtoothOverAnyTween) {
    Bullet& b = fire(100, 100, 0, 0, Bullets::redBall); // scale 0.6
    Game::gameJuggler->tween(*b.image(), 1).to("scaleX", 5).to("scaleY", 5);
    for (int k = 1; k <= 7; ++k) {
        Game::gameJuggler->advanceTime(0.1);
        b.update();
        EXPECT_NEAR(b.image()->scaleX(), 0.6 + std::fmod(double(k), 5.0) / 40, 1e-6) << k;
    }
    Options::flickering = false;
    b.image()->setScale(0.6f);
    b.update();
    EXPECT_FLOAT_EQ(b.image()->scaleX(), 0.6f);
    Options::flickering = true;
}

TEST_F(BulletTest, RotateReDerivesTheVelocityScaledByStepAndEnemySpeed) {
    Bullet& b = fire(0, 0, 0, 2, Bullets::redDot);
    Level::inbetweenTime = 2;
    b.rotate(45); // 90 degrees in a 2-step frame
    EXPECT_DOUBLE_EQ(b.angle, 90);
    EXPECT_NEAR(b.speedX, 0, 1e-12);
    EXPECT_NEAR(b.speedY, 2, 1e-12);
    EXPECT_NEAR(b.rotation(), std::numbers::pi, 1e-6);
    Level::inbetweenTime = 1;
}

TEST_F(BulletTest, SecondBehaviourRunsOnTheTickAndMayClearItself) {
    Bullet& b = fire(0, 0, 0, 0, Bullets::redDot);
    static int calls;
    calls = 0;
    b.setAltFunction(
        [](Bullet& self, BehaviorParams& list) {
            ++calls;
            if (self.p >= list.num(0)) self.behavior2 = nullptr;
        },
        {3});
    EXPECT_TRUE(b.hasPattern2);
    for (int k = 0; k < 5; ++k)
        if (b.hasPattern2) b.timePattern();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(b.p, 3);
    EXPECT_FALSE(b.hasPattern2);
}

TEST_F(BulletTest, KillAllBulletsEmptiesTheTable) {
    for (int k = 0; k < 50; ++k)
        fire(100, 100, k, 1, Bullets::redDot);
    Bullet::killAllBullets();
    EXPECT_EQ(level->bulletCount, 0);
    EXPECT_EQ(level->bulletIndex, 0u);
    EXPECT_EQ(slotsUsed(*level), 0);
    EXPECT_EQ(level->bulletLayer->numChildren(), 0);
    EXPECT_TRUE(Bullet::pooled(10).killed);
}

TEST_F(BulletTest, TheWalkOverAWrappedRingVisitsEachLiveSlotOnceInOrder) {
    // A long survival run: the ring has wrapped and the table is mostly holes. Every live bullet is
    // stepped once, a bullet made during the walk above the slot being visited is stepped in the same
    // walk and one made below it is not, as a walk over every slot would do.
    level->bulletIndex = Bullet::SLOTS - 40;
    std::vector<Bullet*> fired;
    for (int k = 0; k < 100; ++k)
        fired.push_back(&fire(400, 300, 0, 0, Bullets::redDot));
    for (std::size_t k = 0; k < fired.size(); k += 3)
        fired[k]->kill();
    ASSERT_EQ(level->bullets.size(), Bullet::SLOTS);
    ASSERT_EQ(level->bullets[50], nullptr); // fired[90]'s slot
    static Bullet* madeAbove;
    static Bullet* madeBelow;
    madeAbove = madeBelow = nullptr;
    Bullet& spawner = *fired[50]; // slot 10
    spawner.behavior = [](Bullet&, BehaviorParams& ps) {
        if (ps.num(0) != 0) return;
        ps.setNum(0, 1);
        Level& l = *Level::instance;
        const std::size_t resume = l.bulletIndex;
        l.bulletIndex = 50;
        madeAbove = &Bullet::create(0, 0, Bullets::redDot);
        l.bulletIndex = 2; // fired[42]'s slot
        madeBelow = &Bullet::create(0, 0, Bullets::redDot);
        l.bulletIndex = resume;
    };
    ASSERT_EQ(spawner.index, 10);
    ASSERT_EQ(level->bullets[2], nullptr);
    Bullet::updateTable(*level);
    ASSERT_NE(madeAbove, nullptr);
    ASSERT_NE(madeBelow, nullptr);
    EXPECT_EQ(madeAbove->index, 50);
    EXPECT_EQ(madeAbove->age, 1);
    EXPECT_EQ(madeBelow->index, 2);
    EXPECT_EQ(madeBelow->age, 0);
    for (Bullet* b : fired) {
        if (b->killed || b == madeBelow) continue;
        EXPECT_EQ(b->age, 1) << "slot " << b->index;
    }

    // Emptied at once, the table starts again from slot 0 and the walk finds the new bullet there.
    Bullet::killAllBullets();
    EXPECT_TRUE(std::all_of(level->bulletSlots.begin(), level->bulletSlots.end(),
                            [](std::uint64_t w) { return w == 0; }));
    Bullet& fresh = fire(400, 300, 0, 0, Bullets::redDot);
    ASSERT_EQ(fresh.index, 0);
    Bullet::updateTable(*level);
    EXPECT_EQ(fresh.age, 1);
    EXPECT_EQ(slotsUsed(*level), 1);
}

TEST_F(BulletTest, TheHitBoxMarkerShowsOnlyWithItsSetting) {
    Options::showHitboxes = true;
    Bullet& b = fire(100, 100, 0, 0, Bullets::whiteDot);
    ASSERT_EQ(b.numChildren(), 2);
    pf::DisplayObject* marker = b.getChildAt(1); // on top of the bullet's picture
    EXPECT_NE(marker, b.image());
    EXPECT_TRUE(marker->visible());
    EXPECT_NEAR(marker->width(), 1.7 * 4, 1e-4);
    Options::showHitboxes = false;
    Bullet::killAllBullets();
    Bullet& again = fire(100, 100, 0, 0, Bullets::whiteDot); // the same pool object, setting off
    EXPECT_EQ(&again, &b);
    EXPECT_FALSE(again.getChildAt(1)->visible());
}

TEST(PlayerProbe, RejectsOnlyWhatTheFullTestWould) {
    // Random fields of one to nine players (past the probe's capacity, it must wave everything through)
    // and bullets scattered round them, some exactly on a ring: a rejected bullet must be outside every
    // player's shield and graze rings by the full test's own arithmetic.
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> coord(0, 800), radius(0, 40), extra(0, 30), unit(0, 1);
    Level level;
    std::vector<std::unique_ptr<FieldPlayer>> players;
    int rejected = 0;
    for (int round = 0; round < 300; ++round) {
        players.clear();
        level.players.clear();
        const int count = 1 + round % 9;
        for (int k = 0; k < count; ++k) {
            auto& p = *players.emplace_back(std::make_unique<FieldPlayer>());
            p.setPosition(float(coord(gen)), float(coord(gen) * 0.75));
            p.radius3 = round % 3 ? extra(gen) : 0;
            p.shieldOn = unit(gen) < 0.3;
            level.players.push_back(&p);
            if (k == 1) level.players.push_back(nullptr); // holes in the list are skipped
        }
        PlayerProbe probe;
        probe.take(&level);
        for (int b = 0; b < 200; ++b) {
            const double r = radius(gen);
            const double shield = r + 70, radiusGraze = r + 20 + r / 2;
            const Player& near = *players[std::size_t(b) % players.size()];
            double bx = coord(gen), by = coord(gen) * 0.75;
            if (b % 4 == 0) { // on the graze or shield ring or the body of a player, along an axis
                const double ring = b % 8 ? radiusGraze + near.radius3 : b % 16 ? shield : r;
                bx = near.x() + (b % 3 ? ring : -ring);
                by = near.y();
            }
            bool reach = false;
            for (const Player* p : level.players) {
                if (!p) continue;
                const double dx = bx - p->x(), dy = by - p->y();
                const double d2 = dx * dx + dy * dy;
                const double graze = radiusGraze + p->radius3;
                // What the full test can act on: the shield ring while the shield is up, the body, the
                // graze ring.
                reach = reach || (p->shieldOn && d2 <= shield * shield) || d2 <= r * r || d2 <= graze * graze;
            }
            const bool may = probe.mayReach(bx, by, r, shield, radiusGraze);
            if (reach || count > PlayerProbe::CAPACITY) {
                EXPECT_TRUE(may) << round << " " << b;
            }
            rejected += !may;
        }
    }
    EXPECT_GT(rejected, 0); // and it does reject
    level.players.clear();
    PlayerProbe none;
    none.take(&level);
    EXPECT_FALSE(none.mayReach(400, 300, 1e6, 1e6, 1e6));
    none.take(nullptr);
    EXPECT_FALSE(none.mayReach(400, 300, 1e6, 1e6, 1e6));
}

TEST_F(BulletTest, TheTableWalkSeesAPlayerThatAHitMoved) {
    // The walk takes the players once, and again after a bullet has acted on one: a player that a hit
    // sends elsewhere is met there by the later bullets of the same walk.
    struct Dodger : FieldPlayer {
        bool hit() override {
            if (!FieldPlayer::hit()) return false;
            setPosition(100, 100);
            return true;
        }
    };
    auto& p = *players.emplace_back(std::make_unique<Dodger>());
    p.setPosition(400, 300);
    level->players.push_back(&p);
    Bullet& first = fire(400, 300, 0, 0, Bullets::whiteDot);
    Bullet& second = fire(100, 100, 0, 0, Bullets::whiteDot);
    ASSERT_GT(second.index, first.index);
    Bullet::updateTable(*level);
    EXPECT_EQ(p.hits, 2);
    EXPECT_TRUE(first.dead);
    EXPECT_TRUE(second.dead);
}

TEST_F(BulletTest, TheDrawnTurnFollowsTheHeading) {
    // Spawned and turned bullets are drawn nose first: the transform's rotation is the heading plus a
    // quarter turn, kept within half a turn, with its own cosine and sine.
    for (double heading : {0.0, 45.0, 90.0, 135.0, 180.0, 270.0, 359.0, -30.0, 725.0}) {
        Bullet& b = fire(400, 300, heading, 2, Bullets::whiteDot, &Bullets::curve, {7});
        for (int turn = 0; turn < 3; ++turn) {
            const double want = std::remainder((b.angle + 90) * std::numbers::pi / 180, 2 * std::numbers::pi);
            EXPECT_NEAR(b.rotation(), want, 1e-5) << heading << " " << turn;
            const pf::Matrix& m = b.transformationMatrix();
            EXPECT_NEAR(m.a, std::cos(b.rotation()), 1e-6);
            EXPECT_NEAR(m.b, std::sin(b.rotation()), 1e-6);
            EXPECT_NEAR(b.speedX, 2 * std::cos(b.angle * std::numbers::pi / 180), 1e-12);
            EXPECT_NEAR(b.speedY, 2 * std::sin(b.angle * std::numbers::pi / 180), 1e-12);
            b.update();
        }
    }
}
