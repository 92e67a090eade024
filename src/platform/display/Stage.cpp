/*
 * Turns raw pointer and touch positions into events for the display objects under them. A position
 * is hit-tested, the hover state is brought up to date for the pointer, and then the events go
 * out, for many steps both as a PointerEvent and as a Clip event. hover_, pressed_, entered_ and
 * touches_ carry state from one call to the next. Listeners may destroy objects, so targets are
 * held through weak links and read again between dispatches. Touches keep their own state for each
 * finger and leave the hover state alone.
 */
#include "platform/display/Stage.h"

#include <algorithm>

#include "platform/display/Clip.h"

namespace pf {

Stage::Stage(int width, int height, uint32_t color)
    : width_(width), height_(height), color_(color & 0xFFFFFFu) {}

DisplayObject* Stage::hitTest(Point p) {
    // The overlay is asked first, so it covers the root wherever both would be hit.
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

void Stage::sendClip(DisplayObject* target, int type, float x, float y, int touchId) {
    if (!target) return;
    ClipEventInfo info;
    info.type = ClipEvent(type);
    info.stageX = x;
    info.stageY = y;
    info.touchId = touchId;
    Clip::dispatchFrom(target, info);
}

namespace {
// Closest common ancestor of two objects (either may be the other's), or null.
DisplayObject* commonAncestor(DisplayObject* a, DisplayObject* b) {
    for (DisplayObject* common = a; common; common = common->parent())
        for (DisplayObject* o = b; o; o = o->parent())
            if (o == common) return common;
    return nullptr;
}
} // namespace

// Compares the clips around the hovered object with those of the last call. If A and B were
// entered and the chain is now A and C, B gets a leave, C gets an enter and A hears nothing.
void Stage::updateEntered(DisplayObject* now, float x, float y) {
    std::vector<Clip*> chain; // deepest first
    // The cheap kind check spares objects that are not containers the dynamic_cast.
    for (DisplayObject* o = now; o; o = o->parent())
        if (o->kind() == DisplayObject::Kind::Container)
            if (auto* c = dynamic_cast<Clip*>(o)) chain.push_back(c);
    std::vector<WeakRef<Clip>> left, came;
    // References whose clip is gone give null and drop out without a leave event.
    for (auto& ref : entered_)
        if (Clip* c = ref.get(); c && std::find(chain.begin(), chain.end(), c) == chain.end()) left.emplace_back(c);
    // The chain runs from the deepest clip up, so walking it in reverse queues the enter events
    // from the outside in.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        bool before = std::any_of(entered_.begin(), entered_.end(), [&](const WeakRef<Clip>& r) { return r.get() == *it; });
        if (!before) came.emplace_back(*it);
    }
    // The new state is stored before any listener runs; the loops below use only the weak lists,
    // not the raw pointers in chain.
    entered_.clear();
    for (Clip* c : chain) entered_.emplace_back(c);
    ClipEventInfo info;
    info.stageX = x;
    info.stageY = y;
    info.target = now;
    for (auto& ref : left)
        if (Clip* c = ref.get()) {
            info.type = ClipEvent::PointerLeave;
            c->dispatchOwn(info);
        }
    for (auto& ref : came) // outermost first
        if (Clip* c = ref.get()) {
            info.type = ClipEvent::PointerEnter;
            // Read again for each clip, since an earlier listener may have removed the hovered
            // object.
            info.target = hovered();
            c->dispatchOwn(info);
        }
}

void Stage::updateHover(DisplayObject* now, float x, float y) {
    auto* before = static_cast<DisplayObject*>(hover_.target());
    if (before != now) {
        // The new object is linked before the out events, so hovered() already reports it to their
        // listeners.
        hover_.link(now);
        send(before, PointerEventType::Out, x, y);
        sendClip(before, int(ClipEvent::PointerOut), x, y);
        // The out listeners may have torn the new object down.
        send(hovered(), PointerEventType::Over, x, y);
        sendClip(hovered(), int(ClipEvent::PointerOver), x, y);
    }
    // Also runs when the hovered object is the same, because its ancestors may have changed.
    updateEntered(hovered(), x, y);
}

void Stage::pointerMove(float x, float y) {
    lastPointer_ = Point{x, y};
    DisplayObject* hit = hitTest({x, y});
    updateHover(hit, x, y);
    send(hovered(), PointerEventType::Move, x, y);
    sendClip(hovered(), int(ClipEvent::PointerMove), x, y);
}

void Stage::pointerDown(float x, float y) {
    lastPointer_ = Point{x, y};
    DisplayObject* hit = hitTest({x, y});
    updateHover(hit, x, y);
    // The hover listeners may have destroyed the object that was hit, so the press is recorded
    // from the live link.
    hit = hovered();
    pressed_.link(hit);
    send(hit, PointerEventType::Down, x, y);
    sendClip(hovered(), int(ClipEvent::PointerPress), x, y);
}

void Stage::pointerUp(float x, float y) {
    lastPointer_ = Point{x, y};
    DisplayObject* hit = hitTest({x, y});
    updateHover(hit, x, y);
    hit = hovered();
    auto* pressed = static_cast<DisplayObject*>(pressed_.target());
    // The press is moved to a local weak reference and pressed_ is cleared before the up events,
    // so one press is used for one release only.
    WeakRef<DisplayObject> pressedRef(pressed);
    pressed_.unlink();
    send(hit, PointerEventType::Up, x, y);
    sendClip(hovered(), int(ClipEvent::PointerReleaseOver), x, y);
    {
        ClipEventInfo info;
        info.stageX = x;
        info.stageY = y;
        info.target = hovered();
        // Both layers are told about the release whatever lies under the pointer, and before any
        // click.
        for (Sprite* layer : {&overlay_, &root_}) Clip::dispatchReleaseAnywhere(*layer, info);
    }
    hit = hovered();
    pressed = pressedRef.get();
    // No click when the release hits nothing or the pressed object is gone by now.
    if (!hit || !pressed) return;
    // A click goes to the deepest object holding both ends, so a button whose frame swaps its
    // children on the press still gets it.
    if (DisplayObject* common = commonAncestor(pressed, hit)) {
        // A click listener may destroy the target; the second dispatch then gets null and does
        // nothing.
        WeakRef<DisplayObject> commonRef(common);
        send(common, PointerEventType::Click, x, y);
        sendClip(commonRef.get(), int(ClipEvent::PointerClick), x, y);
    }
}

bool Stage::wantsHandCursor() const {
    // A clip anywhere above the hovered object can ask for the hand, so its plain children show it
    // too.
    for (const DisplayObject* o = hovered(); o; o = o->parent())
        if (o->kind() == DisplayObject::Kind::Container)
            if (auto* c = dynamic_cast<const Clip*>(o); c && c->handCursor()) return true;
    return false;
}

void Stage::touchBegin(int id, float x, float y) {
    lastPointer_ = Point{x, y};
    DisplayObject* hit = hitTest({x, y});
    // A repeated id reuses its entry and overwrites both references.
    TouchPoint& t = touches_[id];
    t.over = hit;
    // began stays fixed until the touch ends and decides the tap, while over follows the finger.
    t.began = hit;
    sendClip(hit, int(ClipEvent::TouchBegin), x, y, id);
}

void Stage::touchMove(int id, float x, float y) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return; // a finger that never touched down here
    lastPointer_ = Point{x, y};
    DisplayObject* hit = hitTest({x, y});
    DisplayObject* before = it->second.over.get();
    // Stored before the events, so it is not used after listeners have run.
    it->second.over = hit;
    if (before && before != hit) sendClip(before, int(ClipEvent::TouchOut), x, y, id);
    sendClip(hit, int(ClipEvent::TouchMove), x, y, id);
}

void Stage::touchEnd(int id, float x, float y) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    lastPointer_ = Point{x, y};
    // Copied out because erasing the entry destroys it; the finger is forgotten before its last
    // events go out.
    WeakRef<DisplayObject> began = it->second.began;
    DisplayObject* before = it->second.over.get();
    touches_.erase(it);
    DisplayObject* hit = hitTest({x, y});
    WeakRef<DisplayObject> hitRef(hit);
    if (before && before != hit) sendClip(before, int(ClipEvent::TouchOut), x, y, id);
    sendClip(hitRef.get(), int(ClipEvent::TouchEnd), x, y, id);
    hit = hitRef.get();
    // The tap goes to the closest object holding both ends, however far the finger moved in
    // between, and is dropped when either end no longer exists.
    if (hit && began.get())
        if (DisplayObject* common = commonAncestor(began.get(), hit)) sendClip(common, int(ClipEvent::TouchTap), x, y, id);
}

} // namespace pf
