#pragma once
// A textured rectangle. Its size stays when the texture changes (readjustSize adopts the new one), except
// when it had no size yet.
#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace pf {

class Image : public DisplayObject {
public:
    explicit Image(TexturePtr texture = nullptr);

    const TexturePtr& texture() const { return texture_; }
    void setTexture(TexturePtr texture);
    // Takes the size of the current texture.
    void readjustSize();
    // Tint, 0xRRGGBB, multiplied with the texture.
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFFu; }

    // Geometry for the renderer, in local coordinates.
    struct Geometry {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0; // quad corners
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0; // texture coordinates in the root picture
    };
    const Geometry& geometry() const { return geom_; }

protected:
    Image(Kind kind, TexturePtr texture);
    Rect localRect() const override { return Rect{0, 0, w_, h_}; }
    void updateGeometry();

private:
    TexturePtr texture_;
    float w_ = 0, h_ = 0;
    uint32_t color_ = 0xFFFFFF;
    Geometry geom_;
};

} // namespace pf
