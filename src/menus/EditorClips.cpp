/*
 * Builds the small animated clips of the menus in code, from text, plain quads and pictures drawn
 * with cairo. Each constructor adds the children and hangs scripts on frames; from then on the
 * timeline drives the clip, with onFrameEntered deriving the look from the frame number and the
 * scripts stopping it or acting on its parent. The parent is looked up when a script runs, since a
 * clip has none while it is being constructed. Drawn pictures share one cache, so clips showing
 * the same frame share a texture.
 */
#include "menus/EditorClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/Main.h"
#include "core/Options.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "core/Graphics.h"
#include "menus/MyEmotes.h"
#include "menus/MySelector.h"
#include "platform/assets/VectorClip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/system/Random.h"
#include "platform/storage/LocalStore.h"

// ---- splash ----

Zarnintro12fps_312::Zarnintro12fps_312() : pf::Clip(FRAMES) {
    setName("intro");
    addChild(std::make_unique<pf::Quad>(800.f, 600.f, 0x101018));
    auto text = menuText("TORVASSE 2", 800, 80, 56, menuart::GOLD);
    text->setY(240);
    text_ = &addChild(std::move(text));
    bar_ = &addChild(std::make_unique<pf::Quad>(4.f, 6.f, 0xFFD040));
    bar_->setPosition(100, 360);
    // From this frame on the menu that holds the splash runs its own timeline. A parent that is no
    // clip is left alone.
    addFrameScript(RELEASE_FRAME, [this] {
        if (auto* menu = dynamic_cast<pf::Clip*>(parent())) menu->play();
    });
    addFrameScript(FRAMES, [this] { stop(); });
    play();
}

void Zarnintro12fps_312::onFrameEntered(int frame) {
    // The words fade in while the bar runs across.
    text_->setAlpha(std::min(1.f, float(frame) / 60.f));
    // The bar starts at x = 100 and grows to 600, so it ends as far from the right edge of the 800
    // wide screen as it began from the left. The lower bound of 4 keeps it visible on the first
    // frames.
    bar_->setWidth(std::max(4.f, 600.f * float(frame) / float(FRAMES)));
}

// ---- loading ----

Symbol136_58::Symbol136_58(std::function<void()> init2, std::function<void()> init3) : pf::Clip(FRAMES) {
    setName("loadingText1");
    auto text = menuText("LOADING", 300, 40, 24);
    addChild(std::move(text));
    bar_ = &addChild(std::make_unique<pf::Quad>(60.f, 6.f, 0xFFD040));
    bar_->setY(44);
    // The clip waits on frame 1 until its owner moves it on. Frame 3 then runs the first callback
    // and frame 5 the second, and either may be empty.
    addFrameScript(1, [this] { stop(); });
    addFrameScript(3, [init2 = std::move(init2)] {
        if (init2) init2();
    });
    addFrameScript(5, [this, init3 = std::move(init3)] {
        // Stops before the callback, so the timeline is already at rest whatever init3 does.
        stop();
        if (init3) init3();
    });
    refreshFrame();
}

// Sixty units a frame bring the bar to 300 at frame 5, the full width of the text above it.
void Symbol136_58::onFrameEntered(int frame) { bar_->setWidth(60.f * float(frame)); }

// ---- title ----

Symbol107_322::Symbol107_322() : pf::Clip(FRAMES) {
    setName("titleAnimation");
    auto logo = std::make_unique<pf::Clip>();
    auto words = menuText("TORVASSE 2", 800, 110, 84, menuart::GOLD);
    logo->addChild(std::move(words));
    logo_ = &addChild(std::move(logo));
    // Once the intro has been seen, or when intros are skipped, the animation jumps ahead and
    // returns before the selector is hidden. Otherwise the menu's selector disappears while the
    // logo comes in.
    addFrameScript(1, [this] {
        if (Main::introDone || Options::skipIntros) {
            gotoAndPlay(END_JUMP);
            return;
        }
        if (auto* menu = dynamic_cast<BaseMenu*>(parent()); menu && menu->selector)
            menu->selector->setVisible(false);
    });
    addFrameScript(FRAMES, [this] {
        stop();
        Main::introDone = true;
    });
    play();
}

