#pragma once
// A big caption of the level ("LevelStart", "Perfect", ...): played once from its "start" animation,
// then taken down by the level.
#include <string>

#include "platform/display/Sprite.h"

class Caption : public pf::Sprite {
public:
    // Seconds of the "start" animation at time scale 1.
    static constexpr double DURATION = 2.0;

    explicit Caption(std::string name);

    const std::string& name() const { return name_; }

    // Moves the animation on; true once it has completed (reported once).
    bool advanceTime(double seconds);
    bool complete() const { return complete_; }

private:
    std::string name_;
    double time_ = 0;
    bool complete_ = false;
};
