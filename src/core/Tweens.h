#pragma once
// Motion tweens of foes, bullets and shots, each on the clock that suits its kind: foes on the game clock
// (slowed with the enemy speed), bullets on the bullet clock (emptied at every bullet clear), shots on the
// real-time clock.
#include "platform/tween/Tween.h"

class Tweens {
public:
    static void init() {}

    // Game clock; a target x or y that is present and not 0 is first held 50 px inside the field
    // (the caller's options are changed in place, then handed to the tween).
    static pf::TweenHandle simpleTween(pf::Tweenable& foe, double seconds, pf::TweenProps& props);
    static pf::TweenHandle simpleTween(pf::Tweenable& foe, double seconds, pf::TweenProps&& props);
    // Game clock, no clamp.
    static pf::TweenHandle plainTween(pf::Tweenable& foe, double seconds, pf::TweenProps props);
    // Bullet clock; no tween at all while bullets are disabled after a clear.
    static pf::TweenHandle bulletTween(pf::Tweenable& bullet, double seconds, pf::TweenProps props);
    // Real-time clock.
    static pf::TweenHandle shotTween(pf::Tweenable& shot, double seconds, pf::TweenProps props);

    // The field clamp of simpleTween on its own.
    static void clampToField(pf::TweenProps& props);
};
