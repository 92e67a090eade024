#pragma once
// The GPU scene's stage: the main root (the game) and above it the overlay (menus, panels) in stage
// coordinates, the stage size and background colour, and pointer and touch dispatch (overlay first).
//
// One pointer: down/up/move go to the object under it and bubble; over/out follow the object under it;
// click follows an up on the object that got the down. Clips hear the same as ClipEvents, plus enter and
// leave (the pointer came over a clip or left it and all its parts) and a release anywhere. Touch points,
// each with its own id: begin, move and end go to the object under the finger, out when the finger slides
// off an object, tap when begin and end land on the same one. Touches reach clips only (ClipEvent).
#include <cstdint>
#include <map>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/tween/WeakRef.h"

namespace pf {

class Clip;

class Stage {
public:
    Stage(int width = 1080, int height = 600, uint32_t color = 0x000000);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Sprite& root() { return root_; }
    Sprite& overlay() { return overlay_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int w, int h) {
        width_ = w;
        height_ = h;
    }
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFFu; }

    // Deepest touchable visible object under a stage point: the overlay's, else the main tree's.
    DisplayObject* hitTest(Point stagePoint);

    // Pointer input in stage coordinates.
    void pointerDown(float x, float y);
    void pointerUp(float x, float y);
    void pointerMove(float x, float y);
    DisplayObject* hovered() const { return static_cast<DisplayObject*>(hover_.target()); }
    // Whether the pointer is over a clip that shows the hand pointer.
    bool wantsHandCursor() const;

    // Touch points in stage coordinates; `id` is the touch point's id for as long as the finger is down.
    void touchBegin(int id, float x, float y);
    void touchMove(int id, float x, float y);
    void touchEnd(int id, float x, float y);
    // Touch points down now.
    int touchCount() const { return int(touches_.size()); }

    // Where the pointer, or the finger that moved last, was last seen on any stage (stage coordinates).
    static Point pointerPosition() { return lastPointer_; }
    static void setPointerPosition(Point p) { lastPointer_ = p; }

private:
    void send(DisplayObject* target, PointerEventType type, float x, float y);
    void updateHover(DisplayObject* now, float x, float y);
    void updateEntered(DisplayObject* now, float x, float y);
    void sendClip(DisplayObject* target, int type, float x, float y, int touchId = -1);

    Sprite root_;
    Sprite overlay_;
    int width_, height_;
    uint32_t color_;
    TargetLink hover_;
    TargetLink pressed_;
    // Clips the pointer is over now (the hovered object's clip ancestors), deepest first.
    std::vector<WeakRef<Clip>> entered_;
    struct TouchPoint {
        WeakRef<DisplayObject> over;  // under the finger now
        WeakRef<DisplayObject> began; // where it touched down
    };
    std::map<int, TouchPoint> touches_;
    static inline Point lastPointer_{};
};

} // namespace pf
