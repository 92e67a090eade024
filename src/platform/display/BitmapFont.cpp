/*
 * Turns TrueType glyphs into pictures packed on shared texture pages, and keeps finished fonts in
 * a table by name. A first request to glyph() goes through rasterise, which draws the character,
 * merges its outline, trims it and copies it to the last page, marking that page dirty.
 * pageTexture later turns dirty pages into textures, so it has to be called after the glyphs of a
 * draw were requested. fromFile sets size, style and hinting before it rasterises anything, since
 * cached glyphs are not drawn again.
 */
#include "platform/display/BitmapFont.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace pf {

namespace {
std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>>& registry() {
    static std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>> fonts;
    return fonts;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Reads a rendered glyph surface as straight 0xAARRGGBB pixels.
Bitmap toBitmap(SDL_Surface* s) {
    SurfacePtr conv(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
    Bitmap b(conv ? conv->w : 0, conv ? conv->h : 0);
    if (!conv) return b;
    SDL_LockSurface(conv.get());
    for (int y = 0; y < b.height; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) +
                                                      size_t(y) * size_t(conv->pitch));
        std::copy(row, row + b.width, &b.pixels[size_t(y) * size_t(b.width)]);
    }
    SDL_UnlockSurface(conv.get());
    return b;
}

// Straight-alpha "src over dst".
uint32_t over(uint32_t src, uint32_t dst) {
    uint32_t sa = src >> 24, da = dst >> 24;
    // An opaque source or a clear destination needs no mixing; past the next line sa is at least
    // 1, so oa cannot be zero in the division.
    if (sa == 255 || da == 0) return src;
    if (sa == 0) return dst;
    uint32_t oa = sa + da * (255 - sa) / 255;
    // Example: 0x80FFFFFF over 0xFF000000 has sa 128 and da 255, so oa is 128 + 127 = 255, each
    // colour channel is 255 * 128 / 255 = 128, and the result is 0xFF808080.
    auto mix = [&](int shift) {
        uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        return (s * sa + d * da * (255 - sa) / 255) / oa;
    };
    return (oa << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
}
} // namespace

// The caller must pass i below s.size(), as the first byte is read unchecked.
char32_t decodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return uint8_t(s[k]); };
    uint8_t b0 = byte(i++);
    if (b0 < 0x80) return b0;
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    if (extra < 0 || b0 >= 0xF8) return 0xFFFD;
    // Keeps the lead byte's payload bits: C3 A9 has extra 1, so 0xC3 & 0x1F = 3, and (3 << 6) |
    // 0x29 gives U+00E9.
    char32_t c = b0 & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so the next call decodes it as a lead byte of its
        // own.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (byte(i++) & 0x3F);
    }
    return c;
}

void BitmapFont::FontCloser::operator()(_TTF_Font* f) const {
    if (f) TTF_CloseFont(f);
}

BitmapFont::~BitmapFont() = default;

