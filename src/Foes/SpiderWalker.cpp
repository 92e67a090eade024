/*
 * Turns walking requests into a matched pair: the "walk" animation at a computed pace and a tween
 * on x. The walk-in and both patrol methods go through walk, and startPatrol sets the counter c
 * that patrol advances.
 */
#include "Foes/SpiderWalker.h"

#include <string>

void SpiderWalker::walkIn() {
    listenForFrames();
    walk(kit::FIELD_WIDTH / 2.0 - x(), 3.6, "idle");
}

void SpiderWalker::playAnimation(std::string_view name) {
    if (armature) armature->play(name);
}

void SpiderWalker::walk(double distance, double seconds, std::string_view stop) {
    // Walking 300 px in 4 seconds gives 300 / 150 / 4 * 0.5 = 0.25; -300 gives -0.25, which plays
    // backwards.
    const double rate = distance / STRIDE / seconds * 0.5;
    if (armature) {
        // Set before play as well: a backward walk starts from the animation's end.
        armature->setTimeScale(float(rate));
        armature->play("walk");
        armature->setTimeScale(float(rate));
    }
    if (!kit::gameClock()) return;
    pf::TweenProps props{{"x", float(x() + distance)}};
    props.delay = 0.2;
    // Runs after walk has returned, so it keeps its own copy of the name.
    props.onComplete = [this, stop = std::string(stop)] {
        if (armature) armature->setTimeScale(0.5);
        if (dead || !armature) return;
        armature->play(stop);
        armature->setTimeScale(0.5);
    };
    Tweens::plainTween(*this, seconds, std::move(props));
}

void SpiderWalker::startPatrol(const Patrol& patrol) {
    c = 1;
    walk(patrol.first, patrol.firstSeconds, patrol.stop);
}

void SpiderWalker::patrol(const Patrol& patrol) {
    // Counted before the comparisons: after startPatrol the first call sees 2. A reset at or above
    // `out` would skip the walk to the right.
    c += 1;
    if (c == patrol.out) walk(patrol.leg, patrol.legSeconds, patrol.stop);
    if (c == patrol.back) {
        walk(-patrol.leg, patrol.legSeconds, patrol.stop);
        c = patrol.reset;
    }
}

void SpiderWalker::shoot(const FrameEvent& event) {
    static constexpr LabelEffect LABELS[] = {{.label = "step", .sound = 7, .shake = 2}};
    labelEffects(event, LABELS);
}

void SpiderWalker::spiderBody() {
    particle.max = 1200;
    particle.size = 1.6;
    particle.alpha = 1;
    particle.spin = true;
    dieSound = 13;
    dieSound2 = 238;
    hitSound = 20;
    hitSound2 = 24;
    hurtSound = 237;
    bool1 = true;
}
