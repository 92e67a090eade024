/*
 * Checks both ends of the tie between a Tweenable and its links: a destroyed or cancelled target
 * notifies the links still attached, once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/tween/Tweenable.h"

namespace {
struct CountingLink : pf::TargetLink {
    int gone = 0;
    void onTargetGone() override { ++gone; }
};
} // namespace

TEST(Tweenable, DestroyingTargetCutsEveryLinkOnce) {
    CountingLink a, b;
    {
        pf::Tweenable t;
        a.link(&t);
        b.link(&t);
        EXPECT_TRUE(t.hasTweenLinks());
    }
    EXPECT_EQ(a.target(), nullptr);
    EXPECT_EQ(b.target(), nullptr);
    EXPECT_EQ(a.gone, 1);
    EXPECT_EQ(b.gone, 1);
}

TEST(Tweenable, DestroyedLinkLeavesTargetClean) {
    pf::Tweenable t;
    {
        CountingLink a;
        a.link(&t);
    }
    EXPECT_FALSE(t.hasTweenLinks());
    CountingLink b, c;
    b.link(&t);
    c.link(&t);
    // b lets go by itself, so the later cancelTweens reaches c and leaves b's count at 0.
    b.unlink();
    t.cancelTweens();
    EXPECT_EQ(b.gone, 0);
    EXPECT_EQ(c.gone, 1);
}
