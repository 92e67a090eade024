#pragma once
// Events an armature raises while it advances, and their listeners. A listener is bound to an owner
// (any pf::Tweenable, typically the entity that built the armature): when the owner is destroyed or
// calls cancelTweens(), the link is cut and the listener can never run again.
#include <functional>
#include <string_view>

#include "platform/tween/Tweenable.h"

namespace pf {

class Armature;

enum class ArmatureEventType {
    Frame,        // a frame event: `name` is its label
    LoopComplete, // a looping animation wrapped around: `name` is the animation
    Complete,     // a non-looping animation reached its end: `name` is the animation
};

struct ArmatureEvent {
    ArmatureEventType type;
    std::string_view name;
    Armature& armature;
};

using ArmatureCallback = std::function<void(const ArmatureEvent&)>;

} // namespace pf
