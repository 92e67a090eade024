/*
 * Turns an XML description and a picture into named regions of one texture. Loading reads the
 * description, then the picture, and hands both to the parser, which checks each entry before
 * registering it and returns null at the first bad one. Lookups run on a map sorted by name, which
 * is what keeps prefix queries short and ordered.
 */
#include "platform/display/TextureAtlas.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <pugixml.hpp>
#include <sstream>

namespace pf {

std::unique_ptr<TextureAtlas> TextureAtlas::fromXml(TexturePtr texture, std::string_view xml, std::string* error,
                                                    const std::string& source) {
    auto fail = [&](const std::string& msg) -> std::unique_ptr<TextureAtlas> {
        if (error) *error = source + ": " + msg;
        return nullptr;
    };
    if (!texture) return fail("no texture");
    pugi::xml_document doc;
    pugi::xml_parse_result ok = doc.load_buffer(xml.data(), xml.size());
    if (!ok) return fail(std::string("not valid XML (") + ok.description() + ")");
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) return fail("no TextureAtlas element");
    auto atlas = std::make_unique<TextureAtlas>(texture);
    for (pugi::xml_node sub : root.children("SubTexture")) {
        std::string name = sub.attribute("name").as_string();
        if (name.empty()) return fail("a SubTexture without a name");
        if (!sub.attribute("width") || !sub.attribute("height"))
            return fail("SubTexture '" + name + "' has no width or height");
        bool inRange = true;
        // Once one value is out of range the flag stays false, so a single test after all eight
        // reads is enough. A NaN fails the comparison as well, and a missing attribute reads as 0.
        auto number = [&](const char* attribute) {
            const double v = sub.attribute(attribute).as_double();
            inRange = inRange && std::abs(v) <= std::numeric_limits<float>::max();
            return inRange ? float(v) : 0.0f;
        };
        Rect region{number("x"), number("y"), number("width"), number("height")};
        float fw = number("frameWidth"), fh = number("frameHeight"), fx = number("frameX"), fy = number("frameY");
        if (!inRange) return fail("SubTexture '" + name + "' has a number out of range");
        // Edges may touch: in a texture 64 wide, x 48 with width 16 passes and width 17 fails.
        if (region.width < 0 || region.height < 0 || region.x < 0 || region.y < 0 ||
            region.x + region.width > texture->width() || region.y + region.height > texture->height())
            return fail("SubTexture '" + name + "' lies outside the texture");
        std::optional<Rect> frame;
        // A frame needs both sizes positive; otherwise its offsets are ignored and the region's
        // own size counts.
        if (fw > 0 && fh > 0) frame = Rect{fx, fy, fw, fh};
        atlas->addRegion(name, region, frame);
    }
    return atlas;
}

std::unique_ptr<TextureAtlas> TextureAtlas::load(const std::string& imagePath, const std::string& xmlPath,
                                                 std::string* error, bool mipMapping) {
    std::ifstream in(xmlPath, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read atlas description '" + xmlPath + "'";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto bitmap = Bitmap::loadPng(imagePath, error);
    if (!bitmap) return nullptr;
    return fromXml(Texture::fromBitmap(std::move(*bitmap), mipMapping), text.str(), error, xmlPath);
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    auto it = subTextures_.find(name);
    return it == subTextures_.end() ? nullptr : it->second;
}

std::vector<TexturePtr> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<TexturePtr> out;
    // Names with a common prefix sit together in the sorted map, so the walk starts at the first
    // candidate and stops at the first mismatch: "run" gives run01 and run02, then ends at sit01.
    // An empty prefix takes in every name.
    for (auto it = subTextures_.lower_bound(prefix); it != subTextures_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        out.push_back(it->second);
    }
    return out;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = subTextures_.lower_bound(prefix); it != subTextures_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        out.push_back(it->first);
    }
    return out;
}

void TextureAtlas::addRegion(const std::string& name, const Rect& region, std::optional<Rect> frame) {
    // Replacing a name leaves textures already handed out under it intact, as their holders share
    // ownership.
    subTextures_.insert_or_assign(name, Texture::fromTexture(texture_, region, frame));
}

void TextureAtlas::dispose() {
    if (texture_) texture_->dispose();
}

} // namespace pf
