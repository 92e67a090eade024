/*
 * Makes textures that own a picture and textures that are regions of one; the latter hold their
 * root by shared pointer, so it lives at least as long as they do.
 */
#include "platform/display/Texture.h"

#include <atomic>

namespace pf {
namespace {
std::atomic<uint64_t> nextId{1};
}

std::shared_ptr<Texture> Texture::fromBitmap(Bitmap bitmap, bool mipMapping) {
    std::shared_ptr<Texture> t(new Texture());
    t->region_ = Rect{0, 0, float(bitmap.width), float(bitmap.height)};
    t->bitmap_ = std::move(bitmap);
    t->id_ = nextId++;
    t->mipMapping_ = mipMapping;
    return t;
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const Rect& region,
                                              std::optional<Rect> frame) {
    if (!parent) return nullptr;
    std::shared_ptr<Texture> t(new Texture());
    // A region of a region still points at the root: x 5 within a parent at x 10 is stored as 15.
    t->root_ = parent->root_ ? parent->root_ : parent;
    t->region_ = Rect{parent->region_.x + region.x, parent->region_.y + region.y, region.width, region.height};
    if (frame && frame->width > 0 && frame->height > 0) t->frame_ = frame;
    return t;
}

void Texture::dispose() {
    // A sub-texture's dispose empties the root for every sharer.
    Texture& r = root_ ? *root_ : *this;
    r.bitmap_ = Bitmap();
    r.backend.reset();
    r.backendOwner = nullptr;
    r.disposed_ = true;
}

} // namespace pf
