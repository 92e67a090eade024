// Fuzzes the skeleton reader: a data set either is refused with SkeletonDataError (any other exception
// escapes and counts as a crash) or holds only what the armatures rely on, and plays.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/armature/Armature.h"
#include "platform/armature/SkeletonData.h"

namespace {

bool finite(float v) { return std::isfinite(v); }

// Called before an Armature is built from the data, so a broken rule traps here and not somewhere
// inside playback.
void check(const pf::ArmatureData& arm) {
    require(!arm.bones.empty());
    for (size_t i = 0; i < arm.bones.size(); ++i) {
        const pf::BoneData& b = arm.bones[i];
        // A parent comes before its child: bone 0 can only have -1, bone 3 only -1 to 2. This
        // rules out cycles and lets a single forward pass meet each parent before its children.
        require(b.parent >= -1 && b.parent < int(i));
        require(finite(b.x) && finite(b.y) && finite(b.rotation));
        require(finite(b.display.width) && finite(b.display.height) && b.display.width > 0 && b.display.height > 0);
    }
    for (const pf::AnimationData& a : arm.animations) {
        require(finite(a.duration) && a.duration > 0);
        for (size_t i = 0; i < a.events.size(); ++i) {
            require(a.events[i].time >= 0 && a.events[i].time <= a.duration);
            // Equal times are allowed, going back is not. The i == 0 test comes first so that the
            // first event never looks up i - 1.
            require(i == 0 || a.events[i - 1].time <= a.events[i].time);
        }
        for (const pf::BoneTrack& t : a.tracks) {
            // A track names an existing bone and has at least one key, so there is always a pose
            // to take from it.
            require(t.bone >= 0 && t.bone < int(arm.bones.size()) && !t.keys.empty());
            for (size_t i = 0; i < t.keys.size(); ++i) {
                const pf::BoneKey& k = t.keys[i];
                require(k.time >= 0 && k.time <= a.duration && (i == 0 || t.keys[i - 1].time <= k.time));
                require(finite(k.x) && finite(k.y) && finite(k.rotation) && finite(k.scaleX) && finite(k.scaleY) &&
                        finite(k.alpha));
            }
        }
        // An empty name means no follow-up; otherwise it must be found in this same armature.
        require(a.next.empty() || arm.findAnimation(a.next));
    }
    for (const std::string& part : arm.skinParts) require(arm.findBone(part) >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::shared_ptr<const pf::SkeletonData> set;
    try {
        // The view carries its own length, so the input needs no terminating zero.
        set = pf::SkeletonData::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const pf::SkeletonDataError&) {
        return 0;
    }
    for (const auto& [name, arm] : set->armatures) {
        require(name == arm.name);
        check(arm);
        // Half way through each animation: its poses and the events on the way, without wrapping a loop.
        pf::Armature armature(arm, set);
        // One armature plays the animations in turn, so each play() after the first starts from
        // the state the previous one left. An animation of duration 2 is advanced by 1.
        for (const pf::AnimationData& a : arm.animations) {
            require(armature.play(a.name));
            armature.advanceTime(a.duration * 0.5);
        }
    }
    for (const auto& [name, display] : set->textures)
        require(finite(display.width) && finite(display.height) && display.width > 0 && display.height > 0);
    return 0;
}
