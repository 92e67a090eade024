// A pooled bullet's frame state lives in the motion table, found from the bullet's address: every part
// of a pool object must find that object's own record, writes through the bullet must be what the walk
// reads, the inert bullet must never reach into the table, and a reused slot must start clean.
#include <cstddef>

#include "combat/CombatField.h"

namespace {

using BulletMotionTest = CombatField;

// A bullet made in the given table slot.
Bullet& fireInSlot(CombatField& field, std::size_t slot, BulletBehavior behavior = nullptr,
                   const BehaviorParams& params = {}) {
    field.level->bulletIndex = slot;
    return field.fire(200, 200, 0, 0, Bullets::redDot, behavior, params);
}

} // namespace

TEST_F(BulletMotionTest, EveryByteOfAPoolObjectFindsItsOwnRecord) {
    const BulletMotion* const first = &Bullet::pooled(0).motion();
    for (std::size_t slot : {std::size_t(0), std::size_t(1), std::size_t(20000), Bullet::SLOTS - 1}) {
        const Bullet& b = Bullet::pooled(slot);
        const char* begin = reinterpret_cast<const char*>(&b);
        const BulletMotion& m = b.motion();
        EXPECT_EQ(&m - first, std::ptrdiff_t(slot)) << "slot " << slot;
        EXPECT_EQ(&bulletMotionOf(begin), &m) << "slot " << slot;
        EXPECT_EQ(&bulletMotionOf(begin + sizeof(Bullet) - 1), &m) << "slot " << slot;
        EXPECT_EQ(&bulletMotionOf(&b.speedX), &m) << "slot " << slot;
        EXPECT_EQ(&b.params.get(), &m.params) << "slot " << slot;
    }
}

TEST_F(BulletMotionTest, WhatTheBulletWritesIsWhatTheWalkReads) {
    for (std::size_t slot : {std::size_t(0), std::size_t(7), Bullet::SLOTS - 1}) {
        Bullet& b = fireInSlot(*this, slot);
        b.speedX = 3;
        b.speedY = -2;
        b.rotationSpeed = 0.5;
        const float rotation = b.rotation();
        EXPECT_EQ(b.motion().speedX, 3) << "slot " << slot;
        frame();
        EXPECT_FLOAT_EQ(b.x(), 203) << "slot " << slot;
        EXPECT_FLOAT_EQ(b.y(), 198) << "slot " << slot;
        EXPECT_NE(b.rotation(), rotation) << "slot " << slot;
        EXPECT_EQ(double(b.age), 1) << "slot " << slot;
        b.kill();
    }
}

TEST_F(BulletMotionTest, TheInertBulletLeavesThePooledRecordsAlone) {
    Bullet& live = fireInSlot(*this, 0, &Bullets::sway, {0.5, 1});
    live.speedX = 1;
    Bullet::bulletsDisabled = 10;
    Bullet& inert = Bullet::create(90, 4, Bullets::redDot, &Bullets::orbit, {5, 6});
    ASSERT_TRUE(inert.inert());
    inert.speedX = 99;
    inert.params = {7};
    inert.behavior = &Bullets::chase;
    Bullet::bulletsDisabled = 0;
    for (std::size_t slot = 0; slot < 3; ++slot)
        EXPECT_NE(&Bullet::pooled(slot).motion(), &inert.motion());
    EXPECT_EQ(double(live.speedX), 1);
    EXPECT_EQ(BulletBehavior(live.behavior), &Bullets::sway);
    EXPECT_EQ(live.params.num(0), 0.5);
    EXPECT_EQ(live.params.size(), 2u);
}

TEST_F(BulletMotionTest, AReusedSlotStartsFromACleanRecord) {
    Bullet& old = fireInSlot(*this, 5, &Bullets::sway, {0.5, 1});
    old.setAltFunction(&Bullets::doNothing, {1});
    old.rotationSpeed = 2;
    frame();
    const auto serial = old.serial();
    old.kill();
    Bullet& b = fireInSlot(*this, 5);
    ASSERT_EQ(&b, &old); // the same pool object
    EXPECT_NE(b.serial(), serial);
    EXPECT_EQ(BulletBehavior(b.behavior), nullptr);
    EXPECT_TRUE(b.params.empty());
    EXPECT_FALSE(b.hasPattern2);
    EXPECT_EQ(double(b.age), 0);
    EXPECT_EQ(double(b.rotationSpeed), Bullets::redDot.spin);
    EXPECT_EQ(double(b.radius), Bullets::redDot.radius);
}
