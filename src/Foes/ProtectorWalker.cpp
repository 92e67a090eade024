/*
 * Moves a boss along x by a tween while "walk" plays at a matching pace, and turns frame events
 * into sounds and shakes. walkIn registers those events before it starts the first walk; the
 * tween's end clears the walking flag.
 */
#include "Foes/ProtectorWalker.h"

#include <string>

ProtectorWalker::ProtectorWalker() = default;

void ProtectorWalker::walkIn() {
    kit::playSound(307);
    if (refused()) return;
    registerShoot(&ProtectorWalker::shoot);
    walk(kit::FIELD_WIDTH / 2.0 - x(), 3.6, "idle");
}

void ProtectorWalker::playAnimation(std::string_view name) {
    if (armature) armature->play(name);
}

void ProtectorWalker::walk(double distance, double seconds, std::string_view stop) {
    // 399 px in 3 s gives a pace of 1, hence a time scale of 0.5; a negative distance makes both
    // negative.
    const double pace = distance / STRIDE / seconds;
    walking = true;
    if (armature) {
        // Set first: a backward walk starts from the animation's end.
        armature->setTimeScale(float(pace * 0.5));
        armature->play("walk");
    }
    if (!kit::gameClock()) return;
    pf::TweenProps props{{"x", float(x() + distance)}};
    props.delay = 0.2;
    props.onComplete = [this, stop = std::string(stop)] {
        if (armature) armature->setTimeScale(0.5);
        // A boss that died on the way gets its usual time scale back, but no stop animation over
        // its death.
        if (dead) return;
        if (armature) {
            armature->play(stop);
            armature->setTimeScale(0.5);
        }
        walking = false;
    };
    Tweens::plainTween(*this, seconds, std::move(props));
}

void ProtectorWalker::shoot(const FrameEvent& event) {
    if (event.name == "step") {
        kit::playSound(24);
        kit::shake(3);
    } else if (event.name == "bam") {
        makeSound(27);
        kit::shake(7);
    }
}
