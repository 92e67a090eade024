#pragma once
// What the characters' weapon code shares: the shot a weapon asks for, the glide of a tweened shot and the
// bits of geometry several characters use. The weapon rules of each character are written against a pilot
// (the firing player with the field operations it needs), so the same rules run in play and in tests.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <string_view>

#include "combat/Bullets.h"
#include "platform/tween/Transitions.h"

// The shot record a weapon rule names, resolved once, where the rule is compiled: `.type = "zelvWhite"`
// finds the record then (a name the shot table does not have does not compile), so firing reads the
// record itself instead of searching the table by name for every shot. Reads and compares as its name.
class ShotName {
public:
    constexpr ShotName() = default;
    // The index is checked rather than the pointer: a sanitizer build does not fold a static's address
    // against null in a constant expression.
    consteval ShotName(const char* name) : record_(&Bullets::table[checked(indexOf(name))]) {}
    constexpr explicit ShotName(const ProjectileType* record) : record_(record) {}

    constexpr const ProjectileType* record() const { return record_; }
    constexpr std::string_view name() const { return record_ ? record_->name : std::string_view(); }
    constexpr operator std::string_view() const { return name(); }
    friend constexpr bool operator==(const ShotName& a, std::string_view b) { return a.name() == b; }
    friend std::ostream& operator<<(std::ostream& out, const ShotName& n) { return out << n.name(); }

private:
    static constexpr std::size_t indexOf(std::string_view name) {
        for (std::size_t k = 0; k < Bullets::SHOT_RECORDS; ++k)
            if (Bullets::table[k].name == name) return k;
        return Bullets::SHOT_RECORDS;
    }
    static consteval std::size_t checked(std::size_t k) {
        if (k >= Bullets::SHOT_RECORDS) throw "no shot record of that name"; // a compile error
        return k;
    }
    const ProjectileType* record_ = nullptr;
};

// One shot a weapon fires. The muzzle becomes the shot origin, as every character sets it before firing.
struct Fire {
    ShotName type; // shot record
    double x = 0, y = 0;
    double angle = -90; // degrees, -90 straight up
    double speed = 0;
    int course = 0; // the character's shot behaviour, 0 none
    double params[3] = {0, 0, 0};
    bool dontHit = false; // piercing: a touch hands over to the behaviour
    int hook = 0;         // the character's death hook, 0 none
    bool owned = true;    // bomb shots have no owner (no damage multiplier)
};

// One leg of a tweened shot on the real-time clock. A leg that moves only one axis leaves the other alone.
struct Glide {
    double delay = 0;
    double time = 0;
    std::string_view ease = pf::Transitions::LINEAR;
    bool moveX = true, moveY = true;
    double x = 0, y = 0;
};

// The start of a character's bomb, in the order every character follows: bullets cleared for `clearSteps`,
// the animation built and every living player made invulnerable for `armorSteps`, the animation placed,
// started (with an end handler when `chained`), its start sound (0: none) and a shake of 3.
struct BombStart {
    double clearSteps = 0;
    double armorSteps = 0;
    double scale = 1;
    double x = 400, y = 300;
    int startSound = 0;
    bool chained = false;
    bool soundFirst = false; // start sound and shake before the animation starts
};

namespace arms {

inline constexpr double FIELD_W = 800;
inline constexpr double FIELD_H = 600;

// Lean of a stream that follows sideways movement: 2/3 per step toward the move, decaying by 0.8 a frame
// (not scaled by the step) when the player holds still.
inline double leanTilt(double tilt, bool left, bool right, double step, double limit) {
    if (left)
        tilt -= 2.0 / 3.0 * step;
    else if (right)
        tilt += 2.0 / 3.0 * step;
    else
        tilt *= 0.8;
    return std::clamp(tilt, -limit, limit);
}

// One speed axis of a homing shot: pushed toward the target coordinate, unchanged when level with it.
inline double steer(double speed, double pos, double target, double push) {
    if (pos > target) return speed - push;
    if (pos < target) return speed + push;
    return speed;
}

// A foe's square (centre, half side r) against a rectangle; touching edges alone do not overlap.
inline bool squareOverlapsRect(double fx, double fy, double r, double left, double top, double w, double h) {
    return fx + r > left && fx - r < left + w && fy + r > top && fy - r < top + h;
}

// A point kept 10 px inside the field.
inline void keepInside(double& x, double& y) {
    x = std::clamp(x, 10.0, FIELD_W - 10);
    y = std::clamp(y, 10.0, FIELD_H - 10);
}

} // namespace arms
