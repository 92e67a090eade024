/*
 * Lays out text in bitmap fonts, draws it as textured quads, and handles formats, simple HTML,
 * links and typed input. Changes to the text, box or format set dirty_, and the next measurement,
 * draw or link lookup calls layout(), which rebuilds the character and line records through
 * layoutAt(). Callers give positions as code points, while the format runs hold byte ranges of
 * text_, so edits must keep those ranges inside the text. Each laid-out character remembers its
 * byte, which leads from a clicked point back to the run and its link. One focus reference is
 * shared by all fields and decides where typed text goes.
 */
#include "platform/display/TextField.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/display/LineBreakRules.h"
#include "platform/display/WhitePixel.h"
#include "platform/render/BatchBuilder.h"
#include "platform/tween/WeakRef.h"

namespace pf {

// The mask drops the top byte, so 0xFF336699 is kept as 0x336699; opacity comes from the alpha
// given to emitQuads().
TextField::TextField(float width, float height, std::string text, std::string fontName, float fontSize,
                     uint32_t color)
    : DisplayObject(Kind::Custom), text_(std::move(text)), fontName_(std::move(fontName)),
      fontSize_(fontSize), color_(color & 0xFFFFFFu), boxW_(width), boxH_(height) {}

// Setting the same text again is skipped only when the field has no runs and no HTML. Otherwise
// the call still has work to do, because plain text must drop the old formatting.
void TextField::setText(std::string t) {
    if (t == text_ && runs_.empty() && html_.empty()) return;
    text_ = std::move(t);
    runs_.clear();
    html_.clear();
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
void TextField::setMinFontSize(float size) {
    // The floor of 1 keeps the shrinking loop in layout() from reaching a size of zero or less.
    minFontSize_ = std::max(1.0f, size);
    dirty_ = true;
}
void TextField::setScrollable(bool on) {
    scrollable_ = on;
    dirty_ = true;
}
void TextField::setScrollV(int line) {
    if (line == scrollV_) return;
    // The line is stored as given, even when out of range; layoutAt() clamps it once the number of
    // lines is known.
    scrollV_ = line;
    dirty_ = true;
}
int TextField::scrollV() const {
    layout();
    // Scroll lines count from 1 and shownFirst_ from 0. The result is the clamped line really
    // shown, which may differ from the one that was set.
    return shownFirst_ + 1;
}
int TextField::maxScrollV() const {
    layout();
    const int n = int(lines_.size());
    return scrollable_ && shownCount_ > 0 ? std::max(1, n - shownCount_ + 1) : 1;
}
int TextField::bottomScrollV() const {
    layout();
    // The last shown line counted from 1: with shownFirst_ 7 and 3 lines shown it is 10.
    return std::max(1, shownFirst_ + shownCount_);
}
void TextField::setAutoSize(TextAutoSize a) {
    autoSize_ = a;
    dirty_ = true;
}

// The width is given with the field's own scale applied, while the box is kept unscaled: 200 at
// scale 2 stores 100. A scale of 0 counts as 1 to avoid dividing by zero, and a mirrored field
// uses the size of its scale without the sign.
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

// Uses the size found by layout, not the box, because auto size may replace either side with the
// text's own extent.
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
    // Line ranges index the laid-out characters, and line breaks get no record there, so they are
    // left out here to keep both counts in step.
    for (size_t i = 0; i < text_.size();) {
        char32_t c = decodeUtf8(text_, i);
        if (c != '\r' && c != '\n') all += c;
    }
    std::vector<std::u32string> out;
    for (const Line& l : lines_)
        out.push_back(l.first < all.size() ? all.substr(l.first, l.last - l.first) : std::u32string());
    return out;
}

// Lays the text out at one size and returns whether it fits. The first pass places characters from
// pen 0 and breaks lines; the second moves each line to its aligned place, which needs the final
// line widths and text height. layout() may call it several times, so everything it fills is reset
// here.
bool TextField::layoutAt(BitmapFont& font, float size) const {
    chars_.clear();
    BitmapFont* boldFont = boldFont_ ? boldFont_.get() : &font;
    // Font metrics are in the font's own size: a font of size 48 shown at 24 gives a scale of 0.5.
    // The regular face sets the line height even for lines with bold characters.
    const float scale = size / font.size();
    const float lineH = font.lineHeight() * scale;
    // A field that grows sideways has no right edge to wrap at, so its lines end only at line
    // breaks in the text.
    const bool wrap = autoSize_ != TextAutoSize::Horizontal && autoSize_ != TextAutoSize::Both;
    const float maxW = wrap ? boxW_ : std::numeric_limits<float>::infinity();

    // Reused: values such as the score change text every frame.
    auto& lines = lines_;
    lines.clear();
    // The code points laid out so far, for the line-breaking rules (reused like the lines).
    static std::vector<char32_t> cps;
    // Holds one code point for each entry of chars_, so the same index works in both. The buffer
    // is static and shared by all fields, so two layouts must not run at the same time.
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
        const size_t at = i;
        char32_t c = decodeUtf8(text_, i);
        if (c == '\r') continue;
        if (c == '\n') {
            // The line break gets no entry in chars_; the next line starts at the index the next
            // character will take. Two breaks in a row give an empty line.
            endLine(chars_.size(), penX);
            lineStart = chars_.size();
            penX = 0;
            breakAt = lineStart;
            spaceBreak = 0;
            continue;
        }
        // The bullet replaces only the character that is measured and drawn; text_ and the byte
        // offsets stay as they are.
        if (password_) c = U'\u2022';
        const Run* run = runAt(at);
        // A run that leaves bold unset falls back to the field's setting, hence the test for a
        // value as well as for a run.
        const bool isBold = run && run->bold ? *run->bold : bold_;
        BitmapFont& face = isBold ? *boldFont : font;
        const BitmapFont::Glyph* g = face.glyph(c);
        if (!g) g = face.glyph(U'?');
        if (!g) continue;
        const float faceScale = size / face.size();
        float adv = g->advance * faceScale;
        bool space = c == ' ' || c == 0x3000;
        if (spaceBreak) {
            // spaceBreak is the index after the last space, so spaceBreak - 2 is the character
            // before that space. For a text starting with a space the unsigned subtraction wraps
            // to a huge number, fails the size test, and index 0 is used instead.
            if (!space && LineBreakRules::breaksAtSpace(cps[spaceBreak - 2 < cps.size() ? spaceBreak - 2 : 0], c) &&
                spaceBreak > lineStart) {
                breakAt = spaceBreak;
                // The pen at the space itself, so a line broken here does not count that space in
                // its width and right or centre alignment ignores it.
                breakPen = chars_[spaceBreak - 1].pen;
            }
            if (!space) spaceBreak = 0;
        }
        // Spaces never start a new line; they may run past the edge. The last condition lets a
        // character wider than the box stand alone on its line, where otherwise empty lines would
        // be added before it.
        if (wrap && !space && penX + adv > maxW && chars_.size() > lineStart) {
            // Break at the last place the line allows: after a space, after a "/" of a path or beside a
            // Chinese character, whichever comes last; inside a word only when the word alone fills the
            // line, moved back so that no line starts with closing punctuation.
            cps.push_back(c);
            // The new character was added to cps just before so the rules can look at both sides
            // of a break in front of it. It has no entry in chars_ yet and is taken off again
            // after the cut is chosen.
            const size_t inWords = LineBreakRules::lastBreakInWords(cps, lineStart, chars_.size());
            bool atSpace = breakAt > lineStart && breakAt >= inWords;
            size_t cut = atSpace                ? breakAt
                         : inWords > lineStart ? inWords
                                               : LineBreakRules::cutBefore(cps, lineStart, chars_.size());
            cps.pop_back();
            endLine(cut, atSpace ? breakPen : (cut < chars_.size() ? chars_[cut].pen : penX));
            // The characters after the cut move to the new line with their pens shifted to start
            // at 0. With the cut at pen 90 and the pen at 120, carry is 90 and the pen goes on
            // from 30. With nothing to move, carry is the whole pen and the new character starts
            // the line.
            float carry = cut < chars_.size() ? chars_[cut].pen : penX;
            for (size_t k = cut; k < chars_.size(); ++k) {
                chars_[k].x -= carry;
                chars_[k].pen -= carry;
            }
            penX -= carry;
            lineStart = cut;
            breakAt = lineStart;
        }
        // x is where the glyph's picture begins and includes its offset; the last value is the
        // bare pen, which line breaking, underlines and link areas use.
        Char ch{g->page,
                penX + g->xOffset * faceScale,
                g->yOffset * faceScale,
                g->rect.width * faceScale,
                g->rect.height * faceScale,
                0,
                0,
                0,
                0,
                penX};
        ch.adv = adv;
        ch.byte = uint32_t(at);
        ch.color = run && run->color ? *run->color : color_;
        // Set only if a separate bold face was used. Without one, bold text takes the regular
        // face, and emitQuads() must look up its page there.
        ch.boldFace = isBold && &face != &font;
        ch.underline = run && run->underline ? *run->underline : underline_;
        // A negative page means there is no picture to draw. The record is still kept, since it
        // takes up width and holds the character's place in its line.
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
            // The break is only noted here, because whether the line may break at this space
            // depends on the next character that is not a space.
            spaceBreak = chars_.size();
        } else if (space) {
            // An ideographic space (U+3000) allows a break at once. penX has already moved past
            // it, so adv is taken off again to leave it out of the line's width.
            breakAt = chars_.size();
            breakPen = penX - adv;
        }
    }
    // Closes the last line even when it is empty, so an empty text still has one line.
    endLine(chars_.size(), penX);

    float textW = 0;
    for (const Line& l : lines)
        textW = std::max(textW, l.width);
    float textH = lineH * float(lines.size());
    layoutW_ =
        autoSize_ == TextAutoSize::Horizontal || autoSize_ == TextAutoSize::Both ? std::ceil(textW) : boxW_;
    layoutH_ =
        autoSize_ == TextAutoSize::Vertical || autoSize_ == TextAutoSize::Both ? std::ceil(textH) : boxH_;
    // The small margin keeps rounding in the sums from counting as an overflow, which would make
    // auto scale shrink text that fits.
    if (textW > layoutW_ + 0.01f || textH > layoutH_ + 0.01f) fits = false;

    float top = vAlign_ == VAlign::Top      ? 0
                : vAlign_ == VAlign::Bottom ? layoutH_ - textH
                                            : (layoutH_ - textH) / 2;
    // A scrollable field shows the whole lines that fit, from its scroll line on.
    shownFirst_ = 0;
    shownCount_ = int(lines.size());
    if (scrollable_ && textH > layoutH_ + 0.01f && lineH > 0) {
        // With a height of 100 and lines of 30 three whole lines are shown. The 0.001 saves a line
        // when the division lands just under a whole number, and at least one line is shown in a
        // box lower than a line.
        shownCount_ = std::max(1, int(std::floor(layoutH_ / lineH + 0.001f)));
        const int last = std::max(0, int(lines.size()) - shownCount_);
        // With 10 lines and 3 shown, last is 7, so a scroll line of 20 becomes index 7 instead of
        // leaving blank space at the end.
        shownFirst_ = std::clamp(scrollV_ - 1, 0, last);
        // Replaces the vertical alignment and puts the first shown line at y 0: index 7 with lines
        // of 30 starts the text at -210.
        top = -lineH * float(shownFirst_);
    }
    // The bounds start inside out, so if no visible glyph widens them maxX stays below minX and
    // the result is an empty rectangle.
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float left = hAlign_ == HAlign::Left    ? 0
                     : hAlign_ == HAlign::Right ? layoutW_ - l.width
                                                : (layoutW_ - l.width) / 2;
        const bool hidden = int(li) < shownFirst_ || int(li) >= shownFirst_ + shownCount_;
        for (size_t k = l.first; k < l.last; ++k) {
            Char& ch = chars_[k];
            ch.x += left;
            ch.y += top + lineH * float(li);
            // Hidden lines get positions too; drawing and link lookup skip them by the hidden
            // mark.
            ch.penShown = ch.pen + left;
            ch.lineTop = top + lineH * float(li);
            ch.hidden = hidden;
            if (ch.page < 0 || hidden) continue;
            minX = std::min(minX, ch.x);
            minY = std::min(minY, ch.y);
            maxX = std::max(maxX, ch.x + ch.w);
            maxY = std::max(maxY, ch.y + ch.h);
        }
    }
    textBounds_ = maxX >= minX ? Rect{minX, minY, maxX - minX, maxY - minY} : Rect{};
    return fits;
}

