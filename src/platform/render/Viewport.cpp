/*
 * Scales a stage uniformly to the largest size that fits a window, centres it, and rounds the
 * edges of the result to whole pixels.
 */
#include "platform/render/Viewport.h"

#include <algorithm>
#include <cmath>

namespace pf {

Viewport Viewport::fit(float sw, float sh, int ww, int wh) {
    Viewport v;
    v.stageWidth = sw;
    v.stageHeight = sh;
    if (sw <= 0 || sh <= 0 || ww <= 0 || wh <= 0) return v;
    // A 400x300 stage in a 1000x600 window gets min(2.5, 2) = 2, so offsetX is 100 and offsetY 0.
    v.scale = std::min(float(ww) / sw, float(wh) / sh);
    v.offsetX = (float(ww) - sw * v.scale) / 2;
    v.offsetY = (float(wh) - sh * v.scale) / 2;
    return v;
}

int Viewport::left() const {
    return int(std::lround(offsetX));
}
int Viewport::top() const {
    return int(std::lround(offsetY));
}
int Viewport::right() const {
    return int(std::lround(offsetX + stageWidth * scale));
}
int Viewport::bottom() const {
    return int(std::lround(offsetY + stageHeight * scale));
}

} // namespace pf
