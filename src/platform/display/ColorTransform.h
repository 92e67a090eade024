#pragma once
// Colour transform as the editor has it: channel' = channel * multiplier + offset (offsets 0..255). Baked
// into pictures drawn from vector clips (the run-time atlases), and shown live on a clip through a colour
// matrix (Clip::setColorTransform).
#include <array>

#include "platform/display/Bitmap.h"

namespace pf {

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
    bool isIdentity() const;
    // Applies the transform to every pixel of a straight-alpha picture.
    void apply(Bitmap& bitmap) const;
    // The same as a 4 x 5 colour matrix on colours in 0..1 (ColorMatrixFilter's layout).
    std::array<float, 20> matrix() const;
    bool operator==(const ColorTransform&) const = default;
};

} // namespace pf
