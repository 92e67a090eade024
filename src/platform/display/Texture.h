#pragma once
// GPU-scene textures. A root texture owns a picture; a sub-texture is a region of a root, optionally
// placed inside a larger frame (the usual atlas frame offsets). Textures are shared and immutable; the
// renderer keeps its uploaded copy in `backend`, released with the root.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/display/Bitmap.h"

namespace pf {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(float px, float py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    bool operator==(const Rect&) const = default;
};

class Texture {
public:
    static std::shared_ptr<Texture> fromBitmap(Bitmap bitmap, bool mipMapping = false);
    // A region of `parent` (in the parent's own coordinates); `frame` as in atlas descriptions
    // (frameX/frameY are usually <= 0: where the frame starts relative to the region).
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const Rect& region,
                                                std::optional<Rect> frame = std::nullopt);

    // Size as shown: the frame's when there is one, else the region's.
    float width() const { return frame_ ? frame_->width : region_.width; }
    float height() const { return frame_ ? frame_->height : region_.height; }
    // Region in root-picture pixels.
    const Rect& region() const { return region_; }
    const std::optional<Rect>& frame() const { return frame_; }

    const Texture& root() const { return root_ ? *root_ : *this; }
    bool isRoot() const { return !root_; }
    // The picture of the root (empty after dispose).
    const Bitmap& bitmap() const { return root().bitmap_; }
    uint64_t id() const { return root().id_; }
    bool mipMapping() const { return root().mipMapping_; }

    // Releases the root's picture and uploaded copy (the platform's texture dispose).
    void dispose();
    bool disposed() const { return root().disposed_; }

    // Renderer's uploaded copy of the root picture; the renderer owns what it stores here.
    mutable std::shared_ptr<void> backend;
    mutable const void* backendOwner = nullptr;

private:
    Texture() = default;
    std::shared_ptr<Texture> root_; // null for a root
    Bitmap bitmap_;
    Rect region_;
    std::optional<Rect> frame_;
    uint64_t id_ = 0;
    bool mipMapping_ = false;
    bool disposed_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace pf
