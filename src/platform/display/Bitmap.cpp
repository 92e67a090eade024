/*
 * Loads and saves PNG files through the stb libraries, converting between their R, G, B, A bytes
 * and 32-bit pixels with alpha on top, then red, green and blue. The two IMPLEMENTATION macros
 * place the libraries' function bodies here, so no other source in the program may define them
 * too. Both directions report failure by their return value and fill in the error text only when
 * given a pointer.
 */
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

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace pf {

std::optional<Bitmap> Bitmap::loadPng(const std::string& path, std::string* error) {
    int w = 0, h = 0, n = 0;
    // The 4 asks for four channels whatever the file holds; an image without alpha comes back
    // opaque.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        if (error) *error = "cannot read image '" + path + "': " + (stbi_failure_reason() ? stbi_failure_reason() : "");
        return std::nullopt;
    }
    Bitmap b(w, h);
    for (size_t i = 0; i < b.pixels.size(); ++i) {
        const unsigned char* p = data + i * 4;
        // Bytes 10 20 30 ff (hex) become 0xff102030. Widening to uint32_t first keeps the shift by
        // 24 out of the sign bit of an int.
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
    // Encoded in memory and written here, so a short write or a failed close is seen (the library's own
    // file writer reports success whatever the disk says).
    std::vector<unsigned char> png;
    // Captures nothing, so it converts to the plain function pointer stb wants; the vector arrives
    // through `context`.
    auto collect = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        const auto* bytes = static_cast<const unsigned char*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(collect, &png, width, height, 4, rgba.data(), width * 4)) {
        if (error) *error = "cannot encode image '" + path + "'";
        return false;
    }
    // Opening empties an existing file, so it waits until encoding has succeeded.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        if (error) *error = "cannot write image '" + path + "': " + std::strerror(errno);
        return false;
    }
    // The flush brings out errors on buffered data while errno still belongs to the write.
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0;
    const int savedErrno = errno;
    // Closed even after a failed write, so the handle is released; fclose may change errno, hence
    // the copy taken before it.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        if (error) *error = "cannot write image '" + path + "': " + std::strerror(written ? errno : savedErrno);
        return false;
    }
    return true;
}

} // namespace pf