// Runs the layout only when something changed. Being const, it can be called by every getter that
// needs a result.
void TextField::layout() const {
    if (!dirty_) return;
    dirty_ = false;
    font_ = BitmapFont::get(fontName_);
    if (!font_) font_ = BitmapFont::fallback();
    boldFont_ = BitmapFont::get(fontName_ + " Bold");
    if (!boldFont_ && font_ == BitmapFont::fallback()) boldFont_ = BitmapFont::get(std::string(BitmapFont::SystemFontName) + " Bold");
    chars_.clear();
    // These values stand when there is no font or no positive size: the plain box, no characters
    // and no shown lines.
    usedSize_ = fontSize_;
    layoutW_ = boxW_;
    layoutH_ = boxH_;
    textBounds_ = Rect{};
    shownFirst_ = shownCount_ = 0;
    if (!font_ || fontSize_ <= 0) return;
    float size = fontSize_;
    // Shrinks by 1 until the text fits or the minimum is reached: 20.5 with a minimum of 18 tries
    // 20.5, 19.5, 18.5 and 18. The last try stays in place even if it does not fit. A font size
    // already below the minimum is used as it is, never raised.
    while (!layoutAt(*font_, size) && autoScale_ && size > minFontSize_)
        size = std::max(minFontSize_, size - 1);
    usedSize_ = size;
}

