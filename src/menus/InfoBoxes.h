#pragma once
// The information boxes of the shop, the buy screen and the cheat and handicap screens: a text box whose
// frames are its looks, and a picture box with an empty frame.
#include <cstdint>

#include "menus/MenuPicture.h"
#include "menus/PlayerSelect.h"

namespace pf {
class Quad;
}

// Frames: 1 normal, 2 unrevealed (dimmed), 3 cleared (an empty panel), 4 too expensive (red), 6 showing
// text (a lit panel). With a panel the box draws its backing; without, only the text changes colour.
class InfoText : public SelectTextBox {
public:
    static constexpr int NORMAL = 1, UNREVEALED = 2, CLEARED = 3, TOO_EXPENSIVE = 4, TEXT = 6;
    InfoText(float width, float height, float size, bool panel = false);

protected:
    void onFrameEntered(int frame) override;

private:
    pf::Quad* panel_ = nullptr;
};

// A picture box (item icon or portrait) that shows nothing on its empty frame, labelled "null".
class InfoPicture : public MenuPicture {
public:
    InfoPicture(float width, float height, int lockedFrame, int emptyFrame);
    int emptyFrame() const { return empty_; }

protected:
    void onFrameEntered(int frame) override;

private:
    int empty_;
};
