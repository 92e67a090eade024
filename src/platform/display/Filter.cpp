/*
 * Holds a 4 x 5 colour matrix row by row in m_ and runs pixels through it. reset() sets the
 * identity, concat() folds each further change into the matrix, and apply() evaluates the
 * accumulated result for one pixel.
 */
#include "platform/display/Filter.h"

#include <algorithm>

namespace pf {

void ColorMatrixFilter::reset() {
    m_.fill(0);
    m_[0] = m_[6] = m_[12] = m_[18] = 1;
}

void ColorMatrixFilter::adjustBrightness(float v) {
    concat({1, 0, 0, 0, v, 0, 1, 0, 0, v, 0, 0, 1, 0, v, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::concat(const std::array<float, 20>& o) {
    // The result is built apart because later cells still read the old m_.
    std::array<float, 20> r{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            float s = 0;
            for (int k = 0; k < 4; ++k)
                s += o[size_t(row * 5 + k)] * m_[size_t(k * 5 + col)];
            // Only the offset column takes o's own constant: brightness 0.2 followed by 0.3 gives
            // 0.2 + 0.3 = 0.5.
            if (col == 4) s += o[size_t(row * 5 + 4)];
            r[size_t(row * 5 + col)] = s;
        }
    }
    m_ = r;
}

bool ColorMatrixFilter::isBrightnessOnly(float* v) const {
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (m_[size_t(row * 5 + col)] != (row == col ? 1.0f : 0.0f)) return false;
    if (m_[4] != m_[9] || m_[4] != m_[14] || m_[19] != 0) return false;
    if (v) *v = m_[4];
    return true;
}

uint32_t ColorMatrixFilter::apply(uint32_t argb) const {
    float in[4] = {float((argb >> 16) & 0xFF) / 255.0f, float((argb >> 8) & 0xFF) / 255.0f,
                   float(argb & 0xFF) / 255.0f, float(argb >> 24) / 255.0f};
    uint32_t out[4];
    for (int row = 0; row < 4; ++row) {
        const float* m = &m_[size_t(row * 5)];
        float v = m[0] * in[0] + m[1] * in[1] + m[2] * in[2] + m[3] * in[3] + m[4];
        // Clamping first keeps the value within a byte; adding 0.5 rounds, so 0.5 becomes 127.5 +
        // 0.5 = 128.
        out[row] = uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    return (out[3] << 24) | (out[0] << 16) | (out[1] << 8) | out[2];
}

} // namespace pf
