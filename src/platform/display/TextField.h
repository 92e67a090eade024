#pragma once
// Text in a box, drawn with a registered bitmap font (see BitmapFont). Lines break at "\n" and wrap at
// spaces to the box width (anywhere in a run without spaces, as Chinese text needs). The box is the
// object's bounds; setting width/height resizes the box, not the scale.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapFont.h"
#include "platform/display/DisplayObject.h"

namespace pf {

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Center, Bottom };
enum class TextAutoSize : uint8_t { None, Horizontal, Vertical, Both };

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
    void setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFFu; }
    HAlign hAlign() const { return hAlign_; }
    void setHAlign(HAlign a);
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign a);
    // Shrinks the font until the text fits the box.
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool on);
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

protected:
    Rect localRect() const override;

private:
    struct Char {
        int page;
        float x, y, w, h;
        float u0, v0, u1, v1;
        float pen; // pen position on its line before alignment
    };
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
    TextAutoSize autoSize_ = TextAutoSize::None;
    bool batchable_ = false;

    mutable bool dirty_ = true;
    mutable std::shared_ptr<BitmapFont> font_;
    mutable std::vector<Char> chars_;
    struct Line {
        size_t first, last; // chars_ range
        float width;
    };
    mutable std::vector<Line> lines_;
    mutable float usedSize_ = 0;
    mutable float layoutW_ = 0, layoutH_ = 0; // box after auto-sizing
    mutable Rect textBounds_;
};

} // namespace pf
