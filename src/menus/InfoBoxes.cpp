/*
 * Turns a frame number into a look: both boxes override onFrameEntered, so a screen changes their
 * colours or visibility just by moving them to another frame.
 */
#include "menus/InfoBoxes.h"

#include <memory>

#include "menus/MenuWidgets.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace {
constexpr uint32_t DIM_TEXT = 0x8088A0;
constexpr uint32_t DEAR_TEXT = 0xFF6060;
} // namespace

InfoText::InfoText(float width, float height, float size, bool panel) : SelectTextBox(width, height, size) {
    if (panel) {
        auto back = std::make_unique<pf::Quad>(width + 16, height + 12, 0x1A2250);
        back->setPosition(-8, -6);
        back->setTouchable(false);
        panel_ = &addChild(std::move(back));
        // Index 0 puts the backing behind the text that the base constructor already added.
        setChildIndex(*panel_, 0);
    }
    // A virtual call made in the base constructor can't reach this class's override, so the look
    // of the first frame is applied here, once panel_ is set.
    refreshFrame();
}

void InfoText::onFrameEntered(int frame) {
    box().setColor(frame == UNREVEALED ? DIM_TEXT : frame == TOO_EXPENSIVE ? DEAR_TEXT : menuart::TEXT_COLOUR);
    if (!panel_) return;
    panel_->setColor(frame == CLEARED ? 0x10142C : 0x1E2A60);
    panel_->setAlpha(frame == CLEARED ? 0.6f : 0.9f);
}

InfoPicture::InfoPicture(float width, float height, int lockedFrame, int emptyFrame)
    : MenuPicture(width, height, lockedFrame), empty_(emptyFrame) {
    addFrameLabel("null", emptyFrame);
    setTouchable(false);
    gotoAndStop(emptyFrame);
    refreshFrame();
}

void InfoPicture::onFrameEntered(int frame) {
    MenuPicture::onFrameEntered(frame);
    // Alpha hides the picture, leaving the visible flag free for the screen that owns the box.
    setAlpha(frame == empty_ ? 0.0f : 1.0f);
}
