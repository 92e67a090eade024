#include "platform/armature/ArmatureFactory.h"

#include <cstdio>

#include "platform/armature/PartArt.h"

namespace pf {

const ArmatureData& placeholderArmatureData() {
    // One static instance for the whole run: its address is a lasting key in sheets_, and it
    // outlives the armatures that point to it.
    static const ArmatureData data = [] {
        ArmatureData a;
        a.name = "?";
        BoneData body;
        body.name = "body";
        body.display = PartDisplay{PartDisplay::Shape::Rect, 48, 48, 0xffff00ff, {}};
        BoneData mark;
        mark.name = "mark";
        // Parents are indices into `bones`; 0 is the body, which is listed first below.
        mark.parent = 0;
        mark.display = PartDisplay{PartDisplay::Shape::Text, 40, 40, 0xff000000, "?"};
        a.bones = {body, mark};
        AnimationData idle;
        idle.name = "idle";
        idle.duration = 1;
        idle.loop = true;
        // A slow wobble: a missing asset still shows that it is alive.
        idle.tracks.push_back(BoneTrack{0, {BoneKey{0}, BoneKey{0.5f, 0, 0, 0.3f}, BoneKey{1}}});
        a.animations.push_back(std::move(idle));
        return a;
    }();
    return data;
}

void ArmatureFactory::parseData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // sheets_ is keyed by addresses inside the old set. Once that set is freed, new data could
    // land on the same addresses and find the wrong pictures.
    sheets_.clear();
    namedPictures_.clear();
}

// If load() throws, parseData() is never entered, so the earlier set and its pictures stay in use.
void ArmatureFactory::loadData(const std::string& path) { parseData(SkeletonData::load(path)); }

// The reference stays valid while other entries are added, since map nodes do not move, but ends
// at the next parseData().
const std::vector<BonePicture>& ArmatureFactory::picturesFor(const ArmatureData& data) const {
    auto it = sheets_.find(&data);
    if (it != sheets_.end()) return it->second;
    std::vector<const PartDisplay*> displays;
    for (const BoneData& b : data.bones) displays.push_back(&b.display);
    // Parts come back in the order of `displays`, so part i belongs to bone i. A sheet that could
    // not be drawn has no parts, and the bones then get null textures but keep their sizes.
    PartSheet sheet = drawPartSheet(displays, textureScale_);
    std::vector<BonePicture> pictures;
    for (size_t i = 0; i < data.bones.size(); ++i)
        pictures.push_back(BonePicture{i < sheet.parts.size() ? sheet.parts[i] : nullptr, data.bones[i].display.width,
                                       data.bones[i].display.height});
    return sheets_.emplace(&data, std::move(pictures)).first->second;
}

BonePicture ArmatureFactory::getPartPicture(std::string_view name) const {
    if (!data_) return {};
    // The first request draws all named parts into one sheet; a set without textures skips the
    // drawing.
    if (namedPictures_.empty() && !data_->textures.empty()) {
        std::vector<const PartDisplay*> displays;
        for (const auto& [n, d] : data_->textures) displays.push_back(&d);
        PartSheet sheet = drawPartSheet(displays, textureScale_);
        // Both loops walk the same map in the same key order, so i pairs each name with its part.
        size_t i = 0;
        for (const auto& [n, d] : data_->textures) {
            namedPictures_.emplace(n, BonePicture{i < sheet.parts.size() ? sheet.parts[i] : nullptr, d.width, d.height});
            ++i;
        }
    }
    auto it = namedPictures_.find(name);
    return it == namedPictures_.end() ? BonePicture{} : it->second;
}

bool ArmatureFactory::hasArmature(std::string_view name) const {
    return data_ && data_->armatures.find(name) != data_->armatures.end();
}

std::vector<std::string> ArmatureFactory::armatureNames() const {
    std::vector<std::string> names;
    if (data_)
        for (const auto& [name, arm] : data_->armatures) names.push_back(name);
    return names;
}

std::unique_ptr<Armature> ArmatureFactory::make(const ArmatureData& data,
                                                std::shared_ptr<const SkeletonData> owner) const {
    auto armature = std::make_unique<Armature>(data, std::move(owner));
    armature->setPictures(picturesFor(data), textureScale_);
    return armature;
}

// `error` is written only on failure. The armature shares ownership of the data set, so it can
// outlive a later parseData().
std::unique_ptr<Armature> ArmatureFactory::buildArmature(std::string_view name, std::string* error) const {
    if (data_) {
        auto it = data_->armatures.find(name);
        if (it != data_->armatures.end()) return make(it->second, data_);
    }
    std::string message = "no armature \"" + std::string(name) + "\" in skeleton data" +
                          (data_ && !data_->factory.empty() ? " \"" + data_->factory + "\"" : std::string());
    std::fprintf(stderr, "%s\n", message.c_str());
    if (error) *error = message;
    auto armature = make(placeholderArmatureData(), nullptr);
    armature->markPlaceholder();
    return armature;
}

// The pointer leads into the data set itself, so it must not be kept once that set is released.
const PartDisplay* ArmatureFactory::getTextureDisplay(std::string_view name) const {
    if (!data_) return nullptr;
    auto it = data_->textures.find(name);
    return it == data_->textures.end() ? nullptr : &it->second;
}

} // namespace pf
