#pragma once
// What happens on the field as it happens (bullets made, flashes, sounds asked for, shakes, foes
// placed), for one listener: the tests' recording level and tools that trace a run. Nobody listens in
// the game; each report costs its call site one test of a null pointer.
#include <string_view>

class Bullet;
class Foe;

class FieldLog {
public:
    static inline FieldLog* listener = nullptr;

    virtual ~FieldLog() = default;
    // A bullet that took a table slot, right after it was made (inert bullets are not reported).
    virtual void bulletMade(const Bullet&) {}
    // A muzzle flash (bulletWave) of that graphic and scale at the bullet origin.
    virtual void flashShown(std::string_view, double /*scale*/, double /*x*/, double /*y*/) {}
    // A sound asked of the sound bank (before the once-per-frame rule and the sound switches).
    virtual void soundAsked(int /*id*/, int /*category*/) {}
    virtual void screenShaken(double /*amount*/) {}
    // A foe that init registered in the level's foe table.
    virtual void foeSpawned(const Foe&) {}
};
