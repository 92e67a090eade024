/*
 * Reads a skeleton data set from JSON text into memory and stops at the first fault by throwing
 * SkeletonDataError. load passes a file's bytes to SkeletonData::parse, which works down through
 * armatures, bones, displays, animations and tracks, with the small readers near the top checking
 * values on the way. A `where` string grows from level to level, so a message names the place of
 * the fault. Within an armature the bones must be read before the animations and skin parts,
 * because those refer to bones by name.
 */
#include "platform/armature/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <numbers>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/storage/JsonText.h"

namespace pf {

namespace {

using Json = nlohmann::json;

constexpr float degToRad = std::numbers::pi_v<float> / 180.0f;

// Does not return, so callers can use a value straight after its check without an else branch.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw SkeletonDataError(where + ": " + what);
}

// A missing key yields the fallback, but a key set to null is an error here, unlike in text().
// Callers pass a fallback outside the valid range, such as -1 for a time, to make a key mandatory.
float number(const Json& obj, const char* key, float fallback, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number()) fail(where, std::string("\"") + key + "\" must be a number");
    double v = it->get<double>();
    // Checked before narrowing, since converting a double beyond float's range is undefined: 1e39
    // is a fine double but above the float maximum of about 3.4e38. The negated form also rejects
    // NaN, for which every comparison is false.
    if (!(std::abs(v) <= std::numeric_limits<float>::max()))
        fail(where, std::string("\"") + key + "\" must be a finite number within range");
    return float(v);
}

// `required` demands that the key is there, not that the string has content, so callers that need
// a non-empty name test for that themselves. An optional string that is missing or null comes back
// empty.
std::string text(const Json& obj, const char* key, const std::string& where, bool required) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) {
        if (required) fail(where, std::string("missing \"") + key + "\"");
        return {};
    }
    if (!it->is_string()) fail(where, std::string("\"") + key + "\" must be a string");
    return it->get<std::string>();
}

// A missing key gives a shared empty array, so callers can loop without a test. Otherwise the
// reference points into `obj` and is good only as long as that document lives.
const Json& array(const Json& obj, const char* key, const std::string& where) {
    static const Json empty = Json::array();
    auto it = obj.find(key);
    if (it == obj.end()) return empty;
    if (!it->is_array()) fail(where, std::string("\"") + key + "\" must be an array");
    return *it;
}

uint32_t parseColor(const std::string& s, const std::string& where) {
    // "#rrggbb" or "#aarrggbb"
    if (s.size() != 7 && s.size() != 9) fail(where, "colour \"" + s + "\" must be #rrggbb or #aarrggbb");
    if (s[0] != '#') fail(where, "colour \"" + s + "\" must start with #");
    uint32_t v = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
              : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) fail(where, "colour \"" + s + "\" is not hexadecimal");
        // At most eight digits get here, which fill the 32 bits exactly. "#ff8000" gives
        // 0x00ff8000, and the return below adds full alpha to make 0xffff8000; the nine-character
        // form brings its own alpha.
        v = v * 16 + uint32_t(d);
    }
    return s.size() == 7 ? (0xff000000u | v) : v;
}

PartDisplay parseDisplay(const Json& j, const std::string& where) {
    if (!j.is_object()) fail(where, "\"display\" must be an object");
    PartDisplay d;
    std::string shape = text(j, "shape", where, true);
    static const std::pair<const char*, PartDisplay::Shape> shapes[] = {
        {"ellipse", PartDisplay::Shape::Ellipse}, {"rect", PartDisplay::Shape::Rect},
        {"triangle", PartDisplay::Shape::Triangle}, {"text", PartDisplay::Shape::Text},
        {"eye", PartDisplay::Shape::Eye},         {"spiky", PartDisplay::Shape::Spiky},
        {"star", PartDisplay::Shape::Star},       {"blob", PartDisplay::Shape::Blob},
        {"cloud", PartDisplay::Shape::Cloud},     {"wing", PartDisplay::Shape::Wing},
        {"hexagon", PartDisplay::Shape::Hexagon}, {"diamond", PartDisplay::Shape::Diamond},
        {"flame", PartDisplay::Shape::Flame},     {"ring", PartDisplay::Shape::Ring},
        {"dome", PartDisplay::Shape::Dome},       {"shell", PartDisplay::Shape::Shell},
        {"stripes", PartDisplay::Shape::Stripes}, {"banner", PartDisplay::Shape::Banner},
    };
    // The match is exact, including case, so "Rect" is refused.
    auto known = std::find_if(std::begin(shapes), std::end(shapes), [&](const auto& s) { return shape == s.first; });
    if (known == std::end(shapes)) fail(where, "unknown shape \"" + shape + "\"");
    d.shape = known->second;
    d.width = number(j, "width", 0, where);
    d.height = number(j, "height", 0, where);
    // Since both default to 0, this also rejects a display that leaves out its width or height.
    if (d.width <= 0 || d.height <= 0) fail(where, "display width and height must be positive");
    std::string c = text(j, "color", where, false);
    if (!c.empty()) d.color = parseColor(c, where);
    d.text = text(j, "text", where, false);
    std::string c2 = text(j, "color2", where, false);
    // An explicit "#00000000" also ends up as 0 and so cannot be told from an accent that was left
    // out.
    if (!c2.empty()) d.color2 = parseColor(c2, where);
    return d;
}