// Leaving the title before its last frame counts as having seen it too, so the next title jumps
// ahead.
Symbol107_322::~Symbol107_322() { Main::introDone = true; }

void Symbol107_322::onFrameEntered(int frame) {
    // The logo drops in from above the screen and settles over the first two seconds.
    const float settle = std::min(1.f, float(frame) / 120.f);
    // Quadratic easing, fast at first and slow at the end. At frame 60 settle is 0.5 and eased is
    // 0.75, which puts the logo at -140 + 250 * 0.75 = 47.5; from frame 120 on it rests at 110,
    // fully opaque.
    const float eased = 1 - (1 - settle) * (1 - settle);
    logo_->setY(-140.f + (110.f + 140.f) * eased);
    logo_->setAlpha(0.3f + 0.7f * eased);
}

// ---- countdown ----

Symbol112_510::Symbol112_510() : pf::Clip(FRAMES) {
    setName("countdown");
    auto number = menuText("3", 200, 160, 120, menuart::GOLD);
    number->setPosition(300, 200);
    number_ = &addChild(std::move(number));
    // The menu is told on the last frame, so the length of this clip sets the length of the
    // countdown.
    addFrameScript(FRAMES, [this] {
        stop();
        if (auto* menu = dynamic_cast<MainMenu*>(parent())) menu->endCountdown();
    });
    play();
}

void Symbol112_510::onFrameEntered(int frame) {
    // Integer division splits the frames into three equal parts. With 180 frames, 1 to 60 show 3,
    // 61 to 120 show 2 and 121 to 180 show 1; starting from frame - 1 keeps the last frame from
    // showing 0.
    number_->setText(std::to_string(3 - (frame - 1) * 3 / FRAMES));
}

// ---- storage check ----

Symbol219_54::Symbol219_54() : pf::Clip(2) {
    setName("storageTest");
    auto warning = menuText("Saving is not possible on this device.", 400, 40, 18, 0xFF8080);
    // The warning exists on frame 2 alone, so the clip shows nothing while it rests on frame 1.
    addFrameChild(std::move(warning), 2, 2);
    addFrameScript(1, [this] {
        setPointerEnabled(false);
        setPointerChildren(false);
        stop();
        // Starts from failure and changes only when the value was written, flushed and read back
        // unchanged. A failed flush or an exception therefore ends at the warning as well.
        bool kept = false;
        try {
            pf::LocalStore& store = pf::LocalStore::get("test");
            store.data()["derp"] = "testing";
            if (store.flush()) {
                pf::LocalStore& again = pf::LocalStore::get("test");
                const auto it = again.data().find("derp");
                kept = it != again.data().end() && it->is_string() && it->get<std::string>() == "testing";
            }
        } catch (const std::exception&) {
            kept = false;
        }
        if (!kept) gotoAndStop(2);
    });
    refreshFrame();
}

// ---- placeholder art ----