void TextField::emitQuads(BatchBuilder& b, const Matrix& world, float alpha, BlendMode blend) const {
    layout();
    if (!font_ || chars_.empty()) return;
    // Expects alpha from 0 to 1. Adding 0.5 rounds to the nearest step, so 0.5 becomes 128 and 1
    // becomes 255.
    const uint8_t a = uint8_t(alpha * 255.0f + 0.5f);
    auto colour = [a](uint32_t c) { return SDL_Color{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), a}; };
    // Without runs or a field underline all glyphs share color_ as it is at drawing time, and the
    // underline pass can be left out.
    const bool plain = runs_.empty() && !underline_;
    const SDL_Color col = colour(color_);
    for (const Char& ch : chars_) {
        if (ch.page < 0 || ch.hidden) continue;
        BitmapFont& face = ch.boldFace && boldFont_ ? *boldFont_ : *font_;
        const TexturePtr& page = face.pageTexture(ch.page);
        if (!page) continue;
        b.addQuad(page, blend, world, ch.x, ch.y, ch.x + ch.w, ch.y + ch.h, ch.u0, ch.v0, ch.u1, ch.v1,
                  plain ? col : colour(ch.color));
    }
    if (plain) return;
    // Underlines: one bar per underlined character at the foot of its line.
    const float lineH = font_->lineHeight() * usedSize_ / font_->size();
    // A sixteenth of the font size, but at least 1: size 32 gives a bar of 2, size 10 a bar of 1.
    const float thick = std::max(1.0f, usedSize_ / 16.0f);
    for (const Char& ch : chars_) {
        // The page is not tested here, so spaces are underlined too. Each bar is as wide as its
        // character's advance, which joins neighbouring bars into one line.
        if (!ch.underline || ch.hidden) continue;
        const float top = ch.lineTop + lineH * 0.88f;
        b.addQuad(whitePixelTexture(), blend, world, ch.penShown, top, ch.penShown + ch.adv, top + thick, 0, 0, 1, 1,
                  colour(ch.color));
    }
}

