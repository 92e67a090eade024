// The clock around the tweens: removal, purge, dying targets, changes made from callbacks.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/tween/Juggler.h"
#include "platform/tween/TweenFixture.h"

using tweentest::Dummy;

TEST(Juggler, RemoveTweensDropsEveryTweenAndDelayedCallOfThatTargetOnly) {
    pf::Juggler juggler, other;
    Dummy foe, bystander;
    int calls = 0;
    juggler.tween(foe, 1.0).to("x", 10).onComplete([&] { ++calls; });
    juggler.tween(foe, 1.0).to("y", 10).repeatCount(0);
    juggler.delayCall(
        foe, [&] { ++calls; }, 0.5);
    juggler.tween(bystander, 1.0).to("x", 10);
    int unbound = 0;
    juggler.delayCall([&] { ++unbound; }, 0.5);
    other.tween(foe, 1.0).to("alpha", 0);

    EXPECT_TRUE(juggler.containsTweens(foe));
    juggler.removeTweens(foe);
    EXPECT_FALSE(juggler.containsTweens(foe));
    EXPECT_TRUE(other.containsTweens(foe)); // another clock's tweens are its own business
    EXPECT_TRUE(juggler.containsTweens(bystander));
    EXPECT_EQ(juggler.size(), 2u);

    juggler.advanceTime(1.0);
    other.advanceTime(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(unbound, 1);
    EXPECT_FLOAT_EQ(foe.x, 0);
    EXPECT_FLOAT_EQ(foe.y, 0);
    EXPECT_FLOAT_EQ(foe.alpha, 0);
    EXPECT_FLOAT_EQ(bystander.x, 10);
}

TEST(Juggler, PurgeDropsEverythingWithoutCallbacksAndTheClockGoesOn) {
    pf::Juggler juggler;
    std::vector<Dummy> many(600); // more than one pool block
    int calls = 0;
    for (Dummy& d : many)
        juggler.tween(d, 1.0).to("x", 10).onComplete([&] { ++calls; });
    juggler.delayCall([&] { ++calls; }, 0.75);
    juggler.advanceTime(0.5);
    juggler.purge();
    EXPECT_TRUE(juggler.empty());
    juggler.advanceTime(1.0);
    EXPECT_EQ(calls, 0);
    for (const Dummy& d : many) {
        EXPECT_FALSE(d.hasTweenLinks());
        EXPECT_FLOAT_EQ(d.x, 5);
    }

    Dummy& d = many.front();

    juggler.tween(d, 1.0).to("x", 0);
    juggler.advanceTime(1.0);
    EXPECT_FLOAT_EQ(d.x, 0);
}

TEST(Juggler, TargetDestroyedOrTornDownMidTweenIsNeverTouchedAgain) {
    enum class How { Destroyed, DestroyedInItsOwnUpdate, TornDown };
    for (How how : {How::Destroyed, How::DestroyedInItsOwnUpdate, How::TornDown}) {
        SCOPED_TRACE(int(how));
        pf::Juggler juggler;
        auto d = std::make_unique<Dummy>();
        Dummy* raw = d.get();
        int updates = 0, completes = 0;
        pf::Tween& t = juggler.tween(*d, 1.0).to("x", 10).onComplete([&] { ++completes; });
        t.onUpdate([&] {
            ++updates;
            if (how == How::DestroyedInItsOwnUpdate && updates == 2) d.reset();
        });
        pf::TweenHandle h = t.handle();
        juggler.delayCall(
            *d, [&] { ++completes; }, 0.75);
        juggler.tween(*d, 0.5).delay(0.5).to("y", 3).onStart([&] { ++completes; });
        juggler.advanceTime(0.25);

        if (how == How::Destroyed) d.reset();
        if (how == How::TornDown) raw->cancelTweens();
        juggler.advanceTime(0.25); // the in-update case dies here
        EXPECT_FALSE(h.alive());
        EXPECT_TRUE(juggler.empty());
        juggler.advanceTime(2.0);
        EXPECT_EQ(updates, how == How::DestroyedInItsOwnUpdate ? 2 : 1);
        EXPECT_EQ(completes, 0);
        if (how == How::TornDown) {
            EXPECT_FLOAT_EQ(raw->x, 2.5f);
            EXPECT_FALSE(raw->hasTweenLinks());
        }
    }
}

TEST(Juggler, ChangesMadeFromCallbacksDuringAnAdvance) {
    pf::Juggler juggler;
    Dummy a, b, c, fresh;
    int bUpdates = 0, cUpdates = 0, aCompletes = 0;
    pf::TweenHandle bHandle, cHandle;
    // c runs before a, b after it; a removes both from its first update.
    cHandle = juggler.tween(c, 1.0).to("x", 10).onUpdate([&] { ++cUpdates; }).handle();
    juggler.tween(a, 0.5)
        .to("x", 10)
        .onUpdate([&] {
            juggler.remove(bHandle);
            juggler.remove(cHandle);
            // Made now: starts with the next advance, not this one.
            juggler.tween(fresh, 1.0).to("x", 10);
        })
        .onComplete([&] { ++aCompletes; });
    bHandle = juggler.tween(b, 1.0).to("x", 10).onUpdate([&] { ++bUpdates; }).handle();

    juggler.advanceTime(0.25);
    EXPECT_EQ(cUpdates, 1); // ran before the removal
    EXPECT_EQ(bUpdates, 0); // removed before its turn: never runs
    EXPECT_FLOAT_EQ(b.x, 0);
    EXPECT_FLOAT_EQ(fresh.x, 0);
    juggler.advanceTime(0.25);
    EXPECT_EQ(cUpdates, 1);
    EXPECT_FLOAT_EQ(fresh.x, 2.5f);
    EXPECT_EQ(aCompletes, 1);
    // a's update made one more fresh tween per advance; both are running, nothing else is
    EXPECT_EQ(juggler.size(), 2u);
}

TEST(Juggler, CallbackThatPurgesOrRemovesItsOwnTween) {
    pf::Juggler juggler;
    Dummy d, e;
    int completes = 0;
    pf::TweenHandle self;
    self = juggler.tween(d, 1.0)
               .to("x", 10)
               .onUpdate([&] { juggler.remove(self); })
               .onComplete([&] { ++completes; })
               .handle();
    juggler.advanceTime(2.0);
    EXPECT_FLOAT_EQ(d.x, 10); // this update happened; the completion never does
    EXPECT_EQ(completes, 0);

    juggler.tween(e, 1.0).to("x", 10).onComplete([&] { ++completes; });
    juggler.delayCall([&] { juggler.purge(); }, 0.5);
    juggler.tween(e, 1.0).to("y", 10);
    juggler.advanceTime(0.5);
    EXPECT_TRUE(juggler.empty());
    EXPECT_FLOAT_EQ(e.x, 5); // ran before the purge, later in the same advance
    EXPECT_FLOAT_EQ(e.y, 0); // met after it: dropped
    juggler.advanceTime(1.0);
    EXPECT_FLOAT_EQ(e.x, 5);
    EXPECT_FLOAT_EQ(e.y, 0);
    EXPECT_EQ(completes, 0);
}

TEST(Juggler, CallbackThatReplacesItself) {
    pf::Juggler juggler;
    Dummy d;
    std::vector<int> log;
    pf::TweenHandle h;
    h = juggler.tween(d, 1.0)
            .to("x", 1)
            .onUpdate([&, big = std::array<int, 40>{7}] {
                h.get()->onUpdate([&] { log.push_back(2); });
                log.push_back(big[0]); // its own captures must still be there
            })
            .handle();
    juggler.advanceTime(0.25);
    juggler.advanceTime(0.25);
    EXPECT_EQ(log, (std::vector<int>{7, 2}));
}

TEST(Juggler, DelayedCallsFireOnceAndChainOnTheNextAdvance) {
    pf::Juggler juggler;
    std::vector<int> log;
    juggler.delayCall(
        [&] {
            log.push_back(1);
            juggler.delayCall([&] { log.push_back(2); }, 0.0); // zero-length: next advance, not this one
        },
        0.5);
    juggler.advanceTime(0.25);
    EXPECT_TRUE(log.empty());
    juggler.advanceTime(0.25);
    EXPECT_EQ(log, std::vector<int>{1});
    juggler.advanceTime(0.0);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    juggler.advanceTime(5.0);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_DOUBLE_EQ(juggler.elapsedTime(), 5.5);
}

TEST(Juggler, StaleHandleNeverReachesTheTweenThatReusedItsSlot) {
    pf::Juggler juggler;
    Dummy d;
    pf::TweenHandle old = juggler.tween(d, 0.5).to("x", 1).handle();
    juggler.advanceTime(1.0); // finished, slot back in the pool
    EXPECT_FALSE(old.alive());
    pf::TweenHandle fresh = juggler.tween(d, 1.0).to("x", 5).handle();
    EXPECT_TRUE(fresh.alive());
    juggler.remove(old);
    EXPECT_TRUE(fresh.alive());
    EXPECT_EQ(juggler.size(), 1u);
    pf::Juggler other;
    other.remove(fresh); // a handle of another clock is not ours to drop
    EXPECT_TRUE(fresh.alive());
}

TEST(Juggler, CapturedStateIsLetGoOnceATweenIsGone) {
    auto token = std::make_shared<int>(0);
    std::array<char, 200> big{}; // too big to sit inside the tween: goes to the heap
    pf::Juggler juggler;
    Dummy a, b;
    juggler.tween(a, 1.0).to("x", 1).onComplete([token] { ++*token; });
    juggler.tween(b, 1.0).to("x", 1).onUpdate([token, big] { *token += big[0]; });
    EXPECT_EQ(token.use_count(), 3);
    juggler.removeTweens(b);
    juggler.advanceTime(1.0); // a completes; b was removed
    EXPECT_EQ(*token, 1);
    EXPECT_EQ(token.use_count(), 1);
}

TEST(Juggler, FadeThatDisposesItsTargetWhenDone) {
    // The usual end of a fade: drop the object's other tweens, then destroy it, from the completion.
    pf::Juggler juggler;
    auto glow = std::make_unique<Dummy>();
    int pulses = 0;
    juggler.tween(*glow, 0.25).to("y", 1).repeatCount(0).onRepeat([&] { ++pulses; });
    juggler.tween(*glow, 0.5).to("alpha", 0).onComplete([&] {
        juggler.removeTweens(*glow);
        glow.reset();
    });
    juggler.delayCall(
        *glow, [&] { ++pulses; }, 0.75);
    juggler.advanceTime(0.5);
    EXPECT_EQ(glow, nullptr);
    EXPECT_TRUE(juggler.empty());
    juggler.advanceTime(1.0);
    EXPECT_EQ(pulses, 2);
}

TEST(Juggler, DestroyingTheJugglerCutsItsLinks) {
    Dummy d;
    {
        pf::Juggler juggler;
        juggler.tween(d, 1.0).to("x", 1);
        juggler.delayCall(
            d, [] {}, 1.0);
        EXPECT_TRUE(d.hasTweenLinks());
    }
    EXPECT_FALSE(d.hasTweenLinks());
}
