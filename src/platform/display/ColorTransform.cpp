/*
 * Scales and shifts the four 8-bit channels of packed pixels in place, or gives the same numbers
 * as a float matrix so that either route yields the same colours up to rounding and clamping.
 */
#include "platform/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace pf {

bool ColorTransform::isIdentity() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
           redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
}

void ColorTransform::apply(Bitmap& bitmap) const {
    if (isIdentity()) return;
    auto channel = [](uint32_t v, int shift, double mul, double off) {
        double c = double((v >> shift) & 0xFF) * mul + off;
        // Rounds, then clamps, so a channel can't spill into its neighbour: 200 * 1.5 + 10 gives
        // 310 and is stored as 255.
        return uint32_t(std::clamp(std::lround(c), 0L, 255L)) << shift;
    };
    for (uint32_t& p : bitmap.pixels) {
        // A positive alpha offset makes even empty pixels visible, so then none may be skipped.
        if ((p >> 24) == 0 && alphaOffset <= 0) continue; // nothing drawn here stays nothing
        p = channel(p, 24, alphaMultiplier, alphaOffset) | channel(p, 16, redMultiplier, redOffset) |
            channel(p, 8, greenMultiplier, greenOffset) | channel(p, 0, blueMultiplier, blueOffset);
    }
}

std::array<float, 20> ColorTransform::matrix() const {
    // Offsets are in 0..255 units but the matrix works on 0..1: an offset of 51 becomes 0.2.
    return {float(redMultiplier), 0, 0, 0, float(redOffset / 255.0),
            0, float(greenMultiplier), 0, 0, float(greenOffset / 255.0),
            0, 0, float(blueMultiplier), 0, float(blueOffset / 255.0),
            0, 0, 0, float(alphaMultiplier), float(alphaOffset / 255.0)};
}

} // namespace pf
