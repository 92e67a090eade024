#include "menus/MyEmotes.h"

#include <array>
#include <cmath>
#include <map>
#include <string>

#include "platform/assets/VectorClip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "progression/Unlockables.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// The order matches the `icons` array in Portraits: moodOf casts an array index straight to a
// Mood.
enum class Mood { Neutral, Win, Heal, Hurt, Last, Dead };

// The portrait numbers come from the shop's character rows: the first portrait of each character and
// the moods its named portraits show.
struct Portraits {
    // Lower bound of the character's portrait range; characterOf needs these to rise from row to
    // row.
    int first;
    std::array<int, 6> icons; // icon, win, heal, hurt, last, dead
};
const std::array<Portraits, 8>& roster() {
    static const std::array<Portraits, 8> table = [] {
        std::array<Portraits, 8> out{};
        // Stops at the shorter of the two tables, so neither is read past its end.
        for (std::size_t k = 0; k < out.size() && k < Unlockables::PLAYERS.size(); ++k) {
            const UnlockRow& r = Unlockables::PLAYERS[k];
            out[k] = {r.icon, {r.icon, r.iconwin, r.iconheal, r.iconhurt, r.iconlast, r.icondead}};
        }
        return out;
    }();
    return table;
}

// The last character whose first portrait is not above the number wins. With firsts of 1, 10 and
// 20, portrait 12 passes for rows 0 and 1 and gives 1. A number below them all gives 0.
int characterOf(int portrait) {
    int c = 0;
    for (int k = 0; k < 8; ++k)
        if (portrait >= roster()[size_t(k)].first) c = k;
    return c;
}

// Searches from Dead back to Neutral, so a portrait number that serves several moods takes the
// latest one. A number that matches none, such as an alternate look, reads as Neutral.
Mood moodOf(int portrait) {
    const auto& icons = roster()[size_t(characterOf(portrait))].icons;
    for (int m = 5; m >= 0; --m)
        if (icons[size_t(m)] == portrait) return Mood(m);
    return Mood::Neutral;
}

// The character's initial and whether the number is one of its alternate looks, so that portraits of
// the same mood still read apart.
const char* const INITIALS[8] = {"B", "Z", "K", "I", "T", "D", "S", "V"};

// A row may repeat its normal icon as an alternate; that number does not count as one.
bool isAlternate(int portrait) {
    for (const UnlockRow& r : Unlockables::PLAYERS)
        if (portrait != r.icon && (portrait == r.iconalt || portrait == r.iconalt2)) return true;
    return false;
}

void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Centres the inked box, not the pen position: with width 20, bearing 2 and cx 60 the pen
    // starts at 48 and the ink spans 50 to 70.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgb(cr, 0.08, 0.08, 0.1);
    cairo_set_line_width(cr, 3);
    // The outline goes first and keeps the path, so the white fill covers its inner half and
    // leaves 1.5 units of dark edge.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void drawLocked(cairo_t* cr) {
    const double cx = MyEmotes::FACE_WIDTH / 2.0, cy = MyEmotes::FACE_HEIGHT / 2.0 + 2;
    cairo_arc(cr, cx, cy, 40, 0, 2 * PI);
    cairo_set_source_rgb(cr, 0.3, 0.31, 0.35);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 0.55, 0.56, 0.6);
    cairo_stroke(cr);
    centredText(cr, "?", cx, cy, 52);
}

