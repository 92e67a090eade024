#pragma once
// What the two protectors share: they stride along their line on foot ("walk" at a pace that matches
// the distance), stamp the field on their steps and slams, fire from two emitters on their arms, and
// walk themselves in from the left edge where their level puts them.
#include <string_view>

#include "combat/FoeKit.h"

class ProtectorWalker : public Boss {
public:
    // Pixels the "walk" animation covers in one second at time scale 1 (with the 0.5 scale both use).
    static constexpr double STRIDE = 133;

    // Strides `distance` px along x (negative to the left) in `seconds` after a 0.2 s pause, with
    // "walk" at a pace that matches (backwards for a walk to the left: nothing is mirrored), then
    // plays `stop`. A pattern change drops the walk (it removes the boss's tweens) and with it the
    // stop: the walking flag then stays set until a later walk ends.
    void walk(double distance, double seconds, std::string_view stop);
    bool isWalking() const { return walking; }

    // Frame events: a footstep ("step") and a slam ("bam") shake the field.
    void shoot(const FrameEvent& event);

protected:
    ProtectorWalker();
    // After init: the stomp of its arrival, the frame events, and the walk in to the middle.
    void walkIn();
    // The arm emitters, and the muzzle low on its body.
    void rightEmitter() { Bullet::setOrigin(x() + 42, y() + 75); }
    void leftEmitter() { Bullet::setOrigin(x() - 38, y() + 75); }
    void muzzle() { Bullet::setOrigin(x() + 2, y() + 120); }
    void playAnimation(std::string_view name);

    bool walking = true;
};
