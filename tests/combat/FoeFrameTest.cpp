// What every foe kind stands on: frame-event firing, aims from the kind's own muzzle, children left on
// death, attached parts, containers, bullet mode, refusals and the 32-bit integer fields.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "combat/Int32.h"
#include "combat/Item.h"
#include "support/RecordingLevel.h"

namespace {

// One aimed `whiteDot` from (0, -10) on every tick; a `redDot` at death.
class Gunner : public Foe {
public:
    explicit Gunner(SpawnParams params = {}) {
        graphic = "!Armatures/GreenBush";
        radius = 30;
        HP = 12;
        score = 100;
        item = &Item::COPPER_COIN;
        items = 2;
        init(params);
    }

protected:
    void pattern() override {
        Bullet::setOrigin(x(), y() - 10);
        Bullet::create(getAngleToPlayer(), 2, Bullets::whiteDot);
    }
    void onDeath() override {
        Bullet::setOrigin(x(), y());
        Bullet::create(0, 1, Bullets::redDot);
    }
};

// Fires only on the frame labels of its looping "idle".
class Stomper : public Foe {
public:
    explicit Stomper(SpawnParams params = {}) {
        graphic = "!Armatures/MightyOak";
        radius = 50;
        HP = 280;
        score = 2000;
        init(params);
        registerShoot(&Stomper::shoot);
    }
    int stomps = 0;

private:
    void shoot(const FrameEvent& e) {
        if (e.name != "shoot1" && e.name != "shoot2") return;
        ++stomps;
        Bullet::setOrigin(x(), y() + 50);
        Bullet::create(90, 2, Bullets::orangeDot);
    }
};

class Parent : public Gunner {
public:
    using Gunner::Gunner;

protected:
    void onDeath() override { spawnDiagonals<Gunner>(); }
};

class Part : public Gunner {
public:
    using Gunner::Gunner;

protected:
    void pattern() override {
        Gunner::pattern();
        if (ownerKilled()) hit(9999);
    }
};

class Owner : public Gunner {
public:
    explicit Owner(SpawnParams params = {}) : Gunner(std::move(params)) { part = attachPart<Part>(60, 0); }
    Part* part = nullptr;
};

// A container that freezes what it encloses.
class Cube : public Foe {
public:
    explicit Cube(SpawnParams params) {
        graphic = "!Armatures/IceCube";
        radius = 30;
        HP = 25;
        score = 0;
        skipFormation = true;
        init(params);
        enclose(params.parent, 0, 0, true);
    }
};

class FoeFrameTest : public RecordingTest {
protected:
    // Takes every free slot of the foe table but `leave`.
    void fillFoeTable(int leave = 0) {
        int free = 0;
        for (Foe* f : lv().foes)
            free += f == nullptr;
        free += int(Level::FOE_SLOTS - lv().foes.size());
        for (int k = 0; k < free - leave; ++k)
            level().make<TestFoe>(0);
    }
};

} // namespace

TEST_F(FoeFrameTest, FrameEventsFireBelowTheFiringZoneWhereTicksDoNot) {
    play();
    Stomper* oak = place<Stomper>(300, 460);
    Gunner* bush = place<Gunner>(500, 460);
    ASSERT_TRUE(oak && bush);
    step(240); // four seconds: several rounds of the oak's loop
    EXPECT_GE(oak->stomps, 4);
    EXPECT_EQ(rec.count("orangeDot"), oak->stomps);
    EXPECT_EQ(rec.count("whiteDot"), 0);
    EXPECT_EQ(bush->p, 0);

    // Dead, the handler ignores every event the fading armature still raises.
    const int before = oak->stomps;
    oak->hit(1e6);
    ASSERT_TRUE(oak->dead);
    oak->onFrame(pf::ArmatureEvent{pf::ArmatureEventType::Frame, "shoot1", *oak->armature});
    step(30);
    EXPECT_EQ(oak->stomps, before);
}