std::shared_ptr<BitmapFont> BitmapFont::fromFile(const std::string& file, int faceIndex, int pixelSize,
                                                 Style style, std::string* error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (error) *error = std::string("cannot start the font rasteriser: ") + TTF_GetError();
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFontIndex(file.c_str(), pixelSize, faceIndex);
    if (!f) {
        if (error) *error = file + ": " + TTF_GetError();
        return nullptr;
    }
    std::shared_ptr<BitmapFont> font(new BitmapFont());
    font->font_.reset(f);
    font->pixelSize_ = pixelSize;
    font->style_ = style;
    TTF_SetFontStyle(f, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // An outline of 3 adds 6 pixels: one edge above and one below.
    font->lineHeight_ = float(TTF_FontLineSkip(f) + 2 * style.outline);
    font->preload(
        " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~");
    return font;
}

// False means the glyph could not be had from the font; true with page still -1 means it advances
// the pen but draws nothing.
bool BitmapFont::rasterise(char32_t c, Glyph& g) {
    TTF_Font* f = font_.get();
    if (!TTF_GlyphIsProvided32(f, uint32_t(c))) return false;
    int minx, maxx, miny, maxy, advance;
    if (TTF_GlyphMetrics32(f, uint32_t(c), &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
    g = Glyph{};
    g.advance = float(advance);
    SurfacePtr fill(TTF_RenderGlyph32_Blended(f, uint32_t(c), SDL_Color{255, 255, 255, 255}));
    if (!fill) return true; // nothing to draw (a space)
    Bitmap pic = toBitmap(fill.get());
    int o = style_.outline;
    if (o > 0) {
        TTF_SetFontOutline(f, o);
        uint32_t oc = style_.outlineColor;
        SurfacePtr outline(TTF_RenderGlyph32_Blended(
            f, uint32_t(c), SDL_Color{uint8_t(oc >> 16), uint8_t(oc >> 8), uint8_t(oc), 255}));
        // Back to no outline, or the next glyph's metrics and fill would be taken with it.
        TTF_SetFontOutline(f, 0);
        if (outline) {
            Bitmap under = toBitmap(outline.get());
            // The outlined picture is larger by o on each side, so the fill is laid over it
            // shifted by (o, o).
            for (int y = 0; y < pic.height; ++y)
                for (int x = 0; x < pic.width; ++x)
                    if (x + o < under.width && y + o < under.height)
                        under.at(x + o, y + o) = over(pic.at(x, y), under.at(x + o, y + o));
            pic = std::move(under);
        }
    }
    // Trim the empty margin so pages hold more glyphs.
    int x0 = pic.width, y0 = pic.height, x1 = -1, y1 = -1;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x)
            if (pic.at(x, y) >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return true;
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // Each glyph needs a free pixel on both sides: 1022 wide still fits a page of 1024, 1023 does
    // not and stays undrawn.
    if (w + 2 > PageSize || h + 2 > PageSize) return true;
    // Glyphs fill rows from left to right. With cursorX_ 1000 and w 30, 1031 exceeds 1024, so a
    // new row starts at x 1; after a row 40 high at y 1 it starts at y 42.
    if (pages_.empty() || cursorX_ + w + 1 > PageSize) {
        cursorX_ = 1;
        cursorY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (pages_.empty() || cursorY_ + h + 1 > PageSize) {
        pages_.push_back(Page{Bitmap(PageSize, PageSize), nullptr, true});
        cursorX_ = cursorY_ = 1;
        rowHeight_ = 0;
    }
    Page& page = pages_.back();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            page.bitmap.at(cursorX_ + x, cursorY_ + y) = pic.at(x0 + x, y0 + y);
    page.dirty = true;
    g.page = int(pages_.size()) - 1;
    g.rect = Rect{float(cursorX_), float(cursorY_), float(w), float(h)};
    // The outline reaches left of the pen: with o 2 and ink from column 0 the offset is -2.
    g.xOffset = float(x0 - o);
    g.yOffset = float(y0);
    cursorX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t c) {
    if (auto it = glyphs_.find(c); it != glyphs_.end()) return &it->second;
    // Failures are remembered so that a missing character is not tried again on each draw.
    if (std::find(missing_.begin(), missing_.end(), c) != missing_.end()) return nullptr;
    Glyph g;
    if (!font_ || !rasterise(c, g)) {
        missing_.push_back(c);
        return nullptr;
    }
    // Map nodes do not move when the table grows, so pointers handed out earlier stay valid.
    return &glyphs_.emplace(c, g).first->second;
}

void BitmapFont::preload(std::string_view s) {
    for (size_t i = 0; i < s.size();)
        glyph(decodeUtf8(s, i));
}

// The reference points into pages_: do not keep it across a glyph() call, which may add a page and
// move them.
const TexturePtr& BitmapFont::pageTexture(int i) {
    static const TexturePtr none;
    if (i < 0 || i >= int(pages_.size())) return none;
    Page& p = pages_[size_t(i)];
    if (p.dirty || !p.texture) {
        p.texture = Texture::fromBitmap(p.bitmap);
        p.dirty = false;
    }
    return p.texture;
}

void BitmapFont::registerFont(const std::string& name, std::shared_ptr<BitmapFont> font) {
    if (font)
        registry()[name] = std::move(font);
    else
        registry().erase(name);
}

std::shared_ptr<BitmapFont> BitmapFont::get(std::string_view name) {
    auto& r = registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second;
}

std::shared_ptr<BitmapFont> BitmapFont::fallback() {
    if (auto f = get(SystemFontName)) return f;
    auto& r = registry();
    // Without the system font, the first name in the map's order serves.
    return r.empty() ? nullptr : r.begin()->second;
}

bool BitmapFont::registerGameFonts(std::string* error) {
    struct Def {
        const char* name;
        int size;
        Style style;
    };
    // Score: bold white with a dark edge, readable over any scenery; Score2: regular weight, larger, with a
    // heavy edge, for the values; font3 with a thin edge; the system font plain.
    const Def defs[] = {{"Score", 32, {true, 2, 0x000000}},
                        {"Score2", 36, {false, 3, 0x201008}},
                        {"font3", 32, {false, 1, 0x000000}},
                        {SystemFontName, 32, {false, 0, 0}}};
    // Stops at the first failure; fonts registered before it stay registered.
    for (const Def& d : defs) {
        auto f = fromFile(TORVASSE2_FONT_FILE, 0, d.size, d.style, error);
        if (!f) return false;
        registerFont(d.name, std::move(f));
    }
    // The bold face of the system font: text fields draw their bold characters with it.
    auto bold = fromFile(TORVASSE2_FONT_FILE, 0, 32, Style{true, 0, 0}, error);
    if (!bold) return false;
    registerFont(SystemFontBoldName, std::move(bold));
    return true;
}

void BitmapFont::reset() {
    registry().clear();
}

} // namespace pf
