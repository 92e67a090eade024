#pragma once
// Builds armatures by name from one skeleton data set. The texture scale is the pixel density of the
// placeholder art drawn for the body pieces (texture pixels per armature unit); it does not change sizes.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/armature/Armature.h"
#include "platform/armature/SkeletonData.h"

namespace pf {

class ArmatureFactory {
public:
    ArmatureFactory() = default;
    virtual ~ArmatureFactory() = default;

    void setTextureScale(float scale) { textureScale_ = scale; }
    float textureScale() const { return textureScale_; }

    // Takes a parsed data set (replacing any earlier one).
    void parseData(std::shared_ptr<const SkeletonData> data);
    // Loads and parses a data file; throws SkeletonDataError naming the file.
    void loadData(const std::string& path);
    bool hasData() const { return data_ != nullptr; }
    const SkeletonData* data() const { return data_.get(); }

    bool hasArmature(std::string_view name) const;
    std::vector<std::string> armatureNames() const;

    // The armature of that name. An unknown name gives a visible stand-in (isPlaceholder(), a plain
    // marked body with an "idle") and the reason in `error`, so play never crashes on an asset fault.
    std::unique_ptr<Armature> buildArmature(std::string_view name, std::string* error = nullptr) const;

    // A named part picture of the data set (costume parts), or null.
    const PartDisplay* getTextureDisplay(std::string_view name) const;
    // The same drawn at the texture scale, ready for Armature::setBonePicture; no texture for an
    // unknown name.
    BonePicture getPartPicture(std::string_view name) const;

protected:
    // Subclasses build display armatures.
    virtual std::unique_ptr<Armature> make(const ArmatureData& data, std::shared_ptr<const SkeletonData> owner) const;

private:
    const std::vector<BonePicture>& picturesFor(const ArmatureData& data) const;

    std::shared_ptr<const SkeletonData> data_;
    float textureScale_ = 1;
    // Part sheets, drawn on first use and kept with the data.
    mutable std::map<const ArmatureData*, std::vector<BonePicture>> sheets_;
    mutable std::map<std::string, BonePicture, std::less<>> namedPictures_;
};

// Data of the stand-in armature (shared, immutable).
const ArmatureData& placeholderArmatureData();

} // namespace pf