// ---- formats ----

size_t TextField::byteOfIndex(int index) const {
    // Turns a code point index into a byte offset by walking the text, as UTF-8 characters differ
    // in length: in "éa" index 1 is byte 2. An index past the end gives the text's size, a
    // negative one gives 0.
    if (index <= 0) return 0;
    size_t i = 0;
    for (int n = 0; n < index && i < text_.size(); ++n)
        decodeUtf8(text_, i);
    return i;
}

const TextField::Run* TextField::runAt(size_t byte) const {
    // Later runs win; the attributes they leave unset come from earlier ones only through merging at
    // setTextFormat time, so the last covering run is complete for its range.
    for (size_t k = runs_.size(); k-- > 0;)
        if (byte >= runs_[k].begin && byte < runs_[k].end) return &runs_[k];
    return nullptr;
}

// Applies a format to the characters from begin up to, but not including, end; a negative end
// means the end of the text. Font, size and alignment belong to the field and change all of it,
// whatever the range.
void TextField::setTextFormat(const TextFormat& f, int begin, int end) {
    if (f.font) fontName_ = *f.font;
    if (f.size) fontSize_ = *f.size;
    if (f.align) hAlign_ = *f.align;
    dirty_ = true;
    const bool whole = begin <= 0 && (end < 0 || byteOfIndex(end) >= text_.size());
    if (whole) {
        if (f.color) color_ = *f.color;
        if (f.bold) bold_ = *f.bold;
        if (f.underline) underline_ = *f.underline;
        // The whole text takes the format: runs keep only what the format leaves unset.
        for (Run& r : runs_) {
            // Clearing the run's own value lets the new field value show through. Links are not
            // touched, so they survive a format of the whole text.
            if (f.color) r.color.reset();
            if (f.bold) r.bold.reset();
            if (f.underline) r.underline.reset();
        }
        return;
    }
    const size_t b = byteOfIndex(begin), e = end < 0 ? text_.size() : byteOfIndex(end);
    if (b >= e) return;
    // Split the range into pieces at every run edge inside it, each piece taking what covered it before
    // plus the format, so one covering run holds everything for its bytes.
    std::vector<size_t> edges{b, e};
    // For a run over bytes 2 to 6 and a format over 4 to 8 the edges are 4, 6 and 8. The piece 4
    // to 6 inherits from the run, the piece 6 to 8 holds the format alone.
    for (const Run& r : runs_) {
        if (r.begin > b && r.begin < e) edges.push_back(r.begin);
        if (r.end > b && r.end < e) edges.push_back(r.end);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<Run> pieces;
    for (size_t k = 0; k + 1 < edges.size(); ++k) {
        Run piece{edges[k], edges[k + 1], {}, {}, {}, {}};
        // No run begins or ends inside a piece, so the run covering its first byte covers all of
        // it.
        if (const Run* before = runAt(edges[k])) {
            piece.color = before->color;
            piece.bold = before->bold;
            piece.underline = before->underline;
            piece.url = before->url;
        }
        if (f.color) piece.color = f.color;
        if (f.bold) piece.bold = f.bold;
        if (f.underline) piece.underline = f.underline;
        pieces.push_back(std::move(piece));
    }
    // The old runs stay, and the pieces go behind them because runAt() searches from the back. In
    // the example above the old run still serves bytes 2 to 4.
    for (Run& p : pieces)
        runs_.push_back(std::move(p));
}

uint32_t TextField::colorAt(int index) const {
    const Run* r = runAt(byteOfIndex(index));
    return r && r->color ? *r->color : color_;
}

bool TextField::boldAt(int index) const {
    const Run* r = runAt(byteOfIndex(index));
    return r && r->bold ? *r->bold : bold_;
}

std::string TextField::linkAt(int index) const {
    const Run* r = runAt(byteOfIndex(index));
    return r ? r->url : std::string();
}

// ---- HTML ----

namespace {

// Writes one code point as UTF-8: the first byte tells the length and each further byte carries
// six bits. U+2022 becomes E2 80 A2.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Works byte by byte and keeps the length, so attribute() can use positions found in the lowered
// copy on the original tag. The cast is needed because std::tolower is undefined for negative char
// values.
std::string lower(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// The value of attribute `name` in a tag's inside ("font color='#ff0000' size=12"), if present.
std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
    const std::string low = lower(tag);
    size_t at = 0;
    while ((at = low.find(name, at)) != std::string::npos) {
        // The name must follow white space, so that "color" is not found inside "bgcolor".
        const bool startOk = at > 0 && std::isspace(static_cast<unsigned char>(low[at - 1]));
        size_t p = at + name.size();
        while (p < low.size() && std::isspace(static_cast<unsigned char>(low[p])))
            ++p;
        if (!startOk || p >= low.size() || low[p] != '=') {
            at += name.size();
            continue;
        }
        ++p;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p])))
            ++p;
        if (p >= tag.size()) return std::string();
        if (tag[p] == '"' || tag[p] == '\'') {
            const char q = tag[p];
            const size_t close = tag.find(q, p + 1);
            // The value comes from the original tag, not the lowered copy, so links keep their
            // case. Without a closing quote it runs to the end of the tag.
            return std::string(tag.substr(p + 1, close == std::string_view::npos ? std::string_view::npos : close - p - 1));
        }
        size_t e = p;
        while (e < tag.size() && !std::isspace(static_cast<unsigned char>(tag[e])) && tag[e] != '/')
            ++e;
        return std::string(tag.substr(p, e - p));
    }
    return std::nullopt;
}

