// Timing of one tween: legs, repeats, reverse, delays, callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/tween/Juggler.h"
#include "platform/tween/TweenFixture.h"

using tweentest::Dummy;

namespace {
struct Counts {
    int start = 0, update = 0, repeat = 0, complete = 0;
};

// The callbacks hold c by reference, so it must live as long as the tween can still call back.
// Returning the tween lets the caller chain further options.
pf::Tween& counted(pf::Tween& t, Counts& c) {
    return t.onStart([&c] { ++c.start; })
        .onUpdate([&c] { ++c.update; })
        .onRepeat([&c] { ++c.repeat; })
        .onComplete([&c] { ++c.complete; });
}
} // namespace

// x goes 0 -> 10 in 1 s, linear; the clock moves in quarter seconds (exact in binary).
TEST(Tween, RepeatReverseAndRepeatDelayTable) {
    struct Sample {
        double at;
        float x;
    };
    struct Case {
        const char* name;
        // Counts legs, not extra repeats: 2 with reverse is one way out and one way back, and 0
        // runs for ever.
        int repeatCount;
        bool reverse;
        // The rest holds the value the leg ended on. With 0.5, leg one ends at 1.0, x stays 10
        // until 1.5, and leg two reaches 0 at 2.5.
        double repeatDelay;
        std::vector<Sample> samples;
        // onRepeat runs between legs, so three legs give 2 repeats. An endless tween gives 6, as
        // the leg ending exactly at 6 s already counts, and it never completes.
        int repeats, completes; // after 6 s
    };
    const Case cases[] = {
        {"once", 1, false, 0.0, {{0.5, 5}, {1.0, 10}, {2.0, 10}}, 0, 1},
        {"there and back",
         2,
         true,
         0.0,
         {{0.5, 5}, {1.0, 10}, {1.25, 7.5f}, {1.5, 5}, {2.0, 0}, {3.0, 0}},
         1,
         1},
        {"three times from the start",
         3,
         false,
         0.0,
         {{1.0, 10}, {1.25, 2.5f}, {2.5, 5}, {3.0, 10}, {4, 10}},
         2,
         1},
        {"forever reversing", 0, true, 0.0, {{0.5, 5}, {1.5, 5}, {2.0, 0}, {2.25, 2.5f}, {5.75, 2.5f}}, 6, 0},
        {"forever, restarting", 0, false, 0.0, {{0.25, 2.5f}, {1.25, 2.5f}, {5.5, 5}}, 6, 0},
        {"rest between legs",
         2,
         true,
         0.5,
         {{1.0, 10}, {1.25, 10}, {1.5, 10}, {2.0, 5}, {2.5, 0}, {3.0, 0}},
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pf::Juggler juggler;
        Dummy d;
        Counts counts;
        counted(juggler.tween(d, 1.0).to("x", 10).repeatCount(c.repeatCount).reverse(c.reverse), counts)
            .repeatDelay(c.repeatDelay);
        double now = 0.0;
        for (const Sample& s : c.samples) {
            // Samples must be in rising order and on quarter seconds, because the clock only moves
            // forward and is shared by the whole case.
            while (now < s.at) {
                juggler.advanceTime(0.25);
                now += 0.25;
            }
            EXPECT_FLOAT_EQ(d.x, s.x) << "at " << s.at;
        }
        while (now < 6.0) {
            juggler.advanceTime(0.25);
            now += 0.25;
        }
        EXPECT_EQ(counts.start, 1);
        EXPECT_EQ(counts.repeat, c.repeats);
        EXPECT_EQ(counts.complete, c.completes);
        // A completed tween leaves the juggler; an endless one is still in it.
        EXPECT_EQ(juggler.empty(), c.completes == 1);
    }
}

TEST(Tween, LongFrameCarriesOverIntoTheNextLegs) {
    pf::Juggler juggler;
    Dummy d;
    Counts counts;
    counted(juggler.tween(d, 1.0).to("x", 10).repeatCount(3).reverse(true), counts);
    juggler.advanceTime(2.5); // through leg 1 (out) and leg 2 (back), half way into leg 3 (out)
    EXPECT_FLOAT_EQ(d.x, 5);
    EXPECT_EQ(counts.repeat, 2);
    EXPECT_EQ(counts.complete, 0);
    // Only half a second of the last leg is left, and the surplus is ignored. Leg three runs
    // outwards, so x ends at 10.
    juggler.advanceTime(10.0);
    EXPECT_FLOAT_EQ(d.x, 10);
    EXPECT_EQ(counts.complete, 1);
}

TEST(Tween, StartValuesAreReadWhenTheDelayIsOver) {
    pf::Juggler juggler;
    Dummy d;
    Counts counts;
    counted(juggler.tween(d, 1.0).to("x", 10).delay(1.0), counts);
    juggler.advanceTime(0.5);
    EXPECT_EQ(counts.start, 0);
    EXPECT_FLOAT_EQ(d.x, 0);
    d.x = 6; // moved by someone else while the tween waits
    // No time is left over once the delay ends, so the tween starts and reads 6 as its start value
    // but does not move yet.
    juggler.advanceTime(0.5);
    EXPECT_EQ(counts.start, 1); // the delay is over exactly now
    EXPECT_FLOAT_EQ(d.x, 6);
    juggler.advanceTime(0.5);
    EXPECT_FLOAT_EQ(d.x, 8); // half way from 6, not from 0
}

TEST(Tween, CallbacksComeInOrderWithTheEndValueInPlace) {
    pf::Juggler juggler;
    Dummy a, b;
    std::vector<std::string> log;
    juggler.tween(a, 0.5).to("x", 3).onUpdate([&] { log.push_back("a update"); }).onComplete([&] {
        log.push_back("a complete x=" + std::to_string(int(a.x)));
    });
    juggler.tween(b, 0.5).to("x", 4).onStart([&] { log.push_back("b start"); }).onComplete([&] {
        log.push_back("b complete x=" + std::to_string(int(b.x)));
    });
    juggler.delayCall([&] { log.push_back("call"); }, 0.5);
    // One advance covers all three. Each tween runs through its own callbacks before the next is
    // met, and the delayed call takes its turn in the same creation order.
    juggler.advanceTime(1.0);
    const std::vector<std::string> expected{"a update", "a complete x=3", "b start", "b complete x=4",
                                            "call"};
    EXPECT_EQ(log, expected);
}

TEST(Tween, EasedProgressAndStateAreReadable) {
    pf::Juggler juggler;
    Dummy d;
    pf::Tween& t = juggler.tween(d, 2.0).to("y", 8).transition(pf::Transitions::EASE_IN_2);
    pf::TweenHandle h = t.handle();
    juggler.advanceTime(1.0);
    EXPECT_DOUBLE_EQ(t.currentTime(), 1.0);
    EXPECT_DOUBLE_EQ(t.totalTime(), 2.0);
    // Progress is the eased value, not the share of time: half of the 2 s squared is 0.25, which
    // puts y at 8 * 0.25 = 2.
    EXPECT_FLOAT_EQ(t.progress(), 0.25f);
    EXPECT_FLOAT_EQ(d.y, 2.0f);
    EXPECT_FALSE(t.isComplete());
    bool completeSeen = false;
    t.onComplete([&] { completeSeen = t.isComplete(); });
    // Completion returns the tween to the juggler, so t must not be used after this advance; the
    // handle can still be asked whether it is alive.
    juggler.advanceTime(1.0);
    EXPECT_TRUE(completeSeen);
    EXPECT_FALSE(h.alive());
}

TEST(Tween, SeveralPropertiesAndCustomFields) {
    // Shot adds no property names of its own, so its fields are passed as accessors. The integer
    // needs a getter and setter pair, whose cast cuts off the fraction.
    struct Shot : pf::Tweenable {
        float speed = 1.0f;
        int tempNum = 0;
    };
    pf::Juggler juggler;
    Shot s;
    juggler.tween(s, 1.0)
        .to(pf::tweenField<&Shot::speed>(), 5.0f)
        .to(pf::tweenAccessor<Shot>([](Shot& o) { return o.tempNum; },
                                    [](Shot& o, float v) { o.tempNum = int(v); }),
            280.0f)
        .transition(pf::Transitions::EASE_OUT_2);
    juggler.advanceTime(0.5);
    // EASE_OUT_2 is at 0.75 halfway, so speed is 1 + 4 * 0.75 = 4 and tempNum 280 * 0.75 = 210.
    EXPECT_FLOAT_EQ(s.speed, 1.0f + 4.0f * 0.75f);
    EXPECT_EQ(s.tempNum, 210);
    juggler.advanceTime(0.25); // 280 * 0.9375 = 262.5: whole pixels only
    EXPECT_EQ(s.tempNum, 262);
    juggler.advanceTime(0.25);
    EXPECT_EQ(s.tempNum, 280);

    Dummy d;
    d.alpha = 0.1f;
    juggler.tween(d, 1.0, pf::TweenProps{{"x", 1}, {"y", 2}, {"alpha", 0.3f}});
    juggler.tween(d, 0.0).to("x", 9).to("x", 7); // the second end value replaces the first
    juggler.advanceTime(1.0);
    EXPECT_FLOAT_EQ(d.x, 7.0f); // tweens run in the order they were made: the later one writes last
    EXPECT_FLOAT_EQ(d.y, 2.0f);
    EXPECT_EQ(d.alpha, 0.3f); // lands exactly on the target, no rounding left over
}

TEST(Tween, ZeroLengthEndlessTweenDoesNotHang) {
    pf::Juggler juggler;
    Dummy d;
    int repeats = 0;
    // Each advance may finish only one zero-length leg. Such legs use up no time, so carrying the
    // rest over as usual would loop for ever.
    juggler.tween(d, 0.0).to("x", 3).repeatCount(0).onRepeat([&] { ++repeats; });
    juggler.advanceTime(1.0);
    juggler.advanceTime(1.0);
    EXPECT_FLOAT_EQ(d.x, 3);
    EXPECT_EQ(repeats, 2);
}

TEST(Tween, BadOptionsAreRefusedAndLeaveNothingBehind) {
    pf::Juggler juggler;
    Dummy d;
    // The valid "x" comes first, so this also shows that a tween refused part way through its
    // properties is not kept.
    EXPECT_THROW(juggler.tween(d, 1.0, pf::TweenProps{{"x", 1}, {"wobble", 2}}), std::invalid_argument);
    pf::TweenProps badCurve{{"x", 1}};
    // Storing an unknown curve name is accepted; it is refused when the tween is made from these
    // options.
    badCurve.transition = "easeSideways";
    EXPECT_THROW(juggler.tween(d, 1.0, std::move(badCurve)), std::invalid_argument);
    EXPECT_THROW(juggler.tween(d, -1.0), std::invalid_argument);
    EXPECT_THROW(juggler.delayCall([] {}, -0.5), std::invalid_argument);
    EXPECT_THROW(juggler.tween(d, 1.0).repeatCount(-1), std::invalid_argument);
    EXPECT_EQ(juggler.size(), 1u); // only the last, whose repeat count was refused, is made
    juggler.tween(d, 1.0).to("y", 4);
    // NaN compares false with everything, so a check for negative times alone would let it through
    // and spoil the clock.
    juggler.advanceTime(std::nan(""));
    juggler.advanceTime(-1.0);
    juggler.advanceTime(0.5);
    EXPECT_FLOAT_EQ(d.y, 2); // the bad frame times changed nothing
    juggler.purge();
    EXPECT_FALSE(d.hasTweenLinks());
    juggler.advanceTime(1.0);
    EXPECT_FLOAT_EQ(d.x, 0);
}
