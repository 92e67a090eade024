#pragma once
// A picture in memory: straight (not premultiplied) alpha, one 32-bit value per pixel as 0xAARRGGBB.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pf {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // row-major, width * height

    Bitmap() = default;
    Bitmap(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}

    bool empty() const { return width <= 0 || height <= 0; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint32_t& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }

    // PNG files through stb. Errors name the file.
    static std::optional<Bitmap> loadPng(const std::string& path, std::string* error = nullptr);
    bool savePng(const std::string& path, std::string* error = nullptr) const;
};

} // namespace pf
