/*
 * Stores four corner colours without their top byte; corner numbers wrap, so 5 means corner 1.
 */
#include "platform/display/Quad.h"

namespace pf {

Quad::Quad(float width, float height, uint32_t rgb) : DisplayObject(Kind::Quad), w_(width), h_(height) {
    setColor(rgb);
}

void Quad::setColor(uint32_t rgb) {
    colors_.fill(rgb & 0xFFFFFFu);
    vertexColors_ = false;
}

void Quad::setVertexColor(int vertex, uint32_t rgb) {
    colors_[size_t(vertex & 3)] = rgb & 0xFFFFFFu;
    vertexColors_ = true;
}

} // namespace pf