// Takes up to six hex digits, with "#" or "0x" before them or without. Anything else, such as
// "red", gives no value, and the tag then leaves the colour to the tags around it. The checks on
// length and digits come first so that std::stoul can neither overflow nor throw.
std::optional<uint32_t> parseColour(const std::string& v) {
    std::string s = v;
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s.erase(0, 2);
    if (s.empty() || s.size() > 6) return std::nullopt;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return uint32_t(std::stoul(s, nullptr, 16));
}

} // namespace

// Turns markup into plain text plus runs in one pass. Open tags lie on a stack, and text collects
// in pending until a tag or the end sends it out with the style in force.
void TextField::setHtmlText(std::string_view html) {
    struct Style {
        std::string tag;
        std::optional<uint32_t> color;
        std::optional<bool> bold, underline;
        std::string url;
    };
    // The first entry stands for no tag and is never popped.
    std::vector<Style> stack{Style{}};
    std::string plain;
    std::vector<Run> runs;
    // Merges the open tags from the outside in, so an inner tag overrides only what it sets: bold
    // inside a coloured font tag keeps the colour.
    auto current = [&] {
        Style s;
        for (const Style& st : stack) {
            if (st.color) s.color = st.color;
            if (st.bold) s.bold = st.bold;
            if (st.underline) s.underline = st.underline;
            if (!st.url.empty()) s.url = st.url;
        }
        return s;
    };
    // Text goes out in runs that carry the style in force.
    auto emit = [&](std::string_view text) {
        if (text.empty()) return;
        const size_t b = plain.size();
        plain += text;
        Style s = current();
        // Unstyled text needs no run, as it falls back to the field's own settings.
        if (!s.color && !s.bold && !s.underline && s.url.empty()) return;
        runs.push_back(Run{b, plain.size(), s.color, s.bold, s.underline, s.url});
    };
    auto pop = [&](const std::string& tag) {
        for (size_t k = stack.size(); k-- > 1;)
            if (stack[k].tag == tag) {
                // Also drops the tags opened inside the closed one, so a tag left unclosed ends
                // with its parent. A closing tag that matches nothing is ignored.
                stack.resize(k);
                return;
            }
    };
    size_t i = 0;
    std::string pending;
    auto flush = [&] {
        emit(pending);
        pending.clear();
    };
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            const size_t close = html.find('>', i);
            if (close == std::string_view::npos) { // a stray "<": text
                pending += c;
                ++i;
                continue;
            }
            std::string_view inside = html.substr(i + 1, close - i - 1);
            i = close + 1;
            const bool closing = !inside.empty() && inside[0] == '/';
            if (closing) inside.remove_prefix(1);
            size_t nameEnd = 0;
            while (nameEnd < inside.size() && !std::isspace(static_cast<unsigned char>(inside[nameEnd])) &&
                   inside[nameEnd] != '/')
                ++nameEnd;
            const std::string name = lower(inside.substr(0, nameEnd));
            // Must come before the stack changes, since the text collected so far belongs to the
            // style before this tag.
            flush();
            if (name == "br") {
                emit("\n");
            } else if (name == "p" || name == "li") {
                if (closing) {
                    // The break belongs to the end of a paragraph or list item; the opening tag
                    // adds none. It goes out before the pop and so still carries the paragraph's
                    // surrounding style.
                    emit("\n");
                    pop(name);
                } else {
                    stack.push_back(Style{name, {}, {}, {}, {}});
                }
            } else if (closing) {
                pop(name);
            } else {
                Style st{name, {}, {}, {}, {}};
                if (name == "b") st.bold = true;
                if (name == "u") st.underline = true;
                if (name == "font")
                    if (auto v = attribute(inside, "color")) st.color = parseColour(*v);
                if (name == "a") st.url = attribute(inside, "href").value_or("");
                const bool selfClosing = !inside.empty() && inside.back() == '/';
                // Tags without a style of their own are pushed as well, so that their closing tags
                // find a match.
                if (!selfClosing) stack.push_back(std::move(st));
            }
            continue;
        }
        if (c == '&') {
            const size_t semi = html.find(';', i);
            // The length limit keeps a bare "&" from being joined to a semicolon far off in the
            // text. "&#x2022;" has a distance of 7 and passes.
            if (semi != std::string_view::npos && semi - i <= 8) {
                const std::string ent = lower(html.substr(i + 1, semi - i - 1));
                std::optional<char32_t> ch;
                if (ent == "lt") ch = U'<';
                else if (ent == "gt") ch = U'>';
                else if (ent == "amp") ch = U'&';
                else if (ent == "quot") ch = U'"';
                else if (ent == "apos") ch = U'\'';
                else if (ent == "nbsp") ch = U' ';
                else if (ent.size() > 1 && ent[0] == '#') {
                    // std::stoul throws when there are no digits, as in "&#x;". The entity then
                    // stays unknown and its "&" is kept as ordinary text.
                    try {
                        ch = char32_t(ent[1] == 'x' ? std::stoul(ent.substr(2), nullptr, 16) : std::stoul(ent.substr(1)));
                    } catch (...) {
                    }
                }
                if (ch) {
                    // The character goes straight to the text and is not read as markup again, so
                    // "&lt;b&gt;" shows as "<b>" and opens no tag.
                    appendUtf8(pending, *ch);
                    i = semi + 1;
                    continue;
                }
            }
        }
        // Line breaks in the markup itself are not text (HTML text breaks at <br> and <p>).
        if (c != '\n' && c != '\r') pending += c;
        ++i;
    }
    flush();
    while (!plain.empty() && plain.back() == '\n') // the last paragraph's break
        plain.pop_back();
    // Runs may reach into the breaks just removed. From "<b>Hi<br></b>" come the runs 0 to 2 and 2
    // to 3; the second shrinks to nothing and is erased.
    for (Run& r : runs)
        r.end = std::min(r.end, plain.size());
    std::erase_if(runs, [](const Run& r) { return r.begin >= r.end; });
    text_ = std::move(plain);
    runs_ = std::move(runs);
    html_ = std::string(html);
    dirty_ = true;
    if (std::any_of(runs_.begin(), runs_.end(), [](const Run& r) { return !r.url.empty(); })) ensureClickListener();
}

