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
