#include <gtest/gtest.h>

#include <memory>

#include "platform/tween/WeakRef.h"

namespace {
struct Target : pf::Tweenable {
    int value = 7;
};
} // namespace

TEST(WeakRef, ReadsNullOnceTheTargetIsGoneOrTornDown) {
    auto t = std::make_unique<Target>();
    pf::WeakRef<Target> a(t.get());
    pf::WeakRef<Target> b = a; // copies follow the same target
    EXPECT_EQ(a->value, 7);
    EXPECT_EQ(b.get(), t.get());
    t.reset();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);

    Target u;
    a = &u;
    u.cancelTweens(); // torn down: the reference lets go too
    EXPECT_EQ(a.get(), nullptr);
}

namespace {
struct Other {
    virtual ~Other() = default;
    double payload[3] = {1, 2, 3};
};
// The Tweenable part lies at an offset inside the object: the handle gives back the whole object.
struct Offset : Other, pf::Tweenable {
    int value = 9;
};
} // namespace

TEST(WeakRef, GivesBackTheWholeTargetAndIsNoLargerThanALink) {
    Offset o;
    pf::WeakRef<Offset> r(&o);
    EXPECT_EQ(r.get(), &o);
    EXPECT_EQ(r->value, 9);
    EXPECT_TRUE(r == &o);
    EXPECT_FALSE(r == nullptr);
    static_assert(sizeof(pf::WeakRef<Offset>) == sizeof(pf::TargetLink));
    o.cancelTweens();
    EXPECT_TRUE(r == nullptr);
    r = &o; // bound again after the teardown
    EXPECT_EQ(r.get(), &o);
    r.reset();
    EXPECT_EQ(r.get(), nullptr);
}
