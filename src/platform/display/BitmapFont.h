#pragma once
// Bitmap fonts rasterised from a TrueType file at start-up, registered by name. A glyph that is not on a
// page yet is rasterised and added on first use; a page's texture is rebuilt at most once per draw after
// glyphs were added.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/display/Texture.h"

struct _TTF_Font;

namespace pf {

class BitmapFont {
public:
    struct Style {
        bool bold = false;
        int outline = 0; // pixels of dark outline around each glyph
        uint32_t outlineColor = 0x000000;
    };
    struct Glyph {
        int page = -1;     // -1: nothing to draw (space)
        Rect rect;         // on the page
        float xOffset = 0; // from the pen position
        float yOffset = 0; // from the line top
        float advance = 0;
    };

    // Opens face `faceIndex` of a font file at `pixelSize`. Null with `error` set when it cannot be read.
    static std::shared_ptr<BitmapFont> fromFile(const std::string& file, int faceIndex, int pixelSize,
                                                Style style, std::string* error = nullptr);
    ~BitmapFont();
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;

    // The glyph of a code point, rasterised on first use; null when the font has none.
    const Glyph* glyph(char32_t c);
    // Rasterises every glyph of a UTF-8 text now.
    void preload(std::string_view utf8);
    // Size the glyphs were rasterised at; text fields scale from it.
    float size() const { return float(pixelSize_); }
    float lineHeight() const { return lineHeight_; }
    int pageCount() const { return int(pages_.size()); }
    static constexpr int PageSize = 1024;
    // Current texture of a page (rebuilt here when glyphs were added since the last call).
    const TexturePtr& pageTexture(int page);

    // Registry. Registering a name again replaces the font.
    static void registerFont(const std::string& name, std::shared_ptr<BitmapFont> font);
    // The font of that name, else null.
    static std::shared_ptr<BitmapFont> get(std::string_view name);
    // The font text falls back to when its own is missing: the system font once registered.
    static std::shared_ptr<BitmapFont> fallback();
    // Registers the game's fonts "Score", "Score2", "font3" and the system font "微软雅黑" (and its bold
    // face) from
    // TORVASSE2_FONT_FILE. False with `error` set when the file cannot be read.
    static bool registerGameFonts(std::string* error = nullptr);
    static constexpr const char* SystemFontName = "微软雅黑";
    // Its bold face (also registered by registerGameFonts); a text field's bold text of font F is drawn
    // with the font named F + " Bold" when there is one.
    static constexpr const char* SystemFontBoldName = "微软雅黑 Bold";
    static void reset();

private:
    BitmapFont() = default;
    bool rasterise(char32_t c, Glyph& out);
    struct Page {
        Bitmap bitmap;
        TexturePtr texture;
        bool dirty = true;
    };
    struct FontCloser {
        void operator()(_TTF_Font* f) const;
    };
    std::unique_ptr<_TTF_Font, FontCloser> font_;
    int pixelSize_ = 0;
    float lineHeight_ = 0;
    Style style_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<char32_t> missing_;
    std::vector<Page> pages_;
    int cursorX_ = 0, cursorY_ = 0, rowHeight_ = 0;
};

// Decodes one UTF-8 code point at `i`, advancing it; malformed bytes give U+FFFD.
char32_t decodeUtf8(std::string_view s, size_t& i);

} // namespace pf
