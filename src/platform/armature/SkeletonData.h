#pragma once
// Skeleton data sets: armatures with bones, a placeholder part per bone, named animations with
// keyframe tracks and frame events. Our own JSON format (data/skeletons/*.json):
//   { "format": 1, "factory": "foes",
//     "armatures": [ { "name": "!Armatures/X", "skinParts": [..], "skinPath": "..",
//         "bones": [ { "name", "parent", "x", "y", "rotation", "display": { "shape", "width", "height",
//                      "color", "text" } } ],
//         "animations": [ { "name", "duration", "loop", "next",
//                           "events": [ { "label", "time" } ],
//                           "tracks": [ { "bone", "keys": [ { "time", "x", "y", "rotation", "scaleX",
//                                                             "scaleY", "alpha" } ] } ] } ] } ],
//     "textures": [ { "name", "display": {..} } ], "placeholder": true }
// Rotations are degrees in the file and radians in memory. A bone's parent must come before it; bones
// are drawn in file order. Track values are relative to the bone's rest pose (offsets added, scales
// multiplied); a key that leaves a value out means its rest value.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class SkeletonDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a bone shows: a simple coloured shape (placeholder art), drawn centred on the bone. The creature
// shapes (eye, spiky, blob, wing, ...) let the generated placeholders read as what their names say.
struct PartDisplay {
    enum class Shape { Ellipse, Rect, Triangle, Text, Eye, Spiky, Star, Blob, Cloud, Wing, Hexagon, Diamond, Flame,
                       Ring, Dome, Shell, Stripes, Banner };
    Shape shape = Shape::Rect;
    float width = 0, height = 0;
    uint32_t color = 0xffffffff; // 0xAARRGGBB
    std::string text;            // Text and Banner shapes only
    uint32_t color2 = 0;         // accent (pupil, pattern, lettering edge); 0: derived from `color`
};

struct BoneData {
    std::string name;
    int parent = -1; // index into the armature's bones, or -1
    float x = 0, y = 0, rotation = 0;
    PartDisplay display;
};

// One sampled value set; offsets for x, y, rotation, factors for scale and alpha.
struct BoneKey {
    float time = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
};

struct BoneTrack {
    int bone = 0;
    std::vector<BoneKey> keys; // sorted by time, at least one
};

struct FrameEventData {
    std::string label;
    float time = 0;
};

struct AnimationData {
    std::string name;
    float duration = 1;
    bool loop = true;
    std::string next;                   // animation that follows by itself when this one completes
    std::vector<FrameEventData> events; // sorted by time
    std::vector<BoneTrack> tracks;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<AnimationData> animations;
    std::vector<std::string> skinParts;
    std::string skinPath;

    const AnimationData* findAnimation(std::string_view name) const;
    int findBone(std::string_view name) const;
};

struct SkeletonData {
    std::string factory;
    // Generated stand-in art: its figures are drawn at a nominal size and fitted to what they stand for
    // (a foe's hit area); real art keeps the size it was made at.
    bool placeholder = false;
    std::map<std::string, ArmatureData, std::less<>> armatures;
    std::map<std::string, PartDisplay, std::less<>> textures;

    // Parses a data set. Errors name the source and the armature / animation at fault.
    static std::shared_ptr<const SkeletonData> parse(std::string_view json, const std::string& source);
    static std::shared_ptr<const SkeletonData> load(const std::string& path);
};

} // namespace pf
