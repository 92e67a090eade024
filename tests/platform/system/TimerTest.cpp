/*
 * Drives timers on a hand-moved clock, so the tests need no real waiting. Advancing the clock
 * fires nothing by itself; callbacks run inside Timer::pollAll, which serves the started timers
 * together. The size of a clock step therefore decides which timers fall due in the same poll.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/system/Clock.h"
#include "platform/system/Timer.h"

namespace {

class TimerTest : public ::testing::Test {
protected:
    // Every test starts at 0, so absolute times such as 850 can be expected.
    void SetUp() override { pf::Clock::useManual(0); }
    // Moves virtual time on in steps, polling after each, as the game's loop does.
    void run(double ms, double step = 10) {
        for (double t = 0; t < ms; t += step) {
            pf::Clock::advance(step);
            pf::Timer::pollAll();
        }
    }
};

TEST_F(TimerTest, OneShotFiresOnceAtItsTimeThenStops) {
    pf::Timer t(1000, 1);
    int ticks = 0, completes = 0;
    t.onTick = [&] { ++ticks; };
    t.onComplete = [&] { ++completes; };
    t.start();
    // The last poll is at 990, one step short of the 1000 ms delay.
    run(990);
    EXPECT_EQ(ticks, 0);
    run(10);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.running());
    run(5000);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, RepeatingKeepsItsPeriodAndANewDelayCountsFromTheChange) {
    pf::Timer t(100);
    std::vector<double> at;
    t.onTick = [&] { at.push_back(pf::Clock::nowMs()); };
    t.start();
    run(300);
    ASSERT_EQ(at, (std::vector<double>{100, 200, 300}));
    run(50);
    t.setDelay(500); // at 350: next at 850
    run(600);
    EXPECT_EQ(at, (std::vector<double>{100, 200, 300, 850}));
}

TEST_F(TimerTest, StoppedOrDestroyedInsideACallbackFiresNoMore) {
    auto t = std::make_unique<pf::Timer>(100);
    pf::Timer other(100, 1);
    int otherTicks = 0;
    other.onTick = [&] { ++otherTicks; };
    // Both fall due in the same poll; the first destroys itself, the second still fires.
    t->onTick = [&] { t.reset(); };
    t->start();
    other.start();
    run(100, 100);
    EXPECT_FALSE(t);
    EXPECT_EQ(otherTicks, 1);

    pf::Timer stopper(100);
    int ticks = 0;
    stopper.onTick = [&] {
        ++ticks;
        stopper.stop();
    };
    stopper.start();
    run(1000);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, ALongStallFiresOnceNotABurst) {
    pf::Timer t(100);
    int ticks = 0;
    t.onTick = [&] { ++ticks; };
    t.start();
    // A hundred periods pass before a single poll, yet one tick is due. The missed ones are
    // dropped, and the next comes a full period later, at 10100.
    pf::Clock::advance(10000);
    pf::Timer::pollAll();
    EXPECT_EQ(ticks, 1);
    run(100, 100);
    EXPECT_EQ(ticks, 2);
}

} // namespace
