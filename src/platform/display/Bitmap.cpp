#include "platform/display/Bitmap.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace pf {

std::optional<Bitmap> Bitmap::loadPng(const std::string& path, std::string* error) {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        if (error) *error = "cannot read image '" + path + "': " + (stbi_failure_reason() ? stbi_failure_reason() : "");
        return std::nullopt;
    }
    Bitmap b(w, h);
    for (size_t i = 0; i < b.pixels.size(); ++i) {
        const unsigned char* p = data + i * 4;
        b.pixels[i] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[2]);
    }
    stbi_image_free(data);
    return b;
}

bool Bitmap::savePng(const std::string& path, std::string* error) const {
    if (empty()) {
        if (error) *error = "cannot write an empty image to '" + path + "'";
        return false;
    }
    std::vector<unsigned char> rgba(pixels.size() * 4);
    for (size_t i = 0; i < pixels.size(); ++i) {
        uint32_t v = pixels[i];
        rgba[i * 4 + 0] = (v >> 16) & 0xFF;
        rgba[i * 4 + 1] = (v >> 8) & 0xFF;
        rgba[i * 4 + 2] = v & 0xFF;
        rgba[i * 4 + 3] = (v >> 24) & 0xFF;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        if (error) *error = "cannot write image '" + path + "'";
        return false;
    }
    return true;
}

} // namespace pf