// `arm` must already hold all its bones, because tracks turn bone names into indices here. `next`
// is stored unchecked, as the animation it names may not have been read yet; parseArmature checks
// it.
AnimationData parseAnimation(const Json& j, const ArmatureData& arm, const std::string& armWhere) {
    if (!j.is_object()) fail(armWhere, "an animation must be an object");
    AnimationData a;
    a.name = text(j, "name", armWhere, true);
    std::string where = armWhere + ", animation \"" + a.name + "\"";
    if (a.name.empty()) fail(armWhere, "an animation has an empty name");
    a.duration = number(j, "duration", 0, where);
    if (!(a.duration > 0)) fail(where, "duration must be above 0");
    if (auto it = j.find("loop"); it != j.end()) {
        if (!it->is_boolean()) fail(where, "\"loop\" must be true or false");
        a.loop = it->get<bool>();
    }
    a.next = text(j, "next", where, false);
    for (const Json& e : array(j, "events", where)) {
        if (!e.is_object()) fail(where, "an event must be an object");
        FrameEventData ev;
        ev.label = text(e, "label", where, true);
        ev.time = number(e, "time", -1, where);
        // Both ends count as inside, so an event may sit exactly at the duration. A missing time
        // arrives as -1 and fails here.
        if (ev.time < 0 || ev.time > a.duration)
            fail(where, "event \"" + ev.label + "\" lies outside the animation (0 to duration)");
        a.events.push_back(std::move(ev));
    }
    // Events may be listed in any order in the file. The stable sort keeps file order among events
    // that share a time.
    std::stable_sort(a.events.begin(), a.events.end(),
                     [](const FrameEventData& x, const FrameEventData& y) { return x.time < y.time; });
    for (const Json& t : array(j, "tracks", where)) {
        if (!t.is_object()) fail(where, "a track must be an object");
        std::string boneName = text(t, "bone", where, true);
        BoneTrack track;
        track.bone = arm.findBone(boneName);
        if (track.bone < 0) fail(where, "track of unknown bone \"" + boneName + "\"");
        std::string tw = where + ", track \"" + boneName + "\"";
        for (const Json& k : array(t, "keys", tw)) {
            if (!k.is_object()) fail(tw, "a key must be an object");
            BoneKey key;
            key.time = number(k, "time", -1, tw);
            if (key.time < 0 || key.time > a.duration) fail(tw, "key time outside the animation");
            key.x = number(k, "x", 0, tw);
            key.y = number(k, "y", 0, tw);
            key.rotation = number(k, "rotation", 0, tw) * degToRad;
            key.scaleX = number(k, "scaleX", 1, tw);
            key.scaleY = number(k, "scaleY", 1, tw);
            key.alpha = number(k, "alpha", 1, tw);
            // Keys, unlike events, are not sorted but refused when out of order. Equal times pass,
            // so two keys can share one moment and describe a jump.
            if (!track.keys.empty() && key.time < track.keys.back().time) fail(tw, "keys must be in time order");
            track.keys.push_back(key);
        }
        if (track.keys.empty()) fail(tw, "a track needs at least one key");
        a.tracks.push_back(std::move(track));
    }
    return a;
}

