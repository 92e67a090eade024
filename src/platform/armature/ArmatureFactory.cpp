#include "platform/armature/ArmatureFactory.h"

#include <cstdio>

namespace pf {

const ArmatureData& placeholderArmatureData() {
    static const ArmatureData data = [] {
        ArmatureData a;
        a.name = "?";
        BoneData body;
        body.name = "body";
        body.display = PartDisplay{PartDisplay::Shape::Rect, 48, 48, 0xffff00ff, {}};
        BoneData mark;
        mark.name = "mark";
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

void ArmatureFactory::parseData(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }

void ArmatureFactory::loadData(const std::string& path) { data_ = SkeletonData::load(path); }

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
    return std::make_unique<Armature>(data, std::move(owner));
}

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

const PartDisplay* ArmatureFactory::getTextureDisplay(std::string_view name) const {
    if (!data_) return nullptr;
    auto it = data_->textures.find(name);
    return it == data_->textures.end() ? nullptr : &it->second;
}

} // namespace pf
