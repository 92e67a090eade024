/*
 * Builds the cursor's frame from nine one-pixel quads, a faint fill and eight edges, which
 * layoutBox stretches to the wanted size. The size setters store a new size and lay the box out
 * again, so the children's scales change and the clip's own does not.
 */
#include "menus/MySelector.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Quad.h"

namespace {
constexpr float MIN_SIZE = 2 * (MySelector::BORDER + MySelector::OUTLINE);
} // namespace

MySelector::MySelector(float width, float height) : pf::Clip(1), w_(width), h_(height) {
    setName("selector");
    fill_ = &addChild(std::make_unique<pf::Quad>(1, 1, GOLD));
    fill_->setAlpha(0.14f);
    for (int i = 0; i < 8; ++i) edges_[i] = &addChild(std::make_unique<pf::Quad>(1, 1, i < 4 ? 0x2A1C00 : GOLD));
    setTouchable(false);
    layoutBox();
}

void MySelector::setWidth(float w) {
    // The width asked for is the one seen after scaling: 120 at scale 2 stores 60. A zero scale
    // counts as 1 to avoid dividing by it.
    const float s = scaleX() == 0 ? 1 : std::fabs(scaleX());
    w_ = w / s;
    layoutBox();
}

void MySelector::setHeight(float h) {
    const float s = scaleY() == 0 ? 1 : std::fabs(scaleY());
    h_ = h / s;
    layoutBox();
}

void MySelector::layoutBox() {
    // Clamping to 8 keeps the inner strips, h - 2 * (o + b), from going negative; w_ and h_ keep
    // the smaller value.
    const float w = std::max(w_, MIN_SIZE), h = std::max(h_, MIN_SIZE);
    const float x0 = -w / 2, y0 = -h / 2;
    auto put = [](pf::Quad* q, float x, float y, float qw, float qh) {
        q->setPosition(x, y);
        q->setScaleX(qw);
        q->setScaleY(qh);
    };
    put(fill_, x0, y0, w, h);
    // Dark rim (the outermost pixel), then the gold edge inside it.
    const float o = OUTLINE, b = BORDER;
    put(edges_[0], x0, y0, w, o);
    put(edges_[1], x0, y0 + h - o, w, o);
    put(edges_[2], x0, y0 + o, o, h - 2 * o);
    put(edges_[3], x0 + w - o, y0 + o, o, h - 2 * o);
    put(edges_[4], x0 + o, y0 + o, w - 2 * o, b);
    put(edges_[5], x0 + o, y0 + h - o - b, w - 2 * o, b);
    put(edges_[6], x0 + o, y0 + o + b, b, h - 2 * (o + b));
    put(edges_[7], x0 + w - o - b, y0 + o + b, b, h - 2 * (o + b));
}