TEST_F(FoeFrameTest, FoesFiringOnOneTickAimFromTheirOwnMuzzles) {
    play();
    player().setPosition(400, 560);
    place<Gunner>(200, 100);
    place<Gunner>(650, 300);
    runTicks(1);
    ASSERT_EQ(rec.bullets.size(), 2u);
    for (const auto& b : rec.bullets)
        EXPECT_NEAR(b.angle, Entity::angleBetween(b.x, b.y, 400, 560), 1e-9) << b.x;
    EXPECT_NE(rec.bullets[0].angle, rec.bullets[1].angle);
}

TEST_F(FoeFrameTest, ChildrenLeftOnDeathStayInsideTheFieldAndHoldTheWave) {
    play();
    Parent* parent = place<Parent>(780, 20);
    const int counted = lv().foeCount;
    rec.clear();
    parent->hit(1e6);
    ASSERT_EQ(rec.spawns.size(), 4u);
    step(40); // the 0.5 s slide
    const double want[4][2] = {{730, 50}, {730, 70}, {750, 50}, {750, 70}};
    for (int k = 0; k < 4; ++k) {
        const Foe& child = *rec.spawns[std::size_t(k)].foe;
        EXPECT_NEAR(child.x(), want[k][0], 1e-3) << k;
        EXPECT_NEAR(child.y(), want[k][1], 1e-3) << k;
        EXPECT_TRUE(child.active);
        EXPECT_EQ(child.lifespan > 90, true);
    }
    EXPECT_EQ(lv().foeCount, counted - 1 + 4);

    // A child that lands below the firing zone holds its fire.
    rec.clear();
    Parent* low = place<Parent>(400, 420);
    low->hit(1e6);
    step(40);
    rec.clear();
    runTicks(10);
    int fromBelow = 0;
    for (const auto& b : rec.bullets)
        fromBelow += b.y > 450;
    EXPECT_EQ(fromBelow, 0);
    EXPECT_EQ(rec.count("whiteDot"), 6 * 10); // the four earlier children and the two upper ones
}

TEST_F(FoeFrameTest, AParentThatTimesOutLeavesNothing) {
    play();
    Parent* parent = place<Parent>(400, 200);
    rec.clear();
    parent->timeOut();
    step(120);
    EXPECT_TRUE(rec.spawns.empty());
    EXPECT_EQ(lv().foeCount, 0);
}

TEST_F(FoeFrameTest, APartOutlivesItsOwnerUntilItsFirstTickAfterTheFade) {
    play();
    Owner* owner = place<Owner>(400, 200);
    ASSERT_TRUE(owner && owner->part);
    Part* part = owner->part;
    EXPECT_TRUE(part->active);
    EXPECT_EQ(part->parentEntity, owner);
    step(2);
    EXPECT_EQ(part->x(), 460);

    owner->hit(1e6);
    ASSERT_TRUE(owner->dead);
    const int itemsBefore = int(std::count_if(lv().items.begin(), lv().items.end(), [](Item* i) { return i; }));
    // Through the owner's one-second fade the part goes on firing.
    rec.clear();
    step(55);
    EXPECT_FALSE(part->dead);
    EXPECT_GT(rec.count("whiteDot"), 0);
    while (!part->dead && rec.frame < 200)
        step();
    ASSERT_TRUE(part->dead);
    EXPECT_GE(rec.frame, 60);
    EXPECT_EQ(rec.count("redDot"), 1); // the part's own burst
    EXPECT_NEAR(rec.bullets.back().x, 460, 1e-3);
    const int itemsAfter = int(std::count_if(lv().items.begin(), lv().items.end(), [](Item* i) { return i; }));
    EXPECT_GE(itemsAfter - itemsBefore, 2);
}

TEST_F(FoeFrameTest, ABulletModeFoeLeavingTheFieldGoesWithoutABurstAndEscapes) {
    play();
    Gunner* rock = place<Gunner>(400, 500, SpawnParams{.bullet = true});
    ASSERT_TRUE(rock);
    rock->speedY = 5;
    lv().perfect = true;
    const int counted = lv().foeCount;
    while (lv().foeCount == counted && rec.frame < 100)
        step();
    EXPECT_EQ(lv().foeCount, counted - 1);
    EXPECT_FALSE(lv().perfect); // escaped: the wave is no longer perfect
    EXPECT_EQ(rec.count("redDot"), 0);
}

