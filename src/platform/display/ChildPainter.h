#pragma once
// Draws a container's children in its place. A layer of pooled objects that keeps what their draw needs
// in a compact table of its own sets one, so the renderer does not chase every child through memory; the
// painter draws the children it knows from that table and hands the rest back to the ordinary walk.
#include "platform/display/DisplayObject.h"

namespace pf {

class BatchBuilder;
class Sprite;

class ChildPainter {
public:
    virtual ~ChildPainter() = default;
    // `world`, `alpha` and `blend` are the container's own, as its children would inherit them.
    virtual void paintChildren(BatchBuilder& out, const Sprite& container, const Matrix& world, float alpha,
                               BlendMode blend) const = 0;
};

} // namespace pf