void drawFace(cairo_t* cr, int portrait) {
    // Indexed by character like INITIALS, so both must follow the order of the shop rows.
    static const double tints[8][3] = {{0.95, 0.6, 0.3},  {0.5, 0.8, 0.95}, {0.6, 0.9, 0.5},
                                       {0.85, 0.55, 0.9}, {1, 0.85, 0.35},  {0.8, 0.7, 0.55},
                                       {0.95, 0.5, 0.6},  {0.55, 0.6, 1}};
    const int who = characterOf(portrait);
    const double* tint = tints[who];
    const Mood mood = moodOf(portrait);
    const double cx = 60, cy = 52, r = 40;
    double shade = mood == Mood::Dead ? 0.45 : 1;
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    cairo_set_source_rgb(cr, tint[0] * shade, tint[1] * shade, tint[2] * shade);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
    cairo_stroke(cr);
    // Eyes: crosses when down, closed arcs when winning, dots otherwise.
    for (double ex : {cx - 14, cx + 14}) {
        if (mood == Mood::Dead) {
            cairo_move_to(cr, ex - 5, cy - 15);
            cairo_line_to(cr, ex + 5, cy - 5);
            cairo_move_to(cr, ex + 5, cy - 15);
            cairo_line_to(cr, ex - 5, cy - 5);
            cairo_stroke(cr);
        } else if (mood == Mood::Win || mood == Mood::Heal) {
            // With y pointing down, PI to 2 PI runs over the top of the circle, giving an upward
            // arch.
            cairo_arc(cr, ex, cy - 8, 6, PI, 2 * PI);
            cairo_stroke(cr);
        } else {
            cairo_new_path(cr);
            cairo_arc(cr, ex, cy - 10, mood == Mood::Hurt || mood == Mood::Last ? 3 : 5, 0, 2 * PI);
            cairo_fill(cr);
        }
    }
    // Mouth: a smile, a flat line or a frown.
    cairo_new_path(cr);
    // A positive bend pulls the middle below the corners. The curve's midpoint moves three
    // quarters of it: 14 smiles 10.5 units deep, while -10 (hurt, last and dead) frowns by 7.5.
    double bend = mood == Mood::Win ? 14 : mood == Mood::Heal ? 9 : mood == Mood::Neutral ? 5 : -10;
    cairo_move_to(cr, cx - 16, cy + 14);
    cairo_curve_to(cr, cx - 8, cy + 14 + bend, cx + 8, cy + 14 + bend, cx + 16, cy + 14);
    cairo_stroke(cr);
    if (mood == Mood::Last || mood == Mood::Hurt) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + 30, cy - 22, 5, 0, 2 * PI);
        cairo_set_source_rgb(cr, 0.4, 0.7, 1);
        cairo_fill(cr);
    }
    // The initial tells the character, the number the portrait, a star an alternate look.
    centredText(cr, INITIALS[who], 14, 14, 20);
    centredText(cr, std::to_string(portrait), 104, 90, 15);
    if (isAlternate(portrait)) {
        cairo_set_source_rgb(cr, 1, 0.82, 0.25);
        for (int k = 0; k < 10; ++k) {
            // Ten points 36 degrees apart, starting straight up and alternating radius 9 and 4,
            // make a five-pointed star.
            const double a = -PI / 2 + k * PI / 5, rr = k % 2 ? 4 : 9;
            const double px = 104 + rr * std::cos(a), py = 14 + rr * std::sin(a);
            if (k == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

} // namespace

pf::TexturePtr MyEmotes::portraitTexture(int portrait) {
    static std::map<int, pf::TexturePtr> cache;
    const bool locked = portrait == LOCKED - 1 || portrait < 1 || portrait > PORTRAITS;
    // Every locked or out-of-range number shares key 0, which no real portrait uses, so the cache
    // holds at most 112 textures.
    const int key = locked ? 0 : portrait;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    pf::CairoCanvas canvas(FACE_WIDTH, FACE_HEIGHT);
    if (locked)
        drawLocked(canvas.cr());
    else
        drawFace(canvas.cr(), portrait);
    auto texture = pf::Texture::fromBitmap(canvas.toBitmap());
    cache[key] = texture;
    return texture;
}

MyEmotes::MyEmotes() : pf::Clip(FRAMES) {
    auto box = std::make_unique<pf::Quad>(WIDTH, HEIGHT, 0x1A1A24);
    box->setName("box");
    box->setAlpha(0.8f);
    addChild(std::move(box));
    auto box2 = std::make_unique<pf::Quad>(WIDTH - 8, HEIGHT - 8, 0x2E2E40);
    box2->setName("box2");
    box2->setPosition(4, 4);
    box2->setAlpha(0.5f);
    addChild(std::move(box2));
    auto glow = std::make_unique<pf::Quad>(WIDTH, 4, 0xFFD040);
    glow->setName("glow");
    glow->setY(HEIGHT - 4);
    glow->setVisible(false);
    addChild(std::move(glow));
    auto face = std::make_unique<pf::Image>(portraitTexture(1));
    face->setPosition(5, 5);
    // The clip owns the image; `face_` only borrows it. At (5, 5) the 120 x 100 face leaves an
    // even margin of 5.
    face_ = &addChild(std::move(face));
    // The area the menu cursor frames: the whole portrait.
    auto select = std::make_unique<pf::Quad>(WIDTH, HEIGHT, 0xFFFFFF);
    select->setName("select");
    select->setVisible(false);
    addChild(std::move(select));
    // The first frame stops the clip, wears the first costume and draws through a bitmap cache: menus
    // show many portraits at once.
    addFrameScript(1, [this] {
        stop();
        skin = 1;
        setCacheAsBitmap(true);
    });
    // Kept last, once `face_` is set and the script of frame 1 is registered.
    refreshFrame();
}

void MyEmotes::onFrameEntered(int frame) {
    if (face_) face_->setTexture(frameTexture(frame));
}
