#pragma once
// Placeholder looks of the menus' editor clips, drawn with cairo and labelled with the game's system
// font (Chinese and accented Latin alike), until real art is dropped in. Each picture is drawn once per
// size and frame and kept as a texture (the clips' bitmap cache).
//
// The frame conventions are the ones the screen base drives:
//  - MenuButton: frames 1 rest, 2 hover, 3 pressed; drawn centred on its origin, its label shrinking to
//    fit in any of the six languages. Counters and arrow buttons are buttons too.
//  - MenuTick: frames labelled "on" and "off"; its `box` child (MenuTickBox) is the square of a tick box
//    on frame 1 and the ring of a radio row on frame 2; a `glow` child (MenuGlow) lights it in the glow style.
//  - MenuGlow: the highlight driven instead of its parent's frames: 1 nothing, 2 lit, 3 pressed.
//  - MenuCell: an icon or option cell with its origin at the top left: `box` (the panel), its content,
//    `glow` (MenuGlow) and `select` (an invisible box the cursor frames).
//  - MenuKnob on a MenuTrack: an option slider's knob (frames 1 to 3 like a button) over its 150-pixel
//    track; the knob stands at the track's zero end in the layout.
// menuText makes the text fields of the `t` slots.
#include <memory>
#include <string>

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace pf {
class Image;
}

namespace menuart {

inline constexpr uint32_t TEXT_COLOUR = 0xFFFFFF;
inline constexpr uint32_t GOLD = 0xFFD040;
// Registers the game's fonts once (menus show text from the launcher on, before a run registers them).
void ensureFonts();

} // namespace menuart

// A text field for the menus: the system font, shrinking to fit its box, not taking the pointer.
std::unique_ptr<pf::TextField> menuText(std::string text, float width, float height, float size = 22,
                                        uint32_t colour = menuart::TEXT_COLOUR, pf::HAlign align = pf::HAlign::Center);

class MenuButton : public pf::Clip {
public:
    static constexpr int REST = 1, HOVER = 2, PRESSED = 3;
    MenuButton(std::string label, float width = 240, float height = 50, float fontSize = 24);
    pf::TextField& label() { return *label_; }
    void setLabel(std::string text) { label_->setText(std::move(text)); }
    float buttonWidth() const { return w_; }
    float buttonHeight() const { return h_; }

protected:
    void onFrameEntered(int frame) override;

private:
    float w_, h_;
    pf::Image* face_ = nullptr;
    pf::TextField* label_ = nullptr;
};

class MenuGlow : public pf::Clip {
public:
    // centred: drawn around the origin, else from it to the bottom right.
    MenuGlow(float width, float height, bool centred);

protected:
    void onFrameEntered(int frame) override;

private:
    float w_, h_;
    pf::Image* face_ = nullptr;
};

class MenuTickBox : public pf::Clip {
public:
    static constexpr int SQUARE = 1, RING = 2;
    MenuTickBox();

protected:
    void onFrameEntered(int frame) override;

private:
    pf::Image* face_ = nullptr;
};

class MenuTick : public pf::Clip {
public:
    static constexpr int ON = 1, OFF = 2;
    static constexpr float SIZE = 34;
    explicit MenuTick(bool on = false);
    bool isOn() const { return currentFrame() == ON; }
    bool isRadio() const { return box_->currentFrame() == MenuTickBox::RING; }
    // Redraws the mark for the box's look (the box calls it when it changes).
    void refreshMark();

protected:
    void onFrameEntered(int frame) override;

private:
    MenuTickBox* box_ = nullptr;
    pf::Image* mark_ = nullptr;
};

class MenuCell : public pf::Clip {
public:
    // A cell of one frame showing a label; screens add pictures as children or set more frames.
    MenuCell(std::string label, float width = 120, float height = 90, int frames = 1);
    pf::TextField& label() { return *label_; }

private:
    pf::TextField* label_ = nullptr;
};

class MenuTrack : public pf::Clip {
public:
    static constexpr float LENGTH = 150;
    MenuTrack();
};

class MenuKnob : public pf::Clip {
public:
    static constexpr float WIDTH = 22, HEIGHT = 34;
    MenuKnob();

protected:
    void onFrameEntered(int frame) override;

private:
    pf::Image* face_ = nullptr;
};
