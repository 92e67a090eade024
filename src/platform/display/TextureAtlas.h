#pragma once
// A texture atlas: one texture plus named sub-textures, described by the usual XML
// (<TextureAtlas><SubTexture name x y width height [frameX frameY frameWidth frameHeight]/>...).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.h"

namespace pf {

class TextureAtlas {
public:
    explicit TextureAtlas(TexturePtr texture) : texture_(std::move(texture)) {}

    // Parses a description over `texture`. Returns null and sets `error` (naming `source`) on a broken one.
    static std::unique_ptr<TextureAtlas> fromXml(TexturePtr texture, std::string_view xml, std::string* error,
                                                 const std::string& source = "atlas description");
    // Loads an image file and a description file. Errors name the file at fault.
    static std::unique_ptr<TextureAtlas> load(const std::string& imagePath, const std::string& xmlPath,
                                              std::string* error, bool mipMapping = false);

    // The sub-texture of that name, or null. A name described twice yields the later one.
    TexturePtr getTexture(std::string_view name) const;
    // All sub-textures whose names start with `prefix`, ordered by name (frames of a movie clip).
    std::vector<TexturePtr> getTextures(std::string_view prefix = {}) const;
    std::vector<std::string> getNames(std::string_view prefix = {}) const;

    void addRegion(const std::string& name, const Rect& region, std::optional<Rect> frame = std::nullopt);
    const TexturePtr& texture() const { return texture_; }
    size_t size() const { return subTextures_.size(); }
    // Releases the atlas texture.
    void dispose();

private:
    TexturePtr texture_;
    std::map<std::string, TexturePtr, std::less<>> subTextures_;
};

} // namespace pf