namespace {

constexpr double PI = 3.14159265358979323846;

// Draws a picture the first time its key is asked for and returns the stored texture afterwards.
// On a hit the size and the draw function are ignored, so the key must contain everything that
// changes the picture, such as the frame number. Entries stay until the program ends.
template <class Draw> pf::TexturePtr drawn(const std::string& key, int w, int h, Draw draw) {
    static std::map<std::string, pf::TexturePtr> cache;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    pf::CairoCanvas canvas(w, h);
    draw(canvas.cr());
    auto texture = pf::Texture::fromBitmap(canvas.toBitmap());
    cache[key] = texture;
    return texture;
}

// Splits a 0xRRGGBB colour into the fractions cairo expects: 0xFFD040 becomes 1, 0.816 and 0.251.
void rgb(cairo_t* cr, uint32_t c, double a = 1) {
    cairo_set_source_rgba(cr, double((c >> 16) & 0xFF) / 255, double((c >> 8) & 0xFF) / 255, double(c & 0xFF) / 255,
                          a);
}

// Adds the outline of a five-pointed star to the path and leaves painting to the caller. Ten
// corners, 36 degrees apart, alternate between the outer and the inner radius; the first angle
// points straight up, as y grows downwards.
void star(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int k = 0; k < 10; ++k) {
        const double a = -PI / 2 + k * PI / 5, r = k % 2 ? inner : outer;
        if (k == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Never hit, nor anything inside: labels and decorations let the pointer through to what lies below.
void ignorePointer(pf::Clip& clip) {
    clip.setPointerEnabled(false);
    clip.setPointerChildren(false);
}

// The words of a per-language clip, in the text table's column order (frame = column + 1).
using LanguageWords = std::array<const char*, Options::LANGUAGE_COUNT>;

// One frame child per language, each its own word on a rounded plate.
void addLanguageFrames(pf::Clip& clip, const LanguageWords& words, float w, float h, uint32_t plate, uint32_t ink,
                       float size) {
    // The key holds the size and the plate colour but not the words, ink or text size, because the
    // text lies above the plate as separate children.
    const std::string key = "plate:" + std::to_string(int(w)) + "x" + std::to_string(int(h)) + ":" + std::to_string(plate);
    auto face = drawn(key, int(w), int(h), [&](cairo_t* cr) {
        // One unit less than half the height leaves room for the outline, which is 2 wide and
        // centred on the edge. For a 56 by 20 plate the radius is 9, the shape runs from x = 1 to
        // 55 and the outline just fills the picture.
        const double r = h / 2 - 1;
        cairo_new_sub_path(cr);
        cairo_arc(cr, w - r - 1, h / 2, r, -PI / 2, PI / 2);
        cairo_arc(cr, r + 1, h / 2, r, PI / 2, 3 * PI / 2);
        cairo_close_path(cr);
        rgb(cr, plate);
        // Keeps the path after filling, so the stroke below can follow the same edge.
        cairo_fill_preserve(cr);
        rgb(cr, 0xFFFFFF, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
    clip.addChild(std::make_unique<pf::Image>(face));
    for (int f = 1; f <= Options::LANGUAGE_COUNT; ++f) {
        auto word = menuText(words[size_t(f - 1)], w - 6, h, size, ink);
        word->setX(3);
        clip.addFrameChild(std::move(word), f, f);
    }
}

} // namespace

// ---- portraits, icons and labels ----

Leaf1_280::Leaf1_280() : pf::Clip(FRAMES) {
    face_ = &addChild(std::make_unique<pf::Image>());
    // The costume comes from the portrait that holds the leaf; with any other parent it stays 1.
    // Each frame is one costume, so the skin number is used directly as the frame.
    addFrameScript(1, [this] {
        stop();
        int skin = 1;
        if (auto* portrait = dynamic_cast<MyEmotes*>(parent())) skin = portrait->skin;
        if (skin != 1) gotoAndStop(skin);
    });
    stop();
    // Drawn on its first frame already; the script waits until the clip is placed.
    onFrameEntered(1);
}

void Leaf1_280::onFrameEntered(int frame) {
    // A leaf in the costume's colour.
    static constexpr uint32_t COSTUMES[FRAMES] = {0x5CC050, 0xE0A030, 0xC050D0, 0x40B0E0};
    const uint32_t colour = COSTUMES[size_t(std::clamp(frame, 1, FRAMES) - 1)];
    face_->setTexture(drawn("leaf:" + std::to_string(frame), 28, 20, [&](cairo_t* cr) {
        cairo_move_to(cr, 2, 10);
        cairo_curve_to(cr, 8, -2, 22, 0, 26, 10);
        cairo_curve_to(cr, 22, 20, 8, 22, 2, 10);
        rgb(cr, colour);
        cairo_fill_preserve(cr);
        rgb(cr, 0x203018);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }));
    // Fits the image to the texture just set, as it was created without one.
    face_->readjustSize();
}

Symbol151_557::Symbol151_557() : pf::Clip(1) {
    const int frames[3] = {94, 101, 107};
    for (int k = 0; k < 3; ++k) {
        auto portrait = std::make_unique<MyEmotes>();
        place("mc" + std::to_string(k + 1), std::move(portrait), float(k) * (MyEmotes::WIDTH + 10), 0);
    }
    // The frame numbers are captured by value, because the local array is gone by the time the
    // script runs. Only the first portrait has its skin set here.
    addFrameScript(1, [this, frames] {
        for (int k = 0; k < 3; ++k) {
            auto* portrait = elementAs<MyEmotes>("mc" + std::to_string(k + 1));
            if (!portrait) continue;
            if (k == 0) portrait->skin = 1;
            portrait->gotoAndStop(frames[k]);
        }
    });
    refreshFrame();
}

New::New() : pf::Clip(Options::LANGUAGE_COUNT) {
    addLanguageFrames(*this, {"新", "NEW", "NUEVO", "NOVO", "NEU", "NOUVEAU"}, 56, 20, 0xE03040, 0xFFFFFF, 14);
    addFrameScript(1, [this] { Options::translate(*this); });
    ignorePointer(*this);
    refreshFrame();
}

Symbol158_485::Symbol158_485() : pf::Clip(Options::LANGUAGE_COUNT) {
    addLanguageFrames(*this, {"中文", "English", "Español", "Português", "Deutsch", "Français"}, 120, 28, 0x283060,
                      menuart::GOLD, 16);
    addFrameScript(1, [this] { Options::translate(*this); });
    ignorePointer(*this);
    refreshFrame();
}

// ---- minigame ----

scorecounter_52::scorecounter_52() : pf::Clip(FRAMES) {
    auto inner = std::make_unique<pf::Clip>();
    inner->setName("t");
    auto score = menuText("0", 160, 40, 30, menuart::GOLD);
    score->setName("text");
    // Half the text box to the left and up, which centres it on the inner clip's origin, so
    // scaling that clip makes the number grow from its middle.
    score->setPosition(-80, -20);
    score_ = &inner->addChild(std::move(score));
    inner_ = &addChild(std::move(inner));
    addFrameScript(1, [this] {
        stop();
        ignorePointer(*this);
    });
    refreshFrame();
}

void scorecounter_52::onFrameEntered(int frame) {
    // A point makes the number pop and settle back over the counter's frames.
    const float t = float(frame - 1) / float(FRAMES - 1);
    // Half a sine wave: the scale rises from 1 to 1.4 midway and is back at about 1 on the last
    // frame. Frame 1, where the counter rests, is exactly 1.
    inner_->setScale(frame == 1 ? 1.f : 1.f + 0.4f * std::sin(float(PI) * t));
}

Symbol1mgg_19::Symbol1mgg_19() : pf::Clip(FRAMES) {
    face_ = &addChild(std::make_unique<pf::Image>());
    addFrameScript(1, [this] {
        stop();
        // The holder's monster number picks the frame, and with it both the colour and the number
        // on the blob. Without a SlimeHolder as parent it stays on frame 1.
        if (auto* slime = dynamic_cast<const SlimeHolder*>(parent())) gotoAndStop(slime->monster());
    });
    stop();
    // Drawn on its first frame already; the script waits until the clip is placed.
    onFrameEntered(1);
}

void Symbol1mgg_19::onFrameEntered(int frame) {
    // A slime blob in the kind's colour, numbered.
    const double hue = double(std::clamp(frame, 1, FRAMES) - 1) / FRAMES;
    // Three cosines a third of a turn apart walk round the colour wheel, each staying between 0.05
    // and 0.95. Frame 1 has hue 0 and gives 0.95, 0.275, 0.275, a red; later frames turn through
    // the other colours.
    const double r = 0.5 + 0.45 * std::cos(2 * PI * hue), g = 0.5 + 0.45 * std::cos(2 * PI * (hue - 1.0 / 3)),
                 b = 0.5 + 0.45 * std::cos(2 * PI * (hue - 2.0 / 3));
    face_->setTexture(drawn("slime:" + std::to_string(frame), 48, 40, [&](cairo_t* cr) {
        cairo_move_to(cr, 3, 37);
        cairo_curve_to(cr, 0, 10, 14, 2, 24, 2);
        cairo_curve_to(cr, 34, 2, 48, 10, 45, 37);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, r, g, b);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Stroking has cleared the path, so each eye is a new shape, filled in the outline's dark
        // colour. Both lie 7 units from the middle at 24.
        for (double ex : {17.0, 31.0}) {
            cairo_arc(cr, ex, 18, 3.5, 0, 2 * PI);
            cairo_fill(cr);
        }
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 11);
        const std::string n = std::to_string(frame);
        cairo_text_extents_t e;
        cairo_text_extents(cr, n.c_str(), &e);
        // Centres the visible ink rather than the pen position. With a width of 6 and a bearing of
        // 1 the pen starts at 20, so the digits cover 21 to 27 around the middle at 24.
        cairo_move_to(cr, 24 - e.width / 2 - e.x_bearing, 32);
        cairo_show_text(cr, n.c_str());
    }));
    face_->readjustSize();
    // Puts the clip's origin at the middle of the blob's base, so the slime stands on the point
    // where it is placed.
    face_->setPosition(-24, -38);
}

// ---- decorations ----

Symbol103_469::Symbol103_469() : pf::Clip(1) {
    // A gold ribbon.
    addChild(std::make_unique<pf::Image>(drawn("ribbon", 220, 36, [](cairo_t* cr) {
        // Both ends are notched 14 units deep at half height. The offset after the drawing centres
        // the 220 by 36 picture on the clip's origin.
        cairo_move_to(cr, 0, 6);
        cairo_line_to(cr, 220, 6);
        cairo_line_to(cr, 206, 18);
        cairo_line_to(cr, 220, 30);
        cairo_line_to(cr, 0, 30);
        cairo_line_to(cr, 14, 18);
        cairo_close_path(cr);
        rgb(cr, menuart::GOLD);
        cairo_fill_preserve(cr);
        rgb(cr, 0x604010);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }))).setPosition(-110, -18);
    addFrameScript(1, [this] { ignorePointer(*this); });
    refreshFrame();
}

Symbol149_554::Symbol149_554() : pf::Clip(1) {
    auto picture = std::make_unique<pf::Image>(Graphics::getTextureFromAtlas("TumbStarMedium"));
    picture->setName("TumbStarMedium");
    // Centring needs the picture's size, so it is left out when the atlas gave no texture.
    if (picture->texture()) picture->setPosition(-picture->width() / 2, -picture->height() / 2);
    addChild(std::move(picture));
    addFrameScript(1, [this] { ignorePointer(*this); });
    refreshFrame();
}

Symbol200_432::Symbol200_432() : pf::Clip(1) {
    // A soft round glow.
    addChild(std::make_unique<pf::Image>(drawn("halo", 120, 120, [](cairo_t* cr) {
        // The gradient runs from radius 4 to 60 and its alpha from 0.8 to 0, so the glow has
        // vanished where it meets the picture's edge and no square border shows.
        cairo_pattern_t* p = cairo_pattern_create_radial(60, 60, 4, 60, 60, 60);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.7, 0.8);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.3, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        // Releases this function's reference to the pattern; the cairo context holds its own.
        cairo_pattern_destroy(p);
    }))).setPosition(-60, -60);
    addFrameScript(1, [this] { ignorePointer(*this); });
    refreshFrame();
}

Symbol68_363::Symbol68_363() : pf::Clip(FRAMES) {
    face_ = &addChild(std::make_unique<pf::Image>());
    addFrameScript(1, [this] {
        // Twinkles placed together start out of step and scattered.
        const int start = int(pf::Random::next() * FRAMES);
        const double x = pf::Random::next() * SPREAD - SPREAD / 2;
        const double y = pf::Random::next() * SPREAD - SPREAD / 2;
        // Replaces any position the clip was given, scattering it up to half of SPREAD around its
        // parent's origin. To move a group of twinkles, move the clip that holds them.
        setPosition(float(x), float(y));
        gotoAndPlay(std::max(1, start));
    });
    stop();
    // Drawn on its first frame already; the script waits until the clip is placed.
    onFrameEntered(1);
}

void Symbol68_363::onFrameEntered(int frame) {
    // A star that grows and fades over its frames.
    const int step = std::clamp(frame, 1, FRAMES);
    face_->setTexture(drawn("twinkle:" + std::to_string(step), 24, 24, [&](cairo_t* cr) {
        // Half a sine wave over the timeline: the outer radius goes from about 4 to 11 and back,
        // and the alpha from about 0.35 to 1. At 11 the star still fits the 24 by 24 picture,
        // whose middle is at 12.
        const double grow = std::sin(PI * double(step) / double(FRAMES));
        star(cr, 12, 12, 4 + 7 * grow, 1.5 + 2 * grow);
        cairo_set_source_rgba(cr, 1, 0.97, 0.8, 0.35 + 0.65 * grow);
        cairo_fill(cr);
    }));
    face_->readjustSize();
    // Keeps the star's middle on the clip's origin, so it grows in place.
    face_->setPosition(-12, -12);
}