void TextField::setLinkHandler(std::function<void(const std::string&)> handler) {
    linkHandler_ = std::move(handler);
    ensureClickListener();
}

// Adds the click listener once, however often HTML or a handler is set, so that one click does not
// follow a link twice.
void TextField::ensureClickListener() {
    if (clickListens_) return;
    clickListens_ = true;
    addEventListener(PointerEventType::Click, [this](PointerEvent& e) {
        followLinkAt(globalToLocal(Point{e.stageX, e.stageY}));
    });
}

// Returns the link under a local point, or an empty string. It tests each shown character's cell,
// its advance wide and the full line high, so gaps between and inside letters count as part of the
// link.
std::string TextField::linkAtPoint(Point p) const {
    layout();
    if (runs_.empty()) return {};
    const float lineH = font_ ? font_->lineHeight() * usedSize_ / font_->size() : 0;
    for (const Char& ch : chars_) {
        if (ch.hidden) continue;
        if (p.x >= ch.penShown && p.x < ch.penShown + ch.adv && p.y >= ch.lineTop && p.y < ch.lineTop + lineH) {
            const Run* r = runAt(ch.byte);
            return r ? r->url : std::string();
        }
    }
    return {};
}

// Links starting with "event:" go to the handler without that prefix, "event:buy" as "buy"; others
// go to openLink. The result says whether a link was there, even if nothing was set to receive it.
bool TextField::followLinkAt(Point local) {
    const std::string url = linkAtPoint(local);
    if (url.empty()) return false;
    constexpr std::string_view EVENT = "event:";
    if (url.compare(0, EVENT.size(), EVENT) == 0) {
        if (linkHandler_) {
            // The call runs on a copy, because assigning linkHandler_ during the call would
            // destroy the function that is running.
            auto handler = linkHandler_; // the handler may replace itself
            handler(url.substr(EVENT.size()));
        }
    } else if (openLink) {
        openLink(url);
    }
    return true;
}

