#pragma once
// Builds a texture atlas at run time from the children of a clip container: every child (and every
// frame of a child with frames) becomes one sub-texture named by the child's instance name alone, so
// that look-ups by plain name work. Items are packed in rows of at most DEFAULT_CANVAS_WIDTH pixels.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/textureAtlas/TextureItem.h"
#include "platform/assets/VectorClip.h"
#include "platform/display/TextureAtlas.h"

class DynamicAtlas {
public:
    static constexpr int DEFAULT_CANVAS_WIDTH = 2048;
    // Largest picture a texture may be made from.
    static constexpr int MAX_TEXTURE_SIZE = 16384;

    struct Build {
        std::shared_ptr<pf::TextureAtlas> atlas;
        std::string xml; // the description the atlas was made from
    };

    // Throws std::runtime_error when the picture or the texture cannot be made (no children, a canvas
    // too large for a texture).
    static std::shared_ptr<pf::TextureAtlas> fromClipContainer(pf::ClipContainer& container, double scaleFactor = 1,
                                                               int margin = 0, bool keepColor = true);
    // The same, also handing back the description.
    static Build build(pf::ClipContainer& container, double scaleFactor = 1, int margin = 0, bool keepColor = true);

private:
    static void drawItem(pf::VectorClip& child, const std::string& name, const pf::ColorTransform& colorTransform);
    static void layoutChildren();
    static void clear();

    // Working state of the build in progress; empty between builds.
    static inline std::vector<std::unique_ptr<TextureItem>> items;
    static inline std::string lastLabel;
    static inline int margin_ = 0;
    static inline bool preserveColor = true;
};
