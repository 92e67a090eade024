#include "menus/MyEmotes.h"

#include <array>
#include <cmath>
#include <map>

#include "platform/assets/VectorClip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "progression/Unlockables.h"

namespace {

constexpr double PI = 3.14159265358979323846;

enum class Mood { Neutral, Win, Heal, Hurt, Last, Dead };

// The portrait numbers come from the shop's character rows: the first portrait of each character and
// the moods its named portraits show.
struct Portraits {
    int first;
    std::array<int, 6> icons; // icon, win, heal, hurt, last, dead
};
const std::array<Portraits, 8>& roster() {
    static const std::array<Portraits, 8> table = [] {
        std::array<Portraits, 8> out{};
        for (std::size_t k = 0; k < out.size() && k < Unlockables::PLAYERS.size(); ++k) {
            const UnlockRow& r = Unlockables::PLAYERS[k];
            out[k] = {r.icon, {r.icon, r.iconwin, r.iconheal, r.iconhurt, r.iconlast, r.icondead}};
        }
        return out;
    }();
    return table;
}

int characterOf(int portrait) {
    int c = 0;
    for (int k = 0; k < 8; ++k)
        if (portrait >= roster()[size_t(k)].first) c = k;
    return c;
}

Mood moodOf(int portrait) {
    const auto& icons = roster()[size_t(characterOf(portrait))].icons;
    for (int m = 5; m >= 0; --m)
        if (icons[size_t(m)] == portrait) return Mood(m);
    return Mood::Neutral;
}

pf::TexturePtr faceTexture(int portrait) {
    static std::map<int, pf::TexturePtr> cache;
    if (auto it = cache.find(portrait); it != cache.end()) return it->second;
    static const double tints[8][3] = {{0.95, 0.6, 0.3},  {0.5, 0.8, 0.95}, {0.6, 0.9, 0.5},
                                       {0.85, 0.55, 0.9}, {1, 0.85, 0.35},  {0.8, 0.7, 0.55},
                                       {0.95, 0.5, 0.6},  {0.55, 0.6, 1}};
    const double* tint = tints[characterOf(portrait)];
    const Mood mood = moodOf(portrait);
    pf::CairoCanvas canvas(120, 100);
    cairo_t* cr = canvas.cr();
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
    auto texture = pf::Texture::fromBitmap(canvas.toBitmap());
    cache[portrait] = texture;
    return texture;
}

} // namespace

MyEmotes::MyEmotes() : pf::Clip(PORTRAITS) {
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
    auto face = std::make_unique<pf::Image>(faceTexture(1));
    face->setPosition(5, 5);
    face_ = &addChild(std::move(face));
    // The area the menu cursor frames: the whole portrait.
    auto select = std::make_unique<pf::Quad>(WIDTH, HEIGHT, 0xFFFFFF);
    select->setName("select");
    select->setVisible(false);
    addChild(std::move(select));
    // The first frame stops the clip and wears the first costume.
    addFrameScript(1, [this] {
        stop();
        skin = 1;
    });
    refreshFrame();
}

void MyEmotes::onFrameEntered(int frame) {
    if (face_) face_->setTexture(faceTexture(std::max(1, frame - 1)));
}