// ---- lines ----

int TextField::numLines() const {
    layout();
    return std::max(1, int(lines_.size()));
}

// ---- input ----

namespace {
WeakRef<TextField>& focused() {
    static WeakRef<TextField> f;
    return f;
}
} // namespace

void TextField::setInput(bool on) {
    input_ = on;
    if (!on) {
        // Only this field's own focus is given up; another field that has it keeps it.
        if (focus() == this) clearFocus();
        return;
    }
    if (hasEventListener(PointerEventType::Down)) return;
    addEventListener(PointerEventType::Down, [this](PointerEvent&) {
        // The listener stays after input is switched off, so the flag is tested at each press.
        if (input_) setFocus();
    });
}

// Tests a character against the restrict pattern; without a pattern everything passes. Entries are
// read left to right and the last match decides: with "A-Z^Q" the range admits Q, then the caret
// part excludes it again.
bool TextField::accepts(char32_t c) const {
    if (!restrict_) return true;
    const std::string& pat = *restrict_;
    std::vector<char32_t> cps;
    std::vector<bool> escaped;
    for (size_t i = 0; i < pat.size();) {
        char32_t cp = decodeUtf8(pat, i);
        if (cp == U'\\' && i < pat.size()) {
            // A backslash makes the next character literal, and the escaped flag keeps it from
            // acting as a caret or range dash later.
            cps.push_back(decodeUtf8(pat, i));
            escaped.push_back(true);
        } else {
            cps.push_back(cp);
            escaped.push_back(false);
        }
    }
    // A leading caret starts from "everything" and excludes what follows; each later caret flips between
    // including and excluding.
    const bool leadingCaret = !cps.empty() && cps[0] == U'^' && !escaped[0];
    bool accepted = leadingCaret;
    bool including = !leadingCaret;
    for (size_t k = leadingCaret ? 1 : 0; k < cps.size(); ++k) {
        if (cps[k] == U'^' && !escaped[k]) {
            including = !including;
            continue;
        }
        char32_t lo = cps[k], hi = cps[k];
        // A dash makes a range only with a character on both sides; in "a-" it stands for itself.
        if (k + 2 < cps.size() && cps[k + 1] == U'-' && !escaped[k + 1]) {
            hi = cps[k + 2];
            k += 2;
        }
        if (c >= lo && c <= hi) accepted = including;
    }
    return accepted;
}

