/*
 * Pairs each easing function with its name in a constant table. find() scans that table and get()
 * turns a miss into an exception. The curves keep no state, so a tween can hold the returned
 * pointer and call it on each update without another lookup.
 */
#include "platform/tween/Transitions.h"

#include "platform/system/Trig.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace pf {

namespace {
struct Named {
    std::string_view name;
    TransitionFn fn;
};

// A new curve needs a row here besides its constant and function, or find() does not know its
// name.
constexpr Named kCurves[] = {
    {Transitions::LINEAR, &Transitions::linear},
    {Transitions::EASE_IN, &Transitions::easeIn},
    {Transitions::EASE_OUT, &Transitions::easeOut},
    {Transitions::EASE_IN_OUT, &Transitions::easeInOut},
    {Transitions::EASE_OUT_BOUNCE, &Transitions::easeOutBounce},
    {Transitions::EASE_IN_2, &Transitions::easeIn2},
    {Transitions::EASE_OUT_2, &Transitions::easeOut2},
    {Transitions::EASE_IN_OUT_2, &Transitions::easeInOut2},
    {Transitions::WAVE, &Transitions::wave},
};
} // namespace

TransitionFn Transitions::find(std::string_view name) {
    for (const Named& c : kCurves)
        if (c.name == name) return c.fn;
    return nullptr;
}

TransitionFn Transitions::get(std::string_view name) {
    if (TransitionFn fn = find(name)) return fn;
    throw std::invalid_argument("unknown easing curve \"" + std::string(name) + "\"");
}

float Transitions::linear(float t) {
    return t;
}

float Transitions::easeIn(float t) {
    return t * t * t;
}

float Transitions::easeOut(float t) {
    float u = 1.0f - t;
    return 1.0f - u * u * u;
}

float Transitions::easeInOut(float t) {
    // At t = 0.25 the first half gives easeIn(0.5) * 0.5 = 0.0625; both halves meet at 0.5.
    if (t < 0.5f) return easeIn(t * 2.0f) * 0.5f;
    return easeOut(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

// Four parabolas that meet at 1: since s = p * p, the first reaches 1 at t = 1/p. The second is
// centred on 1.5/p and dips to 0.75; at its edges, 0.5/p away, it adds 0.25 and is back at 1. The
// later dips are 0.9375 and 0.984375.
float Transitions::easeOutBounce(float t) {
    if (t >= 1.0f) return 1.0f;
    constexpr float s = 7.5625f;
    constexpr float p = 2.75f;
    if (t < 1.0f / p) return s * t * t;
    if (t < 2.0f / p) {
        t -= 1.5f / p;
        return s * t * t + 0.75f;
    }
    if (t < 2.5f / p) {
        t -= 2.25f / p;
        return s * t * t + 0.9375f;
    }
    t -= 2.625f / p;
    return s * t * t + 0.984375f;
}

float Transitions::easeIn2(float t) {
    return t * t;
}

float Transitions::easeOut2(float t) {
    float u = 1.0f - t;
    return 1.0f - u * u;
}

float Transitions::easeInOut2(float t) {
    if (t < 0.5f) return 2.0f * t * t;
    float u = 1.0f - t;
    return 1.0f - 2.0f * u * u;
}

float Transitions::wave(float t) {
    // Both ends are returned directly, so they do not depend on how the cosine rounds at 0 and pi.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>((1.0 - pf::trig::cos(std::numbers::pi * t)) * 0.5);
}

} // namespace pf
