/*
 * Sets up a boss body and moves it about. The movement helpers queue tweens on the game clock and
 * return at once, and start no movement without a clock. walkAbout() also hooks walk() and pose()
 * to its tweens, so the animation and the flags movingLeft, posed and ready change in step with
 * the position.
 */
#include "Foes/WaspHive.h"

WaspHive::WaspHive(SpawnParams& params, const Look& look, std::span<const Pattern> patterns) {
    graphic = "!Armatures/!Bosses/" + std::string(look.armature);
    radius = 100;
    collisionRadius = 120;
    initBoss();
    particle.texture = std::string(look.particles);
    particle.max = 1200;
    particle.size = 1.6;
    particle.alpha = 1;
    particle.color = look.colour;
    particle.spin = true;
    plat = Platform{.size = 3.3, .y = 180, .fly = true};
    patternHP = look.patternHP;
    score = look.score;
    dieSound = look.dieSound;
    hitSound = look.hitSound;
    hitSound2 = look.hitSound2;
    dieSound2 = look.dieSound2;
    hurtSound = look.hurtSound;
    hurtSound2 = look.hurtSound2;
    bossFactory = std::string(look.factory);
    setPatterns(patterns);
    kit::playSound(look.entrySound);
    init(params);
    registerShoot(&WaspHive::shoot);
}

void WaspHive::walk() {
    if (dead) return;
    ready = false;
    if (armature) armature->play(movingLeft ? "left" : "right");
    movingLeft = !movingLeft;
}

void WaspHive::pose(double walkAfter) {
    onPose();
    if (dead) return;
    if (armature) armature->play(posed ? "idle5" : "idle6");
    posed = !posed;
    kit::after(*this, 0.3, [this] { ready = true; });
    if (walkAfter >= 0) kit::after(*this, walkAfter, [this] { walk(); });
}

// With 1, 3, 2 and posing, the boss reaches 200 at 1 s and poses, leaves at 3 s, reaches 600 at 5
// s, poses again and leaves at 7 s.
void WaspHive::walkAbout(double first, double delay, double leg, bool posing) {
    movingLeft = true;
    if (posing) {
        posed = true;
        ready = false;
    }
    if (!kit::gameClock()) return;
    pf::TweenProps there{{"x", 200.0f}};
    there.transition = pf::Transitions::EASE_IN_OUT_2;
    there.onStart = [this] { walk(); };
    if (posing) there.onComplete = [this] { pose(); };
    Tweens::plainTween(*this, first, std::move(there));
    pf::TweenProps legs{{"x", 600.0f}};
    legs.transition = pf::Transitions::EASE_IN_OUT_2;
    // The delay must not be shorter than `first`, or both tweens would drive x at once.
    legs.delay = delay;
    legs.reverse = true;
    legs.repeatCount = 0;
    legs.onStart = [this] { walk(); };
    if (posing) {
        legs.repeatDelay = 2;
        // The 2 matches repeatDelay above, so the walking animation resumes just as the tween
        // moves again.
        legs.onRepeat = [this] { pose(2); };
    } else {
        legs.onRepeat = [this] { walk(); };
    }
    Tweens::plainTween(*this, leg, std::move(legs));
}

void WaspHive::glide2(std::string_view property, double to, double seconds) {
    if (!kit::gameClock()) return;
    pf::TweenProps props{{property, float(to)}};
    props.transition = pf::Transitions::EASE_IN_OUT_2;
    Tweens::plainTween(*this, seconds, std::move(props));
}

void WaspHive::sweep2(std::string_view property, double first, double seconds, double second, double leg,
                      double legsFrom) {
    if (!kit::gameClock()) return;
    glide2(property, first, seconds);
    pf::TweenProps legs{{property, float(second)}};
    legs.transition = pf::Transitions::EASE_IN_OUT_2;
    // A negative legsFrom makes the legs follow the glide: with `seconds` 1 they start at 1 s.
    legs.delay = legsFrom < 0 ? seconds : legsFrom;
    legs.reverse = true;
    legs.repeatCount = 0;
    Tweens::plainTween(*this, leg, std::move(legs));
}

void WaspHive::bob2(std::string_view property, double by, double leg) {
    if (!kit::gameClock()) return;
    // The target is fixed from the position at the call: at y 150, a `by` of 30 bobs between 150
    // and 180.
    const double from = property == "x" ? x() : y();
    pf::TweenProps props{{property, float(from + by)}};
    props.transition = pf::Transitions::EASE_IN_OUT_2;
    props.reverse = true;
    props.repeatCount = 0;
    Tweens::plainTween(*this, leg, std::move(props));
}

// walk() has already flipped movingLeft by the time of a pose, so it names the next leg: with dx
// 50 the point lies at 250 when the boss is at x 200 and at 550 when it is at 600, while a
// negative dx gives the opposite side.
pf::Point WaspHive::posingPoint(double dx) const {
    // Posed at the left end the next leg goes right, and the boss fires across the field to its right.
    return {float(movingLeft ? x() - dx : x() + dx), float(y() - 45)};
}
