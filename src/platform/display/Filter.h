#pragma once
// Filters draw their object into an offscreen picture first and then change that picture. They hold only
// parameters (the renderer keeps the offscreen targets), so one filter may sit on many objects.
#include <array>
#include <cstdint>

namespace pf {

class Filter {
public:
    enum class Type : uint8_t { Pixelate, ColorMatrix };
    virtual ~Filter() = default;
    Type type() const { return type_; }

protected:
    explicit Filter(Type t) : type_(t) {}

private:
    Type type_;
};

// Shows the object in square blocks of `pixelSize` stage pixels.
class PixelateFilter : public Filter {
public:
    explicit PixelateFilter(int pixelSize = 2) : Filter(Type::Pixelate) { setPixelSize(pixelSize); }
    int pixelSize() const { return size_; }
    void setPixelSize(int s) { size_ = s < 1 ? 1 : (s > 64 ? 64 : s); }

private:
    int size_ = 2;
};

// 4 x 5 colour matrix on straight colours in 0..1: row i gives channel i (r, g, b, a) as
// m[5i]*r + m[5i+1]*g + m[5i+2]*b + m[5i+3]*a + m[5i+4].
class ColorMatrixFilter : public Filter {
public:
    ColorMatrixFilter() : Filter(Type::ColorMatrix) { reset(); }
    void reset();
    // Adds v times full intensity to red, green and blue (v in -1..1).
    void adjustBrightness(float v);
    // Applies `other` after the current matrix.
    void concat(const std::array<float, 20>& other);
    const std::array<float, 20>& matrix() const { return m_; }
    // True when the matrix only adds one amount to red, green and blue (that amount goes to `v`).
    bool isBrightnessOnly(float* v) const;
    // One straight-alpha 0xAARRGGBB pixel through the matrix.
    uint32_t apply(uint32_t argb) const;

private:
    std::array<float, 20> m_{};
};

} // namespace pf