ArmatureData parseArmature(const Json& j, const std::string& source) {
    if (!j.is_object()) fail(source, "an armature must be an object");
    ArmatureData arm;
    arm.name = text(j, "name", source, true);
    std::string where = source + ", armature \"" + arm.name + "\"";
    if (arm.name.empty()) fail(source, "an armature has an empty name");
    for (const Json& b : array(j, "bones", where)) {
        if (!b.is_object()) fail(where, "a bone must be an object");
        BoneData bone;
        bone.name = text(b, "name", where, true);
        std::string bw = where + ", bone \"" + bone.name + "\"";
        // The new bone is not in the list yet, so this finds only earlier ones.
        if (arm.findBone(bone.name) >= 0) fail(bw, "bone named twice");
        std::string parent = text(b, "parent", bw, false);
        if (!parent.empty()) {
            // The search covers only bones already added, so a parent's index is lower than its
            // child's. That rules out loops and a bone being its own parent, and lets one forward
            // pass handle parents first.
            bone.parent = arm.findBone(parent);
            if (bone.parent < 0) fail(bw, "parent \"" + parent + "\" must be a bone listed before it");
        }
        bone.x = number(b, "x", 0, bw);
        bone.y = number(b, "y", 0, bw);
        bone.rotation = number(b, "rotation", 0, bw) * degToRad;
        auto d = b.find("display");
        if (d == b.end()) fail(bw, "missing \"display\"");
        bone.display = parseDisplay(*d, bw);
        arm.bones.push_back(std::move(bone));
    }
    if (arm.bones.empty()) fail(where, "an armature needs at least one bone");
    for (const Json& a : array(j, "animations", where)) {
        AnimationData anim = parseAnimation(a, arm, where);
        if (arm.findAnimation(anim.name)) fail(where, "animation \"" + anim.name + "\" named twice");
        arm.animations.push_back(std::move(anim));
    }
    // A separate pass once all animations are in, so `next` may name a later animation or the
    // animation itself.
    for (const AnimationData& a : arm.animations)
        if (!a.next.empty() && !arm.findAnimation(a.next))
            fail(where + ", animation \"" + a.name + "\"", "\"next\" names unknown animation \"" + a.next + "\"");
    for (const Json& s : array(j, "skinParts", where)) {
        if (!s.is_string()) fail(where, "skin parts must be strings");
        arm.skinParts.push_back(s.get<std::string>());
        if (arm.findBone(arm.skinParts.back()) < 0)
            fail(where, "skin part \"" + arm.skinParts.back() + "\" is not a bone");
    }
    arm.skinPath = text(j, "skinPath", where, false);
    return arm;
}

} // namespace

// The pointer leads into the `animations` vector and is invalid once that vector grows or the
// armature is moved from or destroyed. Null means no such name.
const AnimationData* ArmatureData::findAnimation(std::string_view n) const {
    for (const AnimationData& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

// Returns -1 for an unknown name, the same value BoneData uses for "no parent", so callers must
// test the sign before indexing.
int ArmatureData::findBone(std::string_view n) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == n) return int(i);
    return -1;
}

std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view jsonText, const std::string& source) {
    Json root;
    try {
        root = JsonText::parse(jsonText);
    } catch (const JsonText::Error& e) {
        fail(source, std::string("not valid JSON (") + e.what() + ")");
    }
    if (!root.is_object()) fail(source, "the top level must be an object");
    // A file without "format" reads as 0 and is refused as well.
    if (number(root, "format", 0, source) != 1) fail(source, "unsupported \"format\" (expected 1)");
    auto data = std::make_shared<SkeletonData>();
    data->factory = text(root, "factory", source, false);
    if (auto p = root.find("placeholder"); p != root.end()) {
        if (!p->is_boolean()) fail(source, "\"placeholder\" must be true or false");
        data->placeholder = p->get<bool>();
    }
    for (const Json& a : array(root, "armatures", source)) {
        ArmatureData arm = parseArmature(a, source);
        // Copied first because `arm` is moved in the next statement, while the key and the error
        // message still need the name.
        std::string name = arm.name;
        // emplace leaves an existing entry alone and reports false, which is how a repeated name
        // is noticed.
        if (!data->armatures.emplace(name, std::move(arm)).second)
            fail(source, "armature \"" + name + "\" named twice");
    }
    for (const Json& t : array(root, "textures", source)) {
        if (!t.is_object()) fail(source, "a texture must be an object");
        std::string name = text(t, "name", source, true);
        std::string where = source + ", texture \"" + name + "\"";
        auto d = t.find("display");
        if (d == t.end()) fail(where, "missing \"display\"");
        if (!data->textures.emplace(name, parseDisplay(*d, where)).second) fail(where, "texture named twice");
    }
    return data;
}

// The path doubles as the source name in error messages. Binary mode hands the bytes to the parser
// without newline translation.
std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SkeletonDataError(path + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), path);
}

} // namespace pf
