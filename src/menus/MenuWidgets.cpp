/*
 * Builds the menu widgets, each a clip whose frame number selects its look. The face functions
 * draw a look with cairo and keep it by size and frame; a widget's onFrameEntered fetches the face
 * for the new frame and puts it on the image made in its constructor. A tick is made of two clips
 * that depend on each other: the box's frame decides between square and ring, and a change of
 * either clip's frame redraws the mark through refreshMark. Text goes through menuText, which
 * makes sure the fonts are registered first.
 */
#include "menus/MenuWidgets.h"

#include <cmath>
#include <map>

#include "menus/LayoutText.h"
#include "platform/assets/VectorClip.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace {

constexpr double PI = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};
// Splits 0xRRGGBB into channels from 0 to 1: 0x8FA8E0 gives 143/255, 168/255 and 224/255, about
// 0.56, 0.66 and 0.88.
Rgb rgb(uint32_t c) { return Rgb{double((c >> 16) & 0xFF) / 255, double((c >> 8) & 0xFF) / 255, double(c & 0xFF) / 255}; }

// Adds a closed outline to the path and draws nothing itself. The radius is limited to half the
// shorter side, so small boxes become pill shapes instead of having arcs that cross.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

// Fills the current path from top to bottom and keeps it, so that stroke can edge the same shape
// afterwards. Above y0 and below y1 the end colours continue. The pattern can be destroyed at once
// because the context holds its own reference until the source is replaced.
void fillGradient(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    Rgb a = rgb(top), b = rgb(bottom);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

// Consumes the path, so it has to come after the fill of the same shape, and the next shape starts
// clean.
void stroke(cairo_t* cr, uint32_t colour, double width, double alpha = 1) {
    Rgb c = rgb(colour);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// One picture per key, drawn once (the clips' bitmap cache).
template <class Draw> pf::TexturePtr cached(const std::string& key, int w, int h, Draw draw) {
    // The map belongs to one instantiation, and each lambda is a type of its own, so every face
    // function has a separate cache. Entries stay for the whole run; the key must therefore cover
    // everything that its drawing reads.
    static std::map<std::string, pf::TexturePtr> cache;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    pf::CairoCanvas canvas(std::max(1, w), std::max(1, h));
    draw(canvas.cr());
    auto texture = pf::Texture::fromBitmap(canvas.toBitmap());
    cache[key] = texture;
    return texture;
}

// A button of 120.4 by 40 on frame 2 gives "button:120x40:2". The rounding matches that of the
// face functions' bitmaps, so sizes that round alike share one picture.
std::string sizeKey(const char* kind, float w, float h, int frame) {
    return std::string(kind) + ":" + std::to_string(int(std::lround(w))) + "x" + std::to_string(int(std::lround(h))) +
           ":" + std::to_string(frame);
}

// Buttons: a rounded slab, brighter with a gold edge under the pointer, pressed in when held.
pf::TexturePtr buttonFace(float fw, float fh, int frame) {
    const int w = int(std::lround(fw)), h = int(std::lround(fh));
    return cached(sizeKey("button", fw, fh, frame), w, h, [&](cairo_t* cr) {
        // The corners are a third of the height up to 12 pixels: a button 30 high gets 10, one 60
        // high gets 12. The 1.5 inset leaves room for half of the widest edge, 3 pixels, so the
        // line is not cut at the bitmap's border.
        const double r = std::min(12.0, h / 3.0);
        roundedRect(cr, 1.5, 1.5, w - 3, h - 3, r);
        if (frame == MenuButton::HOVER)
            fillGradient(cr, 0, h, 0x4A66C8, 0x283C8C);
        else if (frame == MenuButton::PRESSED)
            fillGradient(cr, 0, h, 0x16204C, 0x2C3C88);
        else
            fillGradient(cr, 0, h, 0x2E3F84, 0x1A2452);
        stroke(cr, frame == MenuButton::REST ? 0x8FA8E0 : menuart::GOLD, frame == MenuButton::REST ? 2 : 3);
        // A sheen on the upper half of a raised button.
        if (frame != MenuButton::PRESSED) {
            roundedRect(cr, 5, 4, w - 10, h / 2.0 - 4, r * 0.7);
            cairo_set_source_rgba(cr, 1, 1, 1, frame == MenuButton::HOVER ? 0.16 : 0.09);
            cairo_fill(cr);
        }
    });
}

// Only frame 3 gets the stronger fill. Frame 1 needs no look here, as MenuGlow hides its image on
// that frame.
pf::TexturePtr glowFace(float fw, float fh, int frame) {
    const int w = int(std::lround(fw)), h = int(std::lround(fh));
    return cached(sizeKey("glow", fw, fh, frame), w, h, [&](cairo_t* cr) {
        roundedRect(cr, 2, 2, w - 4, h - 4, std::min(10.0, h / 4.0));
        Rgb g = rgb(menuart::GOLD);
        cairo_set_source_rgba(cr, g.r, g.g, g.b, frame == 3 ? 0.35 : 0.18);
        cairo_fill_preserve(cr);
        stroke(cr, menuart::GOLD, 3);
    });
}

// The tick box's frame: a rounded square, or a ring for a radio row.
pf::TexturePtr tickBoxFace(int frame) {
    const int s = int(MenuTick::SIZE);
    return cached(sizeKey("tickbox", MenuTick::SIZE, MenuTick::SIZE, frame), s, s, [&](cairo_t* cr) {
        if (frame == MenuTickBox::RING)
            cairo_arc(cr, s / 2.0, s / 2.0, s / 2.0 - 3, 0, 2 * PI);
        else
            roundedRect(cr, 2, 2, s - 4, s - 4, 6);
        fillGradient(cr, 0, s, 0x232C58, 0x141A38);
        stroke(cr, 0xC8D4F0, 2.5);
    });
}

// The mark of a tick that is on: a green check in a box, a gold dot in a ring; nothing when off.
pf::TexturePtr tickMark(bool on, bool radio) {
    const int s = int(MenuTick::SIZE);
    // Packs both flags into the key's frame place: 0 and 2 are the off states, 1 the check and 3
    // the dot. The off states store a blank picture of the same size, so the mark can be cleared
    // by a texture change alone.
    const int key = (on ? 1 : 0) + (radio ? 2 : 0);
    return cached(sizeKey("tickmark", MenuTick::SIZE, MenuTick::SIZE, key), s, s, [&](cairo_t* cr) {
        if (!on) return;
        if (radio) {
            cairo_arc(cr, s / 2.0, s / 2.0, s * 0.22, 0, 2 * PI);
            fillGradient(cr, s * 0.3, s * 0.7, 0xFFF0B0, 0xE0A820);
            stroke(cr, 0x3A2A08, 1.5);
            return;
        }
        cairo_move_to(cr, s * 0.22, s * 0.52);
        cairo_line_to(cr, s * 0.42, s * 0.74);
        cairo_line_to(cr, s * 0.80, s * 0.26);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgb(cr, 0.05, 0.2, 0.05);
        cairo_set_line_width(cr, 8);
        // The 8 pixel dark line is kept as a path and covered by the 4.5 pixel green one, which
        // leaves a rim of 1.75 pixels on each side.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 0.35, 0.95, 0.35);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
    });
}

pf::TexturePtr cellBox(float fw, float fh) {
    const int w = int(std::lround(fw)), h = int(std::lround(fh));
    return cached(sizeKey("cell", fw, fh, 1), w, h, [&](cairo_t* cr) {
        roundedRect(cr, 1.5, 1.5, w - 3, h - 3, 8);
        fillGradient(cr, 0, h, 0x262E58, 0x151A36);
        stroke(cr, 0x6C7CB8, 2);
    });
}

pf::TexturePtr trackFace() {
    // The 8 extra pixels are a margin of 4 beyond each end mark. MenuTrack shifts the picture by
    // -4 and -6, which puts its origin on the first mark, halfway up the bar, and the last mark at
    // x = LENGTH.
    const int w = int(MenuTrack::LENGTH) + 8, h = 12;
    return cached("track", w, h, [&](cairo_t* cr) {
        roundedRect(cr, 1, 1, w - 2, h - 2, 5);
        fillGradient(cr, 0, h, 0x0C1028, 0x2A3468);
        stroke(cr, 0x8FA8E0, 1.5);
        // Marks at the ends and the middle.
        for (double x : {4.0, 4.0 + MenuTrack::LENGTH / 2.0, 4.0 + MenuTrack::LENGTH}) {
            cairo_move_to(cr, x, 2);
            cairo_line_to(cr, x, h - 2);
        }
        stroke(cr, 0xC8D4F0, 1, 0.7);
    });
}

pf::TexturePtr knobFace(int frame) {
    const int w = int(MenuKnob::WIDTH), h = int(MenuKnob::HEIGHT);
    return cached(sizeKey("knob", MenuKnob::WIDTH, MenuKnob::HEIGHT, frame), w, h, [&](cairo_t* cr) {
        roundedRect(cr, 1.5, 1.5, w - 3, h - 3, 5);
        if (frame == 1)
            fillGradient(cr, 0, h, 0xE8ECF8, 0x9AA6C8);
        else
            fillGradient(cr, 0, h, 0xFFF0B0, 0xE0A820);
        stroke(cr, frame == 3 ? 0xFFFFFF : 0x1A2040, 2);
        for (double y : {h * 0.38, h * 0.5, h * 0.62}) {
            cairo_move_to(cr, w * 0.3, y);
            cairo_line_to(cr, w * 0.7, y);
        }
        stroke(cr, 0x1A2040, 1.5, 0.6);
    });
}

std::unique_ptr<pf::Image> picture(pf::TexturePtr t, float x, float y) {
    auto image = std::make_unique<pf::Image>(std::move(t));
    image->setPosition(x, y);
    return image;
}

} // namespace

namespace menuart {
void ensureFonts() {
    // The lookup makes repeated calls harmless: menuText calls this for each text, and
    // registration is skipped once the system font is found.
    if (!pf::BitmapFont::get(pf::BitmapFont::SystemFontName)) pf::BitmapFont::registerGameFonts();
}
} // namespace menuart

std::unique_ptr<pf::TextField> menuText(std::string text, float width, float height, float size, uint32_t colour,
                                        pf::HAlign align) {
    menuart::ensureFonts();
    // Words of the layouts show in the player's language; anything else (numbers, names) as given.
    auto t = std::make_unique<pf::TextField>(width, height, LayoutText::local(text), pf::BitmapFont::SystemFontName,
                                             size, colour);
    t->setHAlign(align);
    t->setAutoScale(true);
    t->setTouchable(false);
    return t;
}

// ---- buttons ----

MenuButton::MenuButton(std::string label, float width, float height, float fontSize)
    : pf::Clip(3), w_(width), h_(height) {
    face_ = &addChild(picture(buttonFace(w_, h_, REST), -w_ / 2, -h_ / 2));
    auto text = menuText(std::move(label), w_ - 16, h_ - 6, fontSize);
    text->setPosition(-(w_ - 16) / 2, -(h_ - 6) / 2);
    label_ = &addChild(std::move(text));
    // The label is part of the button: the pointer meets the button.
    setTouchGroup(true);
    stop();
}

void MenuButton::onFrameEntered(int frame) {
    face_->setTexture(buttonFace(w_, h_, frame));
    // The offset is worked out from the resting position each time, so the 2 pixel drop of a
    // pressed label does not add up over repeated presses.
    label_->setPosition(-(w_ - 16) / 2, -(h_ - 6) / 2 + (frame == PRESSED ? 2 : 0));
    label_->setColor(frame == HOVER ? 0xFFF4C0 : menuart::TEXT_COLOUR);
}

MenuGlow::MenuGlow(float width, float height, bool centred) : pf::Clip(3), w_(width), h_(height) {
    setName("glow");
    // The origin is the middle for centred widgets such as ticks and the top left for cells. The
    // face starts with the look of frame 2 but hidden, and onFrameEntered shows it on any frame
    // other than 1.
    face_ = &addChild(picture(glowFace(w_, h_, 2), centred ? -w_ / 2 : 0, centred ? -h_ / 2 : 0));
    face_->setVisible(false);
    setTouchable(false);
}

void MenuGlow::onFrameEntered(int frame) {
    face_->setVisible(frame != 1);
    if (frame != 1) face_->setTexture(glowFace(w_, h_, frame));
}

// ---- ticks ----

MenuTickBox::MenuTickBox() : pf::Clip(2) {
    setName("box");
    face_ = &addChild(picture(tickBoxFace(SQUARE), -MenuTick::SIZE / 2, -MenuTick::SIZE / 2));
    stop();
}

void MenuTickBox::onFrameEntered(int frame) {
    face_->setTexture(tickBoxFace(frame));
    // The mark's shape follows the box, so a switch between square and ring has to redraw it. The
    // cast gives null while the box has no parent or sits in another kind of clip, and then
    // nothing is told.
    if (auto* tick = dynamic_cast<MenuTick*>(parent())) tick->refreshMark();
}

MenuTick::MenuTick(bool on) : pf::Clip(2) {
    addFrameLabel("on", ON);
    addFrameLabel("off", OFF);
    box_ = &addChild(std::make_unique<MenuTickBox>());
    mark_ = &addChild(picture(tickMark(false, false), -SIZE / 2, -SIZE / 2));
    addChild(std::make_unique<MenuGlow>(SIZE + 10, SIZE + 10, true));
    // Comes after the children are made, because entering a frame redraws the mark. The mark was
    // created as off and square, so this and the refresh bring it in line with the requested
    // state.
    gotoAndStop(on ? ON : OFF);
    refreshFrame();
}

void MenuTick::onFrameEntered(int) { refreshMark(); }

void MenuTick::refreshMark() {
    // The check covers calls that arrive before the constructor has made the mark, such as from
    // the box changing frame.
    if (mark_) mark_->setTexture(tickMark(isOn(), isRadio()));
}

// ---- cells ----

MenuCell::MenuCell(std::string label, float width, float height, int frames) : pf::Clip(frames) {
    // Unlike buttons and ticks, a cell has its origin at the top left, so the box sits at 0, 0,
    // the label is inset by half of the 12 and 8 pixels taken off its size, and the glow is made
    // uncentred.
    auto box = picture(cellBox(width, height), 0, 0);
    box->setName("box");
    addChild(std::move(box));
    auto text = menuText(std::move(label), width - 12, height - 8, 20);
    text->setPosition(6, 4);
    label_ = &addChild(std::move(text));
    addChild(std::make_unique<MenuGlow>(width, height, false));
    auto select = std::make_unique<pf::Quad>(width, height, 0xFFFFFF);
    select->setName("select");
    // The white quad covers the whole cell, so it starts hidden; it would otherwise lie over the
    // box and label.
    select->setVisible(false);
    addChild(std::move(select));
    setTouchGroup(true);
    stop();
}

// ---- sliders ----

MenuTrack::MenuTrack() : pf::Clip(1) {
    addChild(picture(trackFace(), -4, -6));
    setTouchable(false);
}

MenuKnob::MenuKnob() : pf::Clip(3) {
    // Centred on its own origin, so a knob placed at a point of the track has its middle on that
    // point.
    face_ = &addChild(picture(knobFace(1), -WIDTH / 2, -HEIGHT / 2));
    stop();
}

void MenuKnob::onFrameEntered(int frame) {
    face_->setTexture(knobFace(frame));
}
