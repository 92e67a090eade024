#pragma once
// The player select screens of the menu clip: the single-player select (one grid of characters, costumes,
// sub weapons and input kinds, with an information panel) and the multiplayer select (four join panels).
// Their operations are members of MainMenu (see MainMenu.h); this header names their pieces of layout.
#include <string>

#include "platform/display/Clip.h"

namespace pf {
class TextField;
}

// A text box of the information panel: a clip whose `box` child holds the text.
class SelectTextBox : public pf::Clip {
public:
    static constexpr int FRAMES = 6;
    SelectTextBox(float width, float height, float size);
    pf::TextField& box() { return *box_; }

private:
    pf::TextField* box_ = nullptr;
};

