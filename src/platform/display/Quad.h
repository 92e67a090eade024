#pragma once
// A solid rectangle; drawn with the renderer's white pixel so quads batch with each other.
#include <array>
#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace pf {

class Quad : public DisplayObject {
public:
    Quad(float width, float height, uint32_t rgb = 0xFFFFFF);

    // 0xRRGGBB. Setting it clears per-vertex colours.
    uint32_t color() const { return colors_[0]; }
    void setColor(uint32_t rgb);
    // Corners 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    void setVertexColor(int vertex, uint32_t rgb);
    uint32_t vertexColor(int vertex) const { return colors_[size_t(vertex & 3)]; }
    bool hasVertexColors() const { return vertexColors_; }
    float quadWidth() const { return w_; }
    float quadHeight() const { return h_; }

protected:
    Rect localRect() const override { return Rect{0, 0, w_, h_}; }

private:
    float w_, h_;
    std::array<uint32_t, 4> colors_;
    bool vertexColors_ = false;
};

} // namespace pf
