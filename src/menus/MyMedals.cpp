/*
 * Draws the round medal icons with Cairo and builds the labelled badges from a plain quad and a
 * text field. Both are clips whose frame number selects the look: entering a frame swaps the
 * texture, or the colour and words, of children made once in the constructor. That handler uses
 * the children without a check, so each constructor adds them before it calls refreshFrame. Icon
 * textures sit in one cache keyed by frame and shared by all icons, so a face is drawn once
 * however many icons show it.
 */
#include "menus/MyMedals.h"

#include <cmath>
#include <map>
#include <string>

#include "menus/LayoutText.h"
#include "menus/MenuWidgets.h"
#include "platform/assets/VectorClip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "text/Strings.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// A medallion on a ribbon. Each face gets a colour around the wheel and its own number, so no two
// faces look alike; the locked look is a grey disc with a keyhole.
pf::TexturePtr iconTexture(int frame) {
    static std::map<int, pf::TexturePtr> cache;
    if (auto it = cache.find(frame); it != cache.end()) return it->second;
    const int size = int(MyMedals::SIZE);
    pf::CairoCanvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double c = size / 2.0, r = size * 0.4;
    if (frame == MyMedals::LOCKED) {
        cairo_arc(cr, c, c, r, 0, 2 * PI);
        cairo_set_source_rgb(cr, 0.22, 0.23, 0.27);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.45, 0.46, 0.52);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.55, 0.56, 0.62);
        cairo_arc(cr, c, c - 3, 5, 0, 2 * PI);
        cairo_fill(cr);
        cairo_move_to(cr, c - 3, c);
        cairo_line_to(cr, c + 3, c);
        cairo_line_to(cr, c + 5, c + 11);
        cairo_line_to(cr, c - 5, c + 11);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else {
        // 75 faces spread over the wheel in steps that never land near each other twice in a row.
        const double hue = std::fmod((frame - 2) * 0.382, 1.0);
        // The hue is a fraction of the wheel: frame 2 gives 0, frame 3 gives 0.382, frame 5 gives
        // 1.146, which wraps to 0.146. A channel stays between 0.05 and 0.95 and peaks where the
        // hue equals its shift, so frame 2 has 0.95, 0.275 and 0.275, a red disc. The ribbon's
        // shifts lie about half a turn further on, which gives it the opposite colour.
        auto channel = [hue](double shift) { return 0.5 + 0.45 * std::cos(2 * PI * (hue - shift)); };
        cairo_set_source_rgb(cr, channel(0.5), channel(0.83), channel(0.17));
        cairo_move_to(cr, c - 10, 0);
        cairo_line_to(cr, c, 14);
        cairo_line_to(cr, c + 10, 0);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_arc(cr, c, c + 3, r, 0, 2 * PI);
        cairo_set_source_rgb(cr, 0.95, 0.8, 0.3);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.4, 0.28, 0.05);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_arc(cr, c, c + 3, r - 5, 0, 2 * PI);
        cairo_set_source_rgb(cr, channel(0), channel(1.0 / 3), channel(2.0 / 3));
        cairo_fill(cr);
        const std::string number = std::to_string(frame - 1);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, number.size() > 1 ? 15 : 18);
        cairo_text_extents_t e;
        cairo_text_extents(cr, number.c_str(), &e);
        // Taking off the bearings centres the ink of the number, not its text origin, on the disc,
        // whose centre is 3 below the canvas's.
        cairo_move_to(cr, c - e.width / 2 - e.x_bearing, c + 3 - e.height / 2 - e.y_bearing);
        cairo_text_path(cr, number.c_str());
        cairo_set_source_rgb(cr, 0.08, 0.08, 0.12);
        cairo_set_line_width(cr, 3);
        // The outline is stroked first and keeps the path, so the white fill then covers its inner
        // half and the digits stay at full weight.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
    auto texture = pf::Texture::fromBitmap(canvas.toBitmap());
    cache[frame] = texture;
    return texture;
}

} // namespace

MyMedals::MyMedals(const Medal* shown) : pf::Clip(FRAMES), medal(shown) {
    face_ = &addChild(std::make_unique<pf::Image>(iconTexture(LOCKED)));
    auto glow = std::make_unique<MenuGlow>(SIZE, SIZE, false);
    glow->setName("glow");
    addChild(std::move(glow));
    setTouchGroup(true);
    stop();
    refreshFrame();
}

void MyMedals::onFrameEntered(int frame) {
    face_->setTexture(iconTexture(frame));
    face_->readjustSize();
}

MedalBadge::MedalBadge(Kind kind) : pf::Clip(kind == Kind::Difficulty ? 3 : 2), kind_(kind) {
    face_ = &addChild(std::make_unique<pf::Quad>(WIDTH, HEIGHT, 0x404860));
    text_ = &addChild(menuText("", WIDTH - 8, HEIGHT - 4, 16));
    text_->setPosition(4, 2);
    setTouchable(false);
    stop();
    refreshFrame();
}

void MedalBadge::onFrameEntered(int frame) {
    struct Look {
        const char* word;
        uint32_t colour;
    };
    static const Look difficulty[3] = {{"Any difficulty", 0x3C7A4A}, {nullptr, 0xB06A20}, {nullptr, 0xA03070}};
    static const Look cheats[2] = {{"Cheats allowed", 0x3C6A9A}, {"No cheats", 0x8A3030}};
    // Frames count from 1 and the arrays from 0. Only the difficulty table has null words, so the
    // Strings branch below is reached with frame 2 or 3 of that badge.
    const Look& look = kind_ == Kind::Difficulty ? difficulty[frame - 1] : cheats[frame - 1];
    face_->setColor(look.colour);
    if (look.word)
        text_->setText(LayoutText::local(look.word));
    else
        text_->setText(Strings::get(frame == 2 ? Strings::hardDifficulty() : Strings::heavenlyDifficulty()));
}
