#pragma once
// A big caption of the level ("LevelStart", "Perfect", ...): the text factory's armature "!Text/" + name
// playing its "start" animation once; the level advances it and takes it down when it completes.
#include <string>

#include "platform/display/Sprite.h"

namespace pf {
class Armature;
}

class Caption : public pf::Sprite {
public:
    // Seconds the lettering stays when the text factory has no armature of that name.
    static constexpr double FALLBACK_DURATION = 2.0;

    explicit Caption(std::string name);

    const std::string& name() const { return name_; }

    // Moves the animation on; true once it has completed (reported once).
    bool advanceTime(double seconds);
    bool complete() const { return complete_; }
    pf::Armature* armature() const { return armature_; }

private:
    std::string name_;
    pf::Armature* armature_ = nullptr;
    double time_ = 0;
    bool ended_ = false;
    bool complete_ = false;
};
