#pragma once
// Text in a box, drawn with a registered bitmap font (see BitmapFont). Lines break at "\n" and wrap at
// spaces to the box width (anywhere in a run without spaces, as Chinese text needs). The box is the
// object's bounds; setting width/height resizes the box, not the scale.
//
// Beyond plain text, as the editor's text fields have it:
//  - formats: colour, bold and underline for the whole text or a range of it (setTextFormat); bold draws
//    with the font registered under the font's name + " Bold" when there is one;
//  - HTML (setHtmlText): <b>, <u>, <i> (drawn upright), <font color size face>, <a href>, <br>, <p>, and
//    the entities &lt; &gt; &amp; &quot; &apos; &nbsp;. A press and release on a link's text sends a link
//    event: "event:NAME" links call the link handler with NAME; other addresses go to openLink;
//  - the line count after wrapping (numLines);
//  - input fields: a press gives the field the focus; typed text (typeText) keeps to `restrict` (the
//    editor's character pattern: ranges "0-9", "^" to exclude, "\\" to escape) and `maxChars`.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/BitmapFont.h"
#include "platform/display/DisplayObject.h"

namespace pf {

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Center, Bottom };
enum class TextAutoSize : uint8_t { None, Horizontal, Vertical, Both };

// What a format sets; unset fields keep what the text has.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<float> size;
    std::optional<uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> underline;
    std::optional<HAlign> align;
};

class TextField : public DisplayObject {
public:
    TextField(float width, float height, std::string text = {}, std::string fontName = {},
              float fontSize = 12, uint32_t color = 0x000000);

    const std::string& text() const { return text_; }
    void setText(std::string t);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name);
    float fontSize() const { return fontSize_; }
    void setFontSize(float s);
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) {
        color_ = rgb & 0xFFFFFFu;
        if (!runs_.empty()) dirty_ = true; // formatted characters keep their colours from the layout
    }
    HAlign hAlign() const { return hAlign_; }
    void setHAlign(HAlign a);
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign a);
    // Shrinks the font until the text fits the box, down to the smallest size (1 unless set).
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool on);
    float minFontSize() const { return minFontSize_; }
    void setMinFontSize(float size);
    // Grows the box to the text (horizontal: one line per "\n", no wrapping).
    TextAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextAutoSize a);
    // Drawn together with other quads anyway; kept for callers that set it.
    bool batchable() const { return batchable_; }
    void setBatchable(bool b) { batchable_ = b; }

    void setWidth(float w) override;
    void setHeight(float h) override;
    // The text's own area in local coordinates (empty when there is no text).
    Rect textBounds() const;
    // The text of each laid-out line (wrapped or broken at "\n").
    std::vector<std::u32string> lines() const;
    // Font size used after auto-scaling.
    float effectiveFontSize() const;

    void emitQuads(BatchBuilder& b, const Matrix& world, float alpha, BlendMode blend) const override;

    // ---- formats ----
    // The whole text (begin < 0) or the characters begin..end-1 (code points; end < 0: to the end). Font,
    // size and alignment always apply to the whole field.
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    bool bold() const { return bold_; }
    bool underline() const { return underline_; }
    // Colour, boldness and link of the character at a code-point index (the field's own when unformatted).
    uint32_t colorAt(int index) const;
    bool boldAt(int index) const;
    std::string linkAt(int index) const;

    // ---- HTML ----
    // Sets the text from HTML; text() then holds the plain text. setText drops the formats again.
    void setHtmlText(std::string_view html);
    const std::string& htmlText() const { return html_; }
    // Link events of "event:" links get the text after "event:".
    void setLinkHandler(std::function<void(const std::string&)> handler);
    // Where links with a web address go (the program opens the system browser); nothing when unset.
    static inline std::function<void(const std::string&)> openLink;
    // The link under a point in local coordinates, empty when none.
    std::string linkAtPoint(Point local) const;
    // Follows the link under a point as a press and release there would (tests, scripted input).
    bool followLinkAt(Point local);

    // ---- lines ----
    // Lines after wrapping; 1 for an empty text.
    int numLines() const;

    // ---- scrolling ----
    // A scrollable field draws only the whole lines that fit its box, the first of them line scrollV
    // (1-based, as the editor's fields count); a text longer than the box starts at the box's top. Not
    // scrollable: every line is drawn, past the box when the text is longer.
    bool scrollable() const { return scrollable_; }
    void setScrollable(bool on);
    // Held between 1 and maxScrollV, whatever was asked.
    int scrollV() const;
    void setScrollV(int line);
    // The first line with which the last line still shows (1 when the text fits).
    int maxScrollV() const;
    // The last line shown.
    int bottomScrollV() const;

    // ---- input ----
    bool isInput() const { return input_; }
    void setInput(bool on);
    // Characters a typed text may hold; none: any.
    const std::optional<std::string>& restrict() const { return restrict_; }
    void setRestrict(std::optional<std::string> pattern) { restrict_ = std::move(pattern); }
    // Most characters a typed text reaches; 0: no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
    // Each character shows as a dot (the text itself is kept).
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool on) {
        password_ = on;
        dirty_ = true;
    }
    bool accepts(char32_t c) const;
    // Appends typed text as far as restrict and maxChars allow; returns the characters taken.
    int typeText(std::string_view utf8);
    // Removes the last character (a typed backspace).
    void typeBackspace();
    // The input field that takes typed text, or null.
    static TextField* focus();
    void setFocus();
    static void clearFocus();
    // Typed text and backspace for the field in focus (the program's key and text events).
    static void typeIntoFocus(std::string_view utf8);
    static void backspaceInFocus();

