#pragma once
// Fits the stage into a window keeping its aspect ratio, centred, with black bars on the free sides.
#include "platform/display/Matrix.h"

namespace pf {

struct Viewport {
    float scale = 1;
    float offsetX = 0, offsetY = 0;
    float stageWidth = 0, stageHeight = 0;

    static Viewport fit(float stageWidth, float stageHeight, int windowWidth, int windowHeight);
    // Stage to window pixels.
    Matrix matrix() const { return Matrix{scale, 0, 0, scale, offsetX, offsetY}; }
    Point toStage(Point window) const {
        return Point{(window.x - offsetX) / scale, (window.y - offsetY) / scale};
    }
    Point toWindow(Point stage) const { return Point{stage.x * scale + offsetX, stage.y * scale + offsetY}; }
    // The stage's area in whole window pixels.
    int left() const;
    int top() const;
    int right() const;
    int bottom() const;
};

} // namespace pf
