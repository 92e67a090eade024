/*
 * Checks the easing curves that map a tween's elapsed fraction to its eased progress. Curves are
 * looked up by name and sampled at both ends and at a point that shows their shape. The wave is
 * also tested for flat ends, and the two lookups for how they report an unknown name.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/tween/Transitions.h"

using pf::Transitions;

TEST(Transitions, EveryCurveStartsAtZeroEndsAtOneAndHasItsShape) {
    struct Case {
        std::string_view name;
        float at;
        float expected;
    };
    // Halfway values tell the powers apart: EASE_IN gives 0.5 cubed, 0.125, and EASE_IN_2 gives
    // 0.5 squared, 0.25.
    const Case cases[] = {
        {Transitions::LINEAR, 0.5f, 0.5f},           {Transitions::EASE_IN, 0.5f, 0.125f},
        {Transitions::EASE_OUT, 0.5f, 0.875f},       {Transitions::EASE_IN_OUT, 0.25f, 0.0625f},
        {Transitions::EASE_IN_OUT, 0.5f, 0.5f},      {Transitions::EASE_OUT_BOUNCE, 0.5f, 0.765625f},
        {Transitions::EASE_IN_2, 0.5f, 0.25f},       {Transitions::EASE_OUT_2, 0.5f, 0.75f},
        {Transitions::EASE_IN_OUT_2, 0.25f, 0.125f}, {Transitions::EASE_IN_OUT_2, 0.75f, 0.875f},
        {Transitions::WAVE, 0.25f, 0.14644661f},     {Transitions::WAVE, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        pf::TransitionFn f = Transitions::get(c.name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f(0.0f), 0.0f);
        EXPECT_EQ(f(1.0f), 1.0f);
        EXPECT_NEAR(f(c.at), c.expected, 1e-6f);
    }
}

TEST(Transitions, WaveTurnsRoundSmoothlyAtBothEnds) {
    // An endless reversing sway must not jerk at the turning points: the slope there is (near) zero.
    const float h = 1e-3f;
    // A straight line would give 1 here, a hundred times the limit.
    EXPECT_LT(Transitions::wave(h) / h, 0.01f);
    EXPECT_LT((1.0f - Transitions::wave(1.0f - h)) / h, 0.01f);
}

TEST(Transitions, UnknownNameIsAnError) {
    // find reports an unknown name with null, get by throwing.
    EXPECT_EQ(Transitions::find("easeSideways"), nullptr);
    EXPECT_THROW(Transitions::get("easeSideways"), std::invalid_argument);
}
