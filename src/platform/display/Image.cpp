/*
 * Keeps a quad in local coordinates, and its matching texture coordinates, in step with the
 * current texture and the stored size. Both setTexture() and readjustSize() end in
 * updateGeometry(), which rebuilds the geometry from scratch.
 */
#include "platform/display/Image.h"

namespace pf {

Image::Image(TexturePtr texture) : Image(Kind::Image, std::move(texture)) {}

Image::Image(Kind kind, TexturePtr texture) : DisplayObject(kind), texture_(std::move(texture)) {
    readjustSize();
}

void Image::setTexture(TexturePtr texture) {
    if (texture == texture_) return;
    bool sized = w_ > 0 || h_ > 0;
    texture_ = std::move(texture);
    if (sized)
        updateGeometry();
    else
        readjustSize();
}

void Image::readjustSize() {
    w_ = texture_ ? texture_->width() : 0;
    h_ = texture_ ? texture_->height() : 0;
    updateGeometry();
}

void Image::updateGeometry() {
    geom_ = Geometry{};
    // Without a texture, or with an empty one, the geometry stays all zero and the divisions below
    // are not reached.
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return;
    const Rect& reg = texture_->region();
    float sx = w_ / texture_->width(), sy = h_ / texture_->height();
    float fx = 0, fy = 0;
    if (const auto& f = texture_->frame()) {
        fx = f->x;
        fy = f->y;
    }
    // The frame offset is subtracted at the current scale: a frame x of -4 at scale 2 puts x0 at
    // 8.
    geom_.x0 = -fx * sx;
    geom_.y0 = -fy * sy;
    geom_.x1 = geom_.x0 + reg.width * sx;
    geom_.y1 = geom_.y0 + reg.height * sy;
    const Bitmap& bmp = texture_->bitmap();
    if (bmp.width > 0 && bmp.height > 0) {
        geom_.u0 = reg.x / float(bmp.width);
        geom_.v0 = reg.y / float(bmp.height);
        geom_.u1 = (reg.x + reg.width) / float(bmp.width);
        geom_.v1 = (reg.y + reg.height) / float(bmp.height);
    }
}

} // namespace pf
