#pragma once
// Easing curves, looked up by name once when a tween is made. Each maps progress 0..1 to an eased value
// that is exactly 0 at 0 and exactly 1 at 1, so a tween always lands on its target.
//
// Our own shapes:
//   EASE_IN_2      quadratic in: t^2 (gentler than the cubic easeIn)
//   EASE_OUT_2     quadratic out: 1 - (1 - t)^2 (boss descents, notes and blades slowing down)
//   EASE_IN_OUT_2  quadratic in-out: 2t^2, then mirrored (foes dropping to a stop)
//   WAVE           sine in-out: (1 - cos(pi t)) / 2. It goes from start to target once; the way back is
//                  the tween's reverse leg. Its speed is zero at both ends, so an endless reversing sway
//                  turns round smoothly instead of bouncing off each end.
// The plain curves are cubic (easeIn t^3, easeOut, easeInOut) and easeOutBounce is the usual four-bounce
// landing.
#include <string_view>

namespace pf {

using TransitionFn = float (*)(float);

class Transitions {
public:
    static constexpr std::string_view LINEAR = "linear";
    static constexpr std::string_view EASE_IN = "easeIn";
    static constexpr std::string_view EASE_OUT = "easeOut";
    static constexpr std::string_view EASE_IN_OUT = "easeInOut";
    static constexpr std::string_view EASE_OUT_BOUNCE = "easeOutBounce";
    static constexpr std::string_view EASE_IN_2 = "easeIn2";
    static constexpr std::string_view EASE_OUT_2 = "easeOut2";
    static constexpr std::string_view EASE_IN_OUT_2 = "easeInOut2";
    static constexpr std::string_view WAVE = "wave";

    // The curve of that name, or nullptr when there is none.
    static TransitionFn find(std::string_view name);
    // The curve of that name; throws std::invalid_argument naming it when there is none.
    static TransitionFn get(std::string_view name);

    static float linear(float t);
    static float easeIn(float t);
    static float easeOut(float t);
    static float easeInOut(float t);
    static float easeOutBounce(float t);
    static float easeIn2(float t);
    static float easeOut2(float t);
    static float easeInOut2(float t);
    static float wave(float t);
};

} // namespace pf
