#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/LineBreakRules.h"
#include "platform/render/BatchBuilder.h"

namespace pf {

TextField::TextField(float width, float height, std::string text, std::string fontName, float fontSize,
                     uint32_t color)
    : DisplayObject(Kind::Custom), text_(std::move(text)), fontName_(std::move(fontName)),
      fontSize_(fontSize), color_(color & 0xFFFFFFu), boxW_(width), boxH_(height) {}

void TextField::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    dirty_ = true;
}
void TextField::setFontName(std::string n) {
    fontName_ = std::move(n);
    dirty_ = true;
}
void TextField::setFontSize(float s) {
    fontSize_ = s;
    dirty_ = true;
}
void TextField::setHAlign(HAlign a) {
    hAlign_ = a;
    dirty_ = true;
}
void TextField::setVAlign(VAlign a) {
    vAlign_ = a;
    dirty_ = true;
}
void TextField::setAutoScale(bool on) {
    autoScale_ = on;
    dirty_ = true;
}
void TextField::setAutoSize(TextAutoSize a) {
    autoSize_ = a;
    dirty_ = true;
}

void TextField::setWidth(float w) {
    float s = scaleX() == 0 ? 1 : std::fabs(scaleX());
    boxW_ = w / s;
    dirty_ = true;
}

void TextField::setHeight(float h) {
    float s = scaleY() == 0 ? 1 : std::fabs(scaleY());
    boxH_ = h / s;
    dirty_ = true;
}

Rect TextField::localRect() const {
    layout();
    return Rect{0, 0, layoutW_, layoutH_};
}

Rect TextField::textBounds() const {
    layout();
    return textBounds_;
}

float TextField::effectiveFontSize() const {
    layout();
    return usedSize_;
}

std::vector<std::u32string> TextField::lines() const {
    layout();
    // Code points again from the text, as layout takes them (the game fonts show "?" for unknown ones).
    std::u32string all;
    for (size_t i = 0; i < text_.size();) {
        char32_t c = decodeUtf8(text_, i);
        if (c != '\r' && c != '\n') all += c;
    }
    std::vector<std::u32string> out;
    for (const Line& l : lines_)
        out.push_back(l.first < all.size() ? all.substr(l.first, l.last - l.first) : std::u32string());
    return out;
}