TEST_F(FoeFrameTest, RefusedFoesAndBulletsLeaveNothingHanging) {
    play();
    // A container refused by a full table does not freeze the foe it was meant for.
    Gunner* inner = place<Gunner>(400, 200);
    fillFoeTable();
    EXPECT_EQ(Foe::spawn<Cube>(SpawnParams{.parent = inner}), nullptr);
    EXPECT_FALSE(inner->frozen);
    EXPECT_FALSE(inner->container);
    const int p = inner->p;
    runTicks(3);
    EXPECT_EQ(inner->p, p + 3);

    // An owner refused builds no part (and the skip flags do not leak to the next foe).
    EXPECT_EQ(Foe::spawn<Owner>(), nullptr);
    EXPECT_FALSE(Foe::skipFormation);
    EXPECT_FALSE(Foe::notBack);

    // A carrier made while bullets are refused reads as removed: its orbiter fades at once.
    Bullet::bulletsDisabled = 5;
    Bullet::setOrigin(300, 300);
    Bullet& carrier = Bullet::create(90, 2, Bullets::emptyBullet);
    Bullet::bulletsDisabled = 0;
    Bullet& orbiter = Bullet::create(0, 0, Bullets::whiteDot, Bullets::orbit, {11, 6, 0});
    orbiter.parentEntity = &carrier;
    step(1);
    EXPECT_TRUE(orbiter.dead);
    EXPECT_EQ(orbiter.behavior, nullptr);
}

TEST_F(FoeFrameTest, AContainerFreezesWhatItEnclosesAndSitsJustAboveIt) {
    play();
    Gunner* inner = place<Gunner>(400, 200);
    place<Gunner>(200, 200);
    Cube* cube = Foe::spawn<Cube>(SpawnParams{.parent = inner});
    ASSERT_TRUE(cube);
    EXPECT_TRUE(inner->frozen);
    EXPECT_EQ(inner->container.get(), cube);
    EXPECT_EQ(lv().foeLayer->getChildIndex(*cube), lv().foeLayer->getChildIndex(*inner) + 1);
    runTicks(3);
    EXPECT_EQ(inner->p, 0);
}

TEST(Int32Test, StoresCutTowardZeroAndWrapAtThirtyTwoBits) {
    constexpr double TWO31 = 2147483648.0;
    const struct {
        double in;
        std::int32_t out;
    } cases[] = {
        {3.9, 3},
        {-3.9, -3},
        {TWO31 - 1, 2147483647},
        {TWO31, std::numeric_limits<std::int32_t>::min()},
        {TWO31 + 5.7, -2147483643},
        {-TWO31, std::numeric_limits<std::int32_t>::min()},
        {-TWO31 - 1, 2147483647},
        {2 * TWO31 + 7, 7},
        {1e20, toInt32(std::fmod(1e20, 2 * TWO31))},
        {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toInt32(c.in), c.out) << c.in;
        Int32 field;
        field = c.in;
        EXPECT_EQ(std::int32_t(field), c.out) << c.in;
    }
    // Counting on past the top wraps instead of overflowing.
    Int32 p = 2147483647;
    ++p;
    EXPECT_EQ(std::int32_t(p), std::numeric_limits<std::int32_t>::min());
    // Everything else is real arithmetic; the remainder keeps the dividend's sign.
    Int32 tick = 99;
    EXPECT_DOUBLE_EQ(2 + (tick % 120) / 12.0, 10.25);
    Int32 back = -130;
    EXPECT_EQ(back % 120, -10);
}

TEST_F(FoeFrameTest, ThePatternCounterWrapsOnTheTick) {
    play();
    Gunner* g = place<Gunner>(400, 200);
    g->p = 2147483647;
    runTicks(1);
    EXPECT_EQ(int(g->p), std::numeric_limits<std::int32_t>::min());
}