// Appends the accepted characters to the end of the text and returns how many were taken. Existing
// runs keep their byte ranges, so the added text takes the field's own format.
int TextField::typeText(std::string_view utf8) {
    int count = 0;
    for (size_t i = 0; i < text_.size();) {
        decodeUtf8(text_, i);
        ++count;
    }
    std::string next = text_;
    int taken = 0;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = decodeUtf8(utf8, i);
        if (c == U'\r') continue;
        // The limit counts code points, not bytes, and 0 or less means no limit. Refused
        // characters do not count: with 4 characters, a limit of 5 and "ab" typed, only "a" is
        // added if it is accepted.
        if (maxChars_ > 0 && count >= maxChars_) break;
        if (!accepts(c)) continue;
        appendUtf8(next, c);
        ++count;
        ++taken;
    }
    if (taken > 0) {
        text_ = std::move(next);
        dirty_ = true;
    }
    return taken;
}

// Walks from the start to find where the last character begins, as it may be several bytes long;
// cutting one byte could leave broken UTF-8.
void TextField::typeBackspace() {
    if (text_.empty()) return;
    size_t last = 0;
    for (size_t i = 0; i < text_.size();) {
        last = i;
        decodeUtf8(text_, i);
    }
    text_.erase(last);
    // Runs that reached into the removed character are shortened to the new end, and those left
    // empty are erased.
    std::erase_if(runs_, [&](Run& r) {
        r.end = std::min(r.end, text_.size());
        return r.begin >= r.end;
    });
    dirty_ = true;
}

TextField* TextField::focus() { return focused().get(); }

// Replaces the focus of whichever field had it, as there is a single reference for the whole
// program.
void TextField::setFocus() { focused() = this; }

void TextField::clearFocus() { focused().reset(); }

void TextField::typeIntoFocus(std::string_view utf8) {
    // The flag is tested here because setFocus() also accepts a field whose input is off; typing
    // then changes nothing.
    if (TextField* f = focus(); f && f->input_) f->typeText(utf8);
}

void TextField::backspaceInFocus() {
    if (TextField* f = focus(); f && f->input_) f->typeBackspace();
}

} // namespace pf
