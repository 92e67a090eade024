#pragma once
// The GPU scene's stage: the main root (the game) and above it the overlay (menus, panels) in stage
// coordinates, the stage size and background colour, and pointer dispatch (overlay first).
#include <cstdint>

#include "platform/display/Sprite.h"

namespace pf {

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

    // Pointer input in stage coordinates. Down/up/move go to the object under the pointer and bubble;
    // over/out follow the object under the pointer; click follows an up on the object that got the down.
    void pointerDown(float x, float y);
    void pointerUp(float x, float y);
    void pointerMove(float x, float y);
    DisplayObject* hovered() const { return static_cast<DisplayObject*>(hover_.target()); }

private:
    void send(DisplayObject* target, PointerEventType type, float x, float y);
    void updateHover(DisplayObject* now, float x, float y);

    Sprite root_;
    Sprite overlay_;
    int width_, height_;
    uint32_t color_;
    TargetLink hover_;
    TargetLink pressed_;
};

} // namespace pf