protected:
    Rect localRect() const override;

private:
    struct Char {
        int page;
        float x, y, w, h;
        float u0, v0, u1, v1;
        float pen; // pen position on its line before alignment
        float adv = 0;
        uint32_t byte = 0; // where the character starts in text_
        uint32_t color = 0;
        bool boldFace = false;
        bool underline = false;
        float penShown = 0, lineTop = 0; // after alignment
        bool hidden = false;             // scrolled out of the box
    };
    struct Run {
        size_t begin, end; // byte range of text_
        std::optional<uint32_t> color;
        std::optional<bool> bold, underline;
        std::string url;
    };
    const Run* runAt(size_t byte) const;
    size_t byteOfIndex(int index) const;
    void ensureClickListener();
    void layout() const;
    // Lays out at one size; false when it does not fit a bounded box.
    bool layoutAt(BitmapFont& font, float size) const;

    std::string text_, fontName_;
    float fontSize_;
    uint32_t color_;
    float boxW_, boxH_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Center;
    bool autoScale_ = false;
    float minFontSize_ = 1;
    bool scrollable_ = false;
    int scrollV_ = 1;
    TextAutoSize autoSize_ = TextAutoSize::None;
    bool batchable_ = false;
    bool bold_ = false;
    bool underline_ = false;
    bool input_ = false;
    bool password_ = false;
    bool clickListens_ = false;
    int maxChars_ = 0;
    std::optional<std::string> restrict_;
    std::vector<Run> runs_; // later runs win where they overlap
    std::string html_;
    std::function<void(const std::string&)> linkHandler_;
    mutable std::shared_ptr<BitmapFont> boldFont_;

    mutable bool dirty_ = true;
    mutable std::shared_ptr<BitmapFont> font_;
    mutable std::vector<Char> chars_;
    struct Line {
        size_t first, last; // chars_ range
        float width;
    };
    mutable std::vector<Line> lines_;
    mutable float usedSize_ = 0;
    mutable int shownFirst_ = 0, shownCount_ = 0; // lines drawn (every line unless scrollable)
    mutable float layoutW_ = 0, layoutH_ = 0; // box after auto-sizing
    mutable Rect textBounds_;
};

} // namespace pf
