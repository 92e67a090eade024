#pragma once
// Placeholder looks of the pictures that the level select and the hub show by frame number, drawn with
// cairo once per kind, size and frame, until real art is dropped in. All are centred on their origin.
//  - world pictures: frames 1-10 the worlds, 11 locked;
//  - level icons: frames 1-70 the levels in world-major order, 72 locked, 75 the total;
//  - rank badges: frames 1-9 F, E, D, C, B, A, "*", "**", "***"; 10 no rank (an empty ring);
//  - who-played icons: frame = code (0 and 1 nobody, 2-9 a character, 10-12 two to four players);
//  - device icons: 1 mouse, 2 keyboard, 3 controller; the controls picture: 2 mouse, 3 keyboard, 4 pad;
//    devicePicture draws the same devices, and a hand for touch, on a clear ground for the menu cells;
//  - portraits: frame = portrait number + 1 of the character rows, the portrait clip's faces (MyEmotes).
#include <memory>
#include <string>

#include "platform/display/Clip.h"
#include "platform/display/Texture.h"

namespace pf {
class Image;
class TextField;
}

class LevelPicture : public pf::Clip {
public:
    enum class Kind { World, LevelIcon, RankBadge, WhoPlayed, Device, Portrait, Controls };
    static constexpr int LOCKED_WORLD = 11;
    static constexpr int LOCKED_LEVEL = 72;
    static constexpr int TOTAL_LEVEL = 75;

    // glow: adds the `glow` highlight that buttons in the glow style light.
    LevelPicture(Kind kind, float size, bool glow = false);
    Kind kind() const { return kind_; }
    static int framesOf(Kind kind);

protected:
    void onFrameEntered(int frame) override;

private:
    Kind kind_;
    float size_;
    pf::Image* face_ = nullptr;
};

// A hub portrait: its frame is the costume (1-4); its `head` shows the portrait frame.
class MenuPortrait : public pf::Clip {
public:
    explicit MenuPortrait(float size);
    LevelPicture& head() { return *head_; }

private:
    LevelPicture* head_ = nullptr;
};

// The hub's party panel: frame = number of players; places s1-s4 (portraits) and c1-c4 (device icons),
// the first `frame` of them shown side by side.
class PartyPanel : public pf::Clip {
public:
    PartyPanel();

protected:
    void onFrameEntered(int frame) override;

private:
    pf::Image* face_ = nullptr;
};

// A reminder bubble with its text field `t`.
class MenuBubble : public pf::Clip {
public:
    MenuBubble(float width, float height);
    pf::TextField& text() { return *text_; }

private:
    pf::TextField* text_ = nullptr;
};

// A highlight box (selector2 to selector5): an outline centred on its origin, sized by setBox.
class HighlightBox : public pf::Clip {
public:
    HighlightBox();
    void setBox(float width, float height);
    float boxWidth() const { return w_; }
    float boxHeight() const { return h_; }

private:
    pf::Image* face_ = nullptr;
    float w_ = 0, h_ = 0;
};

// A device's picture on a clear ground, `size` pixels square: 1 a mouse, 2 a keyboard, 3 a controller,
// 4 a hand (touch).
pf::TexturePtr devicePicture(int kind, int size);
