/*
 * Checks that the animation clock advances each object once per step, lets go of an object that is
 * destroyed or has its tweens cancelled, and copes with additions, removals and destruction from
 * inside a running advance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/armature/AnimationClock.h"

namespace {

// Adds up the seconds it receives, so a total shows how often it was advanced; onAdvance lets a
// test change the clock in mid-step.
struct Counter : pf::Animatable, pf::Tweenable {
    double total = 0;
    std::function<void()> onAdvance;
    void advanceTime(double s) override {
        total += s;
        if (onAdvance) onAdvance();
    }
};

TEST(AnimationClock, AdvancesWhatIsOnItUntilItsLifetimeEnds) {
    pf::AnimationClock clock;
    Counter a;
    auto b = std::make_unique<Counter>();
    clock.add(a);
    clock.add(*b);
    clock.add(a); // once only
    EXPECT_EQ(clock.size(), 2u);
    clock.advanceTime(0.5);
    b.reset();
    EXPECT_EQ(clock.size(), 1u);
    a.cancelTweens(); // a teardown takes it off the clock too
    clock.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(a.total, 0.5);
    EXPECT_EQ(clock.size(), 0u);
}

TEST(AnimationClock, ChangesDuringAnAdvanceAreSafe) {
    pf::AnimationClock clock;
    Counter a, late;
    auto doomed = std::make_unique<Counter>();
    a.onAdvance = [&] {
        clock.add(late); // starts next time
        doomed.reset();  // destroyed before its turn: never advanced
        clock.remove(a);
    };
    clock.add(a);
    clock.add(*doomed);
    clock.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(a.total, 0.25);
    EXPECT_DOUBLE_EQ(late.total, 0);
    // The second step reaches only late: a removed itself during the first.
    clock.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(a.total, 0.25);
    EXPECT_DOUBLE_EQ(late.total, 0.25);
}

} // namespace
