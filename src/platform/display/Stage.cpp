#include "platform/display/Stage.h"

namespace pf {

Stage::Stage(int width, int height, uint32_t color)
    : width_(width), height_(height), color_(color & 0xFFFFFFu) {}

DisplayObject* Stage::hitTest(Point p) {
    for (Sprite* layer : {&overlay_, &root_}) {
        Point local = layer->transformationMatrix().inverted().apply(p);
        if (DisplayObject* hit = layer->hitTest(local)) return hit;
    }
    return nullptr;
}

void Stage::send(DisplayObject* target, PointerEventType type, float x, float y) {
    if (!target) return;
    PointerEvent e;
    e.type = type;
    e.stageX = x;
    e.stageY = y;
    target->dispatchPointerEvent(e);
}

void Stage::updateHover(DisplayObject* now, float x, float y) {
    auto* before = static_cast<DisplayObject*>(hover_.target());
    if (before == now) return;
    hover_.link(now);
    send(before, PointerEventType::Out, x, y);
    // The out listener may have torn the new object down.
    send(static_cast<DisplayObject*>(hover_.target()), PointerEventType::Over, x, y);
}

void Stage::pointerMove(float x, float y) {
    DisplayObject* hit = hitTest({x, y});
    updateHover(hit, x, y);
    send(static_cast<DisplayObject*>(hover_.target()), PointerEventType::Move, x, y);
}

void Stage::pointerDown(float x, float y) {
    DisplayObject* hit = hitTest({x, y});
    updateHover(hit, x, y);
    hit = static_cast<DisplayObject*>(hover_.target());
    pressed_.link(hit);
    send(hit, PointerEventType::Down, x, y);
}

void Stage::pointerUp(float x, float y) {
    DisplayObject* hit = hitTest({x, y});
    updateHover(hit, x, y);
    hit = static_cast<DisplayObject*>(hover_.target());
    auto* pressed = static_cast<DisplayObject*>(pressed_.target());
    pressed_.unlink();
    send(hit, PointerEventType::Up, x, y);
    hit = static_cast<DisplayObject*>(hover_.target());
    if (!hit || !pressed) return;
    // A click goes to the deepest object holding both ends, so a button whose frame swaps its
    // children on the press still gets it.
    for (DisplayObject* common = pressed; common; common = common->parent()) {
        bool holds = false;
        for (DisplayObject* o = hit; o && !holds; o = o->parent())
            holds = o == common;
        if (holds) {
            send(common, PointerEventType::Click, x, y);
            return;
        }
    }
}

} // namespace pf
