#pragma once
// The menu cursor (the editor clip `MySelector`): a highlight frame drawn centred on its origin. Setting
// its width or height resizes the frame itself, not its scale, so the border keeps its thickness however
// the cursor grows (its size tweens from element to element).
#include "platform/display/Clip.h"

namespace pf {
class Quad;
}

class MySelector : public pf::Clip {
public:
    static constexpr float BORDER = 3;   // gold edge
    static constexpr float OUTLINE = 1;  // dark rim outside it, for contrast on light art
    static constexpr uint32_t GOLD = 0xFFD040;

    MySelector(float width = 120, float height = 50);

    void setWidth(float w) override;
    void setHeight(float h) override;
    // The frame's own size (before the clip's scale).
    float boxWidth() const { return w_; }
    float boxHeight() const { return h_; }

private:
    void layoutBox();
    float w_, h_;
    pf::Quad* fill_ = nullptr;
    pf::Quad* edges_[8] = {};
};