bool TextField::layoutAt(BitmapFont& font, float size) const {
    chars_.clear();
    const float scale = size / font.size();
    const float lineH = font.lineHeight() * scale;
    const bool wrap = autoSize_ != TextAutoSize::Horizontal && autoSize_ != TextAutoSize::Both;
    const float maxW = wrap ? boxW_ : std::numeric_limits<float>::infinity();

    // Reused: values such as the score change text every frame.
    auto& lines = lines_;
    lines.clear();
    // The code points laid out so far, for the line-breaking rules (reused like the lines).
    static std::vector<char32_t> cps;
    cps.clear();
    size_t spaceBreak = 0; // a break after the last space, taken once the next letter allows it
    size_t lineStart = 0;
    float penX = 0;
    // Where the current line may break: the char index after the last space, and the pen there.
    size_t breakAt = 0;
    float breakPen = 0;
    bool fits = true;

    auto endLine = [&](size_t end, float width) { lines.push_back(Line{lineStart, end, width}); };
    size_t i = 0;
    while (i < text_.size()) {
        char32_t c = decodeUtf8(text_, i);
        if (c == '\r') continue;
        if (c == '\n') {
            endLine(chars_.size(), penX);
            lineStart = chars_.size();
            penX = 0;
            breakAt = lineStart;
            spaceBreak = 0;
            continue;
        }
        const BitmapFont::Glyph* g = font.glyph(c);
        if (!g) g = font.glyph(U'?');
        if (!g) continue;
        float adv = g->advance * scale;
        bool space = c == ' ' || c == 0x3000;
        if (spaceBreak) {
            if (!space && LineBreakRules::breaksAtSpace(cps[spaceBreak - 2 < cps.size() ? spaceBreak - 2 : 0], c) &&
                spaceBreak > lineStart) {
                breakAt = spaceBreak;
                breakPen = chars_[spaceBreak - 1].pen;
            }
            if (!space) spaceBreak = 0;
        }
        if (wrap && !space && penX + adv > maxW && chars_.size() > lineStart) {
            // Break after the last space, or right here when the line has none (a long word, Chinese),
            // moved back so that no line starts with closing punctuation.
            bool atSpace = breakAt > lineStart;
            cps.push_back(c);
            size_t cut = atSpace ? breakAt : LineBreakRules::cutBefore(cps, lineStart, chars_.size());
            cps.pop_back();
            endLine(cut, atSpace ? breakPen : (cut < chars_.size() ? chars_[cut].pen : penX));
            float carry = cut < chars_.size() ? chars_[cut].pen : penX;
            for (size_t k = cut; k < chars_.size(); ++k) {
                chars_[k].x -= carry;
                chars_[k].pen -= carry;
            }
            penX -= carry;
            lineStart = cut;
            breakAt = lineStart;
        }
        Char ch{g->page,
                penX + g->xOffset * scale,
                g->yOffset * scale,
                g->rect.width * scale,
                g->rect.height * scale,
                0,
                0,
                0,
                0,
                penX};
        if (g->page >= 0) {
            const float ps = float(BitmapFont::PageSize);
            ch.u0 = g->rect.x / ps;
            ch.v0 = g->rect.y / ps;
            ch.u1 = (g->rect.x + g->rect.width) / ps;
            ch.v1 = (g->rect.y + g->rect.height) / ps;
        }
        chars_.push_back(ch);
        cps.push_back(c);
        penX += adv;
        if (space && c == ' ') {
            spaceBreak = chars_.size();
        } else if (space) {
            breakAt = chars_.size();
            breakPen = penX - adv;
        }
    }
    endLine(chars_.size(), penX);

    float textW = 0;
    for (const Line& l : lines)
        textW = std::max(textW, l.width);
    float textH = lineH * float(lines.size());
    layoutW_ =
        autoSize_ == TextAutoSize::Horizontal || autoSize_ == TextAutoSize::Both ? std::ceil(textW) : boxW_;
    layoutH_ =
        autoSize_ == TextAutoSize::Vertical || autoSize_ == TextAutoSize::Both ? std::ceil(textH) : boxH_;
    if (textW > layoutW_ + 0.01f || textH > layoutH_ + 0.01f) fits = false;

    float top = vAlign_ == VAlign::Top      ? 0
                : vAlign_ == VAlign::Bottom ? layoutH_ - textH
                                            : (layoutH_ - textH) / 2;
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float left = hAlign_ == HAlign::Left    ? 0
                     : hAlign_ == HAlign::Right ? layoutW_ - l.width
                                                : (layoutW_ - l.width) / 2;
        for (size_t k = l.first; k < l.last; ++k) {
            Char& ch = chars_[k];
            ch.x += left;
            ch.y += top + lineH * float(li);
            if (ch.page < 0) continue;
            minX = std::min(minX, ch.x);
            minY = std::min(minY, ch.y);
            maxX = std::max(maxX, ch.x + ch.w);
            maxY = std::max(maxY, ch.y + ch.h);
        }
    }
    textBounds_ = maxX >= minX ? Rect{minX, minY, maxX - minX, maxY - minY} : Rect{};
    return fits;
}

void TextField::layout() const {
    if (!dirty_) return;
    dirty_ = false;
    font_ = BitmapFont::get(fontName_);
    if (!font_) font_ = BitmapFont::fallback();
    chars_.clear();
    usedSize_ = fontSize_;
    layoutW_ = boxW_;
    layoutH_ = boxH_;
    textBounds_ = Rect{};
    if (!font_ || fontSize_ <= 0) return;
    float size = fontSize_;
    while (!layoutAt(*font_, size) && autoScale_ && size > 1)
        size -= 1;
    usedSize_ = size;
}

void TextField::emitQuads(BatchBuilder& b, const Matrix& world, float alpha, BlendMode blend) const {
    layout();
    if (!font_ || chars_.empty()) return;
    SDL_Color col{uint8_t(color_ >> 16), uint8_t(color_ >> 8), uint8_t(color_),
                  uint8_t(alpha * 255.0f + 0.5f)};
    for (const Char& ch : chars_) {
        if (ch.page < 0) continue;
        const TexturePtr& page = font_->pageTexture(ch.page);
        if (!page) continue;
        b.addQuad(page, blend, world, ch.x, ch.y, ch.x + ch.w, ch.y + ch.h, ch.u0, ch.v0, ch.u1, ch.v1, col);
    }
}

} // namespace pf
